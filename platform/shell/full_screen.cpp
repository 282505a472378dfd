// Full screen hides and shows the task bar.
#include "platform/shell/full_screen.h"

#include "platform/shell/shell_internal.h"
#include "platform/shell/task_bar.h"

namespace ce {

bool SHFullScreen(HWND window, DWORD state) {
    TaskBar* bar = RunningTaskBar();
    if (bar == nullptr || !IsWindow(window)) {
        return false;
    }
    if ((state & SHFS_HIDETASKBAR) != 0) {
        bar->Show(false);
    } else if ((state & SHFS_SHOWTASKBAR) != 0) {
        bar->Show(true);
    }
    return true;
}

}  // namespace ce
