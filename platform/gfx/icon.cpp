// Icon objects: their two images, creation from bitmaps and pictures, and drawing.
#include "platform/gfx/icon.h"

#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context_data.h"
#include "platform/gfx/masked_draw.h"

namespace ce {

// Keeps an icon as two pixel arrays of one size: its colours, and a mask holding kPixelMask where
// the icon is transparent and 0 where it is opaque. Both creation functions copy pixels out of the
// bitmaps they are given, so an icon does not depend on them afterwards. GetIconInfo copies the
// arrays back into new bitmaps, DrawIconEx lends them to DrawMasked, and DestroyIcon frees the
// icon.
class Icon {
public:
    // mask_ takes its length from colour_, so colour_ must stay declared before it.
    Icon(int width, int height)
        : width_(width),
          height_(height),
          colour_(static_cast<std::size_t>(width) * height, 0),
          mask_(colour_.size(), 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t* Colour() { return colour_.data(); }
    std::uint32_t* Mask() { return mask_.data(); }
    // Points into the icon's own arrays, so it must not be used after the icon is destroyed.
    MaskedImage Image() const { return {colour_.data(), mask_.data(), width_}; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> colour_;
    std::vector<std::uint32_t> mask_;
};

namespace {

HBITMAP BitmapFrom(const std::uint32_t* pixels, int width, int height, bool monochrome) {
    HBITMAP bitmap = CreateBitmap(width, height, 1, monochrome ? 1 : 32, nullptr);
    if (!bitmap) return nullptr;
    // A plain copy serves both kinds, because a monochrome bitmap also keeps one 32-bit word per
    // pixel.
    std::copy(pixels, pixels + static_cast<std::size_t>(width) * height, BitmapPixels(bitmap));
    return bitmap;
}

}  // namespace

HICON CreateIconIndirect(const ICONINFO* info) {
    if (!info || !info->colour || !info->mask) return nullptr;
    const Bitmap& colour = *Bitmap::From(info->colour);
    const Bitmap& mask = *Bitmap::From(info->mask);
    // One index serves both arrays, so bitmaps of different sizes are refused.
    if (colour.Width() != mask.Width() || colour.Height() != mask.Height()) return nullptr;
    auto* icon = new Icon(colour.Width(), colour.Height());
    std::size_t index = 0;
    for (int y = 0; y < colour.Height(); ++y) {
        for (int x = 0; x < colour.Width(); ++x, ++index) {
            icon->Colour()[index] = colour.Row(y)[x] & kPixelMask;
            // Only a fully white mask pixel counts as transparent; any other value becomes 0,
            // which leaves the mask with just two values.
            icon->Mask()[index] = (mask.Row(y)[x] & kPixelMask) == kPixelMask ? kPixelMask : 0;
        }
    }
    return icon;
}

HICON CreateIconFromPicture(HBITMAP picture, COLORREF keyColour, int size) {
    if (!picture || size < 0) return nullptr;
    const Bitmap& source = *Bitmap::From(picture);
    // Size 0 keeps the picture's own measures; any other size gives a square icon, stretching a
    // picture that is not square.
    int width = size ? size : source.Width();
    int height = size ? size : source.Height();
    // The key arrives with red lowest, while pixels have blue lowest, so it is converted once
    // before the comparisons.
    std::uint32_t key = PixelFromColour(keyColour & kPixelMask);
    auto* icon = new Icon(width, height);
    std::size_t index = 0;
    for (int y = 0; y < height; ++y) {
        // Takes the nearest source row, rounding down: for 16 rows drawn as 32, row 31 reads 31 *
        // 16 / 32 = 15, so the index stays within the picture.
        const std::uint32_t* row = source.Row(static_cast<int>(static_cast<long long>(y) * source.Height() / height));
        for (int x = 0; x < width; ++x, ++index) {
            std::uint32_t pixel = row[static_cast<long long>(x) * source.Width() / width] & kPixelMask;
            bool transparent = pixel == key;
            icon->Colour()[index] = transparent ? 0 : pixel;
            icon->Mask()[index] = transparent ? kPixelMask : 0;
        }
    }
    return icon;
}

bool GetIconInfo(HICON icon, ICONINFO* info) {
    if (!icon || !info) return false;
    HBITMAP colour = BitmapFrom(icon->Colour(), icon->Width(), icon->Height(), false);
    HBITMAP mask = BitmapFrom(icon->Mask(), icon->Width(), icon->Height(), true);
    *info = {true, static_cast<DWORD>(icon->Width() / 2), static_cast<DWORD>(icon->Height() / 2), mask, colour};
    return colour && mask;
}

SIZE GetIconSize(HICON icon) { return icon ? SIZE{icon->Width(), icon->Height()} : SIZE{0, 0}; }

bool DestroyIcon(HICON icon) {
    if (!icon) return false;
    delete icon;
    return true;
}

bool DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT flags) {
    if (!dc || !icon || !(flags & DI_NORMAL)) return false;
    // A width or height of 0 or less means the icon's own, each decided separately.
    if (width <= 0) width = icon->Width();
    if (height <= 0) height = icon->Height();
    MaskedStyle style;
    // With just one of the two bits set, only that image is drawn; with both, the style keeps its
    // default mode.
    if ((flags & DI_NORMAL) == DI_MASK) style.mode = MaskedMode::kMaskOnly;
    if ((flags & DI_NORMAL) == DI_IMAGE) style.mode = MaskedMode::kImageOnly;
    DrawMasked(*dc, {x, y, x + width, y + height}, icon->Image(), {0, 0, icon->Width(), icon->Height()}, style);
    return true;
}

}  // namespace ce
