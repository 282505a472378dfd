// Regions: sets of pixels made of rectangles, combined by union, intersection, difference and
// exclusive-or; used as clips of device contexts and as window shapes.
#pragma once

#include "platform/gfx/gdi_types.h"

namespace ce {

// Results of region operations.
inline constexpr int RGN_ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

// CombineRgn modes.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

inline constexpr DWORD RDH_RECTANGLES = 1;

// A batch of rectangles, followed in memory by `count` RECTs (see RegionRectangles).
struct RGNDATAHEADER {
    DWORD size;  // of this header, 32
    DWORD type;  // RDH_RECTANGLES
    DWORD count;
    DWORD regionSize;  // bytes of the rectangles
    RECT bound;
};

struct RGNDATA {
    RGNDATAHEADER header;
    char buffer[1];
};

inline RECT* RegionRectangles(RGNDATA* data) { return reinterpret_cast<RECT*>(data->buffer); }
inline const RECT* RegionRectangles(const RGNDATA* data) { return reinterpret_cast<const RECT*>(data->buffer); }

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// A region from the rectangles of data, which may overlap and come in any order. transform must
// be null (no transformations are offered); byteCount covers the header and the rectangles.
HRGN ExtCreateRegion(const void* transform, DWORD byteCount, const RGNDATA* data);
// Without data (or with too few bytes), returns the byte count needed; else fills data with the
// region's rectangles, in rows from top to bottom and left to right, and returns that count.
// Returns 0 for a bad handle.
DWORD GetRegionData(HRGN region, DWORD byteCount, RGNDATA* data);

// destination = a <mode> b; destination may be a or b. b is unused with RGN_COPY.
int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode);
bool SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
bool PtInRegion(HRGN region, int x, int y);
bool RectInRegion(HRGN region, const RECT* rect);
bool EqualRgn(HRGN a, HRGN b);

}  // namespace ce
