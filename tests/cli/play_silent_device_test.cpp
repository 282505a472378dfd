// tavorin-cli play on a sound device that refuses to open: one line says so and why, and the
// track plays to its end on the null driver.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/cli/run_cli.h"
#include "tests/support/json_field.h"

namespace {

using testsupport::FieldText;

class PlaySilentDeviceTest : public clitest::SongFolderTest {};

TEST_F(PlaySilentDeviceTest, ARefusedDeviceSaysSoAndPlaysOnSilently) {
    const clitest::CliRun run = clitest::RunCli("play " + clitest::Quoted(Path("song.wav")),
                                                "TAVORIN_AUDIO=sdl SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.errors,
              "tavorin-cli: the sound device cannot be opened (no sound driver could be started); playing on "
              "silently. Start with TAVORIN_AUDIO=null to choose the silent device at once.\n");
    ASSERT_FALSE(run.lines.empty());
    EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(),
                            [](const std::string& line) { return FieldText(line, "state") == "1"; }));
    EXPECT_EQ(run.lines.back(), R"({"state":0,"failed":false})");
}

}  // namespace
