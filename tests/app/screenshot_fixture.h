// The player window on each device screen with the shell's bars, for tests that look at what is
// drawn: the screen written as a PNG, to TAVORIN_SCREENSHOT_FOLDER when it is set.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gfx/picture.h"
#include "platform/shell/shell.h"
#include "tests/app/player_fixture.h"
#include "tests/support/drawn_share.h"

namespace playertest {

struct DeviceScreen {
    int width;
    int height;
    int dpi;
};

// 480 x 640 at 192 dpi and 240 x 320 at 96 dpi.
inline constexpr DeviceScreen kDeviceScreens[] = {{480, 640, 192}, {240, 320, 96}};

class ScreenshotTest : public PlayerTest, public ::testing::WithParamInterface<DeviceScreen> {
protected:
    ce::ScreenOptions Screen() const override { return {GetParam().width, GetParam().height, GetParam().dpi, 1}; }
    // The task bar above the player, as the program shows it.
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_TRUE(ce::StartShell(&host_));
    }
    void TearDown() override {
        ce::StopShell();
        PlayerTest::TearDown();
    }

    // The screen as a PNG named name_<W>x<H>.png, in the screenshot folder when one is set; the
    // caller destroys the image.
    cairo_surface_t* Shoot(const std::string& name) {
        const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
        const std::string path = std::string(shots != nullptr ? shots : folder_.Native().c_str()) + "/" + name + "_" +
                                 std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(path)));
        return cairo_image_surface_create_from_png(path.c_str());
    }

    // How much of a window's screen rectangle is drawn in image.
    static double DrawnShareOf(cairo_surface_t* image, ce::HWND window) {
        ce::RECT rect;
        ce::GetWindowRect(window, &rect);
        return testsupport::DrawnShare(image, rect.left, rect.top, rect.right, rect.bottom);
    }

    ce::testing::TemporaryFolder folder_;
};

inline std::string ScreenName(const ::testing::TestParamInfo<DeviceScreen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace playertest

// Runs a ScreenshotTest suite at 480 x 640 / 192 dpi and 240 x 320 / 96 dpi.
#define TAVORIN_DEVICE_SCREENS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Screens, Suite, ::testing::ValuesIn(playertest::kDeviceScreens), playertest::ScreenName)
