// Dialogs of the lyrics subsystem: search (168), editor (191), font (188) and the bubble (202).
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

constexpr DialogItem kSearchItems[] = {
    {kStaticClass, u"Исполнитель:", kNoControlId, 4, 6, 48, 10, kLabel},
    {kEditClass, {}, 1060, 54, 4, 80, 12, kEdit},
    {kStaticClass, u"Название:", kNoControlId, 4, 22, 48, 10, kLabel},
    {kEditClass, {}, 1061, 54, 20, 80, 12, kEdit},
    {kButtonClass, u"Найти", 1046, 4, 38, 62, 14, kDefaultButton},
    {kButtonClass, u"Скачать", 1062, 72, 38, 62, 14, kButton | WS_DISABLED},
    {kListViewClass, {}, 1004, 4, 56, 130, 94, kReportList | LVS_SINGLESEL},
};

constexpr DialogItem kEditorItems[] = {
    {kListViewClass, {}, 1074, 0, 0, kFullWidth, kFullHeight, kReportList | LVS_SINGLESEL},
};

constexpr DialogItem kFontItems[] = {
    {kStaticClass, u"Шрифт:", kNoControlId, 4, 6, 34, 10, kLabel},
    {kComboBoxClass, {}, 1000, 40, 4, 86, 80, kDropDownEdit},
    {kStaticClass, u"Размер:", kNoControlId, 4, 22, 34, 10, kLabel},
    {kComboBoxClass, {}, 1001, 40, 20, 40, 80, kDropDownEdit},
    {kButtonClass, u"Жирный", 1003, 4, 38, 60, 10, kCheckBox},
    {kButtonClass, u"Курсив", 1004, 66, 38, 60, 10, kCheckBox},
    {kButtonClass, u"Подчеркивание", 1005, 4, 50, 62, 10, kCheckBox},
    {kButtonClass, u"Сглаживание", 1008, 66, 50, 60, 10, kCheckBox},
    {kStaticClass, u"Предпросмотр", 1006, 4, 64, 122, 10, kLabel},
    {kStaticClass, u"AaBbCcXxYyZz", 1007, 4, 76, 122, 24, kControl | SS_CENTER | WS_BORDER},
    {kButtonClass, u"ОК(&O)", 1046, 14, 106, 48, 14, kDefaultButton},
    {kButtonClass, u"Отменить(&C)", 1047, 68, 106, 48, 14, kButton},
};

// The bubble is about the size of its background picture (200 x 40 pixels at 96 dpi).
constexpr std::int16_t kBubbleWidth = 115;
constexpr std::int16_t kBubbleHeight = 23;

constexpr DialogTemplate kDialogs[] = {
    {168, u"Поиск текстов", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kSearchItems},
    {188, u"Настройки шрифта", kSmallDialog, 0, 0, 0, 130, 124, kDialogFont, kFontItems},
    {191, u"Редактор текста", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kEditorItems},
    {202,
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
