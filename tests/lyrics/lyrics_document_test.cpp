// Locating the current line and the 11-slot window, shifting, re-timing and writing lyrics.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/file.h"
#include "tests/lyrics/lyrics_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using lyrics_test::Lines;
using lyrics_test::LinesOf;
using lyrics_test::ReadBytes;
using lyrics_test::Tags;
using lyrics_test::TagsOf;
using lyrics_test::Utf16Bytes;
using lyrics_test::WriteBytes;

// Twelve lines L0 to L11 at 10, 20, ... 120 s.
std::string TwelveLines() {
    // Line n gets the time 10 * (n + 1), so L0 is at 10 s and L11 at 120 s; the slots and times
    // expected in the tests below follow from this. The digits are ASCII, so widening them one by
    // one to char16_t keeps them intact.
    std::u16string text;
    for (int line = 0; line < 12; ++line) {
        const std::string number = std::to_string(line);
        text += FormatTimeTag(10.0 * (line + 1)) + u"L" + std::u16string(number.begin(), number.end()) + u"\n";
    }
    return Utf16Bytes(text, true);
}

class LyricsDocumentTest : public lyrics_test::LyricsFolderTest {
protected:
    // The slot texts, "" for an empty slot.
    std::vector<std::u16string> SlotTexts() const {
        std::vector<std::u16string> texts;
        // A slot without a line reads as an empty string. A timed line without text is loaded as a
        // single space, so the two stay apart in comparisons.
        for (const LyricSlot& slot : document_.Window()) texts.push_back(slot.line ? slot.line->text : u"");
        return texts;
    }
};

// The current line sits in the middle slot. At 65 s the last tag reached is L5 at 60 s, so the
// slots run from L0 to L10; at 70 s L6 is already current, because a tag counts from its exact
// time. Before the first tag a full lookup takes L0 as current and leaves the five slots before it
// empty.
TEST_F(LyricsDocumentTest, WindowHoldsFiveTagsAroundTheCurrent) {
    LoadLrc(TwelveLines());
    const struct {
        double position;
        std::vector<std::u16string> texts;
    } cases[] = {
        {65, {u"L0", u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"L7", u"L8", u"L9", u"L10"}},
        {70, {u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"L7", u"L8", u"L9", u"L10", u"L11"}},
        {5, {u"", u"", u"", u"", u"", u"L0", u"L1", u"L2", u"L3", u"L4", u"L5"}},  // before the first tag
        {31, {u"", u"", u"", u"L0", u"L1", u"L2", u"L3", u"L4", u"L5", u"L6", u"L7"}},
        {500, {u"L6", u"L7", u"L8", u"L9", u"L10", u"L11", u"", u"", u"", u"", u""}},  // never the end marker
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.position);
        ASSERT_TRUE(document_.LocateWindow(testCase.position, false));
        EXPECT_EQ(SlotTexts(), testCase.texts);
    }
    ASSERT_TRUE(document_.LocateWindow(65, false));
    EXPECT_EQ(document_.Window()[kCurrentSlot].time, 60.0);
    EXPECT_EQ(document_.Window()[0].time, 10.0);
    EXPECT_EQ(document_.Window()[10].time, 110.0);
    ASSERT_TRUE(document_.LocateWindow(500, false));
    // LocateWindow leaves an unused slot at time 0, whereas LocateLine puts kEndMarkerTime into
    // this same slot after the last line.
    EXPECT_EQ(document_.Window()[kCurrentSlot + 1].time, 0.0);
}

TEST_F(LyricsDocumentTest, LineLookupGivesTheNextTagsTime) {
    LoadLrc(TwelveLines());
    const struct {
        double position;
        std::u16string current;
        double currentTime;
        double nextTime;
    } cases[] = {
        {0, u"L0", 10, 20},  // the full lookup makes the first line current before its time
        {10, u"L0", 10, 20},
        {119.9, u"L10", 110, 120},
        {120, u"L11", 120, kEndMarkerTime},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.position);
        ASSERT_TRUE(document_.LocateLine(testCase.position, false));
        const LyricSlot& current = document_.Window()[kCurrentSlot];
        ASSERT_NE(current.line, nullptr);
        EXPECT_EQ(current.line->text, testCase.current);
        EXPECT_EQ(current.time, testCase.currentTime);
        EXPECT_EQ(document_.Window()[kCurrentSlot + 1].time, testCase.nextTime);
    }
}

