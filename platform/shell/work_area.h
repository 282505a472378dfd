// The two bars of the screen and the work area they leave: the task bar at the top and the
// soft-key menu bar at the bottom are both ScaleY(26) high, and the work area is what lies
// between them (the main window's place, and what windows snap to).
#pragma once

#include "platform/gfx/gdi_types.h"

namespace ce {

inline constexpr UINT SPI_SETWORKAREA = 47;
inline constexpr UINT SPI_GETWORKAREA = 48;

// The height of each bar in screen pixels.
int ShellBarHeight();

// SPI_GETWORKAREA fills the RECT that data points to, in screen coordinates. The work area stays
// the same while the task bar is hidden for full screen. False for other actions or no data.
bool SystemParametersInfo(UINT action, UINT parameter, void* data, UINT winIni);

}  // namespace ce
