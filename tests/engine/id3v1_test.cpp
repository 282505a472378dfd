// ID3v1 trailers: the fields, the v1.1 track byte, trimming, code-page conversion and genre names.
#include "engine/mpeg/id3v1.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/mpeg/genre_names.h"
#include "platform/base/code_page.h"
#include "tests/engine/mpeg_test_files.h"

namespace {

using namespace mpeg_test;

// An ID3v1 trailer under construction: "TAG" in bytes 0 to 2 and zeros elsewhere. The setters
// return the trailer so that calls chain, and a later call overwrites what an earlier one put at
// the same offset.
struct Trailer {
    std::uint8_t bytes[128] = {'T', 'A', 'G'};

    // Fills the whole field with padding first, then copies the text over it, cutting text longer
    // than size. Nothing checks the range, so offset + size must stay within 128.
    Trailer& Field(int offset, std::size_t size, const std::string& text, char padding = ' ') {
        std::memset(bytes + offset, padding, size);
        std::memcpy(bytes + offset, text.data(), std::min(text.size(), size));
        return *this;
    }
    Trailer& Byte(int offset, std::uint8_t value) {
        bytes[offset] = value;
        return *this;
    }
};

// Writes audioBytes of filler followed by the trailer, so the tag forms the last 128 bytes of the
// file, and returns what ReadId3v1 says about it.
BOOL Read(const std::string& name, const Trailer& trailer, MapTagInfo* tags, std::size_t audioBytes = 1000) {
    std::vector<std::uint8_t> data(audioBytes, 0x11);
    data.insert(data.end(), trailer.bytes, trailer.bytes + 128);
    const std::string path = TempPath(name);
    WriteAll(path, data);
    std::memset(tags, 0x7F, sizeof *tags);  // a caller's record that was never cleared
    return ReadId3v1(Wide(path).c_str(), tags);
}

// The last element must be zero even though Read filled the record with 0x7F, so a reader that
// leaves the tail of a field unwritten fails here.
std::u16string Text(const char16_t (&field)[kMapTagTextLength]) {
    EXPECT_EQ(field[kMapTagTextLength - 1], 0);
    return std::u16string(ce::WideView(field));
}

// The title takes all 30 bytes, leaving no room for padding or a terminator. The comment stops at
// byte 124, because the zero at 125 marks byte 126 as the track number.
TEST(Id3v1, ReadsEveryFieldOfAVersion11Tag) {
    Trailer trailer;
    trailer.Field(3, 30, "A title of thirty characters!!")
        .Field(33, 30, "Artist", '\0')
        .Field(63, 30, "Album  ")
        .Field(93, 4, "1987")
        .Field(97, 28, "Comment")
        .Byte(125, 0)
        .Byte(126, 7)
        .Byte(127, 67);
    MapTagInfo tags;
    ASSERT_EQ(Read("v11.mp3", trailer, &tags), 1);
    EXPECT_EQ(Text(tags.title), u"A title of thirty characters!!");
    EXPECT_EQ(Text(tags.artist), u"Artist");
    EXPECT_EQ(Text(tags.album), u"Album");
    EXPECT_EQ(Text(tags.comment), u"Comment");
    EXPECT_EQ(Text(tags.genre), u"Psychadelic");
    EXPECT_EQ(tags.year, 1987);
    EXPECT_EQ(tags.track, 7);
}

// The comment's last two characters, "b" and ".", land on bytes 125 and 126. As byte 125 is not
// zero, the "." must stay text and not become track 46. The year "98ab" gives 98, its leading
// digits.
TEST(Id3v1, Version10CommentUsesThirtyBytes) {
    Trailer trailer;
    trailer.Field(3, 30, "").Field(33, 30, "").Field(63, 30, "").Field(93, 4, "98ab");
    trailer.Field(97, 30, "A comment that fills thirty b.").Byte(127, 255);
    MapTagInfo tags;
    ASSERT_EQ(Read("v10.mp3", trailer, &tags), 1);
    EXPECT_EQ(Text(tags.comment), u"A comment that fills thirty b.");
    EXPECT_EQ(tags.track, 0);
    EXPECT_EQ(tags.year, 98);
    EXPECT_EQ(Text(tags.title), u"");
    EXPECT_EQ(Text(tags.genre), u"");  // index above 147
}

// The system code page is read once per process; these cases need it to be UTF-8, the default.
TEST(Id3v1, ConvertsFromTheAnsiCodePageAndKeepsTextBeforeACutCharacter) {
    if (ce::SystemAnsiCodePage() != ce::kCodePageUtf8) GTEST_SKIP() << "ANSI code page is not UTF-8";
    // 14 two-byte letters and the first byte of a fifteenth fill the 29 bytes of the title.
    std::string cut;
    for (int letter = 0; letter < 15; ++letter) cut += "\xD0\x96";
    Trailer trailer;
    // The 29 bytes hold 14 whole letters (28 bytes) and a lone 0xD0, which must be dropped without
    // losing the letters before it. Byte 62 keeps its initial zero.
    trailer.Field(3, 30, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82").Field(33, 29, cut.substr(0, 29));
    MapTagInfo tags;
    ASSERT_EQ(Read("utf8.mp3", trailer, &tags), 1);
    EXPECT_EQ(Text(tags.title), u"Привет");
    EXPECT_EQ(Text(tags.artist), std::u16string(14, u'Ж'));
}

TEST(Id3v1, NoTagLeavesTheRecordAfterItsFirst128BytesAlone) {
    Trailer notATag;
    notATag.bytes[0] = 'X';
    MapTagInfo tags;
    EXPECT_EQ(Read("no_tag.mp3", notATag, &tags), 0);
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&tags);
    for (int index = 0; index < 128; ++index) ASSERT_EQ(raw[index], 0) << index;
    // Still the fill from Read: a failed read clears 128 bytes and no more.
    EXPECT_EQ(raw[128], 0x7F);

    EXPECT_EQ(Read("short.mp3", Trailer(), &tags, 0), 1);  // exactly 128 bytes is a tag
    const std::string tiny = TempPath("tiny.mp3");
    WriteAll(tiny, {'T', 'A', 'G'});
    EXPECT_EQ(ReadId3v1(Wide(tiny).c_str(), &tags), 0);
    EXPECT_EQ(ReadId3v1(Wide(TempPath("missing.mp3")).c_str(), &tags), 0);
}

TEST(GenreNames, CoverIndices0To147) {
    struct Case {
        int index;
        const char16_t* name;
    };
    // Both ends of the table, and the step from 79 to 80, where the original ID3v1 list ends and
    // the later additions begin.
    const Case cases[] = {{0, u"Blues"}, {17, u"Rock"},        {67, u"Psychadelic"}, {79, u"Hard Rock"},
                          {80, u"Folk"}, {125, u"Dance Hall"}, {147, u"Synthpop"}};
    for (const Case& test : cases) EXPECT_EQ(std::u16string(GenreName(test.index)), test.name) << test.index;
    for (int index = 0; index < kGenreCount; ++index) EXPECT_NE(GenreName(index), nullptr) << index;
    EXPECT_EQ(GenreName(-1), nullptr);
    EXPECT_EQ(GenreName(148), nullptr);
}

}  // namespace
