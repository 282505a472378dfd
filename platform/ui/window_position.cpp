// Showing, hiding, minimising, enabling, moving and sizing windows, and the coordinate calls.
#include <algorithm>

#include "platform/ui/input.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// Changes a window's visibility, minimised state, enabled state and rectangle, brings the screen
// up to date and tells the window procedure. ShowWindow leads to Reveal, Conceal, Minimise or
// Restore and then to activation; MoveWindow and BringWindowToTop are forms of SetWindowPos. A
// procedure call can run code that destroys the window, so IsWindow is tested before the record is
// touched again. Whether the window was drawn is read before its state changes, because that
// decides if screen area must be exposed. Rectangles are relative to the parent, so screen
// positions are summed along the parent chain.
LPARAM SizeParam(HWND window) {
    return MAKELPARAM(window->rect.right - window->rect.left, window->rect.bottom - window->rect.top);
}

// WM_SHOWWINDOW goes out before the style bit is set, so its handler still sees the window as
// hidden. A window that already has the bit gets no message.
void Reveal(HWND window) {
    if ((window->style & WS_VISIBLE) != 0) {
        return;
    }
    CallProcedure(window, WM_SHOWWINDOW, 1, 0);
    if (!IsWindow(window)) {
        return;
    }
    window->style |= WS_VISIBLE;
    if (IsDrawn(window)) {
        InvalidateTree(window);
    }
}

void Conceal(HWND window) {
    CallProcedure(window, WM_SHOWWINDOW, 0, 0);
    if (!IsWindow(window)) {
        return;
    }
    // Must be read before WS_VISIBLE is cleared, as IsDrawn tests that bit. A window under a
    // hidden parent was not on the screen and uncovers nothing.
    const bool drawn = IsDrawn(window);
    window->style &= ~WS_VISIBLE;
    ValidateTree(window);
    if (drawn) {
        ExposeScreenArea(ScreenRect(window));
    }
}

// Reveals first because a minimised window still counts as visible: WS_VISIBLE stays set and only
// the minimised flag keeps it off the screen.
void Minimise(HWND window) {
    Reveal(window);
    if (!IsWindow(window) || window->minimised) {
        return;
    }
    const bool drawn = IsDrawn(window);
    window->minimised = true;
    ValidateTree(window);
    if (drawn) {
        ExposeScreenArea(ScreenRect(window));
    }
    // Sent with the flag already set. The rectangle is left alone, which is how Restore can report
    // the former size.
    CallProcedure(window, WM_SIZE, SIZE_MINIMIZED, 0);
}

void Restore(HWND window) {
    if (!window->minimised) {
        Reveal(window);
        return;
    }
    window->minimised = false;
    if (IsDrawn(window)) {
        InvalidateTree(window);
    }
    CallProcedure(window, WM_SIZE, SIZE_RESTORED, SizeParam(window));
}

// The point is in window's client coordinates. Children are topmost first and the first hit
// settles the branch, so siblings below it are not tried. For a child at (10, 20), the point (15,
// 26) is passed down as (5, 6).
HWND DeepestChildAt(HWND window, POINT point, bool skipDisabled) {
    for (HWND child : window->children) {
        if (IsShownItself(child) && ShapeContains(child, point)) {
            if (skipDisabled && (child->style & WS_DISABLED) != 0) {
                return window;
            }
            return DeepestChildAt(child, POINT{point.x - child->rect.left, point.y - child->rect.top}, skipDisabled);
        }
    }
    return window;
}

// Owned windows that moved up with their owner are repainted above it.
void InvalidateOwnedWindows(HWND owner) {
    for (HWND window : TopLevelWindows()) {
        if (window != owner && IsOwnedBy(window, owner) && IsDrawn(window)) {
            InvalidateTree(window);
        }
    }
}

}  // namespace

// Message windows have no class and are never drawn. One hidden or minimised window anywhere up
// the parent chain is enough for false.
bool IsDrawn(HWND window) {
    if (window->windowClass == nullptr) {
        return false;
    }
    for (; window != nullptr; window = window->parent) {
        if (!IsShownItself(window)) {
            return false;
        }
    }
    return true;
}

