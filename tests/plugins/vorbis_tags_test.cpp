// Vorbis comments into the tag record: keys, numbers, UTF-8 that is broken or too long.
#include "plugins/common/vorbis_tags.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds comments one after another into a zeroed tag record and returns it. Each test therefore
// sees only its own list, and the order within the list matters, since a later comment meets what
// an earlier one stored. The tests compare the resulting fixed-size UTF-16 fields up to their
// terminating zero.
DecoderTagInfo Read(std::initializer_list<std::string> comments) {
    DecoderTagInfo tags = {};
    for (const std::string& comment : comments) TakeVorbisComment(comment, tags);
    return tags;
}

TEST(VorbisTags, KeysInAnyCaseFillTheirFields) {
    // The last three entries have no separator, an unknown key and an empty key. They must be
    // passed over without reaching any field, the comment included.
    const DecoderTagInfo tags = Read({"title=T", "Artist=A", "ALBUM=B", "genre=G", "noequals", "OTHER=x", "=empty"});
    EXPECT_EQ(std::u16string(tags.title), u"T");
    EXPECT_EQ(std::u16string(tags.artist), u"A");
    EXPECT_EQ(std::u16string(tags.album), u"B");
    EXPECT_EQ(std::u16string(tags.genre), u"G");
    EXPECT_EQ(tags.comment[0], 0);
}

TEST(VorbisTags, CommentFallsBackToDescription) {
    EXPECT_EQ(std::u16string(Read({"DESCRIPTION=d"}).comment), u"d");
    // COMMENT wins whichever comes first: it overwrites a description, while a description does
    // not replace a comment. A repeated title keeps the last value.
    EXPECT_EQ(std::u16string(Read({"COMMENT=c", "DESCRIPTION=d"}).comment), u"c");
    EXPECT_EQ(std::u16string(Read({"DESCRIPTION=d", "COMMENT=c"}).comment), u"c");
    EXPECT_EQ(std::u16string(Read({"TITLE=first", "TITLE=second"}).title), u"second");
}

TEST(VorbisTags, YearAndTrackAreLeadingNumbers) {
    struct Case {
        const char* date;
        const char* track;
        std::int32_t year, number;
    };
    // Reading stops at the first character that is not a digit, so 3/12 gives 3, and text without
    // a leading digit gives 0. Values too large are held at INT32_MAX; 4294967296 would otherwise
    // wrap to 0 in 32 bits.
    const Case cases[] = {
        {"DATE=2024-05-01", "TRACKNUMBER=3/12", 2024, 3},
        {"DATE=1999", "TRACKNUMBER=07", 1999, 7},
        {"DATE=circa 1970", "TRACKNUMBER=", 0, 0},
        {"DATE=99999999999999", "TRACKNUMBER=4294967296", INT32_MAX, INT32_MAX},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.date);
        const DecoderTagInfo tags = Read({entry.date, entry.track});
        EXPECT_EQ(tags.year, entry.year);
        EXPECT_EQ(tags.track, entry.number);
    }
}

TEST(VorbisTags, Utf8BecomesUtf16AndBrokenBytesAReplaced) {
    struct Case {
        std::string value;
        std::u16string text;
    };
    // Each byte of a malformed sequence becomes its own U+FFFD: two for the overlong form, three
    // for the encoded surrogate, two for the cut character. The literal with \xFF is split because
    // the b would be read as another hex digit. The explicit length of 10 keeps the embedded zero,
    // where the text then ends.
    const Case cases[] = {
        {"Привет", u"Привет"},
        {"\xF0\x9D\x84\x9E clef", u"\U0001D11E clef"},
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"over\xC0\xAFlong", u"over\uFFFD\uFFFDlong"},
        {"surrogate\xED\xA0\x80", u"surrogate\uFFFD\uFFFD\uFFFD"},
        {"cut\xE2\x82", u"cut\uFFFD\uFFFD"},
        {std::string("zero\0after", 10), u"zero"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.value);
        EXPECT_EQ(std::u16string(Read({"TITLE=" + entry.value}).title), entry.text);
    }
}

TEST(VorbisTags, LongTextsAreCutWithoutSplittingAPair) {
    // One unit of the field is kept for the terminator.
    const std::u16string cut = Read({"TITLE=" + std::string(400, 'x')}).title;
    EXPECT_EQ(cut, std::u16string(DECODER_TAG_LENGTH - 1, u'x'));
    // 253 units, then a character of two units that would not fit.
    std::string value(DECODER_TAG_LENGTH - 2, 'y');
    value += "\xF0\x9D\x84\x9E";
    // Only one unit is free, so the whole character is dropped instead of leaving half a surrogate
    // pair.
    EXPECT_EQ(std::u16string(Read({"ALBUM=" + value}).album), std::u16string(DECODER_TAG_LENGTH - 2, u'y'));
}

}  // namespace
