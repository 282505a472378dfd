// The value types and handles of the drawing layer: colours, points, rectangles, sizes, and the
// handle kinds of bitmaps, brushes, pens, fonts, regions and device contexts.
#pragma once

#include <cstdint>

namespace ce {

using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using LPARAM = std::intptr_t;

// A colour value: red in the lowest byte, then green, then blue. Pixels in memory are the other
// way round (see bitmap.h); conversions happen where the two meet.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// The key colour of the player's pictures: pixels of it are transparent.
inline constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Returned by colour queries that fail.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct POINT {
    std::int32_t x;
    std::int32_t y;
};

struct SIZE {
    std::int32_t cx;
    std::int32_t cy;
};

// Left and top inclusive, right and bottom exclusive.
struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

bool SetRect(RECT* rect, int left, int top, int right, int bottom);
bool SetRectEmpty(RECT* rect);
bool IsRectEmpty(const RECT* rect);
bool PtInRect(const RECT* rect, POINT point);
bool EqualRect(const RECT* a, const RECT* b);
bool OffsetRect(RECT* rect, int dx, int dy);
bool InflateRect(RECT* rect, int dx, int dy);
// False (and an empty result) when the two do not meet.
bool IntersectRect(RECT* result, const RECT* a, const RECT* b);
// The smallest rectangle holding both; an empty one adds nothing.
bool UnionRect(RECT* result, const RECT* a, const RECT* b);

// Handles. Every object kind derives from GdiObject so that SelectObject and DeleteObject take
// any of them; the data behind each kind is private to the layer.
struct GdiObject {
    virtual ~GdiObject() = default;

protected:
    GdiObject() = default;
};
struct BitmapObject : GdiObject {
protected:
    BitmapObject() = default;
};
struct BrushObject : GdiObject {
protected:
    BrushObject() = default;
};
struct PenObject : GdiObject {
protected:
    PenObject() = default;
};
struct FontObject : GdiObject {
protected:
    FontObject() = default;
};
struct RegionObject : GdiObject {
protected:
    RegionObject() = default;
};
struct DeviceContext;

using HGDIOBJ = GdiObject*;
using HBITMAP = BitmapObject*;
using HBRUSH = BrushObject*;
using HPEN = PenObject*;
using HFONT = FontObject*;
using HRGN = RegionObject*;
using HDC = DeviceContext*;

}  // namespace ce
