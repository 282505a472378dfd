// The text fields of an ID3v2 tag (2.2, 2.3, 2.4), as the track's tag record wants them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tags {

struct Id3v2Texts {
    std::u16string title;
    std::u16string artist;
    std::u16string album;
    std::u16string comment;
    std::u16string genre;  // a numbered genre ("(17)", "17") is its name
    std::int32_t year = 0;
    std::int32_t track = 0;
};

// Parses the bytes of ReadId3v2Block. Frames declared Latin-1 are read in the ANSI code page, as
// ID3v1 texts are; UTF-16 and UTF-8 frames as declared. Nothing for bytes that are no tag.
std::optional<Id3v2Texts> ParseId3v2Texts(const std::vector<std::uint8_t>& block);

}  // namespace tags
