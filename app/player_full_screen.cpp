// Full screen: the shell's bars give their height to the window, which covers the whole screen.
#include "app/player_window.h"
#include "platform/base/dpi.h"
#include "platform/shell/full_screen.h"
#include "platform/ui/system_metrics.h"

// Switches the window between full screen and the area between the shell's bars. fullScreenOffset_
// is both the mode flag and the strip height, so it must change before CreateResources sizes the
// buffers from it. At 96 dpi a 320-high screen gives 320 or 268 rows.
void PlayerWindow::ToggleFullScreen() {
    const bool entering = fullScreenOffset_ == 0;
    ce::SHFullScreen(hwnd_, entering ? ce::SHFS_HIDETASKBAR | ce::SHFS_HIDESIPBUTTON | ce::SHFS_HIDESTARTICON
                                     : ce::SHFS_SHOWTASKBAR | ce::SHFS_SHOWSIPBUTTON | ce::SHFS_SHOWSTARTICON);
    const int bar = ce::ScaleY(26);
    fullScreenOffset_ = entering ? bar : 0;
    ReleaseResources();
    CreateResources();
    const int width = ce::GetSystemMetrics(ce::SM_CXSCREEN);
    const int height = ce::GetSystemMetrics(ce::SM_CYSCREEN);
    if (entering) {
        ce::MoveWindow(hwnd_, 0, 0, width, height, true);
    } else {
        ce::MoveWindow(hwnd_, 0, bar, width, height - 2 * bar, true);
    }
}
