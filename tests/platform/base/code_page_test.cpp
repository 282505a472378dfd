// Code-page conversion: round trips, unconvertible input, unknown pages and the ANSI page.
#include "platform/base/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace ce {
namespace {

// Checks each pair in both directions, over single-byte, double-byte and UTF-8 pages. The last
// case needs a surrogate pair, so its 6 bytes become 3 UTF-16 units.
TEST(CodePage, RoundTripsKnownText) {
    struct Case {
        unsigned codePage;
        std::string_view bytes;
        std::u16string_view text;
    };
    const Case cases[] = {
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xEB\xEA\xE0", u"Привет, Ёлка"},
        {936, "\xD6\xD0\xCE\xC4 abc", u"中文 abc"},
        {932, "\x93\xFA\x96\x7B", u"日本"},
        {949, "\xC7\xD1\xB1\xB9", u"한국"},
        {950, "\xA4\xA4\xA4\xE5", u"中文"},
        {1256, "\xE3\xD1\xCD\xC8\xC7", u"مرحبا"},
        {874, "\xA1\xD2", u"กา"},
        {1252, "caf\xE9 \x80", u"café €"},
        {kCodePageUtf8, "\xD0\x81\xF0\x9F\x8E\xB5", u"Ё\U0001F3B5"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(MultiByteToWide(test.codePage, test.bytes), test.text) << test.codePage;
        EXPECT_EQ(WideToMultiByte(test.codePage, test.text), test.bytes) << test.codePage;
    }
}

TEST(CodePage, EveryByteOf1251RoundTrips) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != 0x98) all += static_cast<char>(byte);  // the one unassigned byte
    }
    const std::u16string wide = MultiByteToWide(1251, all);
    // 254 bytes go in, and equal sizes mean that each became exactly one UTF-16 unit. A single
    // byte without a mapping would empty the whole result.
    ASSERT_EQ(wide.size(), all.size());
    EXPECT_EQ(WideToMultiByte(1251, wide), all);
}

TEST(CodePage, UnconvertibleInputGivesAnEmptyResult) {
    // One bad byte discards everything, including the good text before it. As the last line shows,
    // empty input gives the same result, so the result alone does not tell a failure from nothing
    // to convert.
    EXPECT_EQ(MultiByteToWide(kCodePageUtf8, "ok \xFF"), u"");
    EXPECT_EQ(MultiByteToWide(936, "\xD6\xD0\xD6"), u"");  // cut double-byte character
    EXPECT_EQ(MultiByteToWide(932, "\x85\x40"), u"");  // unassigned lead byte
    EXPECT_EQ(MultiByteToWide(1251, "\x98"), u"");
    EXPECT_EQ(MultiByteToWide(1251, ""), u"");
}

TEST(CodePage, MissingCharactersBecomeQuestionMarks) {
    // Built from a number because a literal cannot name a lone surrogate.
    const std::u16string unpaired(1, char16_t(0xD800));
    EXPECT_EQ(WideToMultiByte(1251, u"a中b"), "a?b");
    // The character takes two UTF-16 units but must give one question mark, not two.
    EXPECT_EQ(WideToMultiByte(1251, u"\U0001F3B5!"), "?!");
    EXPECT_EQ(WideToMultiByte(1252, u"x" + unpaired + u"y"), "x?y");
    // Here the text ends right after the lone surrogate, so the converter has no next unit to look
    // at.
    EXPECT_EQ(WideToMultiByte(1252, u"end" + unpaired), "end?");
}

TEST(CodePage, UnknownCodePagesConvertNothing) {
    for (unsigned codePage : {0u, 874u, 932u, 936u, 949u, 950u, 1250u, 1258u, 65001u}) {
        EXPECT_TRUE(IsKnownCodePage(codePage)) << codePage;
    }
    // 1249 and 1259 lie just outside the accepted 1250 to 1258, and 65000 just below UTF-8. Even
    // plain ASCII is refused for these pages, with no fallback.
    for (unsigned codePage : {1u, 437u, 1249u, 1259u, 65000u}) {
        EXPECT_FALSE(IsKnownCodePage(codePage)) << codePage;
        EXPECT_EQ(MultiByteToWide(codePage, "abc"), u"");
        EXPECT_EQ(WideToMultiByte(codePage, u"abc"), "");
    }
    EXPECT_EQ(MultiByteToWide(kCodePageAnsi, "abc"), u"abc");
}

TEST(CodePage, ConvertsFromManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    // The threads only count mismatches. The check is made once, after all of them have been
    // joined.
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&failures] {
            for (int i = 0; i < 200; ++i) {
                if (MultiByteToWide(1251, "\xCF\xF0\xE8") != u"При") ++failures;
                if (WideToMultiByte(936, u"中文") != "\xD6\xD0\xCE\xC4") ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
}

// The ANSI code page is read once per process, so each case runs in a fresh one.
TEST(CodePageDeathTest, AnsiCodePageFollowsTheEnvironment) {
    // This style runs the test program again for each death test, so the child has no ANSI code
    // page left over from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* override;
        const char* lang;
        unsigned expected;
    };
    // The unknown page 437 must be ignored and not returned. In the locale names the part after
    // the dot decides, with a suffix such as @x dropped.
    const Case cases[] = {
        {"1251", "C.UTF-8", 1251},           {"437", "C.UTF-8", kCodePageUtf8}, {nullptr, "C.UTF-8", kCodePageUtf8},
        {nullptr, "C", kCodePageUtf8},       {nullptr, "ru_RU.CP1251", 1251},   {nullptr, "ja_JP.eucJP@x", 932},
        {nullptr, "el_GR.ISO-8859-7", 1253},
    };
    for (const Case& test : cases) {
        // The child clears LC_ALL and LC_CTYPE because they take precedence over LANG. Its
        // environment changes end with it, and the exit code carries the comparison back to the
        // parent.
        EXPECT_EXIT(
            {
                unsetenv("LC_ALL");
                unsetenv("LC_CTYPE");
                setenv("LANG", test.lang, 1);
                if (test.override != nullptr)
                    setenv("TAVORIN_ANSI_CODEPAGE", test.override, 1);
                else
                    unsetenv("TAVORIN_ANSI_CODEPAGE");
                std::_Exit(SystemAnsiCodePage() == test.expected ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << test.lang;
    }
}

}  // namespace
}  // namespace ce
