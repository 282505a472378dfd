// Frames, transparent drawing and rescaling of pictures and icons.
#include "skin/bitmap_operations.h"

#include <cstdlib>
#include <limits>

#include "skin/memory_dc.h"

using namespace ce;

namespace {

// The side that keeps the aspect ratio of an old cell when the other side becomes given (which
// carries the sign): (old side * |given| + old other / 2) / old other.
int KeepAspect(int oldSide, int oldOther, int given) {
    long long side = (static_cast<long long>(oldSide) * std::llabs(given) + oldOther / 2) / oldOther;
    if (side > std::numeric_limits<int>::max()) return 0;
    return given < 0 ? -static_cast<int>(side) : static_cast<int>(side);
}

// Draws one half of icon (DI_MASK or DI_IMAGE) over the whole of target.
bool DrawIconPart(HBITMAP target, HICON icon, UINT part) {
    MemoryDc dc(target);
    SIZE size = BitmapSize(target);
    return dc.Holds() && DrawIconEx(dc, 0, 0, icon, size.cx, size.cy, 0, nullptr, part);
}

}  // namespace

HBITMAP CopyFrame(HBITMAP picture, int index, int width, int height) {
    BITMAP info;
    if (!picture || GetObject(picture, sizeof info, &info) != sizeof info) return nullptr;
    HBITMAP frame = CreateBitmap(width, height, info.planes, info.bitsPixel, nullptr);
    if (!frame) return nullptr;
    MemoryDc source(picture);
    MemoryDc target(frame);
    if (source.Holds() && target.Holds())
        BitBlt(target, 0, 0, width, height, source, static_cast<int>(static_cast<long long>(index) * width), 0,
               SRCCOPY);
    return frame;
}

void DrawTransparent(HDC dc, HBITMAP picture, int x, int y, int width, int height, COLORREF keyColour) {
    // A keyed copy composes and writes each destination pixel once, as the masked
    // exclusive-or passes through a work picture would, without the temporaries.
    MemoryDc source(picture);
    if (!source.Holds()) return;
    TransparentBlt(dc, x, y, width, height, source, 0, 0, width, height, keyColour);
}

bool StretchStrip(HBITMAP* picture, int cellWidth, int cellHeight, int columns, int rows) {
    if (!picture || !*picture || (cellWidth == 0 && cellHeight == 0) || columns <= 0 || rows <= 0) return false;
    const SIZE size = BitmapSize(*picture);
    const int oldWidth = size.cx / columns;
    const int oldHeight = size.cy / rows;
    if (oldWidth == cellWidth && oldHeight == cellHeight) return true;
    if (oldWidth == 0 || oldHeight == 0) return false;
    if (cellWidth == 0) cellWidth = KeepAspect(oldWidth, oldHeight, cellHeight);
    if (cellHeight == 0) cellHeight = KeepAspect(oldHeight, oldWidth, cellWidth);
    const long long width = static_cast<long long>(columns) * std::abs(cellWidth);
    const long long height = static_cast<long long>(rows) * std::abs(cellHeight);
    if (width == 0 || height == 0 || width > kMaxBitmapPixels || height > kMaxBitmapPixels) return false;
    HBITMAP stretched = CreateCompatibleBitmap(nullptr, static_cast<int>(width), static_cast<int>(height));
    if (!stretched) return false;
    {
        MemoryDc source(*picture);
        MemoryDc target(stretched);
        if (!source.Holds() || !target.Holds()) {
            DeleteObject(stretched);
            return false;
        }
        // A mirrored cell runs back from its last pixel.
        const int startX = cellWidth < 0 ? -cellWidth - 1 : 0;
        const int startY = cellHeight < 0 ? -cellHeight - 1 : 0;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                StretchBlt(target, column * std::abs(cellWidth) + startX, row * std::abs(cellHeight) + startY,
                           cellWidth, cellHeight, source, column * oldWidth, row * oldHeight, oldWidth, oldHeight,
                           SRCCOPY);
    }
    DeleteObject(*picture);
    *picture = stretched;
    return true;
}

HICON StretchIcon(HICON icon, int width, int height) {
    if (!icon || width <= 0 || height <= 0) return nullptr;
    ICONINFO info{true, 0, 0, CreateBitmap(width, height, 1, 1, nullptr),
                  CreateCompatibleBitmap(nullptr, width, height)};
    HICON stretched = nullptr;
    if (info.mask && info.colour && DrawIconPart(info.mask, icon, DI_MASK) && DrawIconPart(info.colour, icon, DI_IMAGE))
        stretched = CreateIconIndirect(&info);
    if (info.mask) DeleteObject(info.mask);
    if (info.colour) DeleteObject(info.colour);
    return stretched;
}
