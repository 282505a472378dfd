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
#include "tests/support/xvfb_display.h"

namespace {

using namespace std::chrono_literals;
using playertest::Track;
using testsupport::FieldText;

class MprisUnderXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HasPrograms({"Xvfb", "playerctl", "dbus-monitor"})) {
            GTEST_SKIP() << "Xvfb shows the player, playerctl drives it and dbus-monitor listens";
        }
        ASSERT_TRUE(home_.Valid());
        ASSERT_TRUE(display_.Start()) << "Xvfb did not start";
        playertest::TrackFolder();
    }

    bool StartPlayerOnBus(const std::string& busAddress, const std::vector<std::string>& paths) {
        return player_.Start(home_.Native(), paths,
                             {display_.Variable(), "SDL_VIDEODRIVER=x11", "DBUS_SESSION_BUS_ADDRESS=" + busAddress});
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
    testsupport::XvfbDisplay display_;
    playertest::PlayerProcess player_;
    desktoptest::PrivateBus bus_;
    testsupport::ChildProcess monitor_;
};

TEST_F(MprisUnderXvfbTest, AClientReadsTheStateAndTheStateFollowsItsCommands) {
    ASSERT_TRUE(bus_.Start());
    std::ofstream(playertest::TrackFolder() + "/one.lrc") << "[00:01.00]first line\n[00:03.00]second line\n";
    ASSERT_TRUE(
        monitor_.Start({"dbus-monitor", "--address", bus_.Address(), "type='signal',path='/org/mpris/MediaPlayer2'"}));
    ASSERT_TRUE(StartPlayerOnBus(bus_.Address(), {Track("one"), Track("two"), Track("three")}));
    ASSERT_TRUE(StateShows("time", "00:01")) << player_.Last();
    ASSERT_EQ(FieldText(player_.Last(), "title"), "one");

    EXPECT_EQ(Ctl("status"), "Playing");
    EXPECT_EQ(Ctl("metadata xesam:title"), "one");
    EXPECT_EQ(Ctl("metadata mpris:length"), "12000000");
    EXPECT_EQ(Ctl("metadata xesam:url"), "file://" + Track("one"));
    EXPECT_EQ(Ctl("metadata xesam:asText"), "first line\nsecond line");
    EXPECT_GE(std::stod(Ctl("position")), 1.0);

    // Each command: what the player's state line then shows, what the bus announces, and what a
    // client then reads.
    struct Step {
        const char* command;
        const char* field;  // null: the state line does not show it
        const char* value;
        const char* announced;
        const char* query;
        const char* answer;
    } const steps[] = {
        {"play-pause", "state", "2", "PlaybackStatus", "status", "Paused"},
        {"play-pause", "state", "1", "PlaybackStatus", "status", "Playing"},
        {"next", "title", "two", "Metadata", "metadata xesam:title", "two"},
        // two has no lyrics
        {"next", "title", "three", "Metadata", "metadata --format '[{{xesam:asText}}]'", "[]"},
        {"previous", "title", "two", "Metadata", "metadata xesam:title", "two"},
        // To a position (SetPosition), then on by an offset (Seek).
        {"position 6", "time", "00:06", "Seeked", "metadata xesam:title", "two"},
        {"position 3+", "time", "00:09", "Seeked", "status", "Playing"},
        {"loop Track", nullptr, nullptr, "LoopStatus", "loop", "Track"},
        {"shuffle On", nullptr, nullptr, "Shuffle", "shuffle", "On"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        EXPECT_EQ(Ctl(step.command), "");
        if (step.field != nullptr) {
            EXPECT_TRUE(StateShows(step.field, step.value)) << player_.Last();
        }
        EXPECT_TRUE(Announced(step.announced));
        EXPECT_EQ(Ctl(step.query), step.answer);
    }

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
    ASSERT_TRUE(StartPlayerOnBus("unix:path=" + home_.Native() + "/no-bus", {Track("one")}));
    ASSERT_TRUE(StateShows("time", "00:02")) << player_.Last();
    EXPECT_EQ(FieldText(player_.Last(), "state"), "1");
    player_.Child().Signal(SIGTERM);
    EXPECT_EQ(player_.Child().Wait(10s), 0);
}

}  // namespace
