// The pages of the effects sheet (158, 165, 153, 167, 140) and the save-preset dialog (142).
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

// Describes the effects sheet's five pages and the save-preset dialog as constant data. Each item
// array lists the controls of one dialog with class, text, id, position, size and style; kDialogs
// joins each array to a dialog id and frame, and EffectsDialogs() hands the table out. Control ids
// are unique only within a dialog: 1040 is a band slider on page 158 but the echo check box on 153
// and 142. The band slider ids are not consecutive either (the fourth is 1042, the fifth 1040), so
// a band's id can't be computed from its index.
constexpr std::uint32_t kBand = kControl | WS_TABSTOP | TBS_VERT;
// TBS_AUTOTICKS makes the control draw its own tick marks from its range, so no code has to place
// them.
constexpr std::uint32_t kTickedTrackbar = kTrackbar | TBS_AUTOTICKS;

// Ten band sliders, left to right, 13 units apart.
constexpr DialogItem kEqualizerItems[] = {
    {kStaticClass, u"Эффекты", kTitleId, 4, 3, 60, 10, kLabel},
    {kButtonClass, u"Вкл", 1043, 66, 3, 32, 10, kCheckBox},
    {kButtonClass, u"Сброс", 1041, 100, 1, 34, 13, kButton},
    {kSmallSliderClass, {}, 1037, 6, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1038, 19, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1039, 32, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1042, 45, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1040, 58, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1076, 71, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1077, 84, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1078, 97, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1079, 110, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, 1080, 123, 18, 10, 70, kBand},
    {kStaticClass, u"Низ", kNoControlId, 2, 90, 24, 8, kLabel},
    {kStaticClass, u"Выс", kNoControlId, 110, 90, 26, 8, kControl | SS_RIGHT},
    {kStaticClass, u"Предусиление", kNoControlId, 4, 106, 52, 10, kLabel},
    {kTrackbarClass, {}, 1044, 56, 100, 80, 20, kTrackbar | TBS_BOTH},
};

// Each check box has its trackbar 12 units below it, and the pairs are 40 units apart (6 and 18,
// then 46 and 58).
constexpr DialogItem kSurroundItems[] = {
    {kButtonClass, u"Окружение", 1031, 4, 6, 130, 10, kCheckBox},
    {kTrackbarClass, {}, 1045, 4, 18, 130, 20, kTickedTrackbar},
    {kButtonClass, u"3D-эффект", 1005, 4, 46, 130, 10, kCheckBox},
    {kTrackbarClass, {}, 1046, 4, 58, 130, 20, kTickedTrackbar},
};

constexpr DialogItem kReverbItems[] = {
    {kStaticClass, u"Реверберация/Эхо", kTitleId, 4, 3, 130, 10, kLabel},
    {kButtonClass, u"Реверберация", 1032, 4, 18, 130, 10, kCheckBox},
    {kTrackbarClass, {}, 1039, 4, 30, 130, 20, kTickedTrackbar},
    {kButtonClass, u"Эхо", 1040, 4, 58, 130, 10, kCheckBox},
    {kTrackbarClass, {}, 1041, 4, 70, 130, 20, kTickedTrackbar},
};

// This page has no check box or title item; its name appears only as the tab text taken from the
// template's caption.
constexpr DialogItem kBassBoostItems[] = {
    {kTrackbarClass, {}, 1072, 4, 18, 130, 20, kTickedTrackbar},
};

// The delete button starts disabled and stays so until code enables it. Id 40044 is above 32767,
// so it must be kept unsigned: as a signed 16-bit value it would read as -25492 and match nothing.
constexpr DialogItem kPresetItems[] = {
    {kListViewClass, {}, 1004, 4, 4, 130, 100, kReportList | LVS_SINGLESEL},
    {kButtonClass, u"Загрузка", 1007, 4, 108, 40, 14, kButton},
    {kButtonClass, u"Сохранение ...", 40044, 47, 108, 44, 14, kButton},
    {kButtonClass, u"Удалить", 1021, 94, 108, 40, 14, kButton | WS_DISABLED},
};

// Five of the six check boxes reuse the ids their counterparts have on the pages: 1043 from 158,
// 1031 and 1005 from 165, 1032 and 1040 from 153. Buttons 1 and 2 are the standard IDOK and
// IDCANCEL, which the dialog manager also sends for Enter and Esc.
constexpr DialogItem kSavePresetItems[] = {
    {kStaticClass, u"Новое имя:", kNoControlId, 4, 6, 40, 10, kLabel},
    {kEditClass, {}, 1022, 46, 4, 70, 12, kEdit},
    {kButtonClass, u"Эффекты", 1043, 4, 22, 56, 10, kCheckBox},
    {kButtonClass, u"Окружение", 1031, 62, 22, 56, 10, kCheckBox},
    {kButtonClass, u"3D-эффект", 1005, 4, 34, 56, 10, kCheckBox},
    {kButtonClass, u"Реверберация", 1032, 62, 34, 56, 10, kCheckBox},
    {kButtonClass, u"Эхо", 1040, 4, 46, 56, 10, kCheckBox},
    {kButtonClass, u"Bass Boost", 1033, 62, 46, 56, 10, kCheckBox},
    {kButtonClass, u"ОК", 1, 10, 62, 46, 14, kDefaultButton},
    {kButtonClass, u"Отменить", 2, 62, 62, 46, 14, kButton},
};

// Rows ascend by dialog id, which says nothing about the order of the tabs.
constexpr DialogTemplate kDialogs[] = {
    {140, u"Настройки", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kPresetItems},
    {142, u"Сохранить пресет", kSmallDialog, 0, 0, 0, 120, 82, kDialogFont, kSavePresetItems},
    {153, u"Реверберация", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kReverbItems},
    {158, u"Эффекты", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kEqualizerItems},
    {165, u"Окружение", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kSurroundItems},
    {167, u"Bass Boost", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kBassBoostItems},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run, and a new row is included
// without a count to update.
std::span<const DialogTemplate> EffectsDialogs() { return kDialogs; }

}  // namespace resources
