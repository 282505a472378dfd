// Option values outside their documented ranges, or not whole numbers, are usage errors that name
// the range; the bounds themselves are taken.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/run_cli.h"

namespace {

using clitest::Quoted;
using clitest::RunCli;

// Runs the command line with bad and with extreme option values. A bad value must end in exit
// status 2 and one message that states the accepted range, while a run with values at the bounds
// must succeed. The rejected runs name files that are not set up here, so only the options are in
// question; the accepted run uses a real song from the folder fixture.
TEST(CliOptionValuesTest, ValuesOutsideTheirRangeAreUsageErrors) {
    struct Case {
        const char* options;
        const char* message;
    };
    // Besides values one step outside, the rows cover a wrong count (ten values, or a trailing
    // comma after eleven), trailing letters and overflow: 4294967316 is 2^32 + 20, which cut to 32
    // bits would pass as a valid 20.
    const Case cases[] = {
        {"--eq -1,31,31,31,31,31,31,31,31,31,31", "--eq takes PREAMP,B0,...,B9: eleven values 0 to 63"},
        {"--eq 31,31,31,31,31,31,31,31,31,31,64", "--eq takes PREAMP,B0,...,B9: eleven values 0 to 63"},
        {"--eq 31,31,31,31,31,31,31,31,31,31", "--eq takes PREAMP,B0,...,B9: eleven values 0 to 63"},
        {"--eq 31,31,31,31,31,31,31,31,31,31,31,", "--eq takes PREAMP,B0,...,B9: eleven values 0 to 63"},
        {"--bass -2147483648", "--bass takes LEVEL: 0 to 20"},
        {"--bass 21", "--bass takes LEVEL: 0 to 20"},
        {"--bass 12abc", "--bass takes LEVEL: 0 to 20"},
        {"--bass 4294967316", "--bass takes LEVEL: 0 to 20"},
        {"--reverb 2001,50", "--reverb takes DELAY,RATE: delay 0 to 2000 ms, rate 0 to 100"},
        {"--echo 100,-1", "--echo takes DELAY,RATE: delay 0 to 2000 ms, rate 0 to 100"},
        {"--echo 100", "--echo takes DELAY,RATE: delay 0 to 2000 ms, rate 0 to 100"},
        {"--surround 101", "--surround takes RATE: 0 to 100"},
        {"--chorus -1", "--chorus takes RATE: 0 to 100"},
        {"--seek -1", "--seek takes MS: 0 or more"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.options);
        const clitest::CliRun run = RunCli(std::string("decode ") + row.options + " in.wav -o out.wav");
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(run.errors, std::string("tavorin-cli: ") + row.message + "\n");
    }
    // An ordering comparison with nan is false, so a check for a value below 0 alone would let it
    // through.
    for (const char* at : {"-0.5", "1x", "nan"}) {
        SCOPED_TRACE(at);
        const clitest::CliRun run = RunCli(std::string("lyrics song.mp3 --at ") + at);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.errors, "tavorin-cli: --at takes SECONDS: 0 or more\n");
    }
}

using CliOptionBoundsTest = clitest::SongFolderTest;

TEST_F(CliOptionBoundsTest, TheBoundsAreTaken) {
    // The eleven equalizer values alternate between 0 and 63, so both ends are covered.
    const clitest::CliRun run = RunCli(
        "decode --eq 0,63,0,63,0,63,0,63,0,63,0 --reverb 2000,100 --echo 0,0 --surround 100 "
        "--chorus 0 --bass 20 --seek 0 " +
        Quoted(Path("song.wav")) + " -o " + Quoted(Path("out.wav")));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.errors, "");
}

}  // namespace
