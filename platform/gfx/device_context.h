// Device contexts: memory DCs that draw into a selected bitmap, and surface DCs that draw into
// a part of a larger bitmap (a window's area of the screen) through an origin and a visible
// region. Each holds a pen, brush, font, text and background colours and a clip.
#pragma once

#include "platform/gfx/gdi_types.h"

namespace ce {

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// GetDeviceCaps indices.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// GetCurrentObject kinds.
inline constexpr UINT OBJ_PEN = 1;
inline constexpr UINT OBJ_BRUSH = 2;
inline constexpr UINT OBJ_FONT = 6;
inline constexpr UINT OBJ_BITMAP = 7;

// A memory DC holding a 1 x 1 monochrome bitmap, the black pen, the white brush, the system
// font, black text on a white opaque background and no clip. like is unused.
HDC CreateCompatibleDC(HDC like);

// A DC over surface: logical (0, 0) is surface pixel origin, and drawing reaches only the
// surface pixels in visible (surface coordinates, copied; null: the whole surface). For the
// window system's window and paint DCs. Bitmaps cannot be selected into it.
HDC CreateSurfaceDC(HBITMAP surface, POINT origin, HRGN visible);
// Moves a surface DC to another area; its clip from SelectClipRgn is dropped.
bool SetSurfaceArea(HDC dc, POINT origin, HRGN visible);

// Frees a DC; the objects selected into it are released, not deleted.
bool DeleteDC(HDC dc);

// Selects a pen, brush, font or bitmap and returns the one it replaces (null on failure: a
// bitmap into a surface DC, or a bitmap already selected into another DC). A region selects
// a copy as the clip and returns its kind (NULLREGION, ...) cast to a handle.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// The clip is in logical coordinates; null removes it. Returns the kind of the new clip.
int SelectClipRgn(HDC dc, HRGN region);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// The bounds of what can be drawn, in logical coordinates.
int GetClipBox(HDC dc, RECT* box);

// LOGPIXELSX/Y from the screen dpi, BITSPIXEL 32 (1 with a monochrome bitmap selected),
// PLANES 1, HORZRES/VERTRES the size of the bitmap drawn into.
int GetDeviceCaps(HDC dc, int index);

}  // namespace ce
