// The display modes' rectangles on portrait and landscape screens at 96 and 192 dpi.
#include <gtest/gtest.h>

#include "lyrics/pane_layout.h"

namespace {

// Compares what LayoutPanes returns with a table worked out by hand. Each row gives a screen and a
// mode together with the wanted panes as position and size, and Of turns the returned edges into
// the same form. Two more tests leave the table, for a mode number it lacks and for a screen too
// short to hold any lyrics.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

Box Of(const ce::RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Box;
// otherwise a failed comparison prints raw bytes.
void PrintTo(const Box& box, std::ostream* out) {
    *out << "(" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << ")";
}

// A pane is drawn one pixel narrower or lower than its share, and the next starts one pixel after
// that share. In mode 1 portrait, 126 / 2 = 63 gives heights of 62 and a second top of 84 + 63 + 1
// = 148. The anchor is half of paneHeight rounded down, here 31.
struct LayoutCase {
    const char* name;
    int width, height, dpi, offset, mode;
    Box playlist, lyrics, compare;  // width 0: hidden
    int paneHeight, paneWidth, anchor;
};

// 240 x 320 / 96 dpi: X0 7, Y0 84, W 227, H 126; 480 x 640 / 192 dpi: X0 14, Y0 168, W 454,
// H 252; landscape 320 x 240 / 96 dpi: W 307, H 46; 640 x 480 / 192 dpi: W 614, H 92.
const LayoutCase kCases[] = {
    {"mode 0", 240, 320, 96, 0, 0, {7, 84, 227, 126}, {}, {}, 0, 0, 0},
    {"mode 1 portrait", 240, 320, 96, 0, 1, {7, 84, 227, 62}, {7, 148, 227, 62}, {}, 63, 227, 31},
    {"mode 1 landscape", 320, 240, 96, 0, 1, {7, 84, 152, 46}, {7 + 153 + 1, 84, 152, 46}, {}, 46, 153, 23},
    {"mode 2", 240, 320, 96, 0, 2, {}, {7, 84, 227, 126}, {}, 126, 227, 63},
    {"mode 3 portrait", 480, 640, 192, 0, 3, {}, {14, 168, 454, 125}, {14, 168 + 127, 454, 125}, 126, 454, 63},
    {"mode 3 landscape", 640, 480, 192, 0, 3, {}, {14, 168, 306, 92}, {14 + 308, 168, 306, 92}, 92, 307, 46},
    {"mode 4 portrait",
     240,
     320,
     96,
     0,
     4,
     {7, 84, 227, 41},
     {7, 84 + 43, 227, 41},
     {7, 84 + 85, 227, 41},
     42,
     227,
     21},
    {"mode 4 landscape",
     640,
     480,
     192,
     0,
     4,
     {14, 168, 203, 92},
     {14 + 205, 168, 407, 45},
     {14 + 205, 168 + 47, 407, 45},
     46,
     408,
     23},
    {"mode 2 full screen", 480, 640, 192, 52, 2, {}, {14, 220, 454, 252}, {}, 252, 454, 126},
};

TEST(PaneLayout, EveryModeAndOrientation) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const PaneLayout layout = LayoutPanes(c.mode, {c.width, c.height, {c.dpi, c.dpi}, c.offset});
        EXPECT_EQ(layout.playlistShown, c.playlist.width != 0);
        EXPECT_EQ(layout.lyricsShown, c.lyrics.width != 0);
        EXPECT_EQ(layout.compareShown, c.compare.width != 0);
        // A hidden pane is judged by its flag alone; its rectangle is not compared with the table.
        if (layout.playlistShown) {
            EXPECT_EQ(Of(layout.playlist), c.playlist);
        }
        if (layout.lyricsShown) {
            EXPECT_EQ(Of(layout.lyrics), c.lyrics);
        }
        if (layout.compareShown) {
            EXPECT_EQ(Of(layout.compare), c.compare);
        }
        EXPECT_EQ(layout.paneHeight, c.paneHeight);
        EXPECT_EQ(layout.paneWidth, c.paneWidth);
        EXPECT_EQ(layout.anchor, c.anchor);
        EXPECT_TRUE(layout.drawable);
    }
}

TEST(PaneLayout, UnknownModeIsPlaylistOnly) {
    const PaneLayout layout = LayoutPanes(7, {240, 320, {96, 96}, 0});
    EXPECT_TRUE(layout.playlistShown);
    EXPECT_FALSE(layout.lyricsShown || layout.compareShown);
}

// 640 x 360 at 192 dpi leaves a lyrics area of -28 pixels: no negative pane, nothing drawn.
TEST(PaneLayout, TooShortScreenGivesPanesOfOnePixelAndNoDrawing) {
    // Mode 0 is left out because its paneHeight is 0, which the check for at least 1 would reject.
    for (int mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        const PaneLayout layout = LayoutPanes(mode, {640, 360, {192, 192}, 0});
        EXPECT_FALSE(layout.drawable);
        // Hidden panes are included, so an empty rectangle passes here but an inverted one does
        // not.
        for (const ce::RECT& rect : {layout.playlist, layout.lyrics, layout.compare}) {
            EXPECT_GE(rect.right - rect.left, 0);
            EXPECT_GE(rect.bottom - rect.top, 0);
        }
        EXPECT_GE(Of(layout.lyrics).height, 1);
        EXPECT_GE(layout.paneHeight, 1);
        EXPECT_GE(layout.anchor, 0);
    }
}

}  // namespace
