// The pages of the options sheet: 115, 176, 175, 178, 177, 171, 179, 180 and 181.
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

constexpr DialogItem kGeneralItems[] = {
    {kButtonClass, u"Отображать уровни звука", 1069, 4, 4, 130, 10, kCheckBox},
    {kButtonClass, u"Загрузить предыдущий список", 1070, 4, 16, 130, 10, kCheckBox},
    {kButtonClass, u"Добавить в текущий список", 1071, 4, 28, 130, 10, kCheckBox},
    {kButtonClass, u"Продолжить (сохранить положение и трек)", 1036, 4, 40, 130, 10, kCheckBox},
    {kButtonClass, u"Воспроизведение при запуске", 1037, 4, 52, 130, 10, kCheckBox},
    {kButtonClass, u"Прокручивать название", 1005, 4, 64, 130, 10, kCheckBox},
    {kButtonClass, u"Показать иконку в трее", 1038, 4, 76, 130, 10, kCheckBox},
    {kButtonClass, u"Плавающее окно в свернутом режиме", 1075, 4, 88, 130, 10, kCheckBox},
};

constexpr DialogItem kDecoderItems[] = {
    {kEditClass, {}, 1049, 4, 4, 40, 12, kNumberEdit},
    {kUpDownClass, {}, 1001, 34, 4, 10, 12, kUpDown},
    {kStaticClass, u"ms", kNoControlId, 48, 6, 20, 10, kLabel},
    {kEditClass, {}, 1050, 4, 20, 40, 12, kNumberEdit},
    {kUpDownClass, {}, 1002, 34, 20, 10, 12, kUpDown},
    {kStaticClass, u"%", kNoControlId, 48, 22, 20, 10, kLabel},
    {kButtonClass, u"Fade in", 1030, 4, 38, 130, 10, kCheckBox},
    {kButtonClass, u"Сканировать файл полностью", 1005, 4, 50, 130, 10, kCheckBox},
    {kButtonClass, u"Исключить нулевые семплы", 1069, 4, 62, 130, 10, kCheckBox},
    {kButtonClass, u"Всегда открывать  устройство вывода (бесшумно)", 1042, 4, 74, 130, 18, kCheckBox | BS_MULTILINE},
};

constexpr DialogItem kStreamingItems[] = {
    {kStaticClass, u"Размер буфера:", kNoControlId, 4, 6, 56, 10, kLabel},
    {kEditClass, {}, 1000, 62, 4, 36, 12, kNumberEdit},
    {kUpDownClass, {}, 1002, 88, 4, 10, 12, kUpDown},
    {kStaticClass, u"KB", kNoControlId, 102, 6, 16, 10, kLabel},
    {kStaticClass, u"Предбуфер:", kNoControlId, 4, 22, 56, 10, kLabel},
    {kEditClass, {}, 1001, 62, 20, 36, 12, kNumberEdit},
    {kUpDownClass, {}, 1003, 88, 20, 10, 12, kUpDown},
    {kStaticClass, u"KB", kNoControlId, 102, 22, 16, 10, kLabel},
    {kButtonClass, u"Использовать прокси", 1005, 4, 40, 130, 10, kCheckBox},
    {kStaticClass, u"Адрес:", kNoControlId, 4, 54, 130, 10, kLabel},
    {kEditClass, {}, 1016, 4, 66, 130, 12, kEdit},
};

constexpr DialogItem kSkinItems[] = {
    {kStaticClass, u"Файл", kNoControlId, 4, 6, 130, 10, kLabel},
    {kEditClass, {}, 1040, 4, 18, 130, 12, kEdit},
    {kButtonClass, u"Обзор ...", 1041, 84, 34, 50, 14, kButton},
};

constexpr DialogItem kAssociationItems[] = {
    {kListViewClass, {}, 1080, 4, 4, 130, 104, kReportList | LVS_NOCOLUMNHEADER},
    {kButtonClass, u"Выделить все", 1081, 4, 112, 62, 14, kButton},
    {kButtonClass, u"Очистить все", 1082, 72, 112, 62, 14, kButton},
};

constexpr DialogItem kPluginItems[] = {
    {kListViewClass, {}, 1084, 4, 4, 130, 104, kReportList | LVS_SINGLESEL | LVS_NOCOLUMNHEADER},
    {kButtonClass, u"Настройки ...", 1083, 84, 112, 50, 14, kButton | WS_DISABLED},
};

constexpr DialogItem kKeyItems[] = {
    {kListViewClass, {}, 1004, 4, 4, 130, 84, kReportList | LVS_SINGLESEL},
    {kStaticClass, u"Action=выбор", 1030, 4, 92, 130, 10, kLabel},
    {kButtonClass, u"Перехватывать в фоновом режиме", 1005, 4, 104, 130, 10, kCheckBox},
    {kButtonClass, u"Сброс(&R)", 1046, 84, 118, 50, 14, kButton},
};

constexpr DialogItem kDisplayItems[] = {
    {kListBoxClass,
     {},
     1010,
     4,
     4,
     130,
     62,
     kControl | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {kButtonClass, u"Авто вкл", 1005, 4, 70, 130, 10, kCheckBox},
    {kButtonClass, u"Вкл при использовании от батареи", 1017, 4, 82, 130, 10, kCheckBox},
    {kButtonClass, u"Авто вкл подсветки", 1090, 4, 94, 130, 10, kCheckBox},
};

// The labels are crossed on purpose: "Кодировка:" stands beside the alignment list (upper) and
// "Центровка:" beside the code-page list (lower), as the player has always shown them.
constexpr DialogItem kLyricsTextItems[] = {
    {kButtonClass, u"Тексты в каталоге", 1005, 4, 4, 130, 10, kCheckBox},
    {kEditClass, {}, 1040, 4, 16, 130, 12, kEdit | WS_DISABLED},
    {kButtonClass, u"Обзор ...", 1041, 84, 32, 50, 14, kButton | WS_DISABLED},
    {kStaticClass, u"Кодировка:", kNoControlId, 4, 52, 50, 10, kLabel},
    {kComboBoxClass, {}, 1065, 56, 50, 78, 60, kDropDownList},
    {kStaticClass, u"Центровка:", kNoControlId, 4, 68, 50, 10, kLabel},
    {kComboBoxClass, {}, 1064, 56, 66, 78, 80, kDropDownList},
    {kStaticClass, u"Нажмите, чтобы установить шрифт текста", 1066, 4, 86, 130, 44, kControl | SS_CENTER},
};

constexpr DialogTemplate kDialogs[] = {
    {115, u"Настройки", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kGeneralItems},
    {171, u"Плагины", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kPluginItems},
    {175, u"Поток", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kStreamingItems},
    {176, u"Декодер", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kDecoderItems},
    {177, u"Ассоциации", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kAssociationItems},
    {178, u"Скины", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kSkinItems},
    {179, u"Клавиши", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kKeyItems},
    {180, u"Дисплей", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kDisplayItems},
    {181, u"Настройки текста", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kLyricsTextItems},
};

}  // namespace

std::span<const DialogTemplate> OptionPages() { return kDialogs; }

}  // namespace resources
