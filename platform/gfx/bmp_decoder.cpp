// Windows bitmap decoding with every header field checked against the file.
#include <cstring>
#include <vector>

#include "platform/base/file.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/picture.h"

namespace ce {
namespace {

// Turns the bytes of a Windows bitmap into a 32-bit bitmap whose words hold 0x00RRGGBB.
// LoadBmpFile reads a whole file into memory and passes it to LoadBmp, which has ReadHeader reduce
// the header variants to one Header record, then checks that the pixel rows fit in the input and
// converts them one by one. The row loop reads without further tests, so the size check must stay
// ahead of it and cover whatever depth is added. A refused or failing input gives a null handle.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
constexpr int kMaxSide = 1 << 15;
// Files larger than this are not pictures the player shows.
constexpr std::int64_t kMaxFileSize = 1LL << 28;

// Built byte by byte, so the result depends neither on the alignment of p nor on the byte order of
// the machine.
std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Read32(const std::uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// One colour component of a bit-field mask, scaled to 8 bits.
struct Channel {
    int shift = 0;
    int bits = 0;

    // Finds the lowest run of ones: 0x07E0 gives shift 5 and bits 6. A zero mask must leave early,
    // because the first loop would never meet a set bit; it keeps bits at 0 and Extract then
    // yields 0.
    explicit Channel(std::uint32_t mask) {
        if (!mask) return;
        while (!(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1) {
            mask >>= 1;
            ++bits;
        }
    }

    std::uint32_t Extract(std::uint32_t value) const {
        if (bits == 0) return 0;
        std::uint32_t raw = (value >> shift) & ((1u << std::min(bits, 31)) - 1);
        if (bits >= 8) return raw >> (bits - 8);
        // Scales with rounding so that the largest raw value becomes 255: for 5 bits, 31 gives
        // (7905 + 15) / 31 = 255 and 16 gives (4080 + 15) / 31 = 132.
        return (raw * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1);
    }
};

struct Header {
    int width = 0;
    int height = 0;  // positive
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    // The 5-5-5 layout of uncompressed 16-bit pixels; ReadHeader replaces it for bit fields and
    // for 32-bit pixels under an info header.
    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    std::size_t paletteOffset = 0;
    std::size_t paletteEntries = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t dataOffset = 0;
};

// Fills header as it goes, so after a false result it is partly written and must be discarded.
bool ReadHeader(std::span<const std::uint8_t> bytes, Header& header) {
    if (bytes.size() < kFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint8_t* info = bytes.data() + kFileHeaderSize;
    std::size_t infoSize = Read32(info);
    // The size test above makes the subtraction safe from wrapping, and passing this one means
    // that fields inside the declared info header can be read.
    if (infoSize < kCoreHeaderSize || infoSize > bytes.size() - kFileHeaderSize) return false;
    header.dataOffset = Read32(bytes.data() + 10);
    long long height = 0;
    // The short header has unsigned 16-bit sides, so its rows are never top-down, and its palette
    // entries take 3 bytes instead of 4. Its palette count stays 0, which later means a full
    // table.
    if (infoSize == kCoreHeaderSize) {
        header.width = Read16(info + 4);
        height = Read16(info + 6);
        if (Read16(info + 8) != 1) return false;
        header.bitCount = Read16(info + 10);
        header.paletteEntrySize = 3;
    } else {
        if (infoSize < kInfoHeaderSize) return false;
        header.width = static_cast<std::int32_t>(Read32(info + 4));
        height = static_cast<std::int32_t>(Read32(info + 8));
        if (Read16(info + 12) != 1) return false;
        header.bitCount = Read16(info + 14);
        header.compression = Read32(info + 16);
        header.paletteEntries = Read32(info + 32);
        if (header.compression == kBitFields || header.compression == kAlphaBitFields) {
            // The masks follow a 40-byte header, or are part of a longer one.
            std::size_t maskOffset = kFileHeaderSize + kInfoHeaderSize;
            if (maskOffset + 12 > bytes.size()) return false;
            // Three masks are read; a fourth one for alpha is ignored, so alpha does not reach the
            // result.
            for (int i = 0; i < 3; ++i) header.masks[i] = Read32(bytes.data() + maskOffset + 4 * i);
            if (infoSize == kInfoHeaderSize) {
                infoSize += header.compression == kAlphaBitFields ? 16 : 12;
            }
        } else if (header.compression != 0) {
            // Other encodings, run-length coding among them, are refused.
            return false;
        }
        if (header.bitCount == 32 && header.compression == 0) {
            header.masks[0] = 0xFF0000;
            header.masks[1] = 0x00FF00;
            header.masks[2] = 0x0000FF;
        }
    }
    header.topDown = height < 0;
    // Negated in 64 bits, since -2147483648 has no positive int. Cast back, that value is negative
    // again and fails the range test below.
    header.height = static_cast<int>(height < 0 ? -height : height);
    if (header.width <= 0 || header.height <= 0 || header.width > kMaxSide || header.height > kMaxSide ||
        static_cast<long long>(header.width) * header.height > kMaxBitmapPixels) {
        return false;
    }
    switch (header.bitCount) {
        case 1:
        case 4:
        case 8:
            break;
        case 16:
        case 32:
            break;
        case 24:
            if (header.compression != 0) return false;
            break;
        default:
            return false;
    }
    // Masks are applied to 16-bit and 32-bit pixels alone, so bit fields with another depth are
    // refused.
    if ((header.compression == kBitFields || header.compression == kAlphaBitFields) && header.bitCount != 16 &&
        header.bitCount != 32) {
        return false;
    }
    header.paletteOffset = kFileHeaderSize + infoSize;
    if (header.bitCount <= 8) {
        std::size_t most = std::size_t{1} << header.bitCount;
        // For indexed pixels a count of 0 means the full table, 16 entries at 4 bits, and a larger
        // count is cut to what an index can address.
        if (header.paletteEntries == 0 || header.paletteEntries > most) header.paletteEntries = most;
        if (header.paletteOffset + header.paletteEntries * header.paletteEntrySize > bytes.size()) return false;
    }
    return true;
}

}  // namespace

HBITMAP LoadBmp(std::span<const std::uint8_t> bytes) {
    Header header;
    if (!ReadHeader(bytes, header)) return nullptr;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    std::size_t stride = ((static_cast<std::size_t>(header.width) * header.bitCount + 31) / 32) * 4;
    // The offset is tested first so that the subtraction cannot wrap. The last row must be present
    // with its padding too.
    if (header.dataOffset > bytes.size() ||
        stride * static_cast<std::size_t>(header.height) > bytes.size() - header.dataOffset) {
        return nullptr;
    }

    std::vector<std::uint32_t> palette(header.paletteEntries, 0);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::uint8_t* entry = bytes.data() + header.paletteOffset + i * header.paletteEntrySize;
        palette[i] =
            (static_cast<std::uint32_t>(entry[2]) << 16) | (static_cast<std::uint32_t>(entry[1]) << 8) | entry[0];
    }
    // Indices past a short palette show black.
    auto lookup = [&](std::uint32_t index) { return index < palette.size() ? palette[index] : 0; };
    Channel red(header.masks[0]);
    Channel green(header.masks[1]);
    Channel blue(header.masks[2]);

    HBITMAP bitmap = CreateBitmap(header.width, header.height, 1, 32, nullptr);
    if (!bitmap) return nullptr;
    std::uint32_t* pixels = BitmapPixels(bitmap);
    for (int row = 0; row < header.height; ++row) {
        const std::uint8_t* source = bytes.data() + header.dataOffset + stride * row;
        // Files normally store the bottom row first: with height 3, file row 0 lands in bitmap row
        // 2.
        int y = header.topDown ? row : header.height - 1 - row;
        std::uint32_t* target = pixels + static_cast<std::size_t>(y) * header.width;
        for (int x = 0; x < header.width; ++x) {
            std::uint32_t value = 0;
            switch (header.bitCount) {
                case 1:
                    // The leftmost pixel is the highest bit: x = 9 reads byte 1 shifted right by
                    // 6.
                    value = lookup((source[x / 8] >> (7 - x % 8)) & 1);
                    break;
                case 4:
                    // An even x takes the high half of the byte, an odd x the low half.
                    value = lookup((source[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
                    break;
                case 8:
                    value = lookup(source[x]);
                    break;
                case 24:
                    // The file stores blue, green, red, while the pixel word has red highest.
                    value = (static_cast<std::uint32_t>(source[3 * x + 2]) << 16) |
                            (static_cast<std::uint32_t>(source[3 * x + 1]) << 8) | source[3 * x];
                    break;
                default: {
                    std::uint32_t raw = header.bitCount == 16 ? Read16(source + 2 * x) : Read32(source + 4 * x);
                    value = (red.Extract(raw) << 16) | (green.Extract(raw) << 8) | blue.Extract(raw);
                }
            }
            target[x] = value;
        }
    }
    return bitmap;
}

HBITMAP LoadBmpFile(std::u16string_view path) {
    if (path.empty()) return nullptr;
    File file;
    if (!file.OpenRead(path)) return nullptr;
    std::int64_t size = file.Size();
    // Checked before the buffer is allocated; the limit also keeps the 32-bit length passed to
    // Read exact.
    if (size <= 0 || size > kMaxFileSize) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    // A read may deliver less than was asked, so it repeats until the buffer is full. Zero bytes
    // count as failure; otherwise a file that ends early would loop forever.
    while (filled < bytes.size()) {
        std::uint32_t done = 0;
        if (!file.Read(bytes.data() + filled, static_cast<std::uint32_t>(bytes.size() - filled), done) || done == 0) {
            return nullptr;
        }
        filled += done;
    }
    return LoadBmp(bytes);
}

}  // namespace ce