// A child at (10, 20) in a top-level window at (100, 50) has its origin at (110, 70).
POINT ScreenOrigin(HWND window) {
    POINT origin{0, 0};
    for (; window != nullptr; window = window->parent) {
        origin.x += window->rect.left;
        origin.y += window->rect.top;
    }
    return origin;
}

RECT ScreenRect(HWND window) {
    const POINT origin = ScreenOrigin(window);
    return RECT{origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
                origin.y + window->rect.bottom - window->rect.top};
}

HWND DeepestWindowAt(POINT point, bool skipDisabled) {
    // The window lists carry no lock, so other threads are turned away before the list is read.
    if (CurrentThreadId() != UserInterfaceThread()) {
        return nullptr;
    }
    for (HWND window : TopLevelWindows()) {
        if (IsShownItself(window) && ShapeContains(window, point)) {
            if (skipDisabled && (window->style & WS_DISABLED) != 0) {
                return nullptr;
            }
            return DeepestChildAt(window, POINT{point.x - window->rect.left, point.y - window->rect.top}, skipDisabled);
        }
    }
    return nullptr;
}

bool ShowWindow(HWND window, int command) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    // Taken before any handler runs, since the return value describes the state before the call.
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    switch (command) {
        case SW_HIDE:
            if (wasVisible) {
                Conceal(window);
                PassActivationOn(window);
            }
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            Minimise(window);
            PassActivationOn(window);
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            Restore(window);
            ActivateShownWindow(window);
            break;
        case SW_SHOWNA:
        case SW_SHOWNOACTIVATE:
            Reveal(window);
            break;
        // SW_SHOW and unknown commands land here. A window that is minimised stays so; only the
        // restoring commands clear that flag.
        default:
            Reveal(window);
            ActivateShownWindow(window);
            break;
    }
    return wasVisible;
}

// Looks at the style bits alone, so a minimised window or parent still counts as visible, unlike
// in IsDrawn.
bool IsWindowVisible(HWND window) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    for (; window != nullptr; window = window->parent) {
        if ((window->style & WS_VISIBLE) == 0) {
            return false;
        }
    }
    return true;
}

bool IsIconic(HWND window) { return IsTreeWindow(window) && window->minimised; }

bool EnableWindow(HWND window, bool enable) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    const bool wasDisabled = (window->style & WS_DISABLED) != 0;
    // Equal values mean a change: a disabled window (true) being enabled (true), or an enabled one
    // (false) being disabled (false).
    if (wasDisabled == enable) {
        window->style = enable ? window->style & ~WS_DISABLED : window->style | WS_DISABLED;
        // A disabled window takes no key input, so the focus is dropped when it lies on the window
        // or inside it, before WM_ENABLE is sent.
        if (!enable && (GetFocus() == window || IsChild(window, GetFocus()))) {
            SetFocus(nullptr);
        }
        CallProcedure(window, WM_ENABLE, enable ? 1 : 0, 0);
    }
    return wasDisabled;
}