TEST_F(LyricsDocumentTest, IncrementalLookupKeepsTheSlotsBeforeTheFirstTag) {
    LoadLrc(TwelveLines());
    ASSERT_TRUE(document_.LocateWindow(45, false));
    const std::vector<std::u16string> before = SlotTexts();
    // With true as the second argument, a position before the first tag succeeds without touching
    // the slots: L3, found at 45 s, stays current where a full lookup would switch to L0. At 21 s
    // a tag has been reached again, so the slots follow.
    EXPECT_TRUE(document_.LocateWindow(5, true));
    EXPECT_TRUE(document_.LocateLine(5, true));
    EXPECT_EQ(SlotTexts(), before);
    EXPECT_TRUE(document_.LocateLine(21, true));
    EXPECT_EQ(document_.Window()[kCurrentSlot].line->text, u"L1");
}

TEST_F(LyricsDocumentTest, NothingToLocate) {
    EXPECT_FALSE(document_.LocateLine(1, false));  // never loaded
    // No lyrics file has been written to the folder yet, so the load fails, and both lookups must
    // then refuse.
    EXPECT_FALSE(document_.Load(Track()));
    EXPECT_FALSE(document_.LocateLine(1, true));
    EXPECT_FALSE(document_.LocateWindow(1, false));
    LoadLrc(TwelveLines());
    // Loaded lyrics do not make every position acceptable: NaN, which compares false with any tag
    // time, and a huge value are refused.
    EXPECT_FALSE(document_.LocateLine(NAN, false));
    EXPECT_FALSE(document_.LocateWindow(2.0e30, false));
    document_.Clear();
    EXPECT_FALSE(document_.IsLoaded());
    EXPECT_EQ(document_.TagCount(), 0u);
    EXPECT_FALSE(document_.LocateWindow(50, false));
    // Clear empties the slots too, so none keeps a line of the lyrics just dropped.
    EXPECT_EQ(SlotTexts(), std::vector<std::u16string>(kWindowSlots));
}

TEST_F(LyricsDocumentTest, ShiftMovesEveryTagButTheEndMarker) {
    LoadLrc(Utf16Bytes(u"[00:10.00]A\n[00:20.00]B\n", true));
    document_.ShiftTimes(-0.5);
    // A NaN shift must be ignored: added to the times it would turn them all into NaN, and no
    // later shift could bring them back.
    document_.ShiftTimes(NAN);
    EXPECT_EQ(TagsOf(document_), (Tags{{9.5, 0}, {19.5, 1}}));
    // TagsOf leaves the end marker out, so it is read through a lookup: at 19.6 s B, now at 19.5
    // s, is current and the time after it is the unshifted marker.
    ASSERT_TRUE(document_.LocateLine(19.6, false));
    EXPECT_EQ(document_.Window()[kCurrentSlot + 1].time, kEndMarkerTime);
}

TEST_F(LyricsDocumentTest, SortKeepsTheEndMarkerLast) {
    LoadLrc(Utf16Bytes(u"[00:10.00]A\n[00:20.00]B\n[00:30.00]C\n", true));
    EXPECT_TRUE(document_.SetTagTime(0, 40));
    EXPECT_FALSE(document_.SetTagTime(1, NAN));
    EXPECT_FALSE(document_.SetTagTime(3, 1));  // the end marker is not the editor's
    document_.SortTagsByTime();
    EXPECT_EQ(TagsOf(document_), (Tags{{20, 1}, {30, 2}, {40, 0}}));
    ASSERT_TRUE(document_.LocateLine(45, false));
    EXPECT_EQ(document_.Window()[kCurrentSlot].line->text, u"A");
    EXPECT_EQ(document_.Window()[kCurrentSlot + 1].time, kEndMarkerTime);
}

TEST_F(LyricsDocumentTest, WritesUtf16LinesOncePerTag) {
    LoadLrc(Utf16Bytes(u"[ar:Artist]\n[00:10.00][00:50.00]Chorus\n[01:05.50]First`Second\n", true));
    // The artist tag has no time and is not written. The chorus becomes one line per time, and the
    // backquote again joins a text to its comparison text.
    ASSERT_TRUE(document_.Save(Track()));
    EXPECT_EQ(ReadBytes(Beside(u"Song.lrc")),
              Utf16Bytes(u"[00:10.00]Chorus\n[00:50.00]Chorus\n[01:05.50]First`Second\n", true));
}

