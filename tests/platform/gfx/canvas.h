// A memory DC over a fresh 32-bit bitmap, for tests that look at the pixels drawn.
#pragma once

#include <string>

#include "platform/gfx/gdi.h"

namespace ce::testing {

// Owns a memory DC and the bitmap selected into it for as long as the object lives. Tests draw
// through Dc() and then look at the result with At, which the counting and bounding methods are
// built on. At, Set and Fill go straight to the bitmap's memory, where pixel (x, y) is element y *
// width_ + x, and none of them checks its coordinates.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255), int bits = 32)
        : dc_(CreateCompatibleDC(nullptr)),
          bitmap_(CreateBitmap(width, height, 1, bits, nullptr)),
          width_(width),
          height_(height) {
        previous_ = SelectObject(dc_, bitmap_);
        Fill(fill);
    }
    ~Canvas() {
        // The DC's first bitmap goes back in before the deletes, because GDI does not delete a
        // bitmap that is still selected.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    HBITMAP Bitmap() const { return bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    COLORREF At(int x, int y) const { return ColourFromPixel(BitmapPixels(bitmap_)[y * width_ + x] & kPixelMask); }
    void Set(int x, int y, COLORREF colour) { BitmapPixels(bitmap_)[y * width_ + x] = PixelFromColour(colour); }
    void Fill(COLORREF colour) {
        for (int i = 0; i < width_ * height_; ++i) BitmapPixels(bitmap_)[i] = PixelFromColour(colour);
    }

    // Pixels in rect that differ from colour.
    int CountOther(const RECT& rect, COLORREF colour) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) count += At(x, y) != colour;
        return count;
    }
    int CountOther(COLORREF colour) const { return CountOther({0, 0, width_, height_}, colour); }

    // The smallest rectangle holding every pixel that is not colour (empty when none).
    RECT InkBounds(COLORREF colour) const {
        // Starts inside out, so the first differing pixel sets all four sides: a lone pixel at (2,
        // 1) gives {2, 1, 3, 2}.
        RECT bounds{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (At(x, y) == colour) continue;
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
        }
        // One found pixel makes right at least 1, so 0 means there was none.
        if (bounds.right == 0) return {};
        return bounds;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    int width_;
    int height_;
};

}  // namespace ce::testing
