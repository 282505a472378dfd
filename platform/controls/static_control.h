// The static control ("Static"): a label, or an icon named "#<number>" in its template text.
// It lets taps through to its parent unless SS_NOTIFY, and paints only inside WM_PAINT's
// BeginPaint, so a window that subclasses it can take the painting over.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace ce {

// Types (the low five bits) and flags beside SS_LEFT, SS_CENTER, SS_RIGHT, SS_ICON and SS_NOTIFY
// (platform/res/styles.h).
inline constexpr std::uint32_t SS_TYPEMASK = 0x001F;
inline constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;

// STM_SETICON: wParam the icon, which stays the caller's; returns the previous one.
inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;

// With SS_NOTIFY, in the high word of WM_COMMAND's wParam, sent on the press.
inline constexpr int STN_CLICKED = 0;

// Registers the class once; later calls only report success.
bool RegisterStaticClass();

}  // namespace ce
