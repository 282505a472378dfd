// The player in its real SDL window under an Xvfb display of its own, on generated tracks and
// the null audio driver, for tests that drive it with xdotool as a user would and follow its
// state lines. Skipped when Xvfb or xdotool is missing.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/app/generated_tracks.h"
#include "tests/app/player_process.h"
#include "tests/support/child_process.h"
#include "tests/support/json_field.h"
#include "tests/support/temporary_folder.h"

namespace playertest {

using namespace std::chrono_literals;
using testsupport::FieldText;

class PlayerUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
            GTEST_SKIP() << "Xvfb and xdotool drive the window";
        }
        ASSERT_TRUE(home_.Valid());
        playertest::TrackFolder();
        ASSERT_TRUE(server_.Start({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"}));
        const std::optional<std::string> number = server_.ReadLine(20s);
        ASSERT_TRUE(number.has_value()) << "Xvfb did not start";
        display_ = ":" + *number;
    }

    // Starts the player in the SDL window, with more environment entries, reads its layout lines
    // up to its first state and focuses its window.
    bool StartPlayer(playertest::PlayerProcess& player, const std::vector<std::string>& paths,
                     const std::vector<std::string>& environment = {}) {
        layout_.clear();
        std::vector<std::string> variables{"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11"};
        variables.insert(variables.end(), environment.begin(), environment.end());
        if (!player.Start(home_.Native(), paths, variables)) return false;
        const std::optional<std::string> first = player.WaitFor([this](const std::string& line) {
            if (const std::optional<std::string> name = FieldText(line, "layout")) {
                int left = 0, top = 0, right = 0, bottom = 0;
                std::sscanf(FieldText(line, "rect").value_or("").c_str(), "[%d,%d,%d,%d]", &left, &top, &right,
                            &bottom);
                layout_[*name] = {(left + right) / 2, (top + bottom) / 2};
                return false;
            }
            return true;
        });
        if (!first) return false;
        testsupport::ChildProcess search;
        if (!search.Start({"xdotool", "search", "--sync", "--name", "Tavorin"}, {"DISPLAY=" + display_})) return false;
        const std::optional<std::string> window = search.ReadLine(20s);
        if (!window) return false;
        window_ = *window;
        return Xdo("windowfocus --sync " + window_);
    }

    bool Xdo(const std::string& arguments) const {
        return std::system(("DISPLAY=" + display_ + " xdotool " + arguments).c_str()) == 0;
    }
    // A tap at a point of the device screen (the window shows it unzoomed).
    bool TapAt(int x, int y) const {
        return Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) +
                   " sleep 0.1 click 1");
    }
    // A tap at the middle of a laid-out element.
    bool Tap(const std::string& name) const {
        const auto found = layout_.find(name);
        return found != layout_.end() && TapAt(found->second.first, found->second.second);
    }

    static bool HasField(const std::string& line, const char* field, const std::string& value) {
        return FieldText(line, field) == value;
    }

    ce::testing::TemporaryFolder home_;
    testsupport::ChildProcess server_;
    std::string display_;
    std::string window_;
    std::map<std::string, std::pair<int, int>> layout_;
};

}  // namespace playertest
