// The pages of the options sheet: 115, 176, 175, 178, 177, 171, 179, 180 and 181.
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

constexpr DialogItem kGeneralItems[] = {
    {kButtonClass, u"Отображать уровни звука", kControlGeneralDrawPeek, 4, 4, 130, 10, kCheckBox},
    {kButtonClass, u"Загрузить предыдущий список", kControlGeneralSaveDefPlayList, 4, 16, 130, 10, kCheckBox},
    {kButtonClass, u"Добавить в текущий список", kControlGeneralAddExisting, 4, 28, 130, 10, kCheckBox},
    // Two lines for the texts one line of the page cannot hold.
    {kButtonClass, u"Продолжить (сохранить положение и трек)", kControlGeneralResume, 4, 40, 130, 18,
     kCheckBox | BS_MULTILINE},
    {kButtonClass, u"Воспроизведение при запуске", kControlGeneralPlayOnStart, 4, 60, 130, 10, kCheckBox},
    {kButtonClass, u"Прокручивать название", kControlGeneralScrollTitle, 4, 72, 130, 10, kCheckBox},
    {kButtonClass, u"Показать иконку в трее", kControlGeneralTrayIcon, 4, 84, 130, 10, kCheckBox},
    {kButtonClass, u"Плавающее окно в свернутом режиме", kControlGeneralShowBubble, 4, 96, 130, 18,
     kCheckBox | BS_MULTILINE},
    {kStaticClass, u"Язык:", kNoControlId, 4, 120, 40, 10, kLabel},
    {kComboBoxClass, {}, kControlGeneralLanguage, 46, 118, 88, 50, kDropDownList},
};

constexpr DialogItem kDecoderItems[] = {
    {kEditClass, {}, kControlDecoderBufferLength, 4, 4, 40, 12, kNumberEdit},
    {kUpDownClass, {}, kControlDecoderBufferLengthUpDown, 34, 4, 10, 12, kUpDown},
    {kStaticClass, u"ms", kNoControlId, 48, 6, 20, 10, kLabel},
    {kEditClass, {}, kControlDecoderPrebuffer, 4, 20, 40, 12, kNumberEdit},
    {kUpDownClass, {}, kControlDecoderPrebufferUpDown, 34, 20, 10, 12, kUpDown},
    {kStaticClass, u"%", kNoControlId, 48, 22, 20, 10, kLabel},
    {kButtonClass, u"Fade in", kControlDecoderFade, 4, 38, 130, 10, kCheckBox},
    {kButtonClass, u"Сканировать файл полностью", kControlDecoderScanCompletely, 4, 50, 130, 10, kCheckBox},
    {kButtonClass, u"Исключить нулевые семплы", kControlDecoderSuppressZeroSamples, 4, 62, 130, 10, kCheckBox},
    {kButtonClass, u"Всегда открывать  устройство вывода (бесшумно)", kControlDecoderAlwaysOpenDevice, 4, 74, 130, 18,
     kCheckBox | BS_MULTILINE},
};

constexpr DialogItem kStreamingItems[] = {
    {kStaticClass, u"Размер буфера:", kNoControlId, 4, 6, 56, 10, kLabel},
    {kEditClass, {}, kControlStreamBuffer, 62, 4, 36, 12, kNumberEdit},
    {kUpDownClass, {}, kControlStreamBufferUpDown, 88, 4, 10, 12, kUpDown},
    {kStaticClass, u"KB", kNoControlId, 102, 6, 16, 10, kLabel},
    {kStaticClass, u"Предбуфер:", kNoControlId, 4, 22, 56, 10, kLabel},
    {kEditClass, {}, kControlStreamPrebuffer, 62, 20, 36, 12, kNumberEdit},
    {kUpDownClass, {}, kControlStreamPrebufferUpDown, 88, 20, 10, 12, kUpDown},
    {kStaticClass, u"KB", kNoControlId, 102, 22, 16, 10, kLabel},
    {kButtonClass, u"Использовать прокси", kControlStreamUseProxy, 4, 40, 130, 10, kCheckBox},
    {kStaticClass, u"Адрес:", kNoControlId, 4, 54, 130, 10, kLabel},
    {kEditClass, {}, kControlStreamProxy, 4, 66, 130, 12, kEdit},
};

