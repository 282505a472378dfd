// Stripping ICY metadata blocks out of the received stream and parsing their titles.
#include "engine/stream/icy_metadata.h"

#include <algorithm>
#include <cstring>

// The first interval bytes are audio, so the count starts full. Clearing textLeft_ drops a block
// the last connection left half collected.
void IcyMetadataStripper::Reset(std::uint32_t interval) {
    interval_ = interval;
    audioLeft_ = interval;
    textLeft_ = 0;
    textLength_ = 0;
}

std::size_t IcyMetadataStripper::Strip(std::uint8_t* data, std::size_t length, const BlockHandler& onBlock) {
    if (interval_ == 0) return length;
    std::size_t kept = 0;
    std::size_t position = 0;
    while (position < length) {
        // textLeft_ and audioLeft_ are never both above 0. With both at 0 the next byte is a
        // length byte, even when it only comes in a later call.
        if (textLeft_ > 0) {
            const std::size_t count = std::min(textLeft_, length - position);
            std::memcpy(text_.data() + textLength_, data + position, count);
            textLength_ += count;
            textLeft_ -= count;
            position += count;
            if (textLeft_ == 0) {
                audioLeft_ = interval_;
                if (onBlock) onBlock(std::string_view(text_.data(), textLength_));
            }
        } else if (audioLeft_ == 0) {
            // A length byte of 3 announces 48 text bytes; 0 means no block, so audio resumes at
            // once.
            textLeft_ = static_cast<std::size_t>(data[position++]) * 16;
            textLength_ = 0;
            if (textLeft_ == 0) audioLeft_ = interval_;
        } else {
            const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(audioLeft_, length - position));
            // Source and destination can overlap once a block has been cut out before them, which
            // memcpy does not allow.
            std::memmove(data + kept, data + position, count);
            kept += count;
            position += count;
            audioLeft_ -= count;
        }
    }
    return kept;
}

bool ParseStreamTitle(std::string_view text, std::string* title) {
    constexpr std::string_view kKey = "StreamTitle=";
    constexpr std::size_t kSkip = kKey.size() + 1;  // the key and its opening quote
    text = text.substr(0, text.find('\0'));
    const std::size_t key = text.find(kKey);
    if (key == std::string_view::npos || key + kSkip > text.size()) return false;
    const std::size_t start = key + kSkip;
    // For "StreamTitle='A - B';" start is 13 and end 19, giving "A - B'" before the closing quote
    // is cut.
    const std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) return false;
    std::string_view value = text.substr(start, end - start);
    if (value.ends_with('\'')) value.remove_suffix(1);
    title->assign(value);
    return true;
}
