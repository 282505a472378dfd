// Full screen: a window takes the whole screen by hiding the task bar, then moves itself to
// (0, 0, W, H); it shows the bar again before it moves back between the bars.
#pragma once

#include "platform/gfx/gdi_types.h"
#include "platform/ui/message_queue.h"

namespace ce {

inline constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
inline constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
inline constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
inline constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;
inline constexpr DWORD SHFS_SHOWSTARTICON = 0x0010;
inline constexpr DWORD SHFS_HIDESTARTICON = 0x0020;

// The screen has no input-panel button or start icon, so their flags change nothing. False for
// a window that is not there or while the shell is not running.
bool SHFullScreen(HWND window, DWORD state);

}  // namespace ce
