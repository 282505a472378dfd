/*
 * Turns the tag block into plain text fields and numbers through TagLib, converting each string
 * with WideOf. An empty block or one without a tag gives nullopt, while a tag lacking some fields
 * still gives a record.
 */
#include "tags/id3v2_texts.h"

#include "tags/taglib_block.h"

namespace tags {

std::optional<Id3v2Texts> ParseId3v2Texts(const std::vector<std::uint8_t>& block) {
    if (block.empty()) return std::nullopt;
    TagLibBlock parsed(block);
    TagLib::ID3v2::Tag* tag = parsed.Tag();
    if (tag == nullptr) return std::nullopt;
    Id3v2Texts texts;
    texts.title = WideOf(tag->title());
    texts.artist = WideOf(tag->artist());
    texts.album = WideOf(tag->album());
    texts.comment = WideOf(tag->comment());
    texts.genre = WideOf(tag->genre());
    texts.year = static_cast<std::int32_t>(tag->year());
    texts.track = static_cast<std::int32_t>(tag->track());
    return texts;
}

}  // namespace tags