TEST_F(LyricsDocumentTest, WrittenLyricsReadBackTheSame) {
    LoadLrc(
        Utf16Bytes(u"[offset:250]\n[00:01.00][00:09.50]Припев`Chorus\n[00:05.00]\n"
                   u"[12:34.25]Last line\n",
                   true));
    document_.ShiftTimes(0.5);
    const Tags tags = TagsOf(document_);
    const Lines lines = LinesOf(document_);
    ASSERT_TRUE(document_.Save(Track()));
    ASSERT_TRUE(document_.Load(Track()));
    const Tags read = TagsOf(document_);
    ASSERT_EQ(read.size(), tags.size());
    for (std::size_t index = 0; index < tags.size(); ++index) {
        // Tags are written in hundredths of a second, so a time may move by half a hundredth. Line
        // indexes are not compared, as the shared chorus becomes two lines.
        EXPECT_NEAR(read[index].first, tags[index].first, 0.005);
    }
    // Lines come back in tag order, one per tag: the shared line is written twice.
    EXPECT_EQ(LinesOf(document_),
              (Lines{{u"Припев", u"Chorus"}, {u" ", {}}, {u"Припев", u"Chorus"}, {u"Last line", {}}}));
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(LyricsDocumentTest, WordTagsAreWrittenBackWithTheirLinesTime) {
    // Word times are kept relative to their line, so a line shared by two tags needs only one set:
    // 10.00, 10.50 and 11.00 become 0, 0.5 and 1. With the line shifted to 50.5 s they are written
    // as 50.50, 51.00 and 51.50.
    LoadLrc(Utf16Bytes(u"[00:10.00][00:50.00]<00:10.00>La <00:10.50>la<00:11.00>`Ля ля\n[00:20.00]Plain\n", true));
    document_.ShiftTimes(0.5);
    ASSERT_TRUE(document_.Save(Track()));
    EXPECT_EQ(ReadBytes(Beside(u"Song.lrc")),
              Utf16Bytes(u"[00:10.50]<00:10.50>La <00:11.00>la<00:11.50>`Ля ля\n[00:20.50]Plain\n"
                         u"[00:50.50]<00:50.50>La <00:51.00>la<00:51.50>`Ля ля\n",
                         true));
}

TEST_F(LyricsDocumentTest, FailedWriteKeepsTheOldFile) {
    const std::string original = Utf16Bytes(u"[00:03.00]Keep me\n", true);
    LoadLrc(original);
    // The shift makes the new contents differ from the old, so a write that went through would
    // show in the comparison below.
    document_.ShiftTimes(60.0);
    bool saved = true;
    {
        // The block ends the limit before the checks that follow; the lyrics need 38 bytes, well
        // over 8.
        const ce::testing::FileSizeLimit limit(8);
        saved = document_.Save(Track());
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(Beside(u"Song.lrc")), original);
    // Song.lrc is the only entry: the failed save leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Native()), {}), 1);
    EXPECT_FALSE(document_.Save(Beside(u"Missing/Song.mp3")));
    EXPECT_FALSE(ce::PathExists(Beside(u"Missing")));
}

// Each save has a temporary file of its own: what an earlier or a parallel save left cannot
// stand in its way.
TEST_F(LyricsDocumentTest, StaleTemporariesAndParallelSavesDoNotBreakASave) {
    LoadLrc(TwelveLines());
    // A folder and a read-only file occupy two likely names for a temporary file, so a save that
    // relied on either would fail.
    ASSERT_TRUE(ce::CreateFolder(Beside(u"Song.lrc.tmp")));
    WriteBytes(Beside(u".Song.lrc.tmp"), "stale");
    ASSERT_EQ(chmod(folder_.File(".Song.lrc.tmp").c_str(), 0444), 0);
    ASSERT_TRUE(document_.Save(Track()));
    EXPECT_EQ(ReadBytes(Beside(u"Song.lrc")), TwelveLines());

    LyricsDocument other{LyricsSettings{}};
    ASSERT_TRUE(other.Load(Track()));
    // The two documents now hold different times, and each is used by one thread only while both
    // save to the same path.
    other.ShiftTimes(1.0);
    // Each thread counts in its own element. With int elements that is no data race; vector<bool>
    // could pack both into one byte.
    std::vector<int> saved(2, 0);
    std::thread first([&] {
        for (int round = 0; round < 200; ++round) saved[0] += document_.Save(Track()) ? 1 : 0;
    });
    std::thread second([&] {
        for (int round = 0; round < 200; ++round) saved[1] += other.Save(Track()) ? 1 : 0;
    });
    first.join();
    second.join();
    EXPECT_EQ(saved, (std::vector<int>{200, 200}));
    // Either document may have written last, but both have twelve tags, so a mixed or cut file
    // would show here.
    ASSERT_TRUE(other.Load(Track()));
    EXPECT_EQ(other.TagCount(), 12u);
    // Song.lrc and the two obstacles remain. Song.mp3 is only a path and was never created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Native()), {}), 3);
}

}  // namespace
