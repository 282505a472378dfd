// The player under Xvfb opens a loopback test station through the URL dialog: icecast2 fed by
// ezstream serves a looping mp3 mount, Ctrl+U opens the dialog, the address is typed without its
// scheme, the title-bar OK plays it and the player shows the station's name as its title.
#include <unistd.h>

#include "tests/app/generated_tracks.h"
#include "tests/engine/icecast/icecast_peer.h"
#include "tests/prefs/chooser/player_under_xvfb.h"
#include "tests/support/json_field.h"

namespace {

using testsupport::FieldText;

constexpr const char* kStation = "Tavorin test station";

class OpenUrlUnderXvfb : public xvfbtest::PlayerUnderXvfb {};

TEST_F(OpenUrlUnderXvfb, PlaysALoopbackStationAndShowsItsName) {
    if (access(icecast_test::IcecastServer::kBinary, X_OK) != 0 ||
        access(icecast_test::EzstreamSource::kBinary, X_OK) != 0) {
        GTEST_SKIP() << "icecast2 and ezstream serve the station";
    }
    const std::string folder = home_.Native() + "/station";
    icecast_test::IcecastServer server;
    std::string error;
    ASSERT_TRUE(server.Start(folder, &error)) << error;
    const std::string song = folder + "/loop.mp3";
    ASSERT_TRUE(playertest::Run("sox -D -n -r 44100 -c 2 -b 16 " + folder + "/loop.wav synth 3 sine 500"));
    ASSERT_TRUE(playertest::Run("lame --quiet -b 128 --tt Loop " + folder + "/loop.wav " + song));
    icecast_test::EzstreamSource source;
    ASSERT_TRUE(source.Start(folder, server.Port(), "/loop.mp3", "MP3", kStation, {song}, &error)) << error;
    ASSERT_EQ(icecast_test::WaitForMount(server.Port(), "/loop.mp3", 1000, 10000).status, 200);

    ASSERT_TRUE(StartPlayer());
    ASSERT_TRUE(Keys("ctrl+u"));
    Settle();
    ASSERT_TRUE(Xdo("windowfocus --sync " + window_ + " type --delay 50 '127.0.0.1:" + std::to_string(server.Port()) +
                    "/loop.mp3'"));
    ASSERT_TRUE(TapAt(xvfbtest::kTitleOkX, xvfbtest::kTitleOkY));
    ASSERT_TRUE(player_.WaitFor(
        [](const std::string& line) { return FieldText(line, "state") == "1" && FieldText(line, "title") == kStation; },
        std::chrono::seconds(20)))
        << player_.Last();
    EXPECT_EQ(FieldText(player_.Last(), "count"), "1");
    EXPECT_TRUE(Quit());
}

}  // namespace
