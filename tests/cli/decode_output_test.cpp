// tavorin-cli decode puts its output in place only once the decode succeeded, and refuses an output
// that is the input, however it is named.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/cli/run_cli.h"
#include "tests/support/json_field.h"

namespace {

using clitest::Quoted;
using clitest::ReadFile;
using clitest::RunCli;
using testsupport::FieldText;

// Runs the decode command on a small generated song and judges it by its exit status, its JSON
// line and the files it leaves. The base fixture's SetUp prepares the folder with song.wav, and
// song_ keeps that file's bytes from before the command runs, as the reference for an untouched
// input and for the decoded samples. The tests compare the folder's full list of names as well, so
// a leftover temporary file fails them.
class DecodeOutputTest : public clitest::SongFolderTest {
protected:
    void SetUp() override {
        SongFolderTest::SetUp();
        song_ = ReadFile(Path("song.wav"));
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Native()))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string song_;
};

TEST_F(DecodeOutputTest, AnOutputThatIsTheInputIsRefusedAndTheInputKept) {
    // A symbolic link's target is resolved from the link's own folder, so the bare name is enough;
    // the hard link needs the real path.
    ASSERT_EQ(symlink("song.wav", Path("link.wav").c_str()), 0);
    ASSERT_EQ(link(Path("song.wav").c_str(), Path("hard.wav").c_str()), 0);
    const std::string outputs[] = {
        Path("song.wav"), "./song.wav", Path("link.wav"), Path("hard.wav"),
        folder_.Native() + "/../" + std::filesystem::path(folder_.Native()).filename().string() + "/song.wav"};
    for (const std::string& output : outputs) {
        SCOPED_TRACE(output);
        // The input is a bare name and one output is ./song.wav, so the command has to run inside
        // the folder.
        const clitest::CliRun run =
            RunCli("decode song.wav -o " + Quoted(output), "cd " + Quoted(folder_.Native()) + " &&");
        EXPECT_EQ(run.exitStatus, 1);
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(FieldText(run.lines[0], "error"), "the output is the input file");
        EXPECT_EQ(ReadFile(Path("song.wav")), song_);
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"song.wav", "link.wav", "hard.wav"}));
}

TEST_F(DecodeOutputTest, AnOldOutputIsReplacedOnlyByASuccessfulDecode) {
    std::ofstream(Path("out.wav")) << "an earlier render";
    std::ofstream(Path("junk.mp3")) << "not a sound file\n";
    const clitest::CliRun failed = RunCli("decode " + Quoted(Path("junk.mp3")) + " -o " + Quoted(Path("out.wav")));
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_EQ(ReadFile(Path("out.wav")), "an earlier render");
    // The failed run must leave neither a changed out.wav nor a file of its own beside it.
    EXPECT_EQ(Names(), (std::set<std::string>{"song.wav", "junk.mp3", "out.wav"}));

    const clitest::CliRun decoded = RunCli("decode " + Quoted(Path("song.wav")) + " -o " + Quoted(Path("out.wav")));
    EXPECT_EQ(decoded.exitStatus, 0);
    ASSERT_EQ(decoded.lines.size(), 1u);
    EXPECT_EQ(decoded.lines[0], R"({"frames":800,"sampleRate":8000,"channels":1,"bits":16,"failed":false})");
    // The capture of 16-bit PCM through the engine is the input's samples again.
    EXPECT_EQ(ReadFile(Path("out.wav")).substr(44), song_.substr(44));
    EXPECT_EQ(Names(), (std::set<std::string>{"song.wav", "junk.mp3", "out.wav"}));
}

}  // namespace
