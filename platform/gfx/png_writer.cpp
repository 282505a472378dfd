// PNG files of bitmaps, for screenshots of the headless host.
#include <cairo.h>

#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/picture.h"

namespace ce {

bool SavePng(HBITMAP bitmap, std::u16string_view path) {
    if (!bitmap || path.empty()) return false;
    Bitmap& source = *Bitmap::From(bitmap);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(source.Pixels()), CAIRO_FORMAT_RGB24,
                                            source.Width(), source.Height(), source.Width() * 4);
    cairo_status_t status = cairo_surface_write_to_png(surface, NativePath(path).c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace ce
