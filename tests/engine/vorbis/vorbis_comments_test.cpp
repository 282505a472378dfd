// Vorbis comment fields into VorbisTags and MapTagInfo: keys, UTF-8 decoding with surrogate
// pairs and replacement characters, and the length limit.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/vorbis/vorbis_comments.h"
#include "platform/base/wide_string.h"

namespace {

// Decodes into a buffer prefilled with question marks and returns what stands before the first
// zero. A decoder that wrote no terminator would leave the filler in the result, so the comparison
// would fail. The capacity counts the terminator.
std::u16string Decode(std::string_view text, std::size_t capacity = kMapTagTextLength) {
    std::u16string buffer(capacity, u'?');
    DecodeUtf8Text(text, buffer.data(), capacity);
    return buffer.substr(0, buffer.find(u'\0'));
}

// The input is a string_view because one case holds a zero byte, at which a plain C string would
// end.
struct Utf8Case {
    const char* name;
    std::string_view input;
    std::u16string_view expected;
};

TEST(VorbisUtf8, DecodesEveryFormAndReplacesBrokenBytes) {
    using namespace std::string_view_literals;
    // Some literals are split because a hex escape takes in the hex digits after it: "\x80b" would
    // be one escape. A valid start that breaks off gives a single U+FFFD (E2 82), while bytes that
    // can start no valid sequence are replaced one by one (ED A0 80 gives three).
    const Utf8Case cases[] = {
        {"ascii", "Song 1"sv, u"Song 1"},
        {"two bytes", "caf\xC3\xA9"sv, u"caf\u00E9"},
        {"three bytes", "\xE2\x82\xAC \xE4\xB8\xAD"sv, u"\u20AC \u4E2D"},
        {"Cyrillic", "\xD0\x9F\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8F"sv, u"Песня"},
        {"emoji", "a\xF0\x9F\x98\x80z"sv, u"a\xD83D\xDE00z"},
        {"rare CJK", "\xF0\xA0\x80\x80"sv, u"\xD840\xDC00"},
        {"last code point", "\xF4\x8F\xBF\xBF"sv, u"\xDBFF\xDFFF"},
        {"stray continuation",
         "a\x80"
         "b"sv,
         u"a\uFFFDb"},
        {"lead before ASCII",
         "\xC3"
         "A"sv,
         u"\uFFFDA"},
        {"sequence cut at the end", "a\xE2\x82"sv, u"a\uFFFD"},
        {"four bytes cut",
         "\xF0\x9F\x98"
         "x"sv,
         u"\uFFFDx"},
        {"overlong",
         "\xC0\xAF"
         "/"sv,
         u"\uFFFD\uFFFD/"},
        {"encoded surrogate", "\xED\xA0\x80"sv, u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"sv, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead",
         "\xFF"
         "a"sv,
         u"\uFFFDa"},
        {"zero byte ends", "ab\0cd"sv, u"ab"},
    };
    for (const Utf8Case& entry : cases) EXPECT_EQ(Decode(entry.input), entry.expected) << entry.name;
}

TEST(VorbisUtf8, CutsAtTheCapacityWithoutSplittingAPair) {
    // The default capacity leaves 254 units for text and one for the terminator, so 300 letters
    // are cut to 254.
    EXPECT_EQ(Decode(std::string(300, 'a')), std::u16string(254, u'a'));
    // One place left: the emoji's pair does not fit and is left out whole.
    EXPECT_EQ(Decode(std::string(253, 'a') + "\xF0\x9F\x98\x80"), std::u16string(253, u'a'));
    // 252 letters and the two units of the pair fill the 254 places exactly.
    EXPECT_EQ(Decode(std::string(252, 'a') + "\xF0\x9F\x98\x80"), std::u16string(252, u'a') + u"\xD83D\xDE00");
    // A capacity of one has room for the terminator alone.
    EXPECT_EQ(Decode("abc", 1), u"");
}

TEST(VorbisComments, KeysInAnyCaseFillTheirTexts) {
    VorbisTags tags = {};
    // The last four fields must change nothing: a key that only begins like a known one, an empty
    // key, a field without "=" and an unknown key.
    for (const char* comment :
         {"title=Lower", "Artist=Mixed", "ALBUM=Upper", "genre=Rock", "comment=Note", "TrackNumber=7/12",
          "date=2003-05-01", "TITLES=other key", "=no key", "no equals", "ENCODER=x"}) {
        TakeVorbisComment(comment, tags);
    }
    EXPECT_EQ(ce::WideView(tags.title), u"Lower");
    EXPECT_EQ(ce::WideView(tags.artist), u"Mixed");
    EXPECT_EQ(ce::WideView(tags.album), u"Upper");
    EXPECT_EQ(ce::WideView(tags.genre), u"Rock");
    EXPECT_EQ(ce::WideView(tags.comment), u"Note");
    EXPECT_EQ(ce::WideView(tags.trackNumber), u"7/12");
    EXPECT_EQ(ce::WideView(tags.date), u"2003-05-01");

    // A later field replaces the text; a value may hold "=" itself.
    TakeVorbisComment("TITLE=a=b", tags);
    // The field is split at its first "=", so the second one stays in the value.
    EXPECT_EQ(ce::WideView(tags.title), u"a=b");
}

TEST(VorbisComments, TagInfoTakesTextsAndLeadingNumbers) {
    struct NumberCase {
        const char* date;
        const char* track;
        std::int32_t year;
        std::int32_t trackNumber;
    };
    // A number is read from the leading digits after any space: "7/12" stops at the slash and
    // gives 7, "circa 1990" has no leading digits and gives 0, and a value too large for 32 bits
    // is held at INT32_MAX.
    const NumberCase cases[] = {{"2003-05-01", "7/12", 2003, 7},
                                {"", "", 0, 0},
                                {"circa 1990", "A1", 0, 0},
                                {" 1999", "03", 1999, 3},
                                {"99999999999999", "1", INT32_MAX, 1}};
    for (const NumberCase& entry : cases) {
        VorbisTags tags = {};
        TakeVorbisComment(std::string("DATE=") + entry.date, tags);
        TakeVorbisComment(std::string("TRACKNUMBER=") + entry.track, tags);
        TakeVorbisComment("TITLE=\xF0\x9F\x8E\xB5", tags);
        MapTagInfo info;
        // Filled with a nonzero pattern, so a field the conversion does not write shows up. The
        // artist and genre, absent from the tags, must still come out as empty texts.
        std::memset(&info, 0x55, sizeof info);
        VorbisTagsToTagInfo(tags, &info);
        EXPECT_EQ(info.year, entry.year) << entry.date;
        EXPECT_EQ(info.track, entry.trackNumber) << entry.track;
        EXPECT_EQ(ce::WideView(info.title), u"\xD83C\xDFB5");
        EXPECT_EQ(info.artist[0], 0);
        EXPECT_EQ(info.genre[0], 0);
    }
}

}  // namespace
