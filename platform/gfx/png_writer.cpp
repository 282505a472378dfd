// PNG files of bitmaps, for screenshots of the headless host and the desktop's icon.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/picture.h"

namespace ce {

namespace {

// Writes bitmaps as PNG files through a cairo surface laid over existing pixels. SavePng hands
// over the bitmap's own pixels in a format whose top byte is ignored, giving an opaque file;
// SavePngKeyed first makes a copy with alpha. The surface borrows the pixels, so they must outlive
// it, and a failure in creating it comes back as the status of the write.
bool WritePng(Bitmap& source, cairo_format_t format, std::uint32_t* pixels, std::u16string_view path) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), format,
                                                                   source.Width(), source.Height(), source.Width() * 4);
    cairo_status_t status = cairo_surface_write_to_png(surface, NativePath(path).c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool SavePng(HBITMAP bitmap, std::u16string_view path) {
    if (!bitmap || path.empty()) return false;
    Bitmap& source = *Bitmap::From(bitmap);
    return WritePng(source, CAIRO_FORMAT_RGB24, source.Pixels(), path);
}

bool SavePngKeyed(HBITMAP bitmap, COLORREF key, std::u16string_view path) {
    if (!bitmap || path.empty()) return false;
    Bitmap& source = *Bitmap::From(bitmap);
    // A COLORREF has red in its low byte and a pixel has it in the third: RGB(255, 0, 128) becomes
    // 0xFF0080.
    const std::uint32_t keyPixel = (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
    std::vector<std::uint32_t> pixels(source.Pixels(), source.Pixels() + source.Width() * source.Height());
    // Cairo expects premultiplied colour; as alpha is either 0 or 255 here, zeroing the key pixels
    // and keeping the other colours meets that.
    for (std::uint32_t& pixel : pixels) pixel = (pixel & 0xFFFFFF) == keyPixel ? 0 : (pixel | 0xFF000000);
    return WritePng(source, CAIRO_FORMAT_ARGB32, pixels.data(), path);
}

}  // namespace ce
