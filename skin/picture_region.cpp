// A window region from the opaque pixels of a picture, built from row runs in batches.
#include <cstring>
#include <vector>

#include "skin/bitmap_operations.h"
#include "skin/memory_dc.h"

using namespace ce;

namespace {

// Rectangles merged into the result at a time, so no single region build grows without bound.
constexpr std::size_t kBatchRectangles = 2000;

// Collects row runs and their bounding box until RegionFromPicture merges them. The caller tests
// Full after each Add, and a last MergeInto picks up the partly filled batch.
class RectangleBatch {
public:
    RectangleBatch() { rectangles_.reserve(kBatchRectangles); }

    bool Full() const { return rectangles_.size() == kBatchRectangles; }
    void Add(const RECT& rect) {
        // UnionRect ignores an empty rectangle, so the first run added to zeroed bounds gives
        // exactly that run's own rectangle.
        UnionRect(&bounds_, &bounds_, &rect);
        rectangles_.push_back(rect);
    }

    // Unites the batch with result and starts an empty batch.
    void MergeInto(HRGN result) {
        if (rectangles_.empty()) return;
        const std::size_t rectangleBytes = rectangles_.size() * sizeof(RECT);
        std::vector<std::uint8_t> bytes(sizeof(RGNDATAHEADER) + rectangleBytes);
        auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
        // The count, byte size and bounds must agree with the rectangles copied in behind the
        // header, because ExtCreateRegion reads the block by them.
        data->header = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(rectangles_.size()),
                        static_cast<DWORD>(rectangleBytes), bounds_};
        std::memcpy(RegionRectangles(data), rectangles_.data(), rectangleBytes);
        if (HRGN batch = ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), data)) {
            CombineRgn(result, result, batch, RGN_OR);
            DeleteObject(batch);
        }
        // Clearing keeps the reserved capacity, so later batches need no new allocation.
        rectangles_.clear();
        bounds_ = {};
    }

private:
    std::vector<RECT> rectangles_;
    RECT bounds_{};
};

// A 32-bit top-down copy of picture, read from memory rather than pixel by pixel.
HBITMAP PixelCopy(HBITMAP picture, std::uint32_t** pixels) {
    const SIZE size = BitmapSize(picture);
    BITMAPINFO info{};
    // The negative height puts the top row first. At 32 bits a row has no padding, so row y starts
    // at pixel y * width.
    info.header = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!copy) return nullptr;
    MemoryDc source(picture);
    MemoryDc target(copy);
    if (!source.Holds() || !target.Holds()) {
        DeleteObject(copy);
        return nullptr;
    }
    BitBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    *pixels = static_cast<std::uint32_t*>(bits);
    // The pixels belong to the bitmap and are valid only until the caller deletes copy.
    return copy;
}

}  // namespace

HRGN RegionFromPicture(HBITMAP picture) {
    if (!picture) return nullptr;
    std::uint32_t* pixels = nullptr;
    HBITMAP copy = PixelCopy(picture, &pixels);
    if (!copy) return nullptr;
    const SIZE size = BitmapSize(copy);
    // The top-left pixel's colour marks what lies outside the region.
    const std::uint32_t key = pixels[0] & kPixelMask;
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    RectangleBatch batch;
    for (int y = 0; y < size.cy; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * size.cx;
        int x = 0;
        // Each turn skips key pixels, then takes one run of others. With k as the key, the row k k
        // a a k gives {2, y, 4, y + 1}; the next turn reaches the row's end with x == start and
        // adds nothing.
        while (x < size.cx) {
            while (x < size.cx && (row[x] & kPixelMask) == key) ++x;
            const int start = x;
            while (x < size.cx && (row[x] & kPixelMask) != key) ++x;
            if (x == start) continue;
            batch.Add({start, y, x, y + 1});
            if (batch.Full()) batch.MergeInto(result);
        }
    }
    batch.MergeInto(result);
    DeleteObject(copy);
    return result;
}
