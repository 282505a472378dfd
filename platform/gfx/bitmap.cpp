// Bitmap objects: pixel storage, their Cairo surface, and the creation calls.
#include <cairo.h>

#include <cstring>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context_data.h"
#include "platform/gfx/gdi_objects.h"

namespace ce {
namespace {

// Allocates pixel words and lets pixel loops and Cairo share them. A Bitmap owns one vector of
// pixels; Cairo() lays a surface over that same memory on first use, and Flush() completes its
// drawing for code that reads the words directly. The creation calls meet in CreateBitmap, where
// this check runs before memory is taken; it multiplies as long long, since 65536 x 65536 would
// overflow an int.
bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 &&
           static_cast<long long>(width) * static_cast<long long>(height) <= kMaxBitmapPixels;
}

}  // namespace

Bitmap::Bitmap(int width, int height, bool monochrome)
    : width_(width),
      height_(height),
      monochrome_(monochrome),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

// Runs before pixels_ is freed, so Cairo lets go of the memory first.
Bitmap::~Bitmap() {
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_t* Bitmap::Cairo() {
    if (!cairo_) {
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                       CAIRO_FORMAT_RGB24, width_, height_, width_ * 4);
        cairo_ = cairo_create(surface_);
    }
    // Repeated on each call, because the words may have been written directly since Cairo last saw
    // them.
    cairo_surface_mark_dirty(surface_);
    return cairo_;
}

void Bitmap::Flush() {
    if (surface_) cairo_surface_flush(surface_);
}

std::uint32_t Bitmap::PixelOf(COLORREF colour) const {
    if (!monochrome_) return PixelFromColour(colour);
    int brightness = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    // The sum runs to 765, so grey 128 (384) turns white, while grey 127 (381) and pure red (255)
    // turn black.
    return brightness >= 384 ? kPixelMask : 0;
}

Bitmap* DefaultBitmap() {
    static Bitmap* const bitmap = [] {
        auto* made = new Bitmap(1, 1, true);
        made->stock = true;
        return made;
    }();
    return bitmap;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32) || !SizeAllowed(width, height)) return nullptr;
    auto* bitmap = new Bitmap(width, height, bitsPerPixel == 1);
    if (!bits) return bitmap;
    const auto* bytes = static_cast<const std::uint8_t*>(bits);
    if (bitsPerPixel == 32) {
        std::memcpy(bitmap->Pixels(), bytes, static_cast<std::size_t>(width) * height * 4);
        // Clears the unused top byte that the caller's words may carry.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bitmap->Row(y)[x] &= kPixelMask;
        return bitmap;
    }
    // Rows fill whole 16-bit units: width 16 takes 2 bytes, width 17 takes 4. Pixel 9 is bit 0x40
    // of byte 1.
    std::size_t stride = static_cast<std::size_t>((width + 15) / 16) * 2;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bytes + stride * y;
        for (int x = 0; x < width; ++x) bitmap->Row(y)[x] = (row[x / 8] & (0x80 >> (x % 8))) ? kPixelMask : 0;
    }
    return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    bool monochrome = dc && !dc->surface && dc->target->Monochrome();
    return CreateBitmap(width, height, 1, monochrome ? 1 : 32, nullptr);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, void*, DWORD) {
    // Cleared before the checks, so a refused call leaves null here.
    if (bits) *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || info->header.bitCount != 32 || info->header.compression != BI_RGB ||
        info->header.height >= 0) {
        return nullptr;
    }
    HBITMAP bitmap = CreateBitmap(info->header.width, -info->header.height, 1, 32, nullptr);
    if (bitmap && bits) *bits = Bitmap::From(bitmap)->Pixels();
    return bitmap;
}

std::uint32_t* BitmapPixels(HBITMAP bitmap) { return bitmap ? Bitmap::From(bitmap)->Pixels() : nullptr; }

SIZE BitmapSize(HBITMAP bitmap) {
    if (!bitmap) return {0, 0};
    return {Bitmap::From(bitmap)->Width(), Bitmap::From(bitmap)->Height()};
}

}  // namespace ce
