// The stand-alone scroll bar control: a ScrollBarPart filling its window, notifying its parent
// with WM_VSCROLL / WM_HSCROLL and its own handle in lParam.
#pragma once

#include <string_view>

#include "platform/controls/scroll_bar_part.h"

namespace ce {

inline constexpr std::u16string_view kScrollBarClass = u"ScrollBar";

inline constexpr std::uint32_t SBS_HORZ = 0x0000;
inline constexpr std::uint32_t SBS_VERT = 0x0001;

// SBM_SETPOS: wParam the position, lParam redraw; returns the previous position.
inline constexpr UINT SBM_SETPOS = 0x00E0;
inline constexpr UINT SBM_GETPOS = 0x00E1;
// SBM_SETRANGE: wParam the minimum, lParam the maximum; returns the previous position.
inline constexpr UINT SBM_SETRANGE = 0x00E2;
// SBM_GETRANGE: wParam and lParam point to ints for the minimum and the maximum.
inline constexpr UINT SBM_GETRANGE = 0x00E3;
// SBM_SETSCROLLINFO: wParam redraw, lParam the SCROLLINFO; returns the position.
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
// SBM_GETSCROLLINFO: lParam the SCROLLINFO whose fMask names the fields to fill.
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// Idempotent; true once the class exists.
bool RegisterScrollBarClass();

}  // namespace ce
