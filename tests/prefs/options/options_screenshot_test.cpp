// Every page of the options sheet, the font dialog and the sleep-timer dialog at the two device
// sizes: each shows drawn controls. With TAVORIN_SCREENSHOT_FOLDER set, the screens are written
// there as options_<page>_<W>x<H>.png, font_dialog_<W>x<H>.png, sleep_timer_<W>x<H>.png and
// options_language_notice_<W>x<H>.png (the message after a new language is chosen).
#include <cairo.h>

#include <cstdlib>
#include <string>

#include "platform/controls/combo_box.h"
#include "platform/gfx/picture.h"
#include "resources/control_ids.h"
#include "tests/prefs/options/options_fixture.h"
#include "tests/support/drawn_share.h"

namespace {

// One screen to run the test on. The larger one has twice the pixels each way and twice the dpi,
// 192 against 96, so both have the same logical size.
struct DeviceScreen {
    int width;
    int height;
    int dpi;
};

class OptionsScreenshotTest : public optionstest::OptionsTest, public ::testing::WithParamInterface<DeviceScreen> {
protected:
    // Replaces the base fixture's screen with the one from the test parameter, so the whole player
    // is laid out for that size and dpi.
    ce::ScreenOptions Screen() const override { return {GetParam().width, GetParam().height, GetParam().dpi, 1}; }

    // Writes the screen as name_<W>x<H>.png and returns the share of the active window's area
    // that is drawn.
    double Shoot(const std::string& name) {
        // Finishes pending painting first, or the picture could show the state before the last
        // step.
        Pump();
        const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
        // Without the environment variable the pictures go to the test's own temporary folder, so
        // the drawing check works either way.
        const std::string path = std::string(shots != nullptr ? shots : folder_.Native().c_str()) + "/" + name + "_" +
                                 std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(path)));
        // The share is measured on the file read back, so the check covers the written picture and
        // not only the screen in memory.
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        ce::RECT place{};
        ce::GetWindowRect(Active(), &place);
        const double share = testsupport::DrawnShare(image, place.left, place.top, place.right, place.bottom);
        cairo_surface_destroy(image);
        return share;
    }

    ce::testing::TemporaryFolder folder_;
};

TEST_P(OptionsScreenshotTest, EveryPageAndDialogIsDrawn) {
    Open();
    // Indexed by the page number, so the order must match the Page enum.
    const char* names[] = {"general", "decoder", "streaming", "skins",      "associations",
                           "plugins", "keys",    "display",   "lyrics_text"};
    // Showing a page and shooting it are separate steps, which gives the sheet's loop a turn in
    // between. The steps hold names by reference; that works because RunModal returns before the
    // array goes away.
    std::vector<std::function<void()>> steps;
    for (int page = optionstest::kGeneral; page <= optionstest::kLyricsText; ++page) {
        steps.push_back([this, page] { ShowPage(static_cast<optionstest::Page>(page)); });
        steps.push_back(
            [this, page, &names] { EXPECT_GT(Shoot(std::string("options_") + names[page]), 0.02) << names[page]; });
    }
    steps.push_back([this] {
        ce::SendDlgItemMessage(ShowPage(optionstest::kLyricsText), kControlLyricsFont, ce::WM_LBUTTONUP, 0, 0);
    });
    steps.push_back([this] {
        EXPECT_GT(Shoot("font_dialog"), 0.02);
        Close(false);
    });
    // The step before closed only the font dialog; this one closes the sheet, which is active
    // again.
    steps.push_back([] { Close(false); });
    RunModal(steps);
    RunModal({[this] {
                 EXPECT_GT(Shoot("sleep_timer"), 0.02);
                 Close(false);
             }},
             kCommandSleepTimer);
    // Changing the language opens a notice after OK, so the second step runs in the notice's loop
    // and has to close it.
    RunModal({[] {
                  ce::SendDlgItemMessage(ShowPage(optionstest::kGeneral), kControlGeneralLanguage, ce::CB_SETCURSEL, 2,
                                         0);
                  Close(true);
              },
              [this] {
                  EXPECT_GT(Shoot("options_language_notice"), 0.02);
                  Close(true);
              }});
}

// The generated suffix, such as 480x640, uses only letters and digits because a test name may not
// hold other signs such as a dash.
INSTANTIATE_TEST_SUITE_P(DeviceScreens, OptionsScreenshotTest,
                         ::testing::Values(DeviceScreen{480, 640, 192}, DeviceScreen{240, 320, 96}),
                         [](const ::testing::TestParamInfo<DeviceScreen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
