// The active window: the one top-level window that takes the keyboard, and the WM_ACTIVATE
// messages that follow it. All on the user-interface thread.
#pragma once

#include "platform/ui/message_queue.h"

namespace ce {

// WM_ACTIVATE goes to top-level windows only: first WA_INACTIVE to the window losing activation
// (lParam: the new one), then WA_ACTIVE or WA_CLICKACTIVE to the new one (lParam: the old one);
// then the keyboard focus returns to the new window's last focused control, or the window itself.
// Showing a top-level window activates it unless it is disabled or shown with SW_SHOWNA,
// SW_SHOWNOACTIVATE or SWP_NOACTIVATE; a tap into an inactive top-level window activates it.
// Hiding, minimising or destroying the active window activates its owner when that is enabled,
// else the frontmost other visible enabled top-level window, else none.

// Activates the top-level window of window (also when it is disabled; a hidden window is refused)
// and returns the previously active window; null on failure.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
// Activates the window and brings it to the top; false for a hidden or unknown window.
bool SetForegroundWindow(HWND window);
HWND GetForegroundWindow();

}  // namespace ce
