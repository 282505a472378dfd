// The pages of the effects sheet (158, 165, 153, 167, 140) and the save-preset dialog (142).
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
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
    {kStaticClass, u"Эффекты", kControlTitle, 4, 3, 60, 10, kLabel},
    {kButtonClass, u"Вкл", kControlEqualizerOn, 66, 3, 32, 10, kCheckBox},
    {kButtonClass, u"Сброс", kControlEqualizerReset, 100, 1, 34, 13, kButton},
    {kSmallSliderClass, {}, kControlEqualizerBands[0], 6, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[1], 19, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[2], 32, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[3], 45, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[4], 58, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[5], 71, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[6], 84, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[7], 97, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[8], 110, 18, 10, 70, kBand},
    {kSmallSliderClass, {}, kControlEqualizerBands[9], 123, 18, 10, 70, kBand},
    {kStaticClass, u"Низ", kNoControlId, 2, 90, 24, 8, kLabel},
    {kStaticClass, u"Выс", kNoControlId, 110, 90, 26, 8, kControl | SS_RIGHT},
    {kStaticClass, u"Предусиление", kNoControlId, 4, 106, 52, 10, kLabel},
    {kTrackbarClass, {}, kControlEqualizerPreamp, 56, 100, 80, 20, kTrackbar | TBS_BOTH},
};

constexpr DialogItem kSurroundItems[] = {
    {kButtonClass, u"Окружение", kControlSurroundOn, 4, 6, 130, 10, kCheckBox},
    {kTrackbarClass, {}, kControlSurroundLevel, 4, 18, 130, 20, kTickedTrackbar},
    {kButtonClass, u"3D-эффект", kControlThreeDOn, 4, 46, 130, 10, kCheckBox},
    {kTrackbarClass, {}, kControlThreeDLevel, 4, 58, 130, 20, kTickedTrackbar},
};

constexpr DialogItem kReverbItems[] = {
    {kStaticClass, u"Реверберация/Эхо", kControlTitle, 4, 3, 130, 10, kLabel},
    {kButtonClass, u"Реверберация", kControlReverbOn, 4, 18, 130, 10, kCheckBox},
    {kTrackbarClass, {}, kControlReverbLevel, 4, 30, 130, 20, kTickedTrackbar},
    {kButtonClass, u"Эхо", kControlEchoOn, 4, 58, 130, 10, kCheckBox},
    {kTrackbarClass, {}, kControlEchoLevel, 4, 70, 130, 20, kTickedTrackbar},
};

constexpr DialogItem kBassBoostItems[] = {
    {kTrackbarClass, {}, kControlBassBoostLevel, 4, 18, 130, 20, kTickedTrackbar},
};

constexpr DialogItem kPresetItems[] = {
    {kListViewClass, {}, kControlPresetList, 4, 4, 130, 100, kReportList | LVS_SINGLESEL},
    {kButtonClass, u"Загрузка", kControlPresetLoad, 4, 108, 36, 14, kButton},
    {kButtonClass, u"Сохранение ...", kCommandSave, 42, 108, 56, 14, kButton},
    {kButtonClass, u"Удалить", kControlPresetDelete, 100, 108, 36, 14, kButton | WS_DISABLED},
};

constexpr DialogItem kSavePresetItems[] = {
    {kStaticClass, u"Новое имя:", kNoControlId, 4, 6, 40, 10, kLabel},
    {kEditClass, {}, kControlSavePresetName, 46, 4, 82, 12, kEdit},
    {kButtonClass, u"Эффекты", kControlSavePresetEqualizer, 4, 22, 56, 10, kCheckBox},
    {kButtonClass, u"Окружение", kControlSavePresetSurround, 66, 22, 64, 10, kCheckBox},
    {kButtonClass, u"3D-эффект", kControlSavePresetThreeD, 4, 34, 56, 10, kCheckBox},
    {kButtonClass, u"Реверберация", kControlSavePresetReverb, 66, 34, 64, 10, kCheckBox},
    {kButtonClass, u"Эхо", kControlSavePresetEcho, 4, 46, 56, 10, kCheckBox},
    {kButtonClass, u"Bass Boost", kControlSavePresetBassBoost, 66, 46, 64, 10, kCheckBox},
    {kButtonClass, u"ОК", kCommandOk, 14, 62, 46, 14, kDefaultButton},
    {kButtonClass, u"Отменить", kCommandCancel, 72, 62, 46, 14, kButton},
};

constexpr DialogTemplate kDialogs[] = {
    {kPagePresets, u"Настройки", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kPresetItems},
    {kDialogSavePreset, u"Сохранить пресет", kSmallDialog, 0, 0, 0, 132, 82, kDialogFont, kSavePresetItems},
    {kPageReverb, u"Реверберация", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kReverbItems},
    {kPageEqualizer, u"Эффекты", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kEqualizerItems},
    {kPageSurround, u"Окружение", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kSurroundItems},
    {kPageBassBoost, u"Bass Boost", kPage, 0, 0, 0, kPageWidth, kPageHeight, kDialogFont, kBassBoostItems},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run, and a new row is included
// without a count to update.
std::span<const DialogTemplate> EffectsDialogs() { return kDialogs; }

}  // namespace resources
