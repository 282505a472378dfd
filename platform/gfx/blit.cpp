// Block copies as pixel loops over the destination's visible rectangles: raster operations of
// pattern, source and destination, colour/monochrome conversion, stretching and key colours.
#include "platform/gfx/blit.h"

#include <cstring>
#include <vector>

#include "platform/gfx/device_context_data.h"

namespace ce {
namespace {

// Works out which source pixel lands on each destination pixel and combines the two with the brush
// colour. The public calls meet in Blit, which turns negative extents into mirroring, moves to
// surface coordinates and fills a Copy. Unscaled plain copies then go through CopyRows; other
// copies go through MapAxis, which tabulates source positions, and Run, which converts and
// combines pixel by pixel. Operations without a source go straight to Run. Both paths write inside
// the rectangles that ForEachVisible hands them.
enum class Conversion { kNone, kToMonochrome, kToColour };

// The pixels a copy reads, in source surface coordinates.
struct SourceImage {
    const std::uint32_t* pixels = nullptr;
    // Counted in pixels, not bytes.
    int stride = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Subtracting left and top lets a snapshot of part of a bitmap be read with the bitmap's own
    // coordinates. There is no range check; callers must stay within the edges above.
    const std::uint32_t* Pointer(int x, int y) const {
        return pixels + static_cast<std::size_t>(y - top) * stride + (x - left);
    }
    std::uint32_t At(int x, int y) const { return *Pointer(x, y); }
};

struct Copy {
    DeviceContext* destination;
    RECT area;  // destination surface coordinates
    std::vector<int> columns;  // source x for each column of area, -1 outside the source
    std::vector<int> rows;
    const SourceImage* source = nullptr;
    Conversion conversion = Conversion::kNone;
    std::uint32_t sourceBackground = 0;  // source pixel that becomes white in monochrome
    std::uint32_t zeroColour = 0;  // monochrome 0 and 1 in a colour destination
    std::uint32_t oneColour = 0;
    std::uint32_t pattern = 0;
    bool keyed = false;
    std::uint32_t key = 0;
};

// Bits 16 to 23 of a raster operation are its truth table: SRCCOPY, 0x00CC0020, gives 0xCC.
std::uint8_t RopCode(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }

// Bit n of the code is the result for pattern * 4 + source * 2 + destination = n, so the source
// matters when the bits for source 1 differ from those for source 0. 0xCC compares 0x33 with 0x00
// and uses it; 0xF0 compares 0x30 with 0x30 and does not.
bool UsesSource(std::uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
// The same test on the two halves: 0x5A has 5 against A and reads the pattern, 0xCC has C against
// C and does not.
bool UsesPattern(std::uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

// The cases are shortcuts for what the loop below would give. Inversions are masked because ~ also
// sets the unused top byte; the unmasked cases rely on inputs of 24 bits, which Run supplies.
std::uint32_t EvaluateRop(std::uint8_t code, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination) {
    switch (code) {
        case 0xCC:
            return source;
        case 0x88:
            return source & destination;
        case 0xEE:
            return source | destination;
        case 0x66:
            return source ^ destination;
        case 0x44:
            return source & ~destination & kPixelMask;
        case 0x33:
            return ~source & kPixelMask;
        case 0xF0:
            return pattern;
        case 0x5A:
            return pattern ^ destination;
        case 0x55:
            return ~destination & kPixelMask;
        case 0x00:
            return 0;
        case 0xFF:
            return kPixelMask;
        default:
            break;
    }
    std::uint32_t result = 0;
    // Joins the input combinations whose code bit is set. 0x88 has bits 3 and 7: source and
    // destination without the pattern, or with it, which comes to source & destination.
    for (int term = 0; term < 8; ++term) {
        if (!(code & (1 << term))) continue;
        result |= ((term & 4) ? pattern : ~pattern) & ((term & 2) ? source : ~source) &
                  ((term & 1) ? destination : ~destination);
    }
    return result & kPixelMask;
}

// Maps each of length destination positions to its source position, or -1 outside
// [low, high).
void MapAxis(int length, int sourceStart, int sourceLength, bool mirror, int low, int high, std::vector<int>& out) {
    out.resize(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        // Multiplied before dividing, in long long to avoid overflow. Stretching 2 source pixels
        // over 4 gives offsets 0, 0, 1, 1, or mirrored 1, 1, 0, 0; shrinking 4 to 2 takes 0 and 2
        // and drops the others.
        int offset = static_cast<int>(static_cast<long long>(i) * sourceLength / length);
        if (mirror) offset = sourceLength - 1 - offset;
        int position = sourceStart + offset;
        out[static_cast<std::size_t>(i)] = position >= low && position < high ? position : -1;
    }
}

std::uint32_t Convert(const Copy& copy, std::uint32_t pixel) {
    switch (copy.conversion) {
        case Conversion::kToMonochrome:
            return pixel == copy.sourceBackground ? kPixelMask : 0;
        case Conversion::kToColour:
            return pixel ? copy.oneColour : copy.zeroColour;
        default:
            return pixel;
    }
}

void Run(Copy& copy, std::uint8_t code) {
    DeviceContext& destination = *copy.destination;
    const SourceImage* source = copy.source;
    ForEachVisible(destination, copy.area, [&](const RECT& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            // 0 without a source, so that the test below skips no row then.
            int sourceY = source ? copy.rows[static_cast<std::size_t>(y - copy.area.top)] : 0;
            if (sourceY < 0) continue;
            std::uint32_t* row = destination.target->Row(y);
            for (int x = part.left; x < part.right; ++x) {
                std::uint32_t value = 0;
                if (source) {
                    int sourceX = copy.columns[static_cast<std::size_t>(x - copy.area.left)];
                    if (sourceX < 0) continue;
                    std::uint32_t raw = source->At(sourceX, sourceY) & kPixelMask;
                    // The key is compared before conversion, so it means a colour of the source
                    // even when the destination is monochrome.
                    if (copy.keyed && raw == copy.key) continue;
                    value = Convert(copy, raw);
                }
                row[x] = EvaluateRop(code, copy.pattern, value, row[x] & kPixelMask);
            }
        }
    });
}

// A straight copy without conversion: whole row segments.
bool CopyRows(Copy& copy, int offsetX, int offsetY) {
    DeviceContext& destination = *copy.destination;
    const SourceImage& source = *copy.source;
    // The source's edges in destination coordinates, the offsets being source minus destination:
    // with offsetX 10, source columns 0 to 100 cover -10 to 90.
    RECT readable{source.left - offsetX, source.top - offsetY, source.right - offsetX, source.bottom - offsetY};
    RECT area;
    if (!IntersectRect(&area, &copy.area, &readable)) return true;
    ForEachVisible(destination, area, [&](const RECT& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            // memcpy needs separate memory, which Blit ensures with a snapshot when source and
            // destination are one bitmap.
            std::memcpy(destination.target->Row(y) + part.left, source.Pointer(part.left + offsetX, y + offsetY),
                        static_cast<std::size_t>(part.right - part.left) * 4);
        }
    });
    return true;
}

bool Blit(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
          int sourceHeight, DWORD rop, const COLORREF* key) {
    if (!destination) return false;
    if (width == 0 || height == 0) return true;
    std::uint8_t code = RopCode(rop);
    bool needsSource = key || UsesSource(code);
    if (needsSource && (!source || sourceWidth == 0 || sourceHeight == 0)) return false;

    bool mirrorX = false;
    bool mirrorY = false;
    // A negative extent runs back from its start pixel, which stays included.
    auto unfold = [](int& start, int& length, bool& mirror) {
        if (length >= 0) return;
        // Start 10 with length -3 means pixels 10, 9 and 8, and becomes start 8, length 3.
        start += length + 1;
        length = -length;
        // Toggled, so negative extents on both sides cancel out.
        mirror = !mirror;
    };
    unfold(x, width, mirrorX);
    unfold(y, height, mirrorY);
    unfold(sourceX, sourceWidth, mirrorX);
    unfold(sourceY, sourceHeight, mirrorY);

    Copy copy;
    copy.destination = destination;
    copy.area = ToSurface(*destination, {x, y, x + width, y + height});
    // A single colour in the destination's depth: a monochrome target gets black or white here.
    copy.pattern = destination->target->PixelOf(destination->brush->Colour());
    // A hollow brush paints nothing, so operations that read it leave the destination alone.
    if (destination->brush->Hollow() && UsesPattern(code)) return true;
    if (!needsSource) {
        Run(copy, code);
        return true;
    }

    const Bitmap& sourceBitmap = *source->target;
    SourceImage image;
    std::vector<std::uint32_t> snapshot;
    RECT wanted{sourceX + source->origin.x, sourceY + source->origin.y, sourceX + source->origin.x + sourceWidth,
                sourceY + source->origin.y + sourceHeight};
    RECT sourceBounds = sourceBitmap.Bounds();
    RECT readable;
    // Nothing readable counts as success, with the destination left as it was.
    if (!IntersectRect(&readable, &wanted, &sourceBounds)) return true;
    if (&sourceBitmap == destination->target) {
        // Overlapping copies within one bitmap (scrolling) read a snapshot.
        int snapshotWidth = readable.right - readable.left;
        // Has to outlive the copy, since image keeps a bare pointer into it.
        snapshot.resize(static_cast<std::size_t>(snapshotWidth) * (readable.bottom - readable.top));
        for (int row = readable.top; row < readable.bottom; ++row)
            std::memcpy(snapshot.data() + static_cast<std::size_t>(row - readable.top) * snapshotWidth,
                        sourceBitmap.Row(row) + readable.left, static_cast<std::size_t>(snapshotWidth) * 4);
        image = {snapshot.data(), snapshotWidth, readable.left, readable.top, readable.right, readable.bottom};
    } else {
        image = {sourceBitmap.Row(0), sourceBitmap.Width(), 0, 0, sourceBitmap.Width(), sourceBitmap.Height()};
    }
    copy.source = &image;

    bool toMonochrome = destination->target->Monochrome() && !sourceBitmap.Monochrome();
    bool toColour = !destination->target->Monochrome() && sourceBitmap.Monochrome();
    copy.conversion = toMonochrome ? Conversion::kToMonochrome : toColour ? Conversion::kToColour : Conversion::kNone;
    copy.sourceBackground = PixelFromColour(source->backgroundColour);
    copy.zeroColour = PixelFromColour(destination->textColour);
    copy.oneColour = PixelFromColour(destination->backgroundColour);
    if (key) {
        copy.keyed = true;
        copy.key = PixelFromColour(*key & kPixelMask);
    }

    bool straight = width == sourceWidth && height == sourceHeight && !mirrorX && !mirrorY;
    if (straight && code == 0xCC && !key && copy.conversion == Conversion::kNone)
        return CopyRows(copy, wanted.left - copy.area.left, wanted.top - copy.area.top);

    // Limited to readable, so positions outside the bitmap or its snapshot become -1 and Run
    // leaves those pixels alone.
    MapAxis(width, wanted.left, sourceWidth, mirrorX, readable.left, readable.right, copy.columns);
    MapAxis(height, wanted.top, sourceHeight, mirrorY, readable.top, readable.bottom, copy.rows);
    Run(copy, code);
    return true;
}

}  // namespace

bool BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    if (width < 0 || height < 0) return false;
    return Blit(destination, x, y, width, height, source, sourceX, sourceY, width, height, rop, nullptr);
}

bool StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    return Blit(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop, nullptr);
}

bool TransparentBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, COLORREF keyColour) {
    if (width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) return false;
    return Blit(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, SRCCOPY,
                &keyColour);
}

bool PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    // Blit gets no source from here, so an operation that reads one is turned down first.
    if (UsesSource(RopCode(rop))) return false;
    return Blit(dc, x, y, width, height, nullptr, 0, 0, 0, 0, rop, nullptr);
}

}  // namespace ce
