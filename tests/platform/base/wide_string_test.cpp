// Bounded copies, UTF-8 conversion, case folding and number parsing of the wide string helpers.
#include "platform/base/wide_string.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace ce {
namespace {

// Checks the helpers that the wide string code builds on: copies into fixed buffers, conversion
// between UTF-8 and UTF-16, lower-casing, caseless comparison and reading numbers. Most tests run
// a table of inputs through one function. The rows sit at the edges: text that just fits or just
// does not, malformed sequences, letters beside non-letters in the code tables, and numbers out of
// range.
TEST(CopyWide, CutsAtCapacityAndAlwaysTerminates) {
    struct Case {
        std::size_t capacity;
        std::u16string_view text;
        std::u16string_view expected;
    };
    // The capacity includes the terminator, so 3 keeps "ab" and 1 leaves room for the terminator
    // only.
    const Case cases[] = {
        {1, u"abc", u""}, {3, u"abc", u"ab"}, {4, u"abc", u"abc"}, {8, u"abc", u"abc"}, {4, u"", u""},
    };
    for (const Case& test : cases) {
        // Nine units leave one beyond the largest capacity, 8, so the marker at buffer[capacity]
        // can be read in every case.
        char16_t buffer[9];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        // The result counts the characters copied, not those in the source: "abc" into 3 units
        // gives 2.
        EXPECT_EQ(CopyWide(buffer, test.capacity, test.text), test.expected.size());
        EXPECT_EQ(std::u16string_view(buffer), test.expected);
        EXPECT_EQ(buffer[test.capacity], u'#') << "wrote past capacity " << test.capacity;
    }
    char16_t untouched[2] = {u'x', u'y'};
    // Not even a terminator fits here, so nothing may be written.
    EXPECT_EQ(CopyWide(untouched, 0, u"abc"), 0u);
    EXPECT_EQ(untouched[0], u'x');
}

TEST(CopyWide, ExactCopyRefusesAPathThatDoesNotFit) {
    char16_t buffer[4] = {u'o', u'l', u'd', 0};
    // A refused copy leaves the old text whole, since a path cut short could name a different
    // file.
    EXPECT_FALSE(CopyWideExact(buffer, 4, u"abcd"));
    EXPECT_EQ(WideView(buffer), u"old");
    EXPECT_TRUE(CopyWideExact(buffer, 4, u"abc"));
    EXPECT_EQ(WideView(buffer), u"abc");
    EXPECT_EQ(WideLength(nullptr), 0u);
}

TEST(Utf8, RoundTripsAndReplacesInvalidSequences) {
    const std::u16string text = u"Ёлка \u4E2D \U0001F3B5";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf8(u"\u00E9"), "\xC3\xA9");

    struct Case {
        std::string_view utf8;
        std::u16string_view expected;
    };
    // Every byte of a malformed sequence gets its own replacement character, so the cut "\xE4\xB8"
    // yields two, not one. The first literal is split because 'b' would otherwise extend the hex
    // escape.
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},  // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xE4\xB8", u"\uFFFD\uFFFD"},  // cut sequence
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& test : cases) EXPECT_EQ(FromUtf8(test.utf8), test.expected);

    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(WideToLower, FoldsLatinGreekAndCyrillicOnly) {
    struct Case {
        char16_t upper;
        char16_t lower;
    };
    // The distance between the cases varies: 'А' to 'а' is 32, 'Ё' to 'ё' is 80, and 'Ā' and 'ā'
    // are neighbours. '×' lies among the capitals at 0xD7, and adding 32 blindly would turn it
    // into the division sign. 'Ÿ' folds downwards, from U+0178 to U+00FF.
    const Case cases[] = {
        {u'A', u'a'}, {u'z', u'z'}, {u'1', u'1'}, {u'Ä', u'ä'},   {u'×', u'×'}, {u'Þ', u'þ'},
        {u'Ł', u'ł'}, {u'Ā', u'ā'}, {u'Ÿ', u'ÿ'}, {u'Ž', u'ž'},   {u'Σ', u'σ'}, {u'Ά', u'ά'},
        {u'Ώ', u'ώ'}, {u'Ё', u'ё'}, {u'Ѐ', u'ѐ'}, {u'Џ', u'џ'},   {u'А', u'а'}, {u'Я', u'я'},
        {u'Ґ', u'ґ'}, {u'Ӂ', u'ӂ'}, {u'ё', u'ё'}, {u'中', u'中'},
    };
    for (const Case& test : cases) EXPECT_EQ(WideToLower(test.upper), test.lower) << int(test.upper);
    EXPECT_EQ(WideToLower(u"ПЕСНЯ Song.MP3"), u"песня song.mp3");
}

TEST(WideCompareNoCase, IgnoresCaseAndOrdersByFoldedText) {
    EXPECT_EQ(WideCompareNoCase(u"ЁЛКА.mp3", u"ёлка.MP3"), 0);
    // By raw codes 'B' (0x42) would come before 'a' (0x61); folding both sides first puts "apple"
    // ahead.
    EXPECT_LT(WideCompareNoCase(u"apple", u"Banana"), 0);
    EXPECT_GT(WideCompareNoCase(u"b", u"A"), 0);
    // When one text is the start of the other, the shorter comes first.
    EXPECT_LT(WideCompareNoCase(u"abc", u"ABCD"), 0);
}

TEST(WideToNumber, ReadsAPrefixWithAFullStop) {
    struct Case {
        std::u16string_view text;
        double expected;
    };
    // Reading stops at the first character that cannot continue the number, so "1,5" gives 1 and
    // "01:02.50" gives 1. Text with no number at its start, such as "+-1", gives 0.
    const Case cases[] = {
        {u"62.5abc", 62.5}, {u"  -3.25", -3.25}, {u"+7", 7},  {u".5", 0.5}, {u"1e3x", 1000},
        {u"2.5e-1", 0.25},  {u"1,5", 1},         {u"abc", 0}, {u"", 0},     {u"+-1", 0},
        {u"\t\n4", 4},      {u"01:02.50", 1},    {u"5.", 5},  {u"-", 0},
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(WideToDouble(test.text), test.expected) << std::string(test.text.begin(), test.text.end());
    }
    // A value too large becomes infinity, and one too small becomes zero.
    EXPECT_EQ(WideToDouble(u"1e999"), HUGE_VAL);
    EXPECT_EQ(WideToDouble(u"1e-999"), 0.0);
}

TEST(WideToNumber, ReadsDecimalLongsAndSaturates) {
    struct Case {
        std::u16string_view text;
        long expected;
    };
    // Only decimal is read, so "0x10" stops after its first 0, and leading zeros do not mean
    // octal. Values beyond the range stick at the nearest limit, while the last row is exactly the
    // smallest 64-bit long and must be read without overflowing.
    const Case cases[] = {
        {u"  42px", 42},
        {u"-17", -17},
        {u"x1", 0},
        {u"0x10", 0},
        {u"007", 7},
        {u"99999999999999999999", LONG_MAX},
        {u"-99999999999999999999", LONG_MIN},
        {u"-9223372036854775808", LONG_MIN},
    };
    for (const Case& test : cases) EXPECT_EQ(WideToLong(test.text), test.expected);
}

}  // namespace
}  // namespace ce
