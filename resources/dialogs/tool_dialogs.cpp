// The auxiliary dialogs: about box (110), URL (119), sleep timer (155), chooser (164) and the
// bookmark manager (184).
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

constexpr DialogItem kAboutItems[] = {
    {kStaticClass, u"Kesmara Pocket Edition 2.1.0", kTitleId, 4, 3, 130, 10, kLabel},
    {kStaticClass, u"#103", kNoControlId, 4, 20, 21, 20, kControl | SS_ICON},
    {kStaticClass, u"Информация о буфере", 1079, 4, 46, 130, 60, kLabel},
};

constexpr DialogItem kOpenUrlItems[] = {
    {kStaticClass, u"Открыть URL", kTitleId, 4, 3, 130, 10, kLabel},
    {kStaticClass, u"Пожалуйста, введите URL", kNoControlId, 4, 20, 130, 10, kLabel},
    {kStaticClass, u"URL:", kNoControlId, 4, 36, 20, 10, kLabel},
    {kComboBoxClass, {}, 1012, 26, 34, 108, 80, kDropDownEdit},
    {kButtonClass, u"Отменить", 2, 84, 54, 50, 14, kButton},
};

constexpr DialogItem kSleepTimerItems[] = {
    {kButtonClass, u"Таймер сна", 1047, 4, 4, 112, 10, kCheckBox},
    {kEditClass, {}, 1076, 4, 18, 30, 12, kNumberEdit},
    {kUpDownClass, {}, 1078, 24, 18, 10, 12, kUpDown},
    {kStaticClass, u"Засыпать через мин", kNoControlId, 38, 20, 78, 10, kLabel},
    {kButtonClass, u"Выключение", 1027, 4, 34, 112, 10, kCheckBox},
    {kButtonClass, u"ОК", 1, 10, 50, 46, 14, kDefaultButton},
    {kButtonClass, u"Отменить", 2, 62, 50, 46, 14, kButton},
};

// Button 3 is hidden at run time without check boxes and in folder mode.
constexpr DialogItem kChooserItems[] = {
    {kStaticClass, u"Выберите каталог для поиска", kTitleId, 4, 3, 130, 10, kLabel},
    {kTreeViewClass,
     {},
     1005,
     0,
     16,
     kFullWidth,
     58,
     kControl | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
    {kListViewClass, {}, 1004, 0, 76, kFullWidth, 44, kReportList | LVS_SINGLESEL},
    {kButtonClass, u"Включая вложения", 1018, 4, 123, 130, 10, kCheckBox},
    {kButtonClass, u"Выбрать все", 3, 4, 137, 64, 14, kButton},
    {kButtonClass, u"Отменить", 2, 72, 137, 62, 14, kButton},
};

constexpr DialogItem kBookmarkItems[] = {
    {kStaticClass, u"Управление закладками", kTitleId, 4, 3, 130, 10, kLabel},
    {kListViewClass, {}, 1004, 0, 16, kFullWidth, kFullHeight - 16, kReportList | LVS_SINGLESEL},
};

constexpr DialogTemplate kDialogs[] = {
    {110, u"О ...", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kAboutItems},
    {119, u"Открыть URL ...", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kOpenUrlItems},
    {155, u"Таймер сна", kSmallDialog, 0, 0, 0, 120, 70, kDialogFont, kSleepTimerItems},
    {164, u"Поиск ...", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kChooserItems},
    {184, u"Закладка", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kBookmarkItems},
};

}  // namespace

std::span<const DialogTemplate> ToolDialogs() { return kDialogs; }

}  // namespace resources
