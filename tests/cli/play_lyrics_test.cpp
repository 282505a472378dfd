// tavorin-cli play --lyrics: the lyrics lines come out in order, each soon after its time tag as
// the engine's audio position measures it, on a short song generated for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/json_field.h"

namespace {

// Plays a generated six-second tone on the null device and checks when the lyrics lines come out.
// SetUp makes song.mp3 with sox and lame and writes song.lrc beside it, LyricLines picks the lyric
// entries out of the JSON output, and the test compares their atMs with the time tags. A line may
// come up to this many milliseconds late, but not early. Without the two tools the tests are
// skipped.
constexpr std::int64_t kLatenessLimitMs = 100;

using clitest::RunCli;
using Output = clitest::CliRun;
using testsupport::FieldText;

struct LyricOutput {
    std::int64_t lineIndex = 0;
    std::string text;
    std::int64_t atMs = 0;
};

std::vector<LyricOutput> LyricLines(const Output& output) {
    std::vector<LyricOutput> lyrics;
    for (const std::string& line : output.lines) {
        // Position and state lines have no lyric field and are passed over. A lyric line without
        // atMs gets -1, which the lower bound in the test then rejects.
        const std::optional<std::string> index = FieldText(line, "lyric");
        if (!index) continue;
        lyrics.push_back({std::stoll(*index), FieldText(line, "text").value_or(""),
                          std::stoll(FieldText(line, "atMs").value_or("-1"))});
    }
    return lyrics;
}

class PlayLyricsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Valid());
        if (std::system("command -v sox >/dev/null && command -v lame >/dev/null") != 0) {
            GTEST_SKIP() << "sox and lame make the test song";
        }
        const std::string wave = folder_.Native() + "/song.wav";
        song_ = folder_.Native() + "/song.mp3";
        // Six seconds of tone outlast the last tag at 4 seconds, so all three lines fall due
        // before the song ends.
        const std::string make = "sox -D -n -r 44100 -c 2 '" + wave + "' synth 6 sine 440 gain -12 && lame --quiet '" +
                                 wave + "' '" + song_ + "'";
        ASSERT_EQ(std::system(make.c_str()), 0);
        std::ofstream(folder_.Native() + "/song.lrc") << "[ti:Test]\n[00:01.00]One\n[00:02.50]Two\n[00:04.00]Three\n";
    }

    ce::testing::TemporaryFolder folder_;
    std::string song_;
};

TEST_F(PlayLyricsTest, EachLineComesSoonAfterItsTimeTag) {
    // The first path is the value of --lyrics, the track whose lyrics are wanted, and the second
    // is the song to play.
    const Output output = RunCli("play --device null --lyrics '" + song_ + "' '" + song_ + "'");
    ASSERT_EQ(output.exitStatus, 0);

    struct Expected {
        std::int64_t lineIndex;
        const char* text;
        std::int64_t tagMs;
    };
    const Expected expected[] = {{0, "One", 1000}, {1, "Two", 2500}, {2, "Three", 4000}};
    const std::vector<LyricOutput> lyrics = LyricLines(output);
    // Stops the test on a wrong count, since the loop below indexes expected by the position in
    // lyrics.
    ASSERT_EQ(lyrics.size(), std::size(expected));
    for (std::size_t index = 0; index < lyrics.size(); ++index) {
        SCOPED_TRACE(expected[index].text);
        EXPECT_EQ(lyrics[index].lineIndex, expected[index].lineIndex);
        EXPECT_EQ(lyrics[index].text, expected[index].text);
        EXPECT_GE(lyrics[index].atMs, expected[index].tagMs);
        EXPECT_LE(lyrics[index].atMs - expected[index].tagMs, kLatenessLimitMs);
    }
    // The lines that were there before stay beside them: the position each second and the stop.
    const auto isPosition = [](const std::string& line) { return FieldText(line, "positionMs").has_value(); };
    EXPECT_TRUE(std::any_of(output.lines.begin(), output.lines.end(), isPosition));
    EXPECT_EQ(output.lines.back(), "{\"state\":0,\"failed\":false}");
}

TEST_F(PlayLyricsTest, MissingLyricsFailBeforePlaying) {
    // none.mp3 has no .lrc beside it, while the song itself is the one the other test plays, so
    // the lyrics are the reason to fail.
    const Output output = RunCli("play --device null --lyrics '" + folder_.Native() + "/none.mp3' '" + song_ + "'");
    EXPECT_EQ(output.exitStatus, 1);
    // Only the end of the run, with why: nothing was played.
    EXPECT_EQ(output.lines, std::vector<std::string>{R"({"state":0,"failed":true,"error":"no lyrics file"})"});
}

}  // namespace
