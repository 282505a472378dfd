// The built player in its SDL window on an Xvfb display of the test's own, at 240 x 320 / 96 dpi,
// driven by xdotool keys and taps at device-screen points (the window shows the screen unzoomed).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/app/player_process.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xvfb_display.h"

namespace xvfbtest {

using namespace std::chrono_literals;

// The title-bar OK of a full-screen dialog at 240 x 320.
inline constexpr int kTitleOkX = 226;
inline constexpr int kTitleOkY = 13;

class PlayerUnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "xdotool"})) GTEST_SKIP() << "Xvfb and xdotool drive the window";
        ASSERT_TRUE(home_.Valid());
        ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
    }

    // Starts the player on no paths with more environment entries, waits for its first state and
    // focuses its window.
    bool StartPlayer(const std::vector<std::string>& environment = {}) { return StartPlayer(player_, {}, environment); }
    // The same for another run of the player (a restart), on paths.
    bool StartPlayer(playertest::PlayerProcess& player, const std::vector<std::string>& paths,
                     const std::vector<std::string>& environment = {}) {
        std::vector<std::string> variables{display_.Variable(), "SDL_VIDEODRIVER=x11"};
        variables.insert(variables.end(), environment.begin(), environment.end());
        if (!player.Start(home_.Native(), paths, variables)) return false;
        if (!player.WaitFor([](const std::string& line) { return line.starts_with("{\"state\""); })) return false;
        window_ = display_.FocusWindow("Tavorin").value_or("");
        return !window_.empty();
    }

    bool Xdo(const std::string& arguments) const { return display_.Xdo(arguments); }
    bool Keys(const std::string& keys) const {
        return Xdo("windowfocus --sync " + window_ + " key --delay 100 " + keys);
    }
    bool TapAt(int x, int y) const {
        return Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) +
                   " sleep 0.1 click 1");
    }
    // Gives a dialog opened by the last keys time to show.
    static void Settle() { std::system("sleep 0.8"); }

    bool Quit() { return Keys("ctrl+q") && player_.Child().Wait(10s) == 0; }

    ce::testing::TemporaryFolder home_;
    testsupport::XvfbDisplay display_;
    playertest::PlayerProcess player_;
    std::string window_;
};

}  // namespace xvfbtest
