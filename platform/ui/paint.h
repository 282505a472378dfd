// Invalidation and painting. A window's update area collects what must be redrawn; while it is
// not empty the window's thread gets WM_PAINT once no posted message waits, and BeginPaint
// hands out a DC clipped to the area and to what of the window is visible (children and
// windows above cut it out).
#pragma once

#include "platform/gfx/gdi_types.h"
#include "platform/ui/message_queue.h"

namespace ce {

struct PAINTSTRUCT {
    HDC hdc;
    bool erase;  // true when WM_ERASEBKGND was due and returned false: the window must erase
    RECT paint;  // bounds of the update area, client coordinates
};

// rect and region in client coordinates; null means the whole client area. erase asks
// BeginPaint to send WM_ERASEBKGND. A window not shown collects nothing.
bool InvalidateRect(HWND window, const RECT* rect, bool erase);
bool InvalidateRgn(HWND window, HRGN region, bool erase);
bool ValidateRect(HWND window, const RECT* rect);
bool ValidateRgn(HWND window, HRGN region);
// The bounds of the update area (empty rectangle when none); true when there is one. With
// erase set and an erase due, WM_ERASEBKGND is sent now.
bool GetUpdateRect(HWND window, RECT* rect, bool erase);
// Copies the update area into region (client coordinates) and returns its kind.
int GetUpdateRgn(HWND window, HRGN region, bool erase);
// Sends WM_PAINT at once when the update area is not empty; children are not included.
bool UpdateWindow(HWND window);

// Empties the update area (sending WM_ERASEBKGND when due) and returns the painting DC.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
bool EndPaint(HWND window, const PAINTSTRUCT* paint);

// A DC over the visible part of the window's client area for drawing outside WM_PAINT; null
// window: the whole screen. The pixels count as changed when it is released.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// Marks the screen area for repainting in every drawn window under it and fills the part no
// window covers with the desktop colour (what was drawn over everything there goes).
void ExposeScreenArea(const RECT& area);

}  // namespace ce
