// The trackbar control ("msctls_trackbar32"): a thumb moved along a channel between a minimum
// and a maximum, by the pointer and by the keys. User changes go to the parent as WM_HSCROLL
// (WM_VSCROLL for TBS_VERT) with a TB_* code in the low word and the control in lParam; setting
// the position or the range by message never notifies. The vertical bar has its minimum at the top.
#pragma once

#include <cstdint>

#include "platform/res/styles.h"
#include "platform/ui/messages.h"

namespace ce {

// Tick side styles beside TBS_HORZ, TBS_VERT, TBS_AUTOTICKS and TBS_BOTH (styles.h): ticks go
// below (right of) the channel unless TBS_TOP (TBS_LEFT) puts them on the other side.
inline constexpr std::uint32_t TBS_BOTTOM = 0x0000;
inline constexpr std::uint32_t TBS_RIGHT = 0x0000;
inline constexpr std::uint32_t TBS_TOP = 0x0004;
inline constexpr std::uint32_t TBS_LEFT = 0x0004;
inline constexpr std::uint32_t TBS_NOTICKS = 0x0010;

inline constexpr UINT TBM_GETPOS = WM_USER;  // the position
inline constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
inline constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
inline constexpr UINT TBM_GETTIC = WM_USER + 3;  // wParam: index of a TBM_SETTIC tick; -1 for none
inline constexpr UINT TBM_SETTIC = WM_USER + 4;  // lParam: position inside the range; false outside
inline constexpr UINT TBM_SETPOS = WM_USER + 5;  // wParam: redraw, lParam: position (clamped)
inline constexpr UINT TBM_SETRANGE = WM_USER + 6;  // wParam: redraw, lParam: MAKELPARAM(min, max)
inline constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;  // wParam: redraw, lParam: minimum
inline constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;  // wParam: redraw, lParam: maximum
inline constexpr UINT TBM_CLEARTICS = WM_USER + 9;  // wParam: redraw; the end ticks stay
inline constexpr UINT TBM_GETNUMTICS = WM_USER + 16;  // the ticks drawn, both ends included
inline constexpr UINT TBM_SETTICFREQ = WM_USER + 20;  // wParam: spacing of TBS_AUTOTICKS ticks
inline constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;  // lParam: page; returns the previous one
inline constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;  // a fifth of the range until one is set
inline constexpr UINT TBM_SETLINESIZE = WM_USER + 23;  // lParam: line; returns the previous one
inline constexpr UINT TBM_GETLINESIZE = WM_USER + 24;  // 1 until one is set
inline constexpr UINT TBM_GETTHUMBRECT = WM_USER + 25;  // lParam: RECT* in client coordinates
inline constexpr UINT TBM_GETCHANNELRECT = WM_USER + 26;  // lParam: RECT* in client coordinates

// Notification codes: the line keys, the page keys and channel taps, the thumb while dragged
// (TB_THUMBTRACK) and at its release (TB_THUMBPOSITION), both with the position in the high word,
// Home and End, and TB_ENDTRACK once each key press, drag or channel hold is over.
inline constexpr int TB_LINEUP = 0;
inline constexpr int TB_LINEDOWN = 1;
inline constexpr int TB_PAGEUP = 2;
inline constexpr int TB_PAGEDOWN = 3;
inline constexpr int TB_THUMBPOSITION = 4;
inline constexpr int TB_THUMBTRACK = 5;
inline constexpr int TB_TOP = 6;
inline constexpr int TB_BOTTOM = 7;
inline constexpr int TB_ENDTRACK = 8;

// Idempotent; true once the class exists.
bool RegisterTrackbarClass();

}  // namespace ce
