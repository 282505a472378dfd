// The built player in its SDL window on an Xvfb display of the test's own, at 240 x 320 / 96 dpi,
// driven by xdotool keys and taps at device-screen points (the window shows the screen unzoomed).
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/tools/player_under_xvfb.h"

namespace xvfbtest {

using namespace std::chrono_literals;

// The title-bar OK of a full-screen dialog at 240 x 320.
inline constexpr int kTitleOkX = 226;
inline constexpr int kTitleOkY = 13;

class PlayerUnderXvfb : public playertest::PlayerUnderXvfbTest {
protected:
    // Starts the player on no paths with more environment entries, waits for its first state and
    // focuses its window.
    bool StartPlayer(const std::vector<std::string>& environment = {}) {
        return PlayerUnderXvfbTest::StartPlayer(player_, {}, environment);
    }

    bool Keys(const std::string& keys) const {
        return Xdo("windowfocus --sync " + window_ + " key --delay 100 " + keys);
    }
    // Gives a dialog opened by the last keys time to show.
    static void Settle() { std::system("sleep 0.8"); }

    bool Quit() { return Keys("ctrl+q") && player_.Child().Wait(10s) == 0; }

    playertest::PlayerProcess player_;
};

}  // namespace xvfbtest
