// The about box at both device sizes, written as about_<W>x<H>.png with TAVORIN_SCREENSHOT_FOLDER.
#include "platform/base/dpi.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/app/screenshot_fixture.h"
#include "tests/prefs/dialog_common/dialog_steps.h"

namespace {

class AboutBoxScreenshot : public playertest::ScreenshotTest {};

TEST_P(AboutBoxScreenshot, TitleIconAndBufferFiguresAreDrawnOverAnEmptyBar) {
    MainWindow& window = Open({playertest::Track("one")});
    dialogtest::RunDialogSteps(
        window.Handle(), [&] { Command(kCommandAbout); },
        {{700, [&](ce::HWND dialog) {
              cairo_surface_t* image = Shoot("about");
              EXPECT_GT(DrawnShareOf(image, ce::GetDlgItem(dialog, kControlTitle)), 0.02);
              EXPECT_GT(DrawnShareOf(image, ce::GetDlgItem(dialog, kControlAboutBufferInformation)), 0.01);
              // The box's own empty bar covers the player's buttons, which would act behind it.
              const ce::SIZE screen = ce::Screen::Get().Size();
              EXPECT_LT(testsupport::DrawnShare(image, 0, screen.cy - ce::ScaleY(24), screen.cx, screen.cy), 0.01);
              cairo_surface_destroy(image);
              dialogtest::SendCommand(dialog, ce::IDOK);
          }}});
}

TAVORIN_DEVICE_SCREENS(AboutBoxScreenshot);

}  // namespace
