// The small save-preset dialog: a name and the groups to write. A name with a character that
// cannot stand in a file name keeps the dialog open with the name selected.
#include <array>
#include <string_view>

#include "platform/controls/edit_control.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/input.h"
#include "prefs/effects/effects_context.h"
#include "prefs/effects/effects_pages.h"
#include "resources/control_ids.h"

namespace {

using namespace ce;

// By PresetGroup.
constexpr std::array<std::uint16_t, kPresetGroupCount> kGroupBoxes = {
    kControlSavePresetEqualizer, kControlSavePresetSurround, kControlSavePresetThreeD,
    kControlSavePresetReverb,    kControlSavePresetEcho,     kControlSavePresetBassBoost};

constexpr std::u16string_view kForbidden = u"\\/:,;*?\"<>|";
// The longest name whose file name, with ".EQF", a Linux folder can hold (255 bytes).
constexpr int kLongestName = 251;

void SetUp(HWND dialog, const EffectsContext& context) {
    SendDlgItemMessage(dialog, kControlSavePresetName, EM_LIMITTEXT, kLongestName, 0);
    if (!context.presetName.empty()) SetDlgItemText(dialog, kControlSavePresetName, context.presetName.c_str());
    for (int group = 0; group < kPresetGroupCount; ++group)
        CheckDlgButton(dialog, kGroupBoxes[group], context.saveFlags[group] ? 1 : 0);
}

void Accept(HWND dialog, EffectsContext& context) {
    char16_t name[261] = {};
    GetDlgItemText(dialog, kControlSavePresetName, name, 261);
    context.presetName = name;
    if (context.presetName.find_first_of(kForbidden) != std::u16string::npos) {
        const HWND edit = GetDlgItem(dialog, kControlSavePresetName);
        SendMessage(edit, EM_SETSEL, 0, -1);
        SetFocus(edit);
        return;
    }
    for (int group = 0; group < kPresetGroupCount; ++group)
        context.saveFlags[group] = IsDlgButtonChecked(dialog, kGroupBoxes[group]) != 0;
    EndDialog(dialog, IDOK);
}

}  // namespace

INT_PTR SavePresetDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtr(dialog, DWLP_USER, lParam);
            SetUp(dialog, *reinterpret_cast<EffectsContext*>(lParam));
            return 1;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK)
                Accept(dialog, *reinterpret_cast<EffectsContext*>(GetWindowLongPtr(dialog, DWLP_USER)));
            if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
            return 1;
        default:
            return 0;
    }
}
