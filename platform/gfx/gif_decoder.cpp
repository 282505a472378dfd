// GIF decoding through gdk-pixbuf, after checking the declared size ourselves, and telling
// pictures apart by their signature.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture.h"

namespace ce {
namespace {

// Decodes GIF bytes into a 32-bit bitmap and passes anything without a GIF signature to LoadBmp.
// LoadGif checks the declared size before gdk-pixbuf sees the data, then FromPixbuf copies the
// decoded picture, turning transparent pixels into the magenta key colour.
constexpr std::size_t kGifHeaderSize = 13;
constexpr std::uint32_t kTransparentPixel = PixelFromColour(kMagenta);

bool IsGif(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 6 &&
           (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
}

HBITMAP FromPixbuf(GdkPixbuf* pixbuf) {
    int width = gdk_pixbuf_get_width(pixbuf);
    int height = gdk_pixbuf_get_height(pixbuf);
    int channels = gdk_pixbuf_get_n_channels(pixbuf);
    bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    // The copy below reads one byte per channel, and a fourth one for alpha.
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < (alpha ? 4 : 3)) return nullptr;
    HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    if (!bitmap) return nullptr;
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    std::uint32_t* target = BitmapPixels(bitmap);
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each starts at a multiple of the stride, not where the last one
        // ended.
        const guchar* source = pixels + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x, source += channels) {
            // Alpha is cut at half: 127 becomes the key colour, 128 is opaque.
            bool transparent = alpha && source[3] < 128;
            *target++ = transparent ? kTransparentPixel
                                    : (static_cast<std::uint32_t>(source[0]) << 16) |
                                          (static_cast<std::uint32_t>(source[1]) << 8) | source[2];
        }
    }
    return bitmap;
}

}  // namespace

HBITMAP LoadGif(std::span<const std::uint8_t> bytes) {
    if (!IsGif(bytes) || bytes.size() < kGifHeaderSize) return nullptr;
    // Sizes are stored low byte first: 64 then 1 means 64 + 256 = 320.
    long long width = bytes[6] | (bytes[7] << 8);
    long long height = bytes[8] | (bytes[9] << 8);
    // The product is formed in long long, as 65535 * 65535 does not fit in 32 bits.
    if (width == 0 || height == 0 || width * height > kMaxBitmapPixels) return nullptr;

    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("gif", nullptr);
    if (!loader) return nullptr;
    GError* error = nullptr;
    // The loader must be closed even after a failed write. Close gets the error slot only if the
    // write left it empty, since GLib expects an unset one.
    bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), &error);
    // A truncated file shows only at close; a damaged one may fail either step.
    bool closed = gdk_pixbuf_loader_close(loader, written ? &error : nullptr);
    HBITMAP bitmap = nullptr;
    if (written && closed) {
        // The loader owns this pixbuf, so it is copied before the loader is released.
        if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) bitmap = FromPixbuf(pixbuf);
    }
    if (error) g_error_free(error);
    g_object_unref(loader);
    return bitmap;
}

HBITMAP LoadPicture(std::span<const std::uint8_t> bytes) {
    if (IsGif(bytes)) return LoadGif(bytes);
    return LoadBmp(bytes);
}

}  // namespace ce
