// The player in its real SDL window under Xvfb, on generated tracks and the null audio driver,
// driven by xdotool as a user would: stop and play by tap (the time moves), next and previous
// change the title, Ctrl+Q closes and saves the playlist and the resume point, a second start
// resumes there, and a third start hands a file over and ends.
#include "tests/tools/player_under_xvfb.h"

namespace {

using namespace std::chrono_literals;
using testsupport::FieldText;

class PlayerUnderXvfbTest : public playertest::PlayerUnderXvfbTest {
protected:
    // The resume point is kept only with the Resume option.
    void SetUp() override {
        playertest::PlayerUnderXvfbTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(std::system(
                      ("TAVORIN_HOME=" + home_.Native() + " " TAVORIN_CLI " settings set Resume 1 >/dev/null").c_str()),
                  0);
    }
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
