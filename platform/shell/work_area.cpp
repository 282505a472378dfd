// The work area between the task bar and the menu bar.
#include "platform/shell/work_area.h"

#include "platform/base/dpi.h"
#include "platform/ui/screen.h"

namespace ce {

int ShellBarHeight() { return ScaleY(26); }

bool SystemParametersInfo(UINT action, UINT /*parameter*/, void* data, UINT /*winIni*/) {
    if (action != SPI_GETWORKAREA || data == nullptr) {
        return false;
    }
    const SIZE screen = Screen::Get().Size();
    *static_cast<RECT*>(data) = RECT{0, ShellBarHeight(), screen.cx, screen.cy - ShellBarHeight()};
    return true;
}

}  // namespace ce
