// The in-band ICY metadata of a station: removing it from the audio bytes as they arrive, in
// receives of any size, and reading the title out of a completed block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// After every `interval` audio bytes the stream carries one length byte L and then L × 16 bytes
// of metadata text. The stripper keeps whole blocks (up to 4,080 bytes), however the bytes are
// split across receives.
class IcyMetadataStripper {
public:
    static constexpr std::size_t kMaxText = 255 * 16;

    // Receives the text of each block with L > 0 as it completes (padding included).
    using BlockHandler = std::function<void(std::string_view text)>;

    // Starts a new connection's stream: interval 0 means the stream has no metadata.
    void Reset(std::uint32_t interval);
    std::uint32_t Interval() const { return interval_; }

    // Removes the metadata from data in place and returns how many audio bytes now lie at its
    // front, in their order. onBlock may be empty.
    std::size_t Strip(std::uint8_t* data, std::size_t length, const BlockHandler& onBlock);

private:
    std::uint32_t interval_ = 0;
    std::uint64_t audioLeft_ = 0;  // audio bytes before the next length byte
    std::size_t textLeft_ = 0;  // bytes of the current block still to come
    std::size_t textLength_ = 0;  // bytes of the current block collected
    std::array<char, kMaxText> text_ = {};
};

// The title of a metadata text: after "StreamTitle='" up to the next ";", without a quote
// right before it. The text counts up to its first zero byte. False when there is no
// "StreamTitle=" or no ";" after it.
bool ParseStreamTitle(std::string_view text, std::string* title);
