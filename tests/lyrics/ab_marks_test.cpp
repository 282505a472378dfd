// The A-B marks: the presses, the line repeat, the seek rule of the tick and the marks' places.
#include <gtest/gtest.h>

#include "lyrics/ab_marks.h"
#include "tests/lyrics/view_fixture.h"

namespace {

// The tests give an AbMarks a position and a duration in milliseconds with the playback state,
// then look at the returned Change and at the marks. A Change says whether the call did anything
// and may carry a place to seek to. SeekFor is the tick's side of it: it takes seconds and answers
// in milliseconds, or with nothing while playback may go on. A mark that isn't set reads as -1.
TEST(AbMarks, PressesSetAThenBAndSeekThenClear) {
    AbMarks marks;
    EXPECT_TRUE(marks.Toggle(10'000, 60'000, MAP_PLAYING).changed);
    // Within three whole seconds of A: nothing.
    const AbMarks::Change tooClose = marks.Toggle(12'999, 60'000, MAP_PLAYING);
    EXPECT_FALSE(tooClose.changed);
    EXPECT_EQ(marks.B(), -1);
    const AbMarks::Change setB = marks.Toggle(13'000, 60'000, MAP_PLAYING);
    EXPECT_TRUE(setB.changed);
    EXPECT_EQ(setB.seek, 10'000);
    EXPECT_EQ(marks.B(), 13'000);
    const AbMarks::Change cleared = marks.Toggle(20'000, 60'000, MAP_PLAYING);
    EXPECT_TRUE(cleared.changed);
    EXPECT_FALSE(cleared.seek);
    EXPECT_FALSE(marks.IsSet());
}

// The marks are kept in order whatever the order of the presses: 5,000 becomes A, the earlier
// 20,000 moves to B, and the seek goes to the new A.
TEST(AbMarks, SecondPressBeforeASwapsThem) {
    AbMarks marks;
    marks.Toggle(20'000, 60'000, MAP_PLAYING);
    EXPECT_EQ(marks.Toggle(5'000, 60'000, MAP_PLAYING).seek, 5'000);
    EXPECT_EQ(marks.A(), 5'000);
    EXPECT_EQ(marks.B(), 20'000);
}

TEST(AbMarks, PausedOrStartingIgnoresThePressesButStillClears) {
    AbMarks marks;
    for (MapState state : {MAP_PAUSED, MAP_STARTING}) EXPECT_FALSE(marks.Toggle(1'000, 60'000, state).changed);
    EXPECT_FALSE(marks.IsSet());
    marks.Toggle(1'000, 60'000, MAP_PLAYING);
    marks.Toggle(9'000, 60'000, MAP_PLAYING);
    // With both marks set a press only clears, so the state and the distance to A don't matter.
    EXPECT_TRUE(marks.Toggle(9'000, 60'000, MAP_PAUSED).changed);
    EXPECT_FALSE(marks.IsSet());
}

TEST(AbMarks, TickSeeksBackToAOutsideTheWholeSecondsOfTheMarks) {
    AbMarks marks;
    EXPECT_FALSE(marks.SeekFor(50));
    marks.Toggle(10'500, 60'000, MAP_PLAYING);
    EXPECT_FALSE(marks.SeekFor(50)) << "A alone keeps nothing";
    // A is still set from the press above, and RepeatLine has to start without marks.
    marks.Clear();
    // Marks closer than three seconds come only from a line.
    view_test::LoadedLyrics lyrics("[00:10.50]Short\n[00:12.345]Next\n");
    // RepeatLine works on the document's current line, so the line at 11 s is located first. Its
    // marks run from its own tag to the next one, 1.845 s later.
    ASSERT_TRUE(lyrics.Document().LocateLine(11, false));
    marks.RepeatLine(lyrics.Document(), 11'000, 60'000, MAP_PLAYING);
    ASSERT_EQ(marks.A(), 10'500);
    ASSERT_EQ(marks.B() / 1000, 12);
    // Only A's and B's whole seconds, 10 and 12, count. So 10.0 stays although A is at 10.5, and
    // 12.01 seeks although B is at 12.345.
    const struct {
        double position;
        bool seeks;
    } cases[] = {{9.9, true}, {10.0, false}, {11.0, false}, {12.0, false}, {12.01, true}, {40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(marks.SeekFor(c.position), c.seeks ? std::optional(10'500) : std::nullopt);
    }
}

TEST(AbMarks, PlacesTheMarksAlongTheSeekBar) {
    // At 96 dpi the bar starts at 82 and is 155 wide, and a mark 4 wide is centred by taking off
    // 2. Half of the track gives 77.5, cut to 77; a time past the end stops at 155. A duration of
    // 0 gives the bare left edge.
    const struct {
        int dpi;
        std::int32_t time, duration;
        int x;
    } cases[] = {
        {96, 0, 60'000, 82 - 2},
        {96, 30'000, 60'000, 82 + 77 - 2},
        {96, 90'000, 60'000, 82 + 155 - 2},
        {96, 5'000, 0, 82},
        // Two hours at 192 dpi: the product passes 32 bits.
        {192, 7'000'000, 7'200'000, 164 + 301 - 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        AbMarks marks;
        const DpiScale scale{c.dpi, c.dpi};
        marks.SetSeekBar(scale, scale.Y(64));
        marks.Toggle(c.time, c.duration, MAP_PLAYING);
        const ce::RECT a = marks.RectA();
        EXPECT_EQ(a.left, c.x);
        EXPECT_EQ(a.right - a.left, scale.X(4));
        // A stands above the bar with a gap of one scaled pixel: at 96 dpi it covers 56 to 63 for
        // a bar at 64.
        EXPECT_EQ(a.bottom, scale.Y(64) - scale.Y(1));
        EXPECT_EQ(a.bottom - a.top, scale.Y(7));
    }
    AbMarks marks;
    marks.SetSeekBar({96, 96}, 64);
    marks.Toggle(0, 60'000, MAP_PLAYING);
    marks.Toggle(30'000, 60'000, MAP_PLAYING);
    // B hangs below the bar, which is 8 high, again with a gap of one: 64 + 8 + 1 = 73.
    EXPECT_EQ(marks.RectB().top, 64 + 8 + 1);
    EXPECT_EQ(marks.RectB().left, 82 + 77 - 2);
}

class RepeatLineTest : public ::testing::Test {
protected:
    view_test::LoadedLyrics lyrics_;
    AbMarks marks_;
};

TEST_F(RepeatLineTest, MarksTheCurrentLineWithoutSeekingThenClears) {
    ASSERT_TRUE(lyrics_.Document().LocateLine(4.5, false));
    const AbMarks::Change set = marks_.RepeatLine(lyrics_.Document(), 4'500, 60'000, MAP_PLAYING);
    EXPECT_TRUE(set.changed);
    EXPECT_FALSE(set.seek);
    EXPECT_EQ(marks_.A(), 4'000);
    EXPECT_EQ(marks_.B(), 6'000);
    EXPECT_TRUE(marks_.RepeatLine(lyrics_.Document(), 4'500, 60'000, MAP_PLAYING).changed);
    EXPECT_FALSE(marks_.IsSet());
}

// After the last line the next slot holds the end marker (one line) or nothing (the window).
TEST_F(RepeatLineTest, LastLineLastsToTheEndOfTheTrack) {
    LyricsDocument& document = lyrics_.Document();
    for (bool window : {false, true}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(window ? document.LocateWindow(9, false) : document.LocateLine(9, false));
        marks_.RepeatLine(document, 9'000, 30'000, MAP_PLAYING);
        EXPECT_EQ(marks_.A(), 8'000);
        EXPECT_EQ(marks_.B(), 30'000);
        EXPECT_FALSE(marks_.SeekFor(20));
        // Without this the next call would find marks and clear them, which counts as a change.
        marks_.Clear();
        // A duration that ends before the line (a stream's 0) gives no marks at all.
        EXPECT_FALSE(marks_.RepeatLine(document, 9'000, 0, MAP_PLAYING).changed);
        EXPECT_FALSE(marks_.IsSet());
    }
}

TEST_F(RepeatLineTest, WithoutLyricsOrACurrentLineItIsTheMarksCommand) {
    LyricsDocument none{LyricsSettings{}};
    const AbMarks::Change first = marks_.RepeatLine(none, 10'000, 60'000, MAP_PLAYING);
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(marks_.A(), 10'000);
    EXPECT_EQ(marks_.B(), -1);
    EXPECT_EQ(marks_.RepeatLine(none, 14'000, 60'000, MAP_PLAYING).seek, 10'000);
    EXPECT_EQ(marks_.B(), 14'000);
    // Both marks are set here, yet a paused RepeatLine changes nothing, unlike a paused Toggle,
    // which clears them.
    EXPECT_FALSE(marks_.RepeatLine(lyrics_.Document(), 9'000, 60'000, MAP_PAUSED).changed);
}

}  // namespace
