// The panel's arithmetic: layout at two dpi values, time and title texts, seek bar and volume.
#include <gtest/gtest.h>

#include "app/panel_layout.h"
#include "app/panel_texts.h"
#include "resources/built_in_resources.h"

namespace {

bool SameRect(const ce::RECT& rect, int left, int top, int right, int bottom) {
    return rect.left == left && rect.top == top && rect.right == right && rect.bottom == bottom;
}

TEST(PanelLayout, ScalesEveryRectangleWithTheDpiAndTheFullScreenOffset) {
    // The panel height is the screen's less 52 pixels at 96 dpi: 320 - 52 = 268, and at 192 dpi
    // 640 - 104 = 536.
    const PanelLayout small = ComputePanelLayout({240, 320, 96, 96, 0, true});
    EXPECT_EQ(small.panelWidth, 240);
    EXPECT_EQ(small.panelHeight, 268);
    EXPECT_TRUE(small.drawable);
    EXPECT_TRUE(SameRect(small.time, 16, 34, 70, 53));
    EXPECT_TRUE(SameRect(small.title, 102, 35, 230, 49));
    EXPECT_TRUE(SameRect(small.statusLine, 102, 50, 230, 65));
    EXPECT_TRUE(SameRect(small.seekTap, 82, 64, 237, 82));
    EXPECT_TRUE(SameRect(small.volumeSlider, 194, 215, 235, 226));
    EXPECT_TRUE(SameRect(small.songNumber, 20, 20, 62, 35));  // 15 unscaled pixels high

    // Twice the dpi, with an offset of 52 that is added unscaled: the time's top is 52 + 2 * 34 =
    // 120. The song number keeps its height of 15, and the display frame starts at 10, without the
    // offset.
    const PanelLayout large = ComputePanelLayout({480, 640, 192, 192, 52, true});
    EXPECT_EQ(large.panelHeight, 536);
    EXPECT_TRUE(SameRect(large.time, 32, 52 + 68, 32 + 108, 52 + 68 + 38));
    EXPECT_TRUE(SameRect(large.songNumber, 40, 52 + 40, 124, 52 + 55));
    EXPECT_TRUE(SameRect(large.seekBar, 164, 52 + 128, 474, 52 + 146));
    EXPECT_EQ(large.seekPictureWidth, 294);
    EXPECT_EQ(large.digitOffsets[4], 84);
    EXPECT_TRUE(SameRect(large.displayFrame, 10, 10, 472, 482));
}

TEST(PanelLayout, WithoutSliderPicturesOrRoomThereIsNothingToHit) {
    const PanelLayout withoutSlider = ComputePanelLayout({240, 320, 96, 96, 0, false});
    EXPECT_TRUE(ce::IsRectEmpty(&withoutSlider.volumeSlider));
    // 40 - 52 would be negative; the height stops at 1 and the panel is reported as not drawable.
    const PanelLayout tiny = ComputePanelLayout({30, 40, 96, 96, 0, true});
    EXPECT_FALSE(tiny.drawable);
    EXPECT_EQ(tiny.panelWidth, 30);
    EXPECT_EQ(tiny.panelHeight, 1);
    EXPECT_GE(tiny.displayFrame.bottom - tiny.displayFrame.top, 1);
}

TEST(PanelTexts, ShownSecondsWrapAndCountDown) {
    struct Case {
        ShownTimeInput input;
        int seconds;
    } const cases[] = {
        {{MAP_PLAYING, false, false, 7600000, 7500000}, 1500},  // 2 h 5 min shows 25:00
        {{MAP_PLAYING, false, true, 200000, 199600}, 0},  // 0.4 s left
        {{MAP_PLAYING, false, true, 200000, 150000}, 50},
        {{MAP_STOPPED, false, true, 205900, 1000}, 205},  // stopped: the duration
        {{MAP_PLAYING, true, true, 0, 42000}, 42},  // a stream: the position
        {{MAP_PAUSED, false, true, 1000, 5000}, 0},  // past the end: never negative
    };
    // Times come in milliseconds and are cut to whole seconds. The display ends at 99:59, so
    // values wrap at 6000: 7500 s shows 7500 - 6000 = 1500.
    for (const Case& item : cases) EXPECT_EQ(ShownSecondsValue(item.input), item.seconds);
    // Two cells for the minutes, 10 for the colon, two for the seconds. 1500 s is 25:00, and 5999
    // s is 99:59, the highest before the wrap.
    EXPECT_EQ(TimeCells(1500), (std::array<int, 5>{2, 5, 10, 0, 0}));
    EXPECT_EQ(TimeCells(5999), (std::array<int, 5>{9, 9, 10, 5, 9}));
}

TEST(PanelTexts, SongNumberAndInformationLine) {
    RegisterBuiltInResources();
    // The index counts from 0 and the text from 1, so -1, no current entry, shows 0.
    EXPECT_EQ(SongNumberText(-1, 3), u"0/3");
    EXPECT_EQ(SongNumberText(11, 12), u"12/12");
    int cells[8];
    ASSERT_EQ(SongNumberCells(u"12/a", cells, 8), 4u);
    EXPECT_EQ(cells[2], 10);
    EXPECT_EQ(cells[3], 10);  // any other character repeats the cell before
    EXPECT_EQ(DurationText(205900), u"Время: 3:25");
    EXPECT_EQ(BitRateText(128), u"128 kbps ");
    EXPECT_EQ(StreamStatusText(STREAMING_BUFFERING, 4, 16, u""), u"Буферизация ...   25%");
    // A total of 0 must give 0%, not a division by zero.
    EXPECT_EQ(StreamStatusText(STREAMING_BUFFERING, 4, 0, u""), u"Буферизация ...   0%");
    EXPECT_EQ(StreamStatusText(STREAMING_PLAYING, 0, 16, u"Song"), u"Song");
    EXPECT_EQ(StreamStatusText(STREAMING_NONE, 0, 16, u"Song"), u"");
    EXPECT_EQ(VolumeText(0), u"Громкость 0");
}

// A three-hour track at 192 dpi: position x 294 passes 2^31 long before the end.
TEST(PanelTexts, SeekBarFillHoldsForLongTracksAndMapsBack) {
    const std::int64_t threeHours = 3 * 3600 * 1000;
    EXPECT_EQ(SeekFillWidth(threeHours / 2, threeHours, 294), 147);
    // Half-way the product is 1,587,600,000 and still fits 32 signed bits; at the end it is
    // 3,175,200,000 and does not.
    EXPECT_EQ(SeekFillWidth(threeHours, threeHours, 294), 294);
    EXPECT_EQ(SeekFillWidth(threeHours + 5000, threeHours, 294), 294);  // clamped
    EXPECT_EQ(SeekFillWidth(0, threeHours, 294), 0);
    EXPECT_EQ(SeekFillWidth(5000, 0, 294), 0);
    // 155 / 2 is 77, and 77 * 10000 / 155 = 4967.7 is cut to 4967. Points left or right of the bar
    // clamp to 0 and to the duration.
    EXPECT_EQ(SeekPositionFromX(82 + 155 / 2, 82, 155, 10000), 4967);
    EXPECT_EQ(SeekPositionFromX(10, 82, 155, 10000), 0);
    EXPECT_EQ(SeekPositionFromX(400, 82, 155, 10000), 10000);
}

TEST(PanelTexts, VolumeStepsAndSlider) {
    // Each 16-bit half is one channel. A step stops at 65535 or 0 within its half, so it cannot
    // carry into the other channel.
    EXPECT_EQ(VolumeStep(65000u | (65000u << 16), true), 65535u | (65535u << 16));
    EXPECT_EQ(VolumeStep(500u | (500u << 16), false), 0u);
    EXPECT_EQ(VolumePercent(0x0000FFFF), 100);  // the louder channel
    EXPECT_EQ(VolumeFromX(194, 194, 41, 12), 0u);
    EXPECT_EQ(VolumeFromX(235, 194, 41, 12), 0xFFFFFFFFu);
    EXPECT_EQ(VolumeKnobLeft(0, 194, 41, 12), 194);
    // The knob is 12 wide, so its left edge travels 41 - 12 = 29 pixels.
    EXPECT_EQ(VolumeKnobLeft(0xFFFFFFFF, 194, 41, 12), 194 + 29);
}

}  // namespace
