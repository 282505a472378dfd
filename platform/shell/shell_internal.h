// What the shell's files share: the running task bar and host, the notification icons, the
// windows the dialog set-up marked, and the power state a host is brought up to.
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/icon.h"
#include "platform/shell/display_host.h"
#include "platform/ui/message_queue.h"

namespace ce {

class TaskBar;

// Null while the shell is not running.
TaskBar* RunningTaskBar();
DisplayHost* RunningHost();

struct TrayIcon {
    HWND window;
    UINT id;
    UINT callbackMessage;  // 0: taps are not reported
    HICON icon;  // the shell's own copy, or null
    std::u16string tip;
};
// In the order they were added; the bar shows the first one rightmost.
const std::vector<TrayIcon>& TrayIcons();

// False for a window that the dialog set-up made without the Done button.
bool ShowsOkButton(HWND window);

// Tells a host that joins the shell whether to blank and whether its screen saver may run.
void ApplyDisplayPower(DisplayHost* host);
void ApplyScreenSaver(DisplayHost* host);
// Ends the idle hold: the shell is stopping and its timer goes with the task bar.
void ForgetIdleHold();

}  // namespace ce
