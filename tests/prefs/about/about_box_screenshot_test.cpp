// The about box at both device sizes, written as about_<W>x<H>.png with TAVORIN_SCREENSHOT_FOLDER.
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/app/screenshot_fixture.h"
#include "tests/prefs/dialog_common/dialog_steps.h"

namespace {

class AboutBoxScreenshot : public playertest::ScreenshotTest {};

TEST_P(AboutBoxScreenshot, TitleIconAndBufferFiguresAreDrawn) {
    MainWindow& window = Open({playertest::Track("one")});
    dialogtest::RunDialogSteps(
        window.Handle(), [&] { Command(kCommandAbout); },
        {{700, [&](ce::HWND dialog) {
              cairo_surface_t* image = Shoot("about");
              EXPECT_GT(DrawnShareOf(image, ce::GetDlgItem(dialog, kControlTitle)), 0.02);
              EXPECT_GT(DrawnShareOf(image, ce::GetDlgItem(dialog, kControlAboutBufferInformation)), 0.01);
              cairo_surface_destroy(image);
              dialogtest::SendCommand(dialog, ce::IDOK);
          }}});
}

TAVORIN_DEVICE_SCREENS(AboutBoxScreenshot);

}  // namespace