bool IsWindowEnabled(HWND window) { return IsTreeWindow(window) && (window->style & WS_DISABLED) == 0; }

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    // The old drawn state and screen area are kept now, because both are needed after the
    // rectangle has been replaced.
    const bool drawn = IsDrawn(window);
    const RECT oldArea = ScreenRect(window);
    RECT rect = window->rect;
    if ((flags & SWP_NOMOVE) == 0) {
        OffsetRect(&rect, x - rect.left, y - rect.top);
    }
    if ((flags & SWP_NOSIZE) == 0) {
        // Negative sizes become empty ones: a width of -5 gives right equal to left.
        rect.right = rect.left + std::max(width, 0);
        rect.bottom = rect.top + std::max(height, 0);
    }
    const bool moved = rect.left != window->rect.left || rect.top != window->rect.top;
    const bool sized = rect.right - rect.left != window->rect.right - window->rect.left ||
                       rect.bottom - rect.top != window->rect.bottom - window->rect.top;
    bool reordered = false;
    if ((flags & SWP_NOZORDER) == 0) {
        // PlaceInZOrder edits the list in place, so a copy is compared afterwards. A request that
        // leaves the order as it was then causes no repaint.
        const std::vector<HWND> before = Siblings(window);
        PlaceInZOrder(window, insertAfter);
        reordered = Siblings(window) != before;
    }
    // Stored before the repainting and the messages, so the exposed area is worked out with the
    // window at its new place and handlers read the new rectangle.
    window->rect = rect;
    if (drawn && (moved || sized || reordered) && (flags & SWP_NOREDRAW) == 0) {
        ExposeScreenArea(oldArea);
        InvalidateTree(window);
        if (reordered) {
            InvalidateOwnedWindows(window);
        }
    }
    if (moved) {
        CallProcedure(window, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
    }
    // The WM_MOVE handler may have destroyed or resized the window. SizeParam therefore reads the
    // current rectangle instead of the local copy.
    if (sized && IsWindow(window)) {
        CallProcedure(window, WM_SIZE, SIZE_RESTORED, SizeParam(window));
    }
    if ((flags & SWP_SHOWWINDOW) != 0) {
        // ShowWindow makes its own check of the handle, which matters after the messages above.
        // With both flags given, showing wins.
        ShowWindow(window, (flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
    } else if ((flags & SWP_HIDEWINDOW) != 0) {
        ShowWindow(window, SW_HIDE);
    }
    return true;
}

bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint) {
    // SWP_NOZORDER is needed because a null insertAfter equals HWND_TOP and would otherwise raise
    // the window.
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

bool BringWindowToTop(HWND window) { return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

bool GetWindowRect(HWND window, RECT* rect) {
    if (!IsTreeWindow(window) || rect == nullptr) {
        return false;
    }
    *rect = ScreenRect(window);
    return true;
}

bool GetClientRect(HWND window, RECT* rect) {
    if (!IsTreeWindow(window) || rect == nullptr) {
        return false;
    }
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return true;
}

bool ClientToScreen(HWND window, POINT* point) {
    if (!IsTreeWindow(window) || point == nullptr) {
        return false;
    }
    MapWindowPoints(window, nullptr, point, 1);
    return true;
}

bool ScreenToClient(HWND window, POINT* point) {
    if (!IsTreeWindow(window) || point == nullptr) {
        return false;
    }
    MapWindowPoints(nullptr, window, point, 1);
    return true;
}

// Going from origin (110, 70) to origin (100, 50) adds (10, 20) to each point and returns 20 *
// 65536 + 10 = 1310730. A bad handle also returns 0 and leaves the points unchanged. Null points
// still yield the shift.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    if ((from != nullptr && !IsTreeWindow(from)) || (to != nullptr && !IsTreeWindow(to))) {
        return 0;
    }
    const POINT fromOrigin = from != nullptr ? ScreenOrigin(from) : POINT{0, 0};
    const POINT toOrigin = to != nullptr ? ScreenOrigin(to) : POINT{0, 0};
    const int dx = fromOrigin.x - toOrigin.x;
    const int dy = fromOrigin.y - toOrigin.y;
    for (UINT index = 0; points != nullptr && index < count; ++index) {
        points[index].x += dx;
        points[index].y += dy;
    }
    return static_cast<int>((dx & 0xFFFF) | ((dy & 0xFFFF) << 16));
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    RECT client;
    if (!GetClientRect(parent, &client) || !PtInRect(&client, point)) {
        return nullptr;
    }
    // Looks at direct children only, and by rectangle, not by shape. A disabled child is returned
    // like any other.
    for (HWND child : parent->children) {
        if ((child->style & WS_VISIBLE) != 0 && PtInRect(&child->rect, point)) {
            return child;
        }
    }
    return parent;
}

HWND WindowFromPoint(POINT point) { return DeepestWindowAt(point, true); }

}  // namespace ce
