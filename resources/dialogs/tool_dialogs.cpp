// The auxiliary dialogs: about box (110), URL (119), sleep timer (155), chooser (164) and the
// bookmark manager (184).
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/dialog_style.h"
#include "resources/icon_ids.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

constexpr DialogItem kAboutItems[] = {
    {kStaticClass, u"Kesmara Pocket Edition 2.1.0", kControlTitle, 4, 3, 130, 10, kLabel},
    {kStaticClass, kIconText<kIconProgram>.data(), kNoControlId, 4, 20, 21, 20, kControl | SS_ICON},
    {kStaticClass, u"Информация о буфере", kControlAboutBufferInformation, 4, 46, 130, 60, kLabel},
};

constexpr DialogItem kOpenUrlItems[] = {
    {kStaticClass, u"Открыть URL", kControlTitle, 4, 3, 130, 10, kLabel},
    {kStaticClass, u"Пожалуйста, введите URL", kNoControlId, 4, 20, 130, 10, kLabel},
    {kStaticClass, u"URL:", kNoControlId, 4, 36, 20, 10, kLabel},
    {kComboBoxClass, {}, kControlOpenUrlAddress, 26, 34, 108, 80, kDropDownEdit},
    {kButtonClass, u"Отменить", kCommandCancel, 84, 54, 50, 14, kButton},
};

constexpr DialogItem kSleepTimerItems[] = {
    {kButtonClass, u"Таймер сна", kControlSleepTimerOn, 4, 4, 112, 10, kCheckBox},
    {kEditClass, {}, kControlSleepTimerMinutes, 4, 18, 30, 12, kNumberEdit},
    {kUpDownClass, {}, kControlSleepTimerMinutesUpDown, 24, 18, 10, 12, kUpDown},
    {kStaticClass, u"Засыпать через мин", kNoControlId, 38, 20, 78, 10, kLabel},
    {kButtonClass, u"Выключение", kControlSleepTimerPowerOff, 4, 34, 112, 10, kCheckBox},
    {kButtonClass, u"ОК", kCommandOk, 10, 50, 46, 14, kDefaultButton},
    {kButtonClass, u"Отменить", kCommandCancel, 62, 50, 46, 14, kButton},
};

// Button 3 is hidden at run time without check boxes and in folder mode.
constexpr DialogItem kChooserItems[] = {
    {kStaticClass, u"Выберите каталог для поиска", kControlTitle, 4, 3, 130, 10, kLabel},
    {kTreeViewClass,
     {},
     kControlChooserTree,
     0,
     16,
     kFullWidth,
     58,
     kControl | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
    {kListViewClass, {}, kControlChooserList, 0, 76, kFullWidth, 44, kReportList | LVS_SINGLESEL},
    {kButtonClass, u"Включая вложения", kControlChooserSubfolders, 4, 123, 130, 10, kCheckBox},
    {kButtonClass, u"Выбрать все", kCommandSelectAll, 4, 137, 64, 14, kButton},
    {kButtonClass, u"Отменить", kCommandCancel, 72, 137, 62, 14, kButton},
};

constexpr DialogItem kBookmarkItems[] = {
    {kStaticClass, u"Управление закладками", kControlTitle, 4, 3, 130, 10, kLabel},
    {kListViewClass, {}, kControlBookmarkList, 0, 16, kFullWidth, kFullHeight - 16, kReportList | LVS_SINGLESEL},
};

constexpr DialogTemplate kDialogs[] = {
    {kDialogAbout, u"О ...", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kAboutItems},
    {kDialogOpenUrl, u"Открыть URL ...", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont,
     kOpenUrlItems},
    {kDialogSleepTimer, u"Таймер сна", kSmallDialog, 0, 0, 0, 120, 70, kDialogFont, kSleepTimerItems},
    {kDialogChooser, u"Поиск ...", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kChooserItems},
    {kDialogBookmarkManager, u"Закладка", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont,
     kBookmarkItems},
};

}  // namespace

// The span covers static storage and stays valid for as long as the program runs.
std::span<const DialogTemplate> ToolDialogs() { return kDialogs; }

}  // namespace resources
