// The first row a WM_VSCROLL code asks for; the list and the tree views both scroll by whole
// rows with an embedded scroll bar.
#pragma once

#include <functional>

#include "platform/controls/scroll_bar_part.h"

namespace ce {

// Unclamped; thumb codes read the bar's track position, since the 16 bits of wParam cannot
// carry the rows of a long list.
int ScrollCodeTarget(const ScrollBarPart& bar, int code, int top, int perPage);

// The first row after a WM_MOUSEWHEEL (its wParam), three rows a notch.
int WheelScrollTarget(int top, WPARAM wParam);

enum class BarChange { kNone, kBar, kLayout };
// Gives bar count rows with perPage of them shown from top, then moves it to place(), asked
// afterwards since the owner's layout depends on whether the bar is needed. kLayout: the bar
// came, went or moved, so the owner's content changes width; kBar: only the bar is redrawn.
BarChange SetScrollRows(ScrollBarPart& bar, int count, int perPage, int top, const std::function<RECT()>& place);

}  // namespace ce
