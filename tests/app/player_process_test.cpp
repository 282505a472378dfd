// The player as a program: a second start hands its paths to the running one through the real
// lock and socket and ends, and a termination signal at any time of the start-up still ends the
// player politely, with its playlist saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/app/player_fixture.h"
#include "tests/app/player_process.h"

namespace {

using namespace std::chrono_literals;

std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class PlayerProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.Valid());
        playertest::TrackFolder();
    }

    std::string SavedPlaylist() const { return ReadAll(home_.File("tavorin.m3u")); }

    ce::testing::TemporaryFolder home_;
};

TEST_F(PlayerProcessTest, ASecondStartHandsItsRelativePathOverAndEnds) {
    playertest::PlayerProcess first;
    ASSERT_TRUE(first.Start(home_.Native(), {playertest::Track("one")}));
    ASSERT_TRUE(first.WaitForField("state", "1")) << first.Last();

    // Started in the tracks' folder with a relative path, which the running player cannot read as such.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(playertest::TrackFolder());
    playertest::PlayerProcess second;
    const bool started = second.Start(home_.Native(), {"two.mp3"});
    std::filesystem::current_path(here);
    ASSERT_TRUE(started);
    EXPECT_EQ(second.Child().Wait(15s), 0);
    EXPECT_FALSE(second.WaitFor([](const std::string&) { return true; }, 100ms)) << "the second start drew";

    ASSERT_TRUE(first.WaitFor([](const std::string& line) {
        return testsupport::FieldText(line, "title") == "two" && testsupport::FieldText(line, "state") == "1";
    })) << first.Last();
    EXPECT_EQ(testsupport::FieldText(first.Last(), "count"), "1");
    first.Child().Signal(SIGTERM);
    EXPECT_EQ(first.Child().Wait(10s), 0);
    const std::string playlist = SavedPlaylist();
    EXPECT_NE(playlist.find(playertest::Track("two")), std::string::npos) << playlist;
    EXPECT_EQ(playlist.find("one.mp3"), std::string::npos) << playlist;
}

// The signal comes as soon as the player holds its lock, before its window exists.
TEST_F(PlayerProcessTest, ATerminationSignalDuringTheStartSavesAndEnds) {
    playertest::PlayerProcess player;
    ASSERT_TRUE(player.Start(home_.Native(), {playertest::Track("one")}));
    const std::string lock = home_.File("tavorin.lock");
    for (int round = 0; round < 5000 && !std::filesystem::exists(lock); ++round) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(std::filesystem::exists(lock));
    player.Child().Signal(SIGTERM);
    EXPECT_EQ(player.Child().Wait(10s), 0);
    EXPECT_NE(SavedPlaylist().find(playertest::Track("one")), std::string::npos);
}

// SDL would fall back to its invisible offscreen driver by itself: without a display the player
// says so in one line and ends with the status ./run falls back on.
TEST_F(PlayerProcessTest, WithoutADisplayItSaysSoAndEnds) {
    playertest::PlayerProcess player;
    ASSERT_TRUE(player.Start(home_.Native(), {}, {"SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY="}));
    EXPECT_EQ(player.Child().Wait(10s), 3);
}

}  // namespace
