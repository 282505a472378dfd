// Invalidation, WM_PAINT with BeginPaint/EndPaint, and window DCs outside painting. Every DC
// draws straight into the screen through the window's visible region; the screen records what
// a DC may have changed when the DC is handed out.
#include "platform/ui/paint.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/screen.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// A DC over the window's visible pixels, cut further to a client-coordinate region when given.
HDC WindowSurface(HWND window, HRGN clientClip) {
    const POINT origin = ScreenOrigin(window);
    HRGN visible = VisibleRegion(window);
    if (clientClip != nullptr) {
        // The clip is moved on a copy, since clientClip can be the window's own update area, which
        // stays in client coordinates. With the origin at (10, 20), a clip of 0,0 to 50,30 becomes
        // 10,20 to 60,50.
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(clip, clientClip, nullptr, RGN_COPY);
        OffsetRgn(clip, origin.x, origin.y);
        CombineRgn(visible, visible, clip, RGN_AND);
        DeleteObject(clip);
    }
    Screen& screen = Screen::Get();
    RECT changed;
    // Marked by bounding box before anything is drawn; a fully covered window marks nothing.
    if (GetRgnBox(visible, &changed) != NULLREGION) {
        screen.MarkDirty(changed);
    }
    HDC dc = CreateSurfaceDC(screen.Bitmap(), origin, visible);
    DeleteObject(visible);
    return dc;
}

// Sends WM_ERASEBKGND through a DC on the update area; true when the window erased.
bool EraseNow(HWND window, HDC dc) {
    // Cleared before the call, so a procedure that asks for its update area with erase while
    // handling the message does not get it sent again.
    window->eraseDue = false;
    return CallProcedure(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
}

void EraseIfDue(HWND window, bool erase) {
    if (erase && window->eraseDue && window->update != nullptr) {
        HDC dc = WindowSurface(window, window->update);
        EraseNow(window, dc);
        DeleteDC(dc);
    }
}

}  // namespace

bool InvalidateRect(HWND window, const RECT* rect, bool erase) {
    RECT client;
    // Also serves as the check of the window, even when rect is given.
    if (!GetClientRect(window, &client)) {
        return false;
    }
    HRGN region = CreateRectRgnIndirect(rect != nullptr ? rect : &client);
    InvalidateClientRegion(window, region, erase);
    DeleteObject(region);
    return true;
}

bool InvalidateRgn(HWND window, HRGN region, bool erase) {
    if (region == nullptr) {
        return InvalidateRect(window, nullptr, erase);
    }
    if (!IsTreeWindow(window)) {
        return false;
    }
    InvalidateClientRegion(window, region, erase);
    return true;
}

bool ValidateRgn(HWND window, HRGN region) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    if (region == nullptr) {
        ForgetPaint(window);
    } else if (window->update != nullptr) {
        // This can leave an empty region instead of a null one, which is why GetUpdateRect looks
        // at the box as well as the pointer.
        CombineRgn(window->update, window->update, region, RGN_DIFF);
    }
    return true;
}

bool ValidateRect(HWND window, const RECT* rect) {
    if (rect == nullptr) {
        return ValidateRgn(window, nullptr);
    }
    HRGN region = CreateRectRgnIndirect(rect);
    const bool done = ValidateRgn(window, region);
    DeleteObject(region);
    return done;
}

bool GetUpdateRect(HWND window, RECT* rect, bool erase) {
    RECT box{0, 0, 0, 0};
    if (!IsTreeWindow(window)) {
        return false;
    }
    // Measured before the erase, whose handler may change the area; the answer describes the area
    // as it was on entry.
    const bool any = window->update != nullptr && GetRgnBox(window->update, &box) != NULLREGION;
    if (any) {
        EraseIfDue(window, erase);
    }
    if (rect != nullptr) {
        *rect = any ? box : RECT{0, 0, 0, 0};
    }
    return any;
}

int GetUpdateRgn(HWND window, HRGN region, bool erase) {
    if (!IsTreeWindow(window) || region == nullptr) {
        return RGN_ERROR;
    }
    if (window->update == nullptr) {
        SetRectRgn(region, 0, 0, 0, 0);
        return NULLREGION;
    }
    // Copied first, because the WM_ERASEBKGND handler may replace or delete the window's update
    // region.
    const int kind = CombineRgn(region, window->update, nullptr, RGN_COPY);
    EraseIfDue(window, erase);
    return kind;
}

bool UpdateWindow(HWND window) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    if (FindWindowToPaint(window) != nullptr) {
        // Goes straight to the procedure, past the queue. With nothing to paint the result is
        // still true.
        CallProcedure(window, WM_PAINT, 0, 0);
    }
    return true;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    if (!IsTreeWindow(window) || paint == nullptr) {
        return nullptr;
    }
    // The area is taken off the window before any erasing or drawing, so an invalidation made
    // meanwhile starts a new area and is not lost. Without an area an empty region stands in: a
    // null one would make WindowSurface hand out the whole visible window.
    HRGN update = window->update != nullptr ? window->update : CreateRectRgn(0, 0, 0, 0);
    window->update = nullptr;
    const bool eraseDue = window->eraseDue;
    GetRgnBox(update, &paint->paint);
    HDC dc = WindowSurface(window, update);
    DeleteObject(update);
    paint->hdc = dc;
    // With no erase due, no message is sent and the field is false; with one due, it is true only
    // if the procedure answered 0.
    paint->erase = eraseDue && !EraseNow(window, dc);
    return dc;
}

// Only the DC is left to free, as BeginPaint already emptied the update area.
bool EndPaint(HWND, const PAINTSTRUCT* paint) { return paint != nullptr && DeleteDC(paint->hdc); }

HDC GetDC(HWND window) {
    if (window == nullptr) {
        Screen& screen = Screen::Get();
        const SIZE size = screen.Size();
        // What will be drawn is unknown, so the whole screen counts as changed.
        screen.MarkDirty(RECT{0, 0, size.cx, size.cy});
        return CreateSurfaceDC(screen.Bitmap(), POINT{0, 0}, nullptr);
    }
    return IsTreeWindow(window) ? WindowSurface(window, nullptr) : nullptr;
}

HDC GetWindowDC(HWND window) { return GetDC(window); }

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

}  // namespace ce
