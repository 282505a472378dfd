// An ID3v2 tag's bytes as TagLib parses them, with Latin-1 frames read in the ANSI code page.
// Internal to tags/.
#pragma once

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorstream.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tags {

class TagLibBlock {
public:
    explicit TagLibBlock(const std::vector<std::uint8_t>& block);
    TagLibBlock(const TagLibBlock&) = delete;
    TagLibBlock& operator=(const TagLibBlock&) = delete;

    // Null when the bytes are no tag TagLib accepts.
    TagLib::ID3v2::Tag* Tag();

private:
    TagLib::ByteVectorStream stream_;
    TagLib::MPEG::File file_;
};

std::u16string WideOf(const TagLib::String& text);

}  // namespace tags
