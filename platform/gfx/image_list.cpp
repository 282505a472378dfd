// Image lists: cells kept side by side in one colour and one mask buffer.
#include "platform/gfx/image_list.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/device_context_data.h"
#include "platform/gfx/masked_draw.h"
#include "platform/gfx/objects.h"

namespace ce {

// Stores equally sized cells in two parallel pixel buffers, so cell i starts at i * CellPixels()
// in both. The adding calls pass through Put, which fills cells from a picture strip or a rendered
// icon and settles two rules the drawing relies on: colour is black wherever the mask is set, and
// a list without masks holds a zero mask. Drawing hands pointers into the buffers to DrawMasked,
// and ImageList_GetIcon copies a cell out into a new icon. Pointers from Colour or Mask go stale
// once cells are appended or removed.
class ImageList {
public:
    ImageList(int cellWidth, int cellHeight, bool masked)
        : cellWidth_(cellWidth), cellHeight_(cellHeight), masked_(masked) {}

    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    bool Masked() const { return masked_; }
    int Count() const { return count_; }

    // Appends count cells, filled by fill(cell, colourPixels, maskPixels), or replaces one.
    template <typename Fill>
    int Put(int index, int count, Fill&& fill) {
        // Index -1 appends and an existing index replaces; a strip narrower than one cell arrives
        // here with count 0 and gives -1.
        if (index < -1 || index >= count_ || count <= 0) return -1;
        int first = index == -1 ? count_ : index;
        if (index == -1) {
            count_ += count;
            // Growing can move the storage, so the cell pointers below are taken after it.
            colour_.resize(static_cast<std::size_t>(count_) * CellPixels(), 0);
            mask_.resize(colour_.size(), 0);
        }
        for (int cell = 0; cell < count; ++cell) {
            std::uint32_t* colour = Colour(first + cell);
            std::uint32_t* mask = Mask(first + cell);
            // A cell starts transparent in a masked list and black otherwise, so rows the fill
            // leaves untouched, as below a short picture, have defined pixels.
            std::fill(colour, colour + CellPixels(), 0);
            std::fill(mask, mask + CellPixels(), masked_ ? kPixelMask : 0);
            fill(cell, colour, mask);
            // In an unmasked list the mask is cleared first, so no colour is then blacked out; in
            // a masked list the black under the mask lets the XOR step leave the destination
            // unchanged.
            for (std::size_t i = 0; i < CellPixels(); ++i) {
                if (!masked_) mask[i] = 0;
                if (mask[i]) colour[i] = 0;
            }
        }
        return first;
    }

    void Remove(int index) {
        if (index == -1) {
            count_ = 0;
        } else {
            // With 16 x 16 cells, removing index 2 erases pixels 512 to 767 of both buffers, and
            // the later cells move down by one index.
            auto erase = [&](std::vector<std::uint32_t>& pixels) {
                auto start = pixels.begin() + static_cast<std::ptrdiff_t>(index * CellPixels());
                pixels.erase(start, start + static_cast<std::ptrdiff_t>(CellPixels()));
            };
            erase(colour_);
            erase(mask_);
            --count_;
        }
        // This empties the buffers when index was -1; after an erase the sizes already agree.
        colour_.resize(static_cast<std::size_t>(count_) * CellPixels());
        mask_.resize(colour_.size());
    }

