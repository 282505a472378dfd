// Fuzzes the metadata stripper and the title parser: the first two bytes choose the interval,
// the next the size of the receives; the audio that comes out must equal a one-pass strip.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/stream/icy_metadata.h"

namespace {

std::string StripAll(std::uint32_t interval, const std::uint8_t* data, std::size_t size, std::size_t receive,
                     std::vector<std::string>* blocks) {
    IcyMetadataStripper stripper;
    stripper.Reset(interval);
    std::string audio;
    std::vector<std::uint8_t> piece;
    for (std::size_t start = 0; start < size; start += receive) {
        piece.assign(data + start, data + std::min(size, start + receive));
        const std::size_t kept = stripper.Strip(piece.data(), piece.size(), [&](std::string_view text) {
            std::string title;
            ParseStreamTitle(text, &title);
            blocks->emplace_back(text);
        });
        if (kept > piece.size()) std::abort();
        audio.append(reinterpret_cast<const char*>(piece.data()), kept);
    }
    return audio;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint32_t interval = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8;
    const std::size_t receive = 1 + data[2];
    data += 3;
    size -= 3;
    std::vector<std::string> wholeBlocks, splitBlocks;
    const std::string whole = StripAll(interval, data, size, size == 0 ? 1 : size, &wholeBlocks);
    const std::string split = StripAll(interval, data, size, receive, &splitBlocks);
    if (whole != split || wholeBlocks != splitBlocks) std::abort();
    return 0;
}
