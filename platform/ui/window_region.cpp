// What of each window may be drawn on the screen, and the update areas: what a window change
// uncovers is handed to the windows under it, and the loop finds the next window to paint.
#include "platform/gfx/gdi.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// Works out which screen pixels a window may draw and which client areas wait for painting.
// VisibleRegion starts from the window's shape and cuts away what lies in front of it, outside its
// ancestors or under its children. ExposeScreenArea adds a screen rectangle to the update regions
// of the shown windows it meets and fills the bare desktop itself; FindWindowToPaint later picks a
// window whose region is not empty. Update regions are in client coordinates, made on first need
// and freed by ForgetPaint.
void CombineWithRect(HRGN region, const RECT& rect, int mode) {
    HRGN other = CreateRectRgnIndirect(&rect);
    CombineRgn(region, region, other, mode);
    DeleteObject(other);
}

// The client area is the entire window moved to the origin: {10, 20, 110, 70} gives {0, 0, 100,
// 50}.
RECT ClientRect(HWND window) {
    return RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
}

// Adds the client-coordinate region (cut to the client area) to the window's update area.
void AddToUpdate(HWND window, HRGN region, bool erase) {
    if (window->update == nullptr) {
        window->update = CreateRectRgn(0, 0, 0, 0);
    }
    CombineRgn(window->update, window->update, region, RGN_OR);
    CombineWithRect(window->update, ClientRect(window), RGN_AND);
    // A request to erase survives later ones without it, until ForgetPaint clears the flag.
    window->eraseDue = window->eraseDue || erase;
}

// The area is in screen coordinates all the way down. A window that is hidden or misses the area
// ends the walk for its subtree, since children are drawn only within their parents.
void InvalidateIntersecting(HWND window, const RECT& area) {
    if (!IsShownItself(window)) {
        return;
    }
    const RECT screenRect = ScreenRect(window);
    RECT meet;
    if (!IntersectRect(&meet, &area, &screenRect)) {
        return;
    }
    // From screen to client coordinates: area {50, 50, 150, 150} meets a window at {100, 100, 300,
    // 300} in {100, 100, 150, 150}, which becomes {0, 0, 50, 50}.
    OffsetRect(&meet, -screenRect.left, -screenRect.top);
    HRGN region = CreateRectRgnIndirect(&meet);
    AddToUpdate(window, region, true);
    DeleteObject(region);
    for (HWND child : window->children) {
        InvalidateIntersecting(child, area);
    }
}

// An update region can exist and still be empty once it is cut to the client area, so its box is
// tested too.
bool NeedsPaint(HWND window) {
    RECT box;
    return window->update != nullptr && GetRgnBox(window->update, &box) != NULLREGION && IsDrawn(window);
}

HWND FindInSubtree(HWND window) {
    if (!IsShownItself(window)) {
        return nullptr;
    }
    if (NeedsPaint(window)) {
        return window;
    }
    for (HWND child : window->children) {
        if (HWND found = FindInSubtree(child)) {
            return found;
        }
    }
    return nullptr;
}

void SubtractShape(HRGN region, HWND window) {
    HRGN shape = ScreenShape(window);
    CombineRgn(region, region, shape, RGN_DIFF);
    DeleteObject(shape);
}

}  // namespace

// The caller owns the returned region. The window's own shape is relative to its top left corner,
// so a copy is shifted and the stored one stays as it was.
HRGN ScreenShape(HWND window) {
    const RECT bounds = ScreenRect(window);
    HRGN region = CreateRectRgnIndirect(&bounds);
    if (window->shape != nullptr) {
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(shape, window->shape, nullptr, RGN_COPY);
        OffsetRgn(shape, bounds.left, bounds.top);
        CombineRgn(region, region, shape, RGN_AND);
        DeleteObject(shape);
    }
    return region;
}

// The point is in the coordinates of window->rect; it is shifted to the window's corner for the
// shape test.
bool ShapeContains(HWND window, POINT point) {
    return PtInRect(&window->rect, point) &&
           (window->shape == nullptr ||
            PtInRegion(window->shape, point.x - window->rect.left, point.y - window->rect.top));
}

