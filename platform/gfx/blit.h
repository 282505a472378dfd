// Block copies between device contexts with raster operations, stretched copies and key-colour
// copies. Between a colour and a monochrome bitmap, colours convert by the handheld's rules:
// colour to monochrome gives 1 (white) where the source equals the source DC's background
// colour and 0 elsewhere; monochrome to colour turns 0 into the destination DC's text colour and
// 1 into its background colour.
#pragma once

#include "platform/gfx/gdi_types.h"

namespace ce {

// Raster operations: any of the 256 combinations of pattern (the destination's selected brush),
// source and destination works; these are the named ones.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCERASE = 0x00440328;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD NOTSRCERASE = 0x001100A6;
inline constexpr DWORD MERGEPAINT = 0x00BB0226;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Copies width x height from (sourceX, sourceY) of source to (x, y) of destination, clipped to
// the destination and to the source bitmap. source may be null for operations without a
// source. Overlapping copies within one bitmap read the source as it was before.
bool BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);

// As BitBlt, scaling the source rectangle to the destination rectangle by nearest pixels (the
// source pixel under each destination pixel's top-left corner), so key colours stay exact.
// A negative width or height mirrors: the rectangle then runs back from (x, y), which it
// includes.
bool StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);

// As StretchBlt with SRCCOPY, leaving the destination unchanged where the source pixel has the
// key colour.
bool TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, COLORREF keyColour);

// The raster operation with the selected brush and the destination only.
bool PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

}  // namespace ce
