// The sleep-timer dialog over the settings' sleep fields.
#include "prefs/sleep_timer/sleep_timer_dialog.h"

#include "platform/controls/common_controls.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/up_down.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/input.h"
#include "prefs/options/number_step.h"
#include "prefs/options/option_page.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"

namespace {

// Runs a modal dialog directly on the caller's settings. ShowSleepTimer passes their address,
// WM_INITDIALOG stores it in the dialog's user data, and later messages fetch it through
// SettingsOf. Init only reads the settings and Confirm alone writes them, so cancelling leaves
// them as they were. Whether the minutes field is enabled doubles as the lock state: there is no
// separate flag, and both Confirm and the timer box test it.
constexpr int kMostMinutes = 999;

AppSettings& SettingsOf(ce::HWND dialog) {
    // Valid only once WM_INITDIALOG has stored the pointer.
    return *reinterpret_cast<AppSettings*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
}

void Unlock(ce::HWND dialog, bool unlocked) {
    ce::EnableWindow(ce::GetDlgItem(dialog, kControlSleepTimerMinutes), unlocked);
    ce::EnableWindow(ce::GetDlgItem(dialog, kControlSleepTimerPowerOff), unlocked);
}

int Minutes(ce::HWND dialog) {
    bool translated = false;
    const auto minutes = static_cast<int>(ce::GetDlgItemInt(dialog, kControlSleepTimerMinutes, &translated, false));
    // Empty or unreadable text becomes 0, which Confirm turns down.
    return translated ? minutes : 0;
}

void Init(ce::HWND dialog, const AppSettings& settings) {
    // Three characters keep typed values within kMostMinutes.
    ce::SendDlgItemMessage(dialog, kControlSleepTimerMinutes, ce::EM_LIMITTEXT, 3, 0);
    ce::SetDlgItemInt(dialog, kControlSleepTimerMinutes, static_cast<ce::UINT>(settings.SleepMinutes), false);
    const bool running = settings.sleepElapsed != -1;
    ce::CheckDlgButton(dialog, kControlSleepTimerOn, running ? 1 : 0);
    ce::CheckDlgButton(dialog, kControlSleepTimerPowerOff, settings.SleepPowerOff != 0 ? 1 : 0);
    Unlock(dialog, !running);
}

void Confirm(ce::HWND dialog, AppSettings& settings) {
    const ce::HWND edit = ce::GetDlgItem(dialog, kControlSleepTimerMinutes);
    // While locked, OK leaves both the settings and the dialog as they are.
    if (!ce::IsWindowEnabled(edit)) return;
    const int minutes = Minutes(dialog);
    if (minutes <= 0) {
        // With 0 or no number the dialog stays open and the field gets the focus for another try.
        ce::SetFocus(edit);
        return;
    }
    settings.SleepMinutes = minutes;
    // Starting sets the elapsed count to 0, so a timer that was already running begins again from
    // the full time.
    settings.sleepElapsed = ce::IsDlgButtonChecked(dialog, kControlSleepTimerOn) != 0 ? 0 : -1;
    settings.SleepPowerOff = ce::IsDlgButtonChecked(dialog, kControlSleepTimerPowerOff) != 0 ? 1 : 0;
    ce::EndDialog(dialog, ce::IDOK);
}

ce::INT_PTR SleepTimerProcedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_INITDIALOG:
            ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
            Init(dialog, SettingsOf(dialog));
            return 1;
        case ce::WM_COMMAND:
            switch (ce::LOWORD(wParam)) {
                case ce::IDOK:
                    Confirm(dialog, SettingsOf(dialog));
                    return 1;
                case ce::IDCANCEL:
                    ce::EndDialog(dialog, ce::IDCANCEL);
                    return 1;
                case kControlSleepTimerOn:
                    // A click only ever unlocks; further clicks leave the fields enabled, whatever
                    // the box shows.
                    if (!ce::IsWindowEnabled(ce::GetDlgItem(dialog, kControlSleepTimerMinutes))) Unlock(dialog, true);
                    return 1;
                default:
                    return 0;
            }
        case ce::WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const ce::NMHDR*>(lParam);
            if (header.code != ce::UDN_DELTAPOS || header.idFrom != kControlSleepTimerMinutesUpDown) return 0;
            // The step starts from the text in the field, so a typed number counts: from 30, one
            // step gives 31 or 29.
            const int minutes = StepWithin(Minutes(dialog), AsksLarger(header), 1, 1, kMostMinutes);
            ce::SetDlgItemInt(dialog, kControlSleepTimerMinutes, static_cast<ce::UINT>(minutes), false);
            // A dialog procedure hands its result back through DWLP_MSGRESULT. Nonzero stops the
            // up-down control from changing its own position, since the new number has just been
            // written here.
            ce::SetWindowLongPtr(dialog, ce::DWLP_MSGRESULT, 1);
            return 1;
        }
        default:
            return 0;
    }
}

}  // namespace

bool ShowSleepTimer(ce::HWND owner, AppSettings& settings) {
    if (!ce::InitCommonControls()) return false;
    // Any result other than IDOK, including a dialog that could not be created, reads as false.
    return ce::DialogBoxParam(nullptr, kDialogSleepTimer, owner, SleepTimerProcedure,
                              reinterpret_cast<ce::LPARAM>(&settings)) == ce::IDOK;
}
