// The shell's standard handling of WM_ACTIVATE and WM_SETTINGCHANGE that windows pass on. Its
// part on the handheld was the input panel, which this screen does not have: activation keeps
// the record up to date, and a setting change has nothing to resize.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"
#include "platform/ui/message_queue.h"

namespace ce {

struct SHACTIVATEINFO {
    DWORD cbSize;
    HWND hwndLastFocus;  // the focus inside the window when it was last deactivated
    UINT fSipUp : 1;  // always 0: there is no input panel
    UINT fSipOnDeactivation : 1;
    UINT fActive : 1;
    UINT fReserved : 29;
};

// False without a record or with a record too small.
bool SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info, DWORD flags);
bool SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);

}  // namespace ce
