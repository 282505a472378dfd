// tavorin-cli playlist reports, in its place, an entry the playlist refuses for a path of 260
// characters or more, instead of dropping it silently.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/cli/run_cli.h"
#include "tests/platform/base/temporary_folder.h"

namespace {

using clitest::Quoted;
using clitest::RunCli;

TEST(CliPlaylistTest, AnEntryTooLongIsReportedWhereItStood) {
    ce::testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    const std::string longName(255, 'l');
    for (const std::string& name : {std::string("one.wav"), longName, std::string("two.wav")})
        clitest::WriteWave(folder.File(name));
    std::ofstream(folder.File("list.m3u")) << "#EXTM3U\none.wav\n#EXTINF:1,Long\n" << longName << "\ntwo.wav\n";

    const clitest::CliRun run = RunCli("playlist " + Quoted(folder.File("list.m3u")));
    EXPECT_EQ(run.exitStatus, 1);
    const std::string longPath = folder.File(longName);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0], R"({"path":")" + folder.File("one.wav") + R"(","title":null})");
    EXPECT_EQ(run.lines[1],
              R"({"path":")" + longPath + R"(","title":"Long","error":"path of 260 characters or more"})");
    EXPECT_EQ(run.lines[2], R"({"path":")" + folder.File("two.wav") + R"(","title":null})");
    EXPECT_EQ(run.errors, "tavorin-cli: " + longPath + ": path of 260 characters or more\n");
}

}  // namespace
