// The player playing the demo song at the two device sizes: each element of the panel holds drawn
// content where the layout puts it, and in display mode 2 the lyrics pane holds the lines. With
// TAVORIN_SCREENSHOT_FOLDER set, the screens are also written there as player_<W>x<H>.png and
// player_lyrics_<W>x<H>.png to be looked at.
#include "resources/command_ids.h"
#include "tests/app/screenshot_fixture.h"

namespace {

class PlayerScreenshotTest : public playertest::ScreenshotTest {};

TEST_P(PlayerScreenshotTest, EveryElementOfThePlayingPanelIsDrawn) {
    MainWindow& window = Open({TAVORIN_DEMO_SONG});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    while (mapGetPosition(window.Engine()) < 2500) Pump();
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerPosition, 0);
    Pump();

    cairo_surface_t* image = Shoot("player");
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const PanelLayout& layout = window.Layout();
    const std::pair<const char*, ce::RECT> elements[] = {
        {"song number", layout.songNumber},
        {"time", layout.time},
        {"title", layout.title},
        {"state", layout.state},
        {"seek bar", layout.seekBar},
        {"information", layout.info},
        {"volume", layout.volumeSlider},
    };
    for (const auto& [name, clientRect] : elements) {
        SCOPED_TRACE(name);
        ce::RECT rect = clientRect;
        ce::MapWindowPoints(window.Handle(), nullptr, reinterpret_cast<ce::POINT*>(&rect), 2);
        EXPECT_GT(testsupport::DrawnShare(image, rect.left, rect.top, rect.right, rect.bottom), 0.02);
    }
    cairo_surface_destroy(image);
}

TEST_P(PlayerScreenshotTest, DisplayModeTwoShowsTheLyricsBelowThePanel) {
    MainWindow& window = Open({TAVORIN_DEMO_SONG});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    Command(kCommandNextDisplayMode);
    Command(kCommandNextDisplayMode);
    mapSeek(window.Engine(), 15000);
    while (mapGetPosition(window.Engine()) < 15000) Pump();
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerPosition, 0);
    Pump();

    cairo_surface_t* image = Shoot("player_lyrics");
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_GT(DrawnShareOf(image, window.View().LyricsPane()), 0.01);
    cairo_surface_destroy(image);
}

TAVORIN_DEVICE_SCREENS(PlayerScreenshotTest);

}  // namespace
