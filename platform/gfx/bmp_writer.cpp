// Windows bitmap files of bitmaps: 24 bits, bottom-up, with the 40-byte info header.
#include <vector>

#include "platform/base/file.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture.h"

namespace ce {
namespace {

// Writes a bitmap as an uncompressed 24-bit file. SaveBmp builds the whole file in one buffer,
// headers first and then the rows from the bottom up, and creates the file only once the buffer is
// complete. The Put helpers append the low byte first whatever the machine's byte order, so the
// order of the calls is the layout of the file.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

bool SaveBmp(HBITMAP bitmap, std::u16string_view path) {
    const SIZE size = BitmapSize(bitmap);
    if (!bitmap || path.empty()) return false;
    constexpr std::uint32_t kHeaders = 14 + 40;
    // Rows are rounded up to 4 bytes: 5 pixels take 15 bytes, so the stride is 16.
    const std::size_t stride = (static_cast<std::size_t>(size.cx) * 3 + 3) / 4 * 4;
    const std::size_t imageBytes = stride * static_cast<std::size_t>(size.cy);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaders + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(kHeaders + imageBytes));
    Put32(out, 0);
    // The pixel data starts right behind both headers, at byte 54, as there is no palette.
    Put32(out, kHeaders);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size.cx));
    // A positive height declares bottom-up rows and must agree with the direction of the loop
    // below.
    Put32(out, static_cast<std::uint32_t>(size.cy));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, BI_RGB);
    Put32(out, static_cast<std::uint32_t>(imageBytes));
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    const std::uint32_t* pixels = BitmapPixels(bitmap);
    for (int y = size.cy - 1; y >= 0; --y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * size.cx;
        for (int x = 0; x < size.cx; ++x) {
            // Blue is the low byte of the word and goes first; the top byte is dropped.
            out.push_back(static_cast<std::uint8_t>(row[x]));
            out.push_back(static_cast<std::uint8_t>(row[x] >> 8));
            out.push_back(static_cast<std::uint8_t>(row[x] >> 16));
        }
        // Adds the 0 to 3 zero bytes that bring the row to the stride.
        out.resize(out.size() + stride - static_cast<std::size_t>(size.cx) * 3, 0);
    }
    File file;
    return file.Create(path) && file.Write(out.data(), static_cast<std::uint32_t>(out.size()));
}

}  // namespace ce
