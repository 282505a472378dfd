// The main window with the demo song: display mode 2 shows its lyrics pane, and the current line
// follows the play position at each tick, forward and back, as the pane draws it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "lyrics/lyrics_view_offsets.h"
#include "platform/base/path.h"
#include "platform/gfx/picture.h"
#include "resources/command_ids.h"
#include "tests/app/player_fixture.h"
#include "tests/support/drawn_share.h"

namespace {

class MainWindowLyricsTest : public playertest::PlayerTest {
protected:
    // The pane's share of drawn pixels on the screen now.
    double PaneDrawnShare(const ce::RECT& pane) {
        const std::string path = home_.Native() + "/screen.png";
        EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(path)));
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        const double share = testsupport::DrawnShare(image, pane.left, pane.top, pane.right, pane.bottom);
        cairo_surface_destroy(image);
        return share;
    }
};

TEST_F(MainWindowLyricsTest, TheCurrentLineFollowsThePositionInThePane) {
    MainWindow& window = Open({TAVORIN_DEMO_SONG});
    Command(kCommandNextDisplayMode);
    Command(kCommandNextDisplayMode);
    const ce::HWND pane = window.View().LyricsPane();
    ASSERT_TRUE(ce::IsWindowVisible(pane));
    ce::RECT rect;
    ce::GetWindowRect(pane, &rect);
    ASSERT_FALSE(ce::IsRectEmpty(&rect));

    ASSERT_TRUE(WaitForState(MAP_PLAYING));  // the hand-over of the window's start plays
    Command(kCommandPlayPause);
    ASSERT_TRUE(WaitForState(MAP_PAUSED));
    const struct {
        std::int32_t position;
        const char16_t* line;
    } steps[] = {
        {3600, u"Press play, and let the music start"},
        {7100, u"Every word arrives right on the beat"},
        {14200, u"Tavorin keeps the lyrics in time"},
        {3700, u"Press play, and let the music start"},  // back
    };
    for (const auto& step : steps) {
        mapSeek(window.Engine(), step.position);
        ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerPosition, 0);
        Pump();
        const LyricSlot& current = window.Lyrics().Window()[kCurrentSlot];
        ASSERT_NE(current.line, nullptr) << step.position;
        EXPECT_EQ(current.line->text, step.line) << step.position;
    }
    EXPECT_GT(PaneDrawnShare(rect), 0.01);
}

// The window's own routing: the shift kept for the demo's lyrics applies at the open, and a tap
// on the current line seeks the engine to that line's (shifted) time.
TEST_F(MainWindowLyricsTest, AStoredShiftAppliesAtTheOpenAndATapSeeksToTheLine) {
    std::string lyrics = TAVORIN_DEMO_SONG;
    lyrics.replace(lyrics.size() - 3, 3, "lrc");
    StoreLyricsShift(ce::WidePath(lyrics), 1.0);
    MainWindow& window = Open({TAVORIN_DEMO_SONG});
    ASSERT_GT(window.Lyrics().TagCount(), 1u);
    EXPECT_EQ(window.Lyrics().TagAt(0).time, 4.5);
    Command(kCommandShowLyrics);
    Command(kCommandSentenceMultipleLines);
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    Command(kCommandPlayPause);
    ASSERT_TRUE(WaitForState(MAP_PAUSED));
    mapSeek(window.Engine(), 8'600);
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerPosition, 0);
    Pump();
    ASSERT_EQ(window.Lyrics().Window()[kCurrentSlot].time, 8.0);
    const PaneLayout& layout = window.View().Layout();
    Tap({layout.lyrics.left + 10, layout.lyrics.top + layout.anchor});
    EXPECT_EQ(mapGetPosition(window.Engine()), 8'000);
}

}  // namespace
