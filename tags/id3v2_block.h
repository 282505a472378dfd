// The bytes of the ID3v2 tag at the start of a file (header, frames and footer), for TagLib to
// parse apart from the audio.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/file.h"

namespace tags {

// A tag larger than this (pictures of several megabytes) is not read.
inline constexpr std::uint32_t kMaxId3v2Bytes = 16 * 1024 * 1024;

// The tag's whole size from its 10-byte header (10 + size, + 10 with a footer); 0 when the
// bytes are no ID3v2 header (version 2, 3 or 4, synchsafe size).
std::uint32_t Id3v2TagSize(const std::uint8_t* header);

// The tag of a regular file; empty when there is none, it is larger than kMaxId3v2Bytes or the
// file ends inside it.
std::vector<std::uint8_t> ReadId3v2Block(std::u16string_view path);
// The same from a file already open, read from its start; the position is left after the tag.
std::vector<std::uint8_t> ReadId3v2Block(ce::File& file);

}  // namespace tags
