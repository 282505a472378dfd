// tavorin-cli playlist reports, in its place, an entry left out for a path of 260 characters or
// more, or for being a pipe (whose tags would be waited for), instead of dropping it silently.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/cli/run_cli.h"

namespace {

using clitest::Quoted;
using clitest::RunCli;

using CliPlaylistTest = clitest::SongFolderTest;

TEST_F(CliPlaylistTest, AnEntryTooLongIsReportedWhereItStood) {
    const std::string longName(255, 'l');
    for (const std::string& name : {std::string("one.wav"), longName, std::string("two.wav")})
        clitest::WriteWave(Path(name));
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
    std::ofstream(Path("list.m3u")) << "#EXTM3U\none.wav\n#EXTINF:1,Long\n" << longName << "\npipe\ntwo.wav\n";

    const clitest::CliRun run = RunCli("playlist " + Quoted(Path("list.m3u")));
    EXPECT_EQ(run.exitStatus, 1);
    const std::string longPath = Path(longName);
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[0], R"({"path":")" + Path("one.wav") + R"(","title":null})");
    EXPECT_EQ(run.lines[1],
              R"({"path":")" + longPath + R"(","title":"Long","error":"path of 260 characters or more"})");
    EXPECT_EQ(run.lines[2], R"({"path":")" + Path("pipe") + R"(","title":null,"error":"not a regular file"})");
    EXPECT_EQ(run.lines[3], R"({"path":")" + Path("two.wav") + R"(","title":null})");
    EXPECT_EQ(run.errors, "tavorin-cli: " + longPath + ": path of 260 characters or more\ntavorin-cli: " +
                              Path("pipe") + ": not a regular file\n");
}

}  // namespace