    std::size_t CellPixels() const { return static_cast<std::size_t>(cellWidth_) * cellHeight_; }
    std::uint32_t* Colour(int index) { return colour_.data() + index * CellPixels(); }
    std::uint32_t* Mask(int index) { return mask_.data() + index * CellPixels(); }

private:
    int cellWidth_;
    int cellHeight_;
    bool masked_;
    int count_ = 0;
    std::vector<std::uint32_t> colour_;
    std::vector<std::uint32_t> mask_;
};

namespace {

// Adds the strip's cells; transparent(x, y, pixel) tells which picture pixels are transparent.
template <typename Transparent>
int AddStrip(ImageList& list, const Bitmap& image, Transparent&& transparent) {
    int cells = image.Width() / list.CellWidth();
    int rows = std::min(image.Height(), list.CellHeight());
    return list.Put(-1, cells, [&](int cell, std::uint32_t* colour, std::uint32_t* mask) {
        for (int y = 0; y < rows; ++y) {
            // With 16-pixel cells, cell 2 reads from column 32 of the picture row.
            const std::uint32_t* row = image.Row(y) + cell * list.CellWidth();
            for (int x = 0; x < list.CellWidth(); ++x) {
                std::size_t index = static_cast<std::size_t>(y) * list.CellWidth() + x;
                // The top byte is dropped so that the key colour comparison sees the colour bits
                // alone.
                std::uint32_t pixel = row[x] & kPixelMask;
                colour[index] = pixel;
                // The test gets the strip's coordinates, not the cell's, because a mask bitmap is
                // laid out like the whole strip.
                mask[index] = transparent(cell * list.CellWidth() + x, y, pixel) ? kPixelMask : 0;
            }
        }
    });
}

bool ValidCell(HIMAGELIST list, int index) { return list && index >= 0 && index < list->Count(); }

}  // namespace

HIMAGELIST ImageList_Create(int cellWidth, int cellHeight, UINT flags, int, int) {
    if (cellWidth <= 0 || cellHeight <= 0) return nullptr;
    return new ImageList(cellWidth, cellHeight, flags & ILC_MASK);
}

bool ImageList_Destroy(HIMAGELIST list) {
    if (!list) return false;
    delete list;
    return true;
}

int ImageList_GetImageCount(HIMAGELIST list) { return list ? list->Count() : 0; }

bool ImageList_GetIconSize(HIMAGELIST list, int* cellWidth, int* cellHeight) {
    if (!list || !cellWidth || !cellHeight) return false;
    *cellWidth = list->CellWidth();
    *cellHeight = list->CellHeight();
    return true;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    if (!list || !image) return -1;
    const Bitmap* maskBitmap = mask ? Bitmap::From(mask) : nullptr;
    // A pixel is transparent where the mask is fully white; places beyond the edges of a smaller
    // mask count as opaque.
    return AddStrip(*list, *Bitmap::From(image), [&](int x, int y, std::uint32_t) {
        return maskBitmap && x < maskBitmap->Width() && y < maskBitmap->Height() &&
               (maskBitmap->Row(y)[x] & kPixelMask) == kPixelMask;
    });
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF keyColour) {
    if (!list || !image) return -1;
    // The key is converted once to the pixel layout, so the test of a pixel is a plain comparison.
    std::uint32_t key = PixelFromColour(keyColour & kPixelMask);
    return AddStrip(*list, *Bitmap::From(image), [key](int, int, std::uint32_t pixel) { return pixel == key; });
}

// Renders the icon's image and mask separately with DrawIconEx, which does the scaling, and stores
// them through Put. A wrong index is noticed there and gives -1 after the temporary objects are
// released.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
    if (!list || !icon) return -1;
    ICONINFO info;
    if (!GetIconInfo(icon, &info)) return -1;
    // Draw both halves at the cell size into bitmaps, then read them back into the cell.
    HBITMAP colour = CreateBitmap(list->CellWidth(), list->CellHeight(), 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(list->CellWidth(), list->CellHeight(), 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    // Keeps the bitmap the context started with; it goes back in at the end because DeleteObject
    // refuses a bitmap that is still selected.
    HGDIOBJ previous = SelectObject(dc, colour);
    DrawIconEx(dc, 0, 0, icon, list->CellWidth(), list->CellHeight(), 0, nullptr, DI_IMAGE);
    SelectObject(dc, mask);
    DrawIconEx(dc, 0, 0, icon, list->CellWidth(), list->CellHeight(), 0, nullptr, DI_MASK);
    SelectObject(dc, previous);
    DeleteDC(dc);
    int result = list->Put(index, 1, [&](int, std::uint32_t* cellColour, std::uint32_t* cellMask) {
        std::copy_n(BitmapPixels(colour), list->CellPixels(), cellColour);
        std::copy_n(BitmapPixels(mask), list->CellPixels(), cellMask);
    });
    DeleteObject(colour);
    DeleteObject(mask);
    // GetIconInfo made these copies for its caller, so they must be deleted here although the
    // drawing used the icon itself.
    DeleteObject(info.colour);
    DeleteObject(info.mask);
    return result;
}

bool ImageList_Remove(HIMAGELIST list, int index) {
    // Index -1 is let through ahead of ValidCell, which would reject it.
    if (!list || (index != -1 && !ValidCell(list, index))) return false;
    list->Remove(index);
    return true;
}

HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
    if (!ValidCell(list, index)) return nullptr;
    HBITMAP colour = CreateBitmap(list->CellWidth(), list->CellHeight(), 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(list->CellWidth(), list->CellHeight(), 1, 1, nullptr);
    std::copy_n(list->Colour(index), list->CellPixels(), BitmapPixels(colour));
    std::copy_n(list->Mask(index), list->CellPixels(), BitmapPixels(mask));
    ICONINFO info{true, 0, 0, mask, colour};
    // The icon gets its own copies of both bitmaps, so the temporaries can go afterwards.
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    return ImageList_DrawEx(list, index, dc, x, y, 0, 0, CLR_NONE, CLR_DEFAULT, style);
}

bool ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height, COLORREF background,
                      COLORREF foreground, UINT style) {
    if (!dc || !ValidCell(list, index)) return false;
    // A greater width would read on into the next pixel row, and a greater height into the next
    // cell.
    if (width <= 0 || width > list->CellWidth()) width = list->CellWidth();
    if (height <= 0 || height > list->CellHeight()) height = list->CellHeight();
    MaskedStyle drawStyle;
    if (style & ILD_MASK) drawStyle.mode = MaskedMode::kMaskOnly;
    drawStyle.fillBackground = !(style & ILD_TRANSPARENT) && background != CLR_NONE && background != CLR_DEFAULT;
    drawStyle.background = background;
    if (foreground != CLR_NONE) {
        // The 50% style wins when both are set. CLR_NONE as foreground skips this block and leaves
        // the default of no blending.
        drawStyle.blendPercent = (style & ILD_BLEND50) ? 50 : (style & ILD_BLEND25) ? 25 : 0;
        drawStyle.blendColour = foreground == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : foreground;
    }
    MaskedImage image{list->Colour(index), list->Mask(index), list->CellWidth()};
    // Source and destination have the same size, so nothing is scaled and a smaller extent cuts
    // the cell.
    DrawMasked(*dc, {x, y, x + width, y + height}, image, {0, 0, width, height}, drawStyle);
    return true;
}

}  // namespace ce
