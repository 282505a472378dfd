// The gallery in its real SDL window under Xvfb, driven by xdotool as a user would: typing
// Cyrillic into the edit, picking a combo item, dragging a list row and sliding the trackbar, each
// seen in its state lines; SIGTERM then closes it as a close would, screenshot included (kept in
// TAVORIN_SCREENSHOT_FOLDER when that is set).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/json_field.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xvfb_display.h"
#include "tests/tools/gallery_session.h"

namespace {

using testsupport::FieldText;

class GalleryUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "xdotool", "setxkbmap"})) {
            GTEST_SKIP() << "Xvfb, xdotool and setxkbmap drive the window";
        }
        ASSERT_TRUE(folder_.Valid());
        ASSERT_TRUE(display_.Start("800x800x24")) << "Xvfb did not start";
        // With a Russian layout every letter typed has its key, so xdotool presses keys that exist:
        // for a letter without one it remaps a spare key and maps it back, and a window reading
        // the press late sees no letter.
        ASSERT_EQ(std::system(("setxkbmap -display " + display_.Name() + " ru").c_str()), 0);
        // SDL's X11 and D-Bus libraries, loaded at run time, keep a few blocks to the end that a
        // leak check cannot name, so cannot be suppressed by name: it is off for this window.
        std::remove(ShotPath().c_str());  // one left from an earlier run would prove nothing
        ASSERT_TRUE(gallery_.Start(
            {"--zoom", "1", "--screenshot-on-exit", ShotPath()},
            {display_.Variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}));
        const std::optional<std::string> window = display_.FocusWindow("Tavorin");
        ASSERT_TRUE(window.has_value()) << "no gallery window to focus on " << display_.Name();
        window_ = *window;
    }

    std::string ShotPath() const { return gallerytest::ScreenshotPath(folder_.Native(), "gallery_driven.png"); }

    bool Xdo(const std::string& arguments) const { return display_.Xdo(arguments); }
    std::string At(int x, int y) const {
        return "mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) + " ";
    }
    // Press at one point, move there in steps as a hand would, release.
    bool Drag(int fromX, int fromY, int toX, int toY) const {
        std::string steps = At(fromX, fromY) + "mousedown 1 ";
        for (int step = 1; step <= 4; ++step) {
            steps += "sleep 0.05 " + At(fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4);
        }
        return Xdo(steps + "sleep 0.05 mouseup 1");
    }

    ce::testing::TemporaryFolder folder_;
    testsupport::XvfbDisplay display_;
    gallerytest::GallerySession gallery_;
    std::string window_;
};

TEST_F(GalleryUnderXvfbTest, TypingPickingDraggingAndSlidingShowInItsState) {
    const gallerytest::Rect edit = gallery_.Layout("edit");
    ASSERT_TRUE(Xdo(At(edit.CentreX(), edit.CentreY()) + "click 1"));
    // At a hand's pace: on a loaded machine SDL's X11 text input loses letters that come a few
    // milliseconds apart.
    ASSERT_TRUE(Xdo("type --delay 100 'Привет, мир'"));
    std::string typed;
    EXPECT_TRUE(gallery_.WaitFor("edit",
                                 [&](const std::string& line) {
                                     typed = FieldText(line, "text").value_or("");
                                     return typed == "Привет, мир";
                                 }))
        << "the edit holds \"" << typed << "\"";

    // The open list hangs below the field; its second row.
    const gallerytest::Rect combo = gallery_.Layout("combo");
    const int comboRow = gallery_.RowHeight("combo");
    ASSERT_TRUE(Xdo(At(combo.CentreX(), combo.CentreY()) + "click 1"));
    ASSERT_TRUE(Xdo("sleep 0.3 " + At(combo.CentreX(), combo.bottom + comboRow + comboRow / 2) + "click 1"));
    const std::optional<std::string> picked = gallery_.WaitFor("combo");
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(FieldText(*picked, "index"), "1");

    const gallerytest::Rect row = gallery_.Layout("list.row0");
    const int rowHeight = gallery_.RowHeight("list.row0");
    ASSERT_TRUE(Drag(row.CentreX(), row.CentreY(), row.CentreX(), row.CentreY() + rowHeight));
    const std::optional<std::string> moved = gallery_.WaitFor("list");
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(FieldText(*moved, "from"), "0");
    EXPECT_EQ(FieldText(*moved, "to"), "1");
    EXPECT_EQ(FieldText(*moved, "order").value_or("").rfind("[1,0,2,", 0), 0u);

    // The thumb starts in the middle of 0..100; dragged to three quarters of the way.
    const gallerytest::Rect trackbar = gallery_.Layout("trackbar");
    ASSERT_TRUE(Drag(trackbar.CentreX(), trackbar.CentreY(), trackbar.left + (trackbar.right - trackbar.left) * 3 / 4,
                     trackbar.CentreY()));
    EXPECT_TRUE(gallery_.WaitFor("trackbar", [](const std::string& line) {
        const int position = std::stoi(FieldText(line, "position").value_or("0"));
        return position > 60 && position <= 100;
    }));

    gallery_.Process().Signal(SIGTERM);
    EXPECT_EQ(gallery_.Process().Wait(std::chrono::seconds(20)), 0);
    struct stat shot {};
    EXPECT_EQ(stat(ShotPath().c_str(), &shot), 0) << "the close wrote the screen";
    EXPECT_GT(shot.st_size, 1000);
}

}  // namespace
