// The player window on both device screens with the shell's bars, for screenshots of its
// dialogs: each shot is written as <name>_<W>x<H>.png into TAVORIN_SCREENSHOT_FOLDER when that is
// set, else into a temporary folder, and read back for its pixels.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gfx/picture.h"
#include "platform/shell/shell.h"
#include "tests/app/player_fixture.h"
#include "tests/support/drawn_share.h"

namespace testsupport {

struct DeviceScreen {
    int width;
    int height;
    int dpi;
};

inline constexpr DeviceScreen kDeviceScreens[] = {{480, 640, 192}, {240, 320, 96}};

class DialogScreenshotTest : public playertest::PlayerTest, public ::testing::WithParamInterface<DeviceScreen> {
protected:
    ce::ScreenOptions Screen() const override { return {GetParam().width, GetParam().height, GetParam().dpi, 1}; }
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_TRUE(ce::StartShell(&host_));
    }
    void TearDown() override {
        ce::StopShell();
        PlayerTest::TearDown();
    }

    // The share of drawn pixels of window's rectangle on the screen, after writing the shot.
    double Shoot(const std::string& name, ce::HWND window) {
        Pump();
        const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
        const std::string path = std::string(shots != nullptr ? shots : folder_.Native().c_str()) + "/" + name + "_" +
                                 std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(path)));
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        ce::RECT rect;
        ce::GetWindowRect(window, &rect);
        const double share = DrawnShare(image, rect.left, rect.top, rect.right, rect.bottom);
        cairo_surface_destroy(image);
        return share;
    }

    ce::testing::TemporaryFolder folder_;
};

}  // namespace testsupport
