// Sizing full-screen dialogs and keeping which windows go without the title-bar OK.
#include "platform/shell/dialog_setup.h"

#include <unordered_set>

#include "platform/shell/shell_internal.h"
#include "platform/shell/window_watch.h"
#include "platform/shell/work_area.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"

namespace ce {
namespace {

// Touched on the user-interface thread only.
std::unordered_set<HWND>& WithoutOk() {
    // The set is never destroyed, so a window that goes while the process exits can still be
    // erased from it.
    static auto* windows = new std::unordered_set<HWND>;
    return *windows;
}

void Forget(HWND window) { WithoutOk().erase(window); }

}  // namespace

bool ShowsOkButton(HWND window) { return !WithoutOk().contains(window); }

bool SHInitDialog(SHINITDLGINFO* info) {
    if (info == nullptr || (info->dwMask & SHIDIM_FLAGS) == 0 || !IsWindow(info->hDlg)) {
        return false;
    }
    const HWND dialog = info->hDlg;
    // A child counts as handled, but neither its size nor its OK state changes.
    if ((GetWindowLongPtr(dialog, GWL_STYLE) & WS_CHILD) != 0) {
        return true;
    }
    // A later call with the Done flag undoes an earlier one without it. A window is recorded only
    // when its destruction is watched; otherwise its handle would stay in the set and could match
    // a later window.
    if ((info->dwFlags & SHIDIF_DONEBUTTON) != 0) {
        Forget(dialog);
    } else if (WatchForDestruction(dialog, Forget)) {
        WithoutOk().insert(dialog);
    }
    const SIZE screen = Screen::Get().Size();
    // This area stands for SHIDIF_FULLSCREENNOMENUBAR, which wins over the two sizing flags; with
    // those alone the work area replaces it.
    RECT area{0, ShellBarHeight(), screen.cx, screen.cy};
    if ((info->dwFlags & SHIDIF_FULLSCREENNOMENUBAR) == 0) {
        if ((info->dwFlags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN)) == 0) {
            return true;
        }
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    }
    SetWindowPos(dialog, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

}  // namespace ce
