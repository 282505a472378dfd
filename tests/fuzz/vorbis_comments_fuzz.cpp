// Fuzzes the Vorbis comment reader. Input: comment fields, each a 16-bit little-endian length
// and that many bytes (the last one takes what is left); the first byte also picks a small
// capacity for a direct UTF-8 decode. Traps when a text is unterminated or a surrogate unpaired.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/vorbis/vorbis_comments.h"

namespace {

// Terminated within capacity, and every surrogate in a high-low pair.
bool WellFormed(const char16_t* text, std::size_t capacity) {
    for (std::size_t index = 0; index < capacity; ++index) {
        const char16_t unit = text[index];
        if (unit == 0) return true;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (index + 1 >= capacity || text[index + 1] < 0xDC00 || text[index + 1] > 0xDFFF) return false;
            ++index;
        }
    }
    return false;
}

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty()) {
        char16_t small[8];
        const std::size_t capacity = 1 + static_cast<std::uint8_t>(input[0]) % 8;
        DecodeUtf8Text(input.substr(1), small, capacity);
        Check(WellFormed(small, capacity));
    }

    VorbisTags tags = {};
    std::size_t offset = 0;
    while (offset + 2 <= input.size()) {
        const std::size_t length = static_cast<std::uint8_t>(input[offset]) |
                                   static_cast<std::size_t>(static_cast<std::uint8_t>(input[offset + 1])) << 8;
        offset += 2;
        const std::string_view field = input.substr(offset, length);
        TakeVorbisComment(field, tags);
        offset += field.size();
    }
    MapTagInfo info;
    VorbisTagsToTagInfo(tags, &info);
    for (const char16_t* text : {info.title, info.artist, info.album, info.comment, info.genre}) {
        Check(WellFormed(text, kMapTagTextLength));
    }
    return 0;
}
