// The player window on both device screens with the shell's bars, for screenshots of its
// dialogs: each shot is written as <name>_<W>x<H>.png into TAVORIN_SCREENSHOT_FOLDER when that is
// set, else into a temporary folder, and read back for its pixels.
#pragma once

#include <cairo.h>

#include <string>

#include "tests/app/screenshot_fixture.h"

namespace testsupport {

using playertest::DeviceScreen;
using playertest::kDeviceScreens;

class DialogScreenshotTest : public playertest::ScreenshotTest {
protected:
    // The share of drawn pixels of window's rectangle on the screen, after writing the shot.
    double Shoot(const std::string& name, ce::HWND window) {
        Pump();
        cairo_surface_t* image = ScreenshotTest::Shoot(name);
        const double share = DrawnShareOf(image, window);
        cairo_surface_destroy(image);
        return share;
    }
};

}  // namespace testsupport
