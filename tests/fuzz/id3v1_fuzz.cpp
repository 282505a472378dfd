// libFuzzer entry point for the ID3v1 trailer reader: any 128 bytes give terminated, bounded texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/mpeg/id3v1.h"

namespace {

void CheckTerminated(const char16_t (&text)[kMapTagTextLength]) {
    // A field holds at most 30 characters; everything after its terminator stays zero.
    bool ended = false;
    for (std::size_t index = 0; index < kMapTagTextLength; ++index) {
        if (text[index] == 0)
            ended = true;
        else if (ended || index >= 31)
            std::abort();
    }
    if (!ended) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t tag[128] = {'T', 'A', 'G'};
    std::memcpy(tag + 3, data, size < 125 ? size : 125);
    MapTagInfo tags;
    std::memset(&tags, 0x55, sizeof tags);
    if (!ParseId3v1(tag, &tags)) std::abort();
    for (const auto* text : {&tags.title, &tags.artist, &tags.album, &tags.comment, &tags.genre})
        CheckTerminated(*text);
    if (tags.year < 0 || tags.year > 9999 || tags.track < 0 || tags.track > 255) std::abort();
    return 0;
}
