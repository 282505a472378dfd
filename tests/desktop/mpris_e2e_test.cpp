// The player under Xvfb on the null audio driver, driven from a desktop client on a private
// session bus: playerctl reads its status, metadata and position and sends play-pause, next,
// seeks and open-uri; the player's own state lines follow each command and dbus-monitor sees a
// PropertiesChanged for each change. Without a bus the player starts and plays as before.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/app/generated_tracks.h"
#include "tests/app/player_process.h"
#include "tests/desktop/private_bus.h"
#include "tests/support/child_process.h"
#include "tests/support/json_field.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
using playertest::Track;
using testsupport::FieldText;

class MprisUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null && command -v playerctl >/dev/null") != 0) {
            GTEST_SKIP() << "Xvfb shows the player and playerctl drives it";
        }
        ASSERT_TRUE(home_.Valid());
        playertest::TrackFolder();
        ASSERT_TRUE(server_.Start({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"}));
        const std::optional<std::string> number = server_.ReadLine(20s);
        ASSERT_TRUE(number.has_value()) << "Xvfb did not start";
        display_ = ":" + *number;
    }

    bool StartPlayer(const std::string& busAddress, const std::vector<std::string>& paths) {
        return player_.Start(home_.Native(), paths,
                             {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "DBUS_SESSION_BUS_ADDRESS=" + busAddress});
    }

    // playerctl's output without its line end.
    std::string Ctl(const std::string& arguments) const {
        const std::string command =
            "DBUS_SESSION_BUS_ADDRESS='" + bus_.Address() + "' playerctl --player=tavorin " + arguments + " 2>&1";
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
            pclose(pipe);
        }
        while (!output.empty() && output.back() == '\n') output.pop_back();
        return output;
    }

    // Reads dbus-monitor until a PropertiesChanged of the player names the property, or (with
    // "Seeked") until the player's Seeked signal.
    bool Announced(const std::string& property) {
        bool inChange = false;
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> line = monitor_.ReadLine(5s);
            if (!line) return false;
            if (line->starts_with("signal ")) {
                if (line->find("member=" + property) != std::string::npos) return true;
                inChange = line->find("member=PropertiesChanged") != std::string::npos;
            } else if (inChange && line->find("string \"" + property + "\"") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    bool StateShows(const std::string& field, const std::string& value) {
        return player_.WaitForField(field, value).has_value();
    }

    ce::testing::TemporaryFolder home_;
    testsupport::ChildProcess server_;
    desktoptest::PrivateBus bus_;
    testsupport::ChildProcess monitor_;
    playertest::PlayerProcess player_;
    std::string display_;
};

TEST_F(MprisUnderXvfbTest, AClientReadsTheStateAndTheStateFollowsItsCommands) {
    ASSERT_TRUE(bus_.Start());
    std::ofstream(playertest::TrackFolder() + "/one.lrc") << "[00:01.00]first line\n[00:03.00]second line\n";
    ASSERT_TRUE(
        monitor_.Start({"dbus-monitor", "--address", bus_.Address(), "type='signal',path='/org/mpris/MediaPlayer2'"}));
    ASSERT_TRUE(StartPlayer(bus_.Address(), {Track("one"), Track("two"), Track("three")}));
    ASSERT_TRUE(StateShows("time", "00:01")) << player_.Last();
    ASSERT_EQ(FieldText(player_.Last(), "title"), "one");

    EXPECT_EQ(Ctl("status"), "Playing");
    EXPECT_EQ(Ctl("metadata xesam:title"), "one");
    EXPECT_EQ(Ctl("metadata mpris:length"), "12000000");
    EXPECT_EQ(Ctl("metadata xesam:url"), "file://" + Track("one"));
    EXPECT_EQ(Ctl("metadata xesam:asText"), "first line\nsecond line");
    EXPECT_GE(std::stod(Ctl("position")), 1.0);

    EXPECT_EQ(Ctl("play-pause"), "");
    EXPECT_TRUE(StateShows("state", "2")) << player_.Last();
    EXPECT_TRUE(Announced("PlaybackStatus"));
    EXPECT_EQ(Ctl("status"), "Paused");
    EXPECT_EQ(Ctl("play-pause"), "");
    EXPECT_TRUE(StateShows("state", "1")) << player_.Last();
    EXPECT_TRUE(Announced("PlaybackStatus"));

    EXPECT_EQ(Ctl("next"), "");
    EXPECT_TRUE(StateShows("title", "two")) << player_.Last();
    EXPECT_TRUE(Announced("Metadata"));
    EXPECT_EQ(Ctl("metadata xesam:title"), "two");
    EXPECT_EQ(Ctl("metadata --format '[{{xesam:asText}}]'"), "[]");  // two has no lyrics

    // To a position (SetPosition), then on by an offset (Seek).
    EXPECT_EQ(Ctl("position 6"), "");
    EXPECT_TRUE(StateShows("time", "00:06")) << player_.Last();
    EXPECT_TRUE(Announced("Seeked"));
    EXPECT_EQ(Ctl("position 3+"), "");
    EXPECT_TRUE(StateShows("time", "00:09")) << player_.Last();
    EXPECT_TRUE(Announced("Seeked"));
    EXPECT_EQ(FieldText(player_.Last(), "title"), "two");

    EXPECT_EQ(Ctl("loop Track"), "");
    EXPECT_TRUE(Announced("LoopStatus"));
    EXPECT_EQ(Ctl("loop"), "Track");

    EXPECT_EQ(Ctl("open file://" + Track("three")), "");
    EXPECT_TRUE(player_.WaitFor([](const std::string& line) {
        return FieldText(line, "title") == "three" && FieldText(line, "count") == "1" &&
               FieldText(line, "state") == "1";
    })) << player_.Last();
    EXPECT_TRUE(Announced("Metadata"));
    EXPECT_EQ(Ctl("metadata xesam:title"), "three");

    player_.Child().Signal(SIGTERM);
    EXPECT_EQ(player_.Child().Wait(10s), 0);
}

TEST_F(MprisUnderXvfbTest, WithoutABusThePlayerStartsAndPlays) {
    ASSERT_TRUE(StartPlayer("unix:path=" + home_.Native() + "/no-bus", {Track("one")}));
    ASSERT_TRUE(StateShows("time", "00:02")) << player_.Last();
    EXPECT_EQ(FieldText(player_.Last(), "state"), "1");
    player_.Child().Signal(SIGTERM);
    EXPECT_EQ(player_.Child().Wait(10s), 0);
}

}  // namespace
