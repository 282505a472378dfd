// The masked image loop shared by image lists and icons.
#include "platform/gfx/masked_draw.h"

#include <vector>

namespace ce {
namespace {

// Copies a rectangle of a colour and mask image onto a device context, scaling by nearest pixel
// and visiting just the visible parts. The style decides whether a pixel takes the mask, the
// image, or a combination of both with the destination, with an optional background fill and a
// tint mixed by Blend. Blend works on the three colour channels separately and rounds: 255 mixed
// with 90 at 50 percent gives (12750 + 4500 + 50) / 100 = 173.
std::uint32_t Blend(std::uint32_t pixel, std::uint32_t with, int percent) {
    std::uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int mixed = (static_cast<int>((pixel >> shift) & 0xFF) * (100 - percent) +
                     static_cast<int>((with >> shift) & 0xFF) * percent + 50) /
                    100;
        result |= static_cast<std::uint32_t>(mixed) << shift;
    }
    return result;
}

}  // namespace

void DrawMasked(DeviceContext& dc, const RECT& destination, const MaskedImage& image, const RECT& source,
                const MaskedStyle& style) {
    int width = destination.right - destination.left;
    int height = destination.bottom - destination.top;
    int sourceWidth = source.right - source.left;
    int sourceHeight = source.bottom - source.top;
    // An empty destination would divide by zero in the scaling below.
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    RECT area = ToSurface(dc, destination);
    // The source column is worked out once per destination column: 16 pixels stretched to 32 map
    // column 5 to 5 * 16 / 32 = 2.
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i)
        columns[static_cast<std::size_t>(i)] =
            source.left + static_cast<int>(static_cast<long long>(i) * sourceWidth / width);
    bool monochrome = dc.target->Monochrome();
    std::uint32_t blendPixel = PixelFromColour(style.blendColour);
    std::uint32_t backgroundPixel = dc.target->PixelOf(style.background);
    ForEachVisible(dc, area, [&](const RECT& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            // Rows count from the top of the whole area, not of the visible part, so clipping does
            // not shift the picture.
            int sourceY = source.top + static_cast<int>(static_cast<long long>(y - area.top) * sourceHeight / height);
            const std::uint32_t* colourRow = image.colour + static_cast<std::size_t>(sourceY) * image.stride;
            const std::uint32_t* maskRow =
                image.mask ? image.mask + static_cast<std::size_t>(sourceY) * image.stride : nullptr;
            std::uint32_t* row = dc.target->Row(y);
            for (int x = part.left; x < part.right; ++x) {
                int sourceX = columns[static_cast<std::size_t>(x - area.left)];
                std::uint32_t mask = maskRow ? maskRow[sourceX] & kPixelMask : 0;
                std::uint32_t colour = colourRow[sourceX] & kPixelMask;
                if (style.mode == MaskedMode::kMaskOnly) {
                    row[x] = mask;
                    continue;
                }
                if (style.mode == MaskedMode::kImageOnly) {
                    row[x] = monochrome ? dc.target->PixelOf(ColourFromPixel(colour)) : colour;
                    continue;
                }
                // A set mask with a black image is a transparent pixel; a set mask with another
                // colour goes on to the XOR below.
                if (mask && colour == 0) {
                    if (style.fillBackground) row[x] = backgroundPixel;
                    continue;
                }
                if (!mask && style.blendPercent > 0) colour = Blend(colour, blendPixel, style.blendPercent);
                if (monochrome) colour = dc.target->PixelOf(ColourFromPixel(colour));
                // A zero mask replaces the destination with the colour; a white mask with a white
                // image inverts it, 0x123456 becoming 0xEDCBA9.
                row[x] = ((row[x] & mask) ^ colour) & kPixelMask;
            }
        }
    });
}

}  // namespace ce
