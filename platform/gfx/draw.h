// Filling, outlining, lines, three-dimensional edges and single pixels, in logical
// coordinates, clipped to the device context.
#pragma once

#include "platform/gfx/gdi_types.h"

namespace ce {

// DrawEdge: edge kinds (outer 1/2, inner 4/8) and sides.
inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr UINT BF_MIDDLE = 0x0800;
inline constexpr UINT BF_ADJUST = 0x2000;

// Fills rect with brush, the selected brush not involved.
bool FillRect(HDC dc, const RECT* rect, HBRUSH brush);
bool FillRgn(HDC dc, HRGN region, HBRUSH brush);
// A one-pixel frame inside rect, in brush's colour.
bool FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// The selected pen's outline inside (left, top)-(right, bottom) and the selected brush inside it.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);

// The pen moves to a point; LineTo draws to the point, leaving the point itself undrawn.
bool MoveToEx(HDC dc, int x, int y, POINT* previous);
bool LineTo(HDC dc, int x, int y);
bool Polyline(HDC dc, const POINT* points, int count);

// Edges in the system's highlight, light, shadow and dark shadow colours; BF_ADJUST shrinks rect
// by the edges drawn, BF_MIDDLE fills the inside with the face colour.
bool DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
// A dotted frame inverted into the destination; drawing it twice removes it.
bool DrawFocusRect(HDC dc, const RECT* rect);

// Returns the colour set (as the bitmap holds it), or CLR_INVALID outside the clip.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
// CLR_INVALID outside the bitmap or the clip.
COLORREF GetPixel(HDC dc, int x, int y);

}  // namespace ce
