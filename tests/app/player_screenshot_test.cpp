// The player playing the demo song at the two device sizes: each element of the panel holds drawn
// content where the layout puts it, in display mode 2 the lyrics pane holds the lines, and the
// tray menu opens over the player hidden in the notification area. With TAVORIN_SCREENSHOT_FOLDER
// set, the screens are also written there as player_<W>x<H>.png, player_lyrics_<W>x<H>.png and
// tray_menu_<W>x<H>.png to be looked at.
#include <functional>

#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/timers.h"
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

// One step inside the tray menu's own loop, where only timers reach the test.
std::function<void()> trayMenuStep;

void RunTrayMenuStep(ce::HWND window, ce::UINT, ce::UINT_PTR id, std::uint32_t) {
    ce::KillTimer(window, id);
    if (trayMenuStep) trayMenuStep();
}

// Full screen: the bars go, the window covers the screen and the panel moves down by the menu
// bar's height; a tap above the panel opens the popup that leaves; leaving puts all back.
TEST_P(PlayerScreenshotTest, FullScreenCoversTheScreenAndItsPopupLeavesIt) {
    MainWindow& window = Open({TAVORIN_DEMO_SONG});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    Command(kCommandNextDisplayMode);
    Command(kCommandNextDisplayMode);
    ce::RECT normal{};
    ce::GetWindowRect(window.Handle(), &normal);
    const ce::SIZE screen = ce::Screen::Get().Size();
    const int bar = ce::ScaleY(26);
    EXPECT_EQ(normal.top, bar);
    EXPECT_EQ(normal.bottom, screen.cy - bar);

    Command(kCommandFullScreen);
    ce::RECT full{};
    ce::GetWindowRect(window.Handle(), &full);
    EXPECT_EQ(full.top, 0);
    EXPECT_EQ(full.bottom, screen.cy);
    EXPECT_FALSE(ce::IsWindowVisible(window.Menus().Bar()));
    mapSeek(window.Engine(), 15000);
    while (mapGetPosition(window.Engine()) < 15000) Pump();
    ce::SendMessage(window.Handle(), ce::WM_TIMER, kTimerPosition, 0);
    Pump();
    cairo_surface_t* image = Shoot("player_full_screen");
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    ce::RECT pane;
    ce::GetWindowRect(window.View().LyricsPane(), &pane);
    EXPECT_GT(testsupport::DrawnShare(image, pane.left, pane.top, pane.right, pane.bottom), 0.01);
    cairo_surface_destroy(image);

    // The popup's one item leaves full screen.
    bool menuOpen = false;
    trayMenuStep = [&] {
        menuOpen = ce::IsMenuLoopActive();
        if (!menuOpen) {  // the tap is not handled yet: once more on the next tick
            ce::SetTimer(window.Handle(), 77, ce::kMinimumTimerPeriod, RunTrayMenuStep);
            return;
        }
        host_.PressKey(ce::VK_DOWN);
        host_.PressKey(ce::VK_RETURN);
    };
    ce::SetTimer(window.Handle(), 77, ce::kMinimumTimerPeriod, RunTrayMenuStep);
    Tap({screen.cx / 2, bar / 2});
    for (int round = 0; round < 100 && !menuOpen; ++round) Pump();
    trayMenuStep = nullptr;
    EXPECT_TRUE(menuOpen);
    Pump();
    ce::RECT back{};
    ce::GetWindowRect(window.Handle(), &back);
    EXPECT_EQ(back.top, normal.top);
    EXPECT_EQ(back.bottom, normal.bottom);
    EXPECT_TRUE(ce::IsWindowVisible(window.Menus().Bar()));
}

TEST_P(PlayerScreenshotTest, TheTrayMenuOpensOverTheHiddenPlayerAndEscapeClosesIt) {
    MainWindow& window = Open({TAVORIN_DEMO_SONG});
    window.Settings().TrayIcon = 1;
    ce::ShowWindow(window.Handle(), ce::SW_MINIMIZE);
    Pump();
    ASSERT_TRUE(window.TrayIconShown());
    ASSERT_FALSE(ce::IsWindowVisible(window.Handle()));

    bool menuOpen = false;
    ce::RECT menuRect{};
    cairo_surface_t* image = nullptr;
    trayMenuStep = [&] {
        menuOpen = ce::IsMenuLoopActive();
        ce::GetWindowRect(ce::GetWindow(window.Handle(), ce::GW_HWNDFIRST), &menuRect);
        image = Shoot("tray_menu");
        host_.PressKey(ce::VK_ESCAPE);
    };
    ce::SetTimer(window.Handle(), 77, ce::kMinimumTimerPeriod, RunTrayMenuStep);
    // Returns once the menu is closed: a key that never reached the menu would hang here.
    ce::SendMessage(window.Handle(), kTrayNotifyMessage, 1, ce::WM_LBUTTONDOWN);
    trayMenuStep = nullptr;
    EXPECT_TRUE(menuOpen);
    EXPECT_FALSE(ce::IsMenuLoopActive());
    EXPECT_FALSE(ce::IsWindowVisible(window.Handle())) << "Escape leaves the player in the notification area";
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    // The menu stands on the menu bar at the right edge, over the hidden player.
    EXPECT_EQ(menuRect.right, ce::Screen::Get().Size().cx);
    EXPECT_EQ(menuRect.bottom, ce::Screen::Get().Size().cy - ce::ScaleY(25));
    EXPECT_GT(testsupport::DrawnShare(image, menuRect.left, menuRect.top, menuRect.right, menuRect.bottom), 0.05);
    cairo_surface_destroy(image);
}

TAVORIN_DEVICE_SCREENS(PlayerScreenshotTest);

}  // namespace
