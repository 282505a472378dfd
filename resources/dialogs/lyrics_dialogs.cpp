// Dialogs of the lyrics subsystem: search (168), editor (191), font (188) and the bubble (202).
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

// The buttons stand at the right of the edits; the dialog lays them out again at every size.
constexpr DialogItem kSearchItems[] = {
    {kStaticClass, u"Исполнитель:", kNoControlId, 4, 6, 48, 10, kLabel},
    {kEditClass, {}, kControlSearchArtist, 54, 4, 26, 12, kEdit},
    {kStaticClass, u"Название:", kNoControlId, 4, 22, 48, 10, kLabel},
    {kEditClass, {}, kControlSearchTitle, 54, 20, 26, 12, kEdit},
    {kButtonClass, u"Найти", kControlSearchFind, 84, 3, 50, 14, kDefaultButton},
    {kButtonClass, u"Скачать", kControlSearchDownload, 84, 19, 50, 14, kButton | WS_DISABLED},
    {kListViewClass, {}, kControlSearchResults, 4, 38, 130, 112, kReportList | LVS_SINGLESEL},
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
    {kButtonClass, u"Подчеркивание", kControlFontUnderline, 4, 50, 62, 10, kCheckBox},
    {kButtonClass, u"Сглаживание", kControlFontSmoothing, 66, 50, 60, 10, kCheckBox},
    {kStaticClass, u"Предпросмотр", kControlFontPreviewLabel, 4, 64, 122, 10, kLabel},
    {kStaticClass, u"AaBbCcXxYyZz", kControlFontPreview, 4, 76, 122, 24, kControl | SS_CENTER | WS_BORDER},
    {kButtonClass, u"ОК(&O)", kControlFontOk, 14, 106, 48, 14, kDefaultButton},
    {kButtonClass, u"Отменить(&C)", kControlFontCancel, 68, 106, 48, 14, kButton},
};

// The bubble is about the size of its background picture (200 x 40 pixels at 96 dpi).
constexpr std::int16_t kBubbleWidth = 115;
constexpr std::int16_t kBubbleHeight = 23;

constexpr DialogTemplate kDialogs[] = {
    {kDialogLyricsSearch, u"Поиск текстов", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont,
     kSearchItems},
    {kDialogFontSettings, u"Настройки шрифта", kSmallDialog, 0, 0, 0, 130, 124, kDialogFont, kFontItems},
    {kDialogLyricsEditor, u"Редактор текста", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont,
     kEditorItems},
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