// Takes over the region and frees the one held before; null gives the window its full rectangle
// back.
bool SetWindowRgn(HWND window, HRGN region, bool redraw) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    const bool drawn = IsDrawn(window);
    const RECT before = ScreenRect(window);
    if (window->shape != nullptr) {
        DeleteObject(window->shape);
    }
    window->shape = region;
    if (drawn && redraw) {
        // The bounds do not depend on the shape, so this covers both what the old shape gave up
        // and what the new one gains.
        ExposeScreenArea(before);
    }
    return true;
}

int GetWindowRgn(HWND window, HRGN region) {
    if (!IsTreeWindow(window) || window->shape == nullptr) {
        return RGN_ERROR;
    }
    return CombineRgn(region, window->shape, nullptr, RGN_COPY);
}

HRGN VisibleRegion(HWND window) {
    if (!IsDrawn(window)) {
        return CreateRectRgn(0, 0, 0, 0);
    }
    HRGN region = ScreenShape(window);
    for (HWND level = window; level != nullptr; level = level->parent) {
        // Siblings stand front to back: those before level cover it, and those behind it do not
        // matter.
        for (HWND sibling : Siblings(level)) {
            if (sibling == level) {
                break;
            }
            if (IsShownItself(sibling)) {
                SubtractShape(region, sibling);
            }
        }
        if (level->parent != nullptr) {
            HRGN parent = ScreenShape(level->parent);
            CombineRgn(region, region, parent, RGN_AND);
            DeleteObject(parent);
        }
    }
    const SIZE screen = Screen::Get().Size();
    CombineWithRect(region, RECT{0, 0, screen.cx, screen.cy}, RGN_AND);
    // A window does not draw over its shown children, so their shapes are cut out last.
    for (HWND child : window->children) {
        if (IsShownItself(child)) {
            SubtractShape(region, child);
        }
    }
    return region;
}

void ExposeScreenArea(const RECT& area) {
    for (HWND window : TopLevelWindows()) {
        InvalidateIntersecting(window, area);
    }
    Screen& screen = Screen::Get();
    HRGN desktop = CreateRectRgnIndirect(&area);
    // What no shown top-level window covers is desktop. It has no update region to wait in, so it
    // is filled at once, clipped to this remainder.
    for (HWND window : TopLevelWindows()) {
        if (IsShownItself(window)) {
            SubtractShape(desktop, window);
        }
    }
    HDC dc = CreateSurfaceDC(screen.Bitmap(), POINT{0, 0}, desktop);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BACKGROUND));
    DeleteDC(dc);
    RECT changed;
    if (GetRgnBox(desktop, &changed) != NULLREGION) {
        screen.MarkDirty(changed);
    }
    DeleteObject(desktop);
}

void InvalidateTree(HWND window) { InvalidateIntersecting(window, ScreenRect(window)); }

void ValidateTree(HWND window) {
    ForgetPaint(window);
    for (HWND child : window->children) {
        ValidateTree(child);
    }
}

void ForgetPaint(HWND window) {
    if (window->update != nullptr) {
        DeleteObject(window->update);
        window->update = nullptr;
    }
    window->eraseDue = false;
}

// With a filter only that window is tested, not its children. Without one the search runs front to
// back and reports a parent before its children.
HWND FindWindowToPaint(HWND filter) {
    if (CurrentThreadId() != UserInterfaceThread()) {
        return nullptr;
    }
    if (filter != nullptr) {
        return IsTreeWindow(filter) && NeedsPaint(filter) ? filter : nullptr;
    }
    for (HWND window : TopLevelWindows()) {
        if (HWND found = FindInSubtree(window)) {
            return found;
        }
    }
    return nullptr;
}

void InvalidateClientRegion(HWND window, HRGN region, bool erase) {
    if (IsDrawn(window)) {
        AddToUpdate(window, region, erase);
    }
}

}  // namespace ce
