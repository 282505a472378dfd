// Loading lyrics files: the LRC reader's tags, offsets and compare texts, the encodings, and the
// plain text fallback.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lyrics/lrc_encoding.h"
#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/base/wide_string.h"
#include "tests/lyrics/lyrics_fixture.h"

namespace {

using lyrics_test::Lines;
using lyrics_test::LinesOf;
using lyrics_test::Tags;
using lyrics_test::TagsOf;
using lyrics_test::Utf16Bytes;
using lyrics_test::WriteBytes;

// The tests write bytes into lyrics files, load them into document_ and compare two views of the
// result. TagsOf gives pairs of a time in seconds and a line index, ordered by time; LinesOf gives
// pairs of a text and its compare text, in file order. Tags point to lines by index, so several
// tags can share one line and sorting the tags leaves the lines where they are. UseSettings comes
// before a load, which reads with the code page and folder set by then.
class LrcReaderTest : public lyrics_test::LyricsFolderTest {};

// Puts the mark FE FF first and then the high byte of each unit, so "[" becomes 00 5B.
std::string Utf16BigEndianBytes(std::u16string_view text) {
    std::string bytes = "\xFE\xFF";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

TEST_F(LrcReaderTest, ReadsTagsAndLines) {
    // Far longer than the reader takes in one piece. The tag's 10 units and 2,037 letters make
    // 2,047; the other 963 letters come as a line without a tag and are skipped.
    const std::u16string longText(3000, u'a');
    // A positive offset moves times earlier, and only those of tags after it: 500 turns 10 into
    // 9.5, while -1000 placed after the first line leaves its 10 alone and turns 20 into 21. Runs
    // of backquotes split the text into pieces: the first is the line, the second its compare
    // text, and a third is dropped. A line left without text becomes one blank.
    const struct {
        const char* name;
        std::u16string file;
        Tags tags;
        Lines lines;
    } cases[] = {
        {"two tags before one text", u"[00:10.00][00:50.00]Chorus\n", {{10, 0}, {50, 0}}, {{u"Chorus", {}}}},
        {"text between tags joins",
         u"[00:12.00]Hello [00:14.50]world\r\n",
         {{12, 0}, {14.5, 0}},
         {{u"Hello world", {}}}},
        {"offset before", u"[offset:500]\n[00:10.00]A\n[00:20.00]B\n", {{9.5, 0}, {19.5, 1}}, {{u"A", {}}, {u"B", {}}}},
        {"offset in capitals", u"[OFFSET:500]\n[00:10.00]A\n", {{9.5, 0}}, {{u"A", {}}}},
        {"offset after", u"[00:10.00]A\n[offset:-1000]\n[00:20.00]B\n", {{10, 0}, {21, 1}}, {{u"A", {}}, {u"B", {}}}},
        {"only a time tag", u"[00:05.00]\n", {{5, 0}}, {{u" ", {}}}},
        {"compare text", u"[00:01.00]First line`Вторая строка\n", {{1, 0}}, {{u"First line", u"Вторая строка"}}},
        {"backquote runs", u"[00:01.00]``A``B`C\n", {{1, 0}}, {{u"A", u"B"}}},
        {"trailing backquote", u"[00:01.00]A`\n", {{1, 0}}, {{u"A", {}}}},
        {"only backquotes", u"[00:01.00]```\n", {{1, 0}}, {{u" ", {}}}},
        {"header tags and tag of digits", u"[ar:Someone]\n[ti:Title]\n[12]Twelve\n", {{0, 0}}, {{u"Twelve", {}}}},
        {"equal times keep file order",
         u"[00:05.00]One\n[00:01.00]Zero\n[00:05.00]Two\n",
         {{1, 1}, {5, 0}, {5, 2}},
         {{u"One", {}}, {u"Zero", {}}, {u"Two", {}}}},
        {"descending times",
         u"[00:03.00]C\n[00:02.00]B\n[00:02.00][00:01.00]D\n",
         {{1, 2}, {2, 1}, {2, 2}, {3, 0}},
         {{u"C", {}}, {u"B", {}}, {u"D", {}}}},
        {"a time past the end marker's stays before it",
         u"[100000000000000000000000000000000:00]Late\n[00:01.00]A\n",
         {{1, 1}, {1e32 * 60.0, 0}},
         {{u"Late", {}}, {u"A", {}}}},
        {"untagged lines skipped", u"\n\nplain words\n[00:03.00]X\n", {{3, 0}}, {{u"X", {}}}},
        {"unclosed tag is text", u"[00:01.00\n[00:02.00]Y", {{2, 0}}, {{u"Y", {}}}},
        {"long line splits", u"[00:01.00]" + longText + u"\n", {{1, 0}}, {{std::u16string(2037, u'a'), {}}}},
        {"non-finite offset ignored", u"[offset:1e400]\n[00:01.00]A\n", {{1, 0}}, {{u"A", {}}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // UTF-16 with a mark keeps the code page out of these cases, so they test the tags alone.
        LoadLrc(Utf16Bytes(testCase.file, true));
        EXPECT_TRUE(document_.IsLoaded());
        EXPECT_EQ(TagsOf(document_), testCase.tags);
        EXPECT_EQ(LinesOf(document_), testCase.lines);
    }
}

TEST_F(LrcReaderTest, WordTagsLeaveTheTextAndKeepTheirTimesFromTheLine) {
    using Words = std::vector<std::pair<std::uint32_t, double>>;
    // A word's place counts units of the text after its tags are gone: "Hey " puts "you" at 4. Its
    // time is taken from the line's first tag, 12.50 - 12.00 = 0.5, so a line repeated at 40 s can
    // use the same words, and an offset cancels out. A closing tag has the text's length as its
    // place, 7 for "One two". Word tags are stricter than line tags: <:4> and <5:> stay text,
    // although ParseTimeTag reads ":12" and "3:".
    const struct {
        const char* name;
        std::u16string file;
        std::u16string text;
        Words words;  // place in the text, seconds after the line's time
    } cases[] = {
        {"several tags",
         u"[00:12.00]<00:12.00>Hey <00:12.50>you <00:13.25>there\n",
         u"Hey you there",
         {{0, 0}, {4, 0.5}, {8, 1.25}}},
        {"a tag at the end closes the last word",
         u"[01:00.00]<01:00.10>One <01:01.00>two<01:02.00>\n",
         u"One two",
         {{0, 0.1}, {4, 1}, {7, 2}}},
        {"text before the first tag", u"[00:02.00]So <00:03.00>long\n", u"So long", {{3, 1}}},
        {"times follow the first line tag",
         u"[00:10.00][00:40.00]<00:10.50>La <00:11.00>la\n",
         u"La la",
         {{0, 0.5}, {3, 1}}},
        {"offset moves line and words alike",
         u"[offset:1000]\n[00:05.00]<00:05.00>A <00:06.00>B\n",
         u"A B",
         {{0, 0}, {2, 1}}},
        {"minutes only to the second", u"[00:01.00]<00:01>x<00:02>y\n", u"xy", {{0, 0}, {1, 1}}},
        {"malformed tags are text",
         u"[00:01.00]<b>bold</b> <1:2x> <3> <:4> <5:> <6:07.> <00:08.00\n",
         u"<b>bold</b> <1:2x> <3> <:4> <5:> <6:07.> <00:08.00",
         {}},
        {"a tag inside another's brackets", u"[00:01.00]<<00:02.00>x\n", u"<x", {{1, 1}}},
        {"no word tags: unchanged", u"[00:07.00]Plain <words> here\n", u"Plain <words> here", {}},
        {"compare text loses its tags, not their words",
         u"[00:01.00]<00:01.00>Hi <00:02.00>all`<00:01.00>Привет <00:02.00>всем\n",
         u"Hi all",
         {{0, 0}, {3, 1}}},
        {"leading backquotes shift the places", u"[00:01.00]``<00:01.50>Go\n", u"Go", {{0, 0.5}}},
        {"only word tags", u"[00:01.00]<00:01.00>\n", u" ", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        LoadLrc(Utf16Bytes(testCase.file, true));
        // Two time tags before one text still make a single line; the check also guards the access
        // below.
        ASSERT_EQ(document_.LineCount(), 1u);
        const LyricLine& line = document_.LineAt(0);
        EXPECT_EQ(line.text, testCase.text);
        Words words;
        for (const WordMark& mark : line.words) words.emplace_back(mark.start, mark.offset);
        // Stops a case with a wrong count before the loop reads past the shorter list.
        ASSERT_EQ(words.size(), testCase.words.size());
        for (std::size_t index = 0; index < words.size(); ++index) {
            EXPECT_EQ(words[index].first, testCase.words[index].first) << index;
            // The offsets are differences of doubles, and 60.1 - 60 isn't exactly 0.1.
            EXPECT_NEAR(words[index].second, testCase.words[index].second, 1e-9) << index;
        }
    }
    // The compare text of that case is shown without its tags.
    LoadLrc(Utf16Bytes(u"[00:01.00]Hi`<00:01.00>Привет <00:02.00>всем\n", true));
    EXPECT_EQ(document_.LineAt(0).compareText, u"Привет всем");
}

// A file without a mark is read by the code page that is set. In 1251 each of these six bytes is
// one Cyrillic letter.
TEST_F(LrcReaderTest, ReadsTheEightBitCodePage) {
    UseSettings(1251);
    LoadLrc("[00:01.00]\xCF\xF0\xE8\xE2\xE5\xF2\r\n");
    EXPECT_EQ(LinesOf(document_), (Lines{{u"Привет", {}}}));
}

// The mark wins over the setting. Read as 1251, the two bytes of each Cyrillic letter would show
// as two characters.
TEST_F(LrcReaderTest, ReadsUtf8WithMarkWhateverTheCodePage) {
    UseSettings(1251);
    LoadLrc("\xEF\xBB\xBF[00:01.00]Привет\n[00:02.00]Two\n");
    EXPECT_EQ(TagsOf(document_), (Tags{{1, 0}, {2, 1}}));
    EXPECT_EQ(LinesOf(document_), (Lines{{u"Привет", {}}, {u"Two", {}}}));
}

// "Automatic" (the default): files from several sources, each in its own encoding, show their text.
TEST_F(LrcReaderTest, TellsTheEncodingOfEachFile) {
    // Eight-bit pages give some character for nearly any byte, so they can be told apart only by
    // how likely the text looks. That takes a few lines of real words.
    const std::u16string russian =
        u"[00:01.00]Ночь, улица, фонарь, аптека,\n[00:05.00]Бессмысленный и тусклый свет.\n"
        u"[00:09.00]Живи ещё хоть четверть века -\n[00:13.00]Всё будет так. Исхода нет.\n";
    const std::u16string french =
        u"[00:01.00]Sous le pont Mirabeau coule la Seine\n[00:05.00]Et nos amours faut-il qu'il m'en "
        u"souvienne\n[00:09.00]La joie venait toujours après la peine, déjà l'été, où êtes-vous\n";
    const std::u16string japanese =
        u"[00:01.00]古池や蛙飛び込む水の音\n[00:05.00]夏草や兵どもが夢の跡\n[00:09.00]閑さや岩にしみ入る蝉の声\n";
    const std::u16string chinese =
        u"[00:01.00]床前明月光，疑是地上霜。\n[00:05.00]举头望明月，低头思故乡。\n[00:09.00]春眠不觉晓，处处闻啼鸟。\n";
    const struct {
        const char* name;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"cp1251", ce::WideToMultiByte(1251, russian), russian},
        {"KOI8-R", ce::WideToMultiByte(20866, russian), russian},
        {"cp1252", ce::WideToMultiByte(1252, french), french},
        {"Shift-JIS", ce::WideToMultiByte(932, japanese), japanese},
        {"GBK", ce::WideToMultiByte(936, chinese), chinese},
        {"UTF-8 without a mark", ce::ToUtf8(russian), russian},
        {"UTF-16 LE with a mark", Utf16Bytes(japanese, true), japanese},
        {"UTF-16 BE with a mark", Utf16BigEndianBytes(chinese), chinese},
    };
    UseSettings(kLyricsCodePageAutomatic);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // An empty result would mean that the conversion failed, and the case would then load an
        // empty file.
        ASSERT_FALSE(testCase.bytes.empty());
        LoadLrc(testCase.bytes);
        std::u16string shown;
        for (const auto& [text, compare] : LinesOf(document_)) shown += text + u"\n";
        std::u16string expected;
        // Builds the expected text by cutting the tag, 10 units such as "[00:01.00]", from each
        // line. The samples must end in a line feed: without one, find gives npos, end + 1 wraps
        // to 0 and the loop never ends.
        for (std::size_t start = 0; start < testCase.text.size();) {
            const std::size_t end = testCase.text.find(u'\n', start);
            expected += testCase.text.substr(start + 10, end - start - 10) + u"\n";
            start = end + 1;
        }
        EXPECT_EQ(ce::ToUtf8(shown), ce::ToUtf8(expected));
    }
}

// Both are read, but every line fails to give a time tag: loaded, only the end marker.
TEST_F(LrcReaderTest, UnreadableTextIsLoadedButEmpty) {
    // Read as 1252, UTF-16 has a zero after each of these letters, so nothing between the brackets
    // reads as a time.
    const struct {
        const char* name;
        unsigned codePage;
        std::string bytes;
    } cases[] = {
        {"UTF-16 without mark", 1252, Utf16Bytes(u"[00:01.00]A\n[00:02.00]B\n", false)},
        {"unknown code page", 12345, "[00:01.00]A\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        UseSettings(testCase.codePage);
        LoadLrc(testCase.bytes);
        EXPECT_TRUE(document_.IsLoaded());
        // The end marker isn't counted as a tag, and no position finds a current line.
        EXPECT_EQ(document_.TagCount(), 0u);
        EXPECT_FALSE(document_.LocateLine(1.5, false));
        EXPECT_FALSE(document_.LocateWindow(1.5, false));
    }
}

// A failed load differs from an empty file: the document isn't loaded, and its one line is truly
// empty, not the single blank that an empty text file gives.
TEST_F(LrcReaderTest, NoFileLeavesOneEmptyLine) {
    EXPECT_FALSE(document_.Load(Track()));
    EXPECT_FALSE(document_.IsLoaded());
    EXPECT_EQ(document_.TagCount(), 0u);
    EXPECT_EQ(LinesOf(document_), (Lines{{u"", {}}}));
    EXPECT_TRUE(document_.Path().empty());
}

// The first file's offset must not outlive it, or the 7 s of the second would become 6.5.
TEST_F(LrcReaderTest, LoadReplacesTheEarlierLyrics) {
    LoadLrc(Utf16Bytes(u"[offset:500]\n[00:01.00]A\n[00:02.00]B\n", true));
    LoadLrc(Utf16Bytes(u"[00:07.00]C\n", true));
    EXPECT_EQ(TagsOf(document_), (Tags{{7, 0}}));
    EXPECT_EQ(LinesOf(document_), (Lines{{u"C", {}}}));
    EXPECT_EQ(document_.Offset(), 0.0);
}

// Plain text has no times, so line n starts at 3n seconds: three lines start at 0, 3 and 6. The
// lines keep their breaks, and a backquote is an ordinary character here. A break at the end of
// the file opens one more line, shown as a blank.
TEST_F(LrcReaderTest, PlainTextAdvancesEveryThreeSeconds) {
    UseSettings(1252);
    const struct {
        const char* name;
        std::string file;
        Lines lines;
    } cases[] = {
        {"no final line break", "one\r\ntwo\r\nthree", {{u"one\r\n", {}}, {u"two\r\n", {}}, {u"three", {}}}},
        {"final line break", "one\n`two\n", {{u"one\n", {}}, {u"`two\n", {}}, {u" ", {}}}},
        {"empty file", "", {{u" ", {}}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // No LRC file exists in this test, so the load falls back to the text file, which each
        // case writes over.
        WriteBytes(Beside(u"Song.txt"), testCase.file);
        ASSERT_TRUE(document_.Load(Track()));
        EXPECT_EQ(document_.Path(), Beside(u"Song.txt"));
        EXPECT_EQ(LinesOf(document_), testCase.lines);
        Tags expected;
        for (std::uint32_t line = 0; line < testCase.lines.size(); ++line) expected.emplace_back(3.0 * line, line);
        EXPECT_EQ(TagsOf(document_), expected);
    }
}

TEST_F(LrcReaderTest, PrefersTheLrcFile) {
    // Both files are present; had the text file been chosen, the line would read "plain".
    WriteBytes(Beside(u"Song.txt"), "plain\n");
    LoadLrc(Utf16Bytes(u"[00:04.00]Timed\n", true));
    EXPECT_EQ(document_.Path(), Beside(u"Song.lrc"));
    EXPECT_EQ(LinesOf(document_), (Lines{{u"Timed", {}}}));
}

TEST_F(LrcReaderTest, ReadsFromTheLyricsFolder) {
    ASSERT_TRUE(ce::CreateFolder(Beside(u"Lyrics.d")));
    // The folder is joined to the file name as it stands, so it needs its closing slash. The code
    // page doesn't matter because the file has a mark.
    UseSettings(0, Beside(u"Lyrics.d") + u"/");
    WriteBytes(Beside(u"Lyrics.d/Song.lrc"), Utf16Bytes(u"[00:02.00]From the folder\n", true));
    // Only the name of the track counts here: the test puts nothing into Album, and the lyrics
    // come from the folder that is set.
    ASSERT_TRUE(document_.Load(Beside(u"Album/Song.mp3")));
    EXPECT_EQ(LinesOf(document_), (Lines{{u"From the folder", {}}}));
}

}  // namespace
