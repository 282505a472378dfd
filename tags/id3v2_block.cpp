/*
 * Cuts the ID3v2 tag off the front of a file in two reads: the ten header bytes give the total
 * size, then the rest is read behind them. An incomplete tag gives an empty result, never a
 * partial block.
 */
#include "tags/id3v2_block.h"

#include <cstring>

namespace tags {

std::uint32_t Id3v2TagSize(const std::uint8_t* header) {
    if (std::memcmp(header, "ID3", 3) != 0 || header[3] < 2 || header[3] > 4 || header[4] == 0xFF) return 0;
    std::uint32_t size = 0;
    for (int index = 6; index < 10; ++index) {
        if (header[index] & 0x80) return 0;
        // Each byte carries seven bits: 00 00 02 01 is 2 * 128 + 1 = 257, so the whole tag takes
        // 267 bytes without a footer.
        size = (size << 7) | header[index];
    }
    const bool footer = header[3] == 4 && (header[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

std::vector<std::uint8_t> ReadId3v2Block(std::u16string_view path) {
    ce::File file;
    return file.OpenRead(path) ? ReadId3v2Block(file) : std::vector<std::uint8_t>();
}

std::vector<std::uint8_t> ReadId3v2Block(ce::File& file) {
    std::uint8_t header[10];
    std::uint32_t done = 0;
    if (file.Seek(0, ce::SeekMethod::Begin) != 0 || !file.Read(header, sizeof header, done) || done != sizeof header)
        return {};
    const std::uint32_t size = Id3v2TagSize(header);
    // Checked before allocating, so a false size in the header cannot claim a large buffer.
    if (size == 0 || size > kMaxId3v2Bytes || static_cast<std::int64_t>(size) > file.Size()) return {};
    std::vector<std::uint8_t> block(size);
    std::memcpy(block.data(), header, sizeof header);
    if (!file.Read(block.data() + sizeof header, size - sizeof header, done) || done != size - sizeof header) return {};
    return block;
}

}  // namespace tags