constexpr DialogItem kSkinItems[] = {
    {kStaticClass, u"Файл", kNoControlId, 4, 6, 130, 10, kLabel},
    {kEditClass, {}, kControlSkinFile, 4, 18, 130, 12, kEdit},
    {kButtonClass, u"Обзор ...", kControlSkinBrowse, 84, 34, 50, 14, kButton},
};

constexpr DialogItem kAssociationItems[] = {
    {kListViewClass, {}, kControlAssociationList, 4, 4, 130, 104, kReportList | LVS_NOCOLUMNHEADER},
    {kButtonClass, u"Выделить все", kControlAssociationSelectAll, 4, 112, 62, 14, kButton},
    {kButtonClass, u"Очистить все", kControlAssociationClearAll, 72, 112, 62, 14, kButton},
};

constexpr DialogItem kPluginItems[] = {
    {kListViewClass, {}, kControlPluginList, 4, 4, 130, 104, kReportList | LVS_SINGLESEL | LVS_NOCOLUMNHEADER},
    {kButtonClass, u"Настройки ...", kControlPluginSettings, 84, 112, 50, 14, kButton | WS_DISABLED},
};

constexpr DialogItem kKeyItems[] = {
    {kListViewClass, {}, kControlKeyList, 4, 4, 130, 80, kReportList | LVS_SINGLESEL},
    {kStaticClass, u"Action=выбор", kControlKeyHint, 4, 86, 130, 10, kLabel},
    {kButtonClass, u"Перехватывать в фоновом режиме", kControlKeyCaptureInBackground, 4, 98, 130, 18,
     kCheckBox | BS_MULTILINE},
    {kButtonClass, u"Сброс(&R)", kControlKeyReset, 84, 120, 50, 14, kButton},
};

constexpr DialogItem kDisplayItems[] = {
    {kListBoxClass,
     {},
     kControlDisplayAutoOff,
     4,
     4,
     130,
     62,
     kControl | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {kButtonClass, u"Авто вкл", kControlDisplayAutoOn, 4, 70, 130, 10, kCheckBox},
    {kButtonClass, u"Вкл при использовании от батареи", kControlDisplayEnableBattery, 4, 82, 130, 18,
     kCheckBox | BS_MULTILINE},
    {kButtonClass, u"Авто вкл подсветки", kControlDisplayAutoBacklight, 4, 102, 130, 10, kCheckBox},
};

// The labels are crossed on purpose: "Кодировка:" stands beside the alignment list (upper) and
// "Центровка:" beside the code-page list (lower), as the player has always shown them.
constexpr DialogItem kLyricsTextItems[] = {
    {kButtonClass, u"Тексты в каталоге", kControlLyricsFolderOn, 4, 4, 130, 10, kCheckBox},
    {kEditClass, {}, kControlLyricsFolder, 4, 16, 130, 12, kEdit | WS_DISABLED},
    {kButtonClass, u"Обзор ...", kControlLyricsFolderBrowse, 84, 32, 50, 14, kButton | WS_DISABLED},
    {kStaticClass, u"Кодировка:", kNoControlId, 4, 52, 50, 10, kLabel},
    {kComboBoxClass, {}, kControlLyricsAlignment, 56, 50, 78, 60, kDropDownList},
    {kStaticClass, u"Центровка:", kNoControlId, 4, 68, 50, 10, kLabel},
    {kComboBoxClass, {}, kControlLyricsCodePage, 56, 66, 78, 80, kDropDownList},
    {kStaticClass, u"Нажмите, чтобы установить шрифт текста", kControlLyricsFont, 4, 86, 130, 44, kControl | SS_CENTER},
};

constexpr DialogTemplate kDialogs[] = {
    {kPageGeneral, u"Настройки", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kGeneralItems},
    {kPagePlugins, u"Плагины", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kPluginItems},
    {kPageStreaming, u"Поток", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kStreamingItems},
    {kPageDecoder, u"Декодер", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kDecoderItems},
    {kPageAssociations, u"Ассоциации", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kAssociationItems},
    {kPageSkins, u"Скины", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kSkinItems},
    {kPageKeys, u"Клавиши", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kKeyItems},
    {kPageDisplay, u"Дисплей", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kDisplayItems},
    {kPageLyricsText, u"Настройки текста", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kLyricsTextItems},
};

}  // namespace

// Returns a view of static data, so the caller neither frees it nor needs a copy to keep it.
std::span<const DialogTemplate> OptionPages() { return kDialogs; }

}  // namespace resources
