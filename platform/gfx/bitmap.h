// Bitmaps: 32-bit colour and monochrome, device-independent sections with direct pixel access.
// Pixels are 32-bit words, rows top-down with no padding (stride = width * 4); a word holds
// 0x00RRGGBB, so memory holds blue, green, red, unused. A monochrome bitmap stores 0 for black
// (bit 0) and 0x00FFFFFF for white (bit 1) in the same layout.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"

namespace ce {

struct BITMAP {
    std::int32_t type;  // 0
    std::int32_t width;
    std::int32_t height;
    std::int32_t widthBytes;
    std::uint16_t planes;
    std::uint16_t bitsPixel;  // 1 or 32
    void* bits;  // the pixels (see above), also for bitmaps that are not sections
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
    DWORD size;
    std::int32_t width;
    std::int32_t height;  // negative: top-down
    std::uint16_t planes;
    std::uint16_t bitCount;
    DWORD compression;
    DWORD sizeImage;
    std::int32_t xPelsPerMeter;
    std::int32_t yPelsPerMeter;
    DWORD colorsUsed;
    DWORD colorsImportant;
};

struct BITMAPINFO {
    BITMAPINFOHEADER header;
    DWORD colors[1];
};

inline constexpr COLORREF kPixelMask = 0x00FFFFFF;

// No bitmap holds more pixels; larger sizes are refused, whatever a file claims.
inline constexpr long long kMaxBitmapPixels = 1LL << 26;

// A pixel word from a colour value and back.
constexpr std::uint32_t PixelFromColour(COLORREF colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
constexpr COLORREF ColourFromPixel(std::uint32_t pixel) {
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

// bitsPerPixel 1 (monochrome) or 32 with one plane; bits, when given, is the initial content in
// the handheld's layout: for 1 bit, rows of bytes padded to 16 bits, most significant bit first;
// for 32 bits, rows of pixel words. Contents start black otherwise. Sizes must be positive.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// The depth of the bitmap selected into dc (a new memory DC holds a monochrome one); a null dc
// or a surface DC gives 32 bits.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// 32-bit top-down sections only (negative height, bitCount 32, BI_RGB); *bits receives the
// pixels. dc, section and offset are accepted for shape and unused.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset);

// The pixels of any bitmap (see the top of this file), or null.
std::uint32_t* BitmapPixels(HBITMAP bitmap);
// Width and height, or 0 x 0 for null.
SIZE BitmapSize(HBITMAP bitmap);

}  // namespace ce
