// The MPEG type's tags: ID3v2 at the start of the file, ID3v1 at its end; a field the ID3v2 tag
// gives wins, the ID3v1 field is the fallback.
#include "engine/mpeg/id3v1.h"
#include "engine/mpeg/mpeg_source.h"
#include "platform/base/file.h"
#include "platform/base/wide_string.h"
#include "tags/id3v2_block.h"
#include "tags/id3v2_texts.h"

namespace {

void Overlay(char16_t (&field)[kMapTagTextLength], const std::u16string& text) {
    if (!text.empty()) ce::CopyWide(field, text);
}

// One open for both tags: a playlist asks this of every entry.
BOOL ReadMpegTags(const char16_t* path, MapTagInfo* tags) {
    ce::File file;
    if (!file.OpenRead(path)) {
        *tags = {};
        return 0;
    }
    const std::vector<std::uint8_t> block = tags::ReadId3v2Block(file);
    const bool id3v1 = ReadId3v1(file, tags);
    const std::optional<tags::Id3v2Texts> id3v2 = tags::ParseId3v2Texts(block);
    if (!id3v2) return id3v1;
    if (!id3v1) *tags = {};
    Overlay(tags->title, id3v2->title);
    Overlay(tags->artist, id3v2->artist);
    Overlay(tags->album, id3v2->album);
    Overlay(tags->comment, id3v2->comment);
    Overlay(tags->genre, id3v2->genre);
    if (id3v2->year != 0) tags->year = id3v2->year;
    if (id3v2->track != 0) tags->track = id3v2->track;
    return 1;
}

}  // namespace

BOOL MpegTags(PlayerEngine& engine, MapTagInfo* tags) { return ReadMpegTags(engine.path, tags); }

BOOL MpegFileTags(PlayerEngine&, const char16_t* path, MapTagInfo* tags) {
    return MpegContentCheck(path) && ReadMpegTags(path, tags) ? 1 : 0;
}
