// Dialogs of the lyrics subsystem: search (168), editor (191), font (188), the bubble (202) and the
// lyrics service's settings (250).
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

// The buttons stand at the right of the edits; the dialog lays them out again at every size.
constexpr DialogItem kSearchItems[] = {
    {kStaticClass, u"Исполнитель:", kNoControlId, 4, 6, 46, 10, kLabel},
    {kEditClass, {}, kControlSearchArtist, 50, 4, 40, 12, kEdit},
    {kStaticClass, u"Название:", kNoControlId, 4, 22, 46, 10, kLabel},
    {kEditClass, {}, kControlSearchTitle, 50, 20, 40, 12, kEdit},
    {kButtonClass, u"Найти", kControlSearchFind, 94, 3, 40, 14, kDefaultButton},
    {kButtonClass, u"Скачать", kControlSearchDownload, 94, 19, 40, 14, kButton | WS_DISABLED},
    {kListViewClass, {}, kControlSearchResults, 4, 52, 130, 98, kReportList | LVS_SINGLESEL},
    {kButtonClass, u"Сервис...", kControlSearchService, 94, 35, 40, 14, kButton},
};

constexpr DialogItem kServiceItems[] = {
    {kStaticClass, u"Источник:", kNoControlId, 4, 4, 130, 10, kLabel},
    {kComboBoxClass, {}, kControlServiceProvider, 4, 14, 130, 60, kDropDownList},
    {kStaticClass, u"Адрес страницы поиска:", kNoControlId, 4, 32, 130, 10, kLabel},
    {kEditClass, {}, kControlServiceBootstrap, 4, 42, 130, 12, kEdit},
    {kStaticClass, u"Сервер (если адрес пуст):", kNoControlId, 4, 58, 130, 10, kLabel},
    {kEditClass, {}, kControlServiceHost, 4, 68, 130, 12, kEdit},
    {kStaticClass, u"Пользователь:", kNoControlId, 4, 84, 60, 10, kLabel},
    {kEditClass, {}, kControlServiceUser, 66, 82, 68, 12, kEdit},
    {kStaticClass, u"Пароль:", kNoControlId, 4, 100, 60, 10, kLabel},
    {kEditClass, {}, kControlServicePassword, 66, 98, 68, 12, kEdit | ES_PASSWORD},
    {kStaticClass, u"Адрес LRCLIB:", kNoControlId, 4, 116, 130, 10, kLabel},
    {kEditClass, {}, kControlServiceLrclib, 4, 126, 130, 12, kEdit},
};

constexpr DialogItem kEditorItems[] = {
    {kListViewClass, {}, kControlLyricsEditorList, 0, 0, kFullWidth, kFullHeight, kReportList | LVS_SINGLESEL},
};

constexpr DialogItem kFontItems[] = {
    {kStaticClass, u"Шрифт:", kNoControlId, 4, 6, 34, 10, kLabel},
    {kComboBoxClass, {}, kControlFontFace, 40, 4, 86, 80, kDropDownEdit},
    {kStaticClass, u"Размер:", kNoControlId, 4, 22, 34, 10, kLabel},
    {kComboBoxClass, {}, kControlFontSize, 40, 20, 40, 80, kDropDownEdit},
    {kButtonClass, u"Жирный", kControlFontBold, 4, 38, 60, 10, kCheckBox},
    {kButtonClass, u"Курсив", kControlFontItalic, 66, 38, 60, 10, kCheckBox},
    // One row each: "Подчеркивание" and "Сглаживание" do not fit side by side.
    {kButtonClass, u"Подчеркивание", kControlFontUnderline, 4, 50, 122, 10, kCheckBox},
    {kButtonClass, u"Сглаживание", kControlFontSmoothing, 4, 62, 122, 10, kCheckBox},
    {kStaticClass, u"Предпросмотр", kControlFontPreviewLabel, 4, 76, 122, 10, kLabel},
    {kStaticClass, u"AaBbCcXxYyZz", kControlFontPreview, 4, 88, 122, 20, kControl | SS_CENTER | WS_BORDER},
    {kButtonClass, u"ОК(&O)", kControlFontOk, 14, 112, 48, 14, kDefaultButton},
    {kButtonClass, u"Отменить(&C)", kControlFontCancel, 68, 112, 48, 14, kButton},
};

// The bubble is about the size of its background picture (200 x 40 pixels at 96 dpi).
constexpr std::int16_t kBubbleWidth = 115;
// At the ratio of 240 pixels to 138 units, about 1.74 pixels a unit, 115 units come to 200 pixels
// and 23 units to 40.
constexpr std::int16_t kBubbleHeight = 23;

constexpr DialogTemplate kDialogs[] = {
    {kDialogLyricsSearch, u"Поиск текстов", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont,
     kSearchItems},
    {kDialogFontSettings, u"Настройки шрифта", kSmallDialog, 0, 0, 0, 130, 132, kDialogFont, kFontItems},
    {kDialogLyricsEditor, u"Редактор текста", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont,
     kEditorItems},
    {kDialogLyricsService, u"Сервис текстов", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont,
     kServiceItems},
    {kDialogBubble,
     {},
     WS_POPUP | DS_SETFONT,
     WS_EX_TOPMOST | WS_EX_ABOVESTARTUP,
     0,
     0,
     kBubbleWidth,
     kBubbleHeight,
     kDialogFont,
     {}},
};

}  // namespace

std::span<const DialogTemplate> LyricsDialogs() { return kDialogs; }

}  // namespace resources
