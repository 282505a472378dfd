// The player in its real SDL window under Xvfb, on generated tracks and the null audio driver,
// driven by xdotool as a user would: stop and play by tap (the time moves), next and previous
// change the title, Ctrl+Q closes and saves the playlist and the resume point, a second start
// resumes there, and a third start hands a file over and ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "tests/app/generated_tracks.h"
#include "tests/app/player_process.h"
#include "tests/support/child_process.h"
#include "tests/support/json_field.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/xvfb_display.h"

namespace {

using namespace std::chrono_literals;
using testsupport::FieldText;

class PlayerUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "xdotool"})) GTEST_SKIP() << "Xvfb and xdotool drive the window";
        ASSERT_TRUE(home_.Valid());
        playertest::TrackFolder();
        ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
        // The resume point is kept only with the Resume option.
        ASSERT_EQ(std::system(
                      ("TAVORIN_HOME=" + home_.Native() + " " TAVORIN_CLI " settings set Resume 1 >/dev/null").c_str()),
                  0);
    }

    // Starts the player in the SDL window and reads its layout lines up to its first state.
    bool StartPlayer(playertest::PlayerProcess& player, const std::vector<std::string>& paths) {
        layout_.clear();
        if (!player.Start(home_.Native(), paths, {display_.Variable(), "SDL_VIDEODRIVER=x11"})) {
            return false;
        }
        const std::optional<std::string> first = player.WaitFor([this](const std::string& line) {
            if (const std::optional<std::string> name = FieldText(line, "layout")) {
                const testsupport::FieldRect rect =
                    testsupport::RectField(line, "rect").value_or(testsupport::FieldRect{});
                layout_[*name] = {rect.CentreX(), rect.CentreY()};
                return false;
            }
            return true;
        });
        if (!first) return false;
        window_ = display_.FocusWindow("Tavorin").value_or("");
        return !window_.empty();
    }

    bool Xdo(const std::string& arguments) const { return display_.Xdo(arguments); }
    // A tap at the middle of a laid-out element.
    bool Tap(const std::string& name) const {
        const auto found = layout_.find(name);
        if (found == layout_.end()) return false;
        return Xdo("mousemove --window " + window_ + " " + std::to_string(found->second.first) + " " +
                   std::to_string(found->second.second) + " sleep 0.1 click 1");
    }

    static bool HasField(const std::string& line, const char* field, const std::string& value) {
        return FieldText(line, field) == value;
    }

    ce::testing::TemporaryFolder home_;
    testsupport::XvfbDisplay display_;
    std::string window_;
    std::map<std::string, std::pair<int, int>> layout_;
};

TEST_F(PlayerUnderXvfbTest, PlaysByTapChangesTracksSavesOnCloseResumesAndTakesAHandOver) {
    using playertest::Track;
    {
        playertest::PlayerProcess player;
        ASSERT_TRUE(StartPlayer(player, {Track("one"), Track("two"), Track("three")}));
        ASSERT_TRUE(player.WaitForField("state", "1")) << player.Last();
        ASSERT_TRUE(Tap("button5"));  // stop
        ASSERT_TRUE(player.WaitForField("state", "0")) << player.Last();
        ASSERT_TRUE(Tap("button0"));  // play
        ASSERT_TRUE(player.WaitForField("time", "00:01")) << player.Last();
        EXPECT_EQ(FieldText(player.Last(), "state"), "1");

        ASSERT_TRUE(Tap("button7"));  // next
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "title", "two") && HasField(line, "state", "1");
        })) << player.Last();
        ASSERT_TRUE(Tap("button6"));  // previous
        ASSERT_TRUE(player.WaitForField("title", "one")) << player.Last();
        ASSERT_TRUE(Tap("button7"));
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "title", "two") && HasField(line, "time", "00:02");
        })) << player.Last();

        ASSERT_TRUE(Xdo("windowfocus --sync " + window_ + " key ctrl+q"));
        EXPECT_EQ(player.Child().Wait(10s), 0);
    }
    {
        playertest::PlayerProcess player;
        ASSERT_TRUE(StartPlayer(player, {}));
        // The playlist of the last run, at its second entry, shown stopped at the resume point.
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "count", "3") && HasField(line, "entry", "1");
        })) << player.Last();
        ASSERT_TRUE(Tap("button0"));
        ASSERT_TRUE(player.WaitForField("state", "1")) << player.Last();
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "time", "00:03") || HasField(line, "time", "00:04");
        })) << player.Last();
        EXPECT_EQ(FieldText(player.Last(), "title"), "two");

        playertest::PlayerProcess second;
        ASSERT_TRUE(second.Start(home_.Native(), {Track("three")}));
        EXPECT_EQ(second.Child().Wait(15s), 0);
        ASSERT_TRUE(player.WaitFor([](const std::string& line) {
            return HasField(line, "title", "three") && HasField(line, "count", "1") && HasField(line, "state", "1");
        })) << player.Last();
        ASSERT_TRUE(Xdo("windowfocus --sync " + window_ + " key ctrl+q"));
        EXPECT_EQ(player.Child().Wait(10s), 0);
    }
}

}  // namespace
