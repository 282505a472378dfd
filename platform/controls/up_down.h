// The up-down control ("msctls_updown32"): two arrows that step a position between a lower and an
// upper end, usually beside a "buddy" edit that shows it. Each step first asks the parent with
// UDN_DELTAPOS (a nonzero answer cancels it), then moves the position and sends WM_VSCROLL
// (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION and the position in the high word, lParam the
// control. The up (right) arrow moves toward the upper end, so in a range whose lower end is the
// larger number, as the default range 100 ... 0 is, the arrow for a larger value reports a
// negative change.
#pragma once

#include <cstdint>

#include "platform/res/styles.h"
#include "platform/ui/notify.h"

namespace ce {

// Styles beside UDS_SETBUDDYINT, UDS_ALIGNRIGHT, UDS_AUTOBUDDY, UDS_ARROWKEYS and UDS_NOTHOUSANDS
// (styles.h). With UDS_SETBUDDYINT the position is read back from the buddy's text before each
// step and written into it after; a parent that rewrites the buddy itself while it handles
// UDN_DELTAPOS keeps its text, which the control then takes as its position. UDS_ALIGNRIGHT
// (UDS_ALIGNLEFT) moves the control to the buddy's right (left) edge and narrows the buddy by the
// control's width. UDS_AUTOBUDDY takes the sibling created just before it as the buddy (siblings
// stand in creation order from the front, as a dialog's controls do in template order);
// UDS_ARROWKEYS lets the Up and Down keys in the buddy press the arrows.
inline constexpr std::uint32_t UDS_WRAP = 0x0001;
inline constexpr std::uint32_t UDS_ALIGNLEFT = 0x0008;
inline constexpr std::uint32_t UDS_HORZ = 0x0040;

// UDM_SETRANGE: lParam MAKELPARAM(upper, lower); UDM_GETRANGE returns the same packing.
inline constexpr UINT UDM_SETRANGE = WM_USER + 101;
inline constexpr UINT UDM_GETRANGE = WM_USER + 102;
// UDM_SETPOS: LOWORD(lParam) the position (clamped); returns the previous one.
inline constexpr UINT UDM_SETPOS = WM_USER + 103;
// The position in the low word; the high word is nonzero when the buddy's text is no number
// inside the range (the last good position is returned then).
inline constexpr UINT UDM_GETPOS = WM_USER + 104;
// UDM_SETBUDDY: wParam the new buddy (or null); returns the previous one.
inline constexpr UINT UDM_SETBUDDY = WM_USER + 105;
inline constexpr UINT UDM_GETBUDDY = WM_USER + 106;
// UDM_SETACCEL: wParam the count, lParam the UDACCEL array (nSec ascending); false for none.
inline constexpr UINT UDM_SETACCEL = WM_USER + 107;
// UDM_GETACCEL: wParam the room, lParam an array to fill (may be null); returns the count held.
inline constexpr UINT UDM_GETACCEL = WM_USER + 108;

// While an arrow is held, the step becomes nInc once it has been held nSec seconds.
struct UDACCEL {
    UINT nSec;
    UINT nInc;
};

inline constexpr UINT UDN_FIRST = 0u - 721;
inline constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

// The WM_NOTIFY record of UDN_DELTAPOS: the position before the step and the change asked for.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};

// Idempotent; true once the class exists.
bool RegisterUpDownClass();

}  // namespace ce
