// Every tavorin-cli failure names its reason, the same text in the JSON line's "error" and on
// standard error, and exits 1; a pipe or device given as a file fails at once instead of blocking.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/run_cli.h"
#include "tests/support/json_field.h"

namespace {

using clitest::Quoted;
using clitest::RunCli;
using testsupport::FieldText;

// Drives the command line through inputs and outputs that must fail, one table row per failure,
// and compares exit status, JSON error and standard error text. SetUp fills the folder with the
// obstacles the rows name: a file that is no audio, named pipes, a folder, and entries without the
// needed permissions. The rows share that folder and run in order, and a last sweep over it checks
// that none left an output behind.
class CliFailureTest : public clitest::SongFolderTest {
protected:
    void SetUp() override {
        SongFolderTest::SetUp();
        std::ofstream(Path("junk.mp3")) << "not a sound file\n";
        // Opening a pipe for reading normally blocks until a writer comes, and none does here, so
        // a command that simply opened it would hang the test.
        ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
        ASSERT_EQ(mkfifo(Path("piped.lrc").c_str(), 0644), 0);
        // Shares its base name with the pipe piped.lrc, so the search for this track's lyrics
        // leads to the pipe.
        clitest::WriteWave(Path("piped.wav"));
        std::filesystem::create_directory(Path("folder"));
        std::filesystem::create_directory(Path("locked"));
        // Mode 0555 lets the folder be listed but no file be created in it, as the locked/out.wav
        // row needs.
        chmod(Path("locked").c_str(), 0555);
        std::ofstream(Path("secret.wav")) << "x";
        chmod(Path("secret.wav").c_str(), 0);
        // A real file, refused for the length of its path alone.
        longPath_ = Path(std::string(255, 'l'));
        clitest::WriteWave(longPath_);
    }

    // Replaces LONG in the table. Its last part is 255 characters, the longest name common Linux
    // file systems take, so the file can exist while the folder in front brings the path to 260 or
    // more.
    std::string longPath_;
};

TEST_F(CliFailureTest, EachFailureSaysWhyOnTheLineAndOnStandardError) {
    struct Case {
        const char* arguments;  // {} stands for the test's folder
        const char* failedPath;  // as standard error names it, {} for the folder
        const char* error;
        bool needsNonRoot;  // root reads and writes whatever the mode bits say
        const char* prefix = "";
    };
    const Case cases[] = {
        {"info {}/missing.mp3", "{}/missing.mp3", "no such file", false},
        {"info {}/folder", "{}/folder", "is a folder", false},
        {"info {}/pipe", "{}/pipe", "not a regular file", false},
        {"info {}/secret.wav", "{}/secret.wav", "permission denied", true},
        {"info LONG", "LONG", "path of 260 characters or more", false},
        {"info {}/junk.mp3", "{}/junk.mp3", "unknown format", false},
        {"decode {}/pipe -o {}/out.wav", "{}/pipe", "not a regular file", false},
        {"decode {}/junk.mp3 -o {}/out.wav", "{}/junk.mp3", "unknown format", false},
        {"decode {}/song.wav -o {}/locked/out.wav", "{}/locked/out.wav", "permission denied", true},
        {"decode {}/song.wav -o {}/junk.mp3/out.wav", "{}/junk.mp3/out.wav",
         "a part of the path is a file, not a folder", false},
        {"decode {}/song.wav -o {}/folder", "{}/folder", "is a folder", false},
        {"decode {}/song.wav -o {}/pipe", "{}/pipe", "not a regular file", false},
        {"decode {}/song.wav -o ''", "\"\"", "no such file", false},
        {"play --device null {}/pipe", "{}/pipe", "not a regular file", false},
        {"play --device null {}/junk.mp3", "{}/junk.mp3", "unknown format", false},
        {"play --device sdl {}/song.wav", "{}/song.wav", "no sound output device (sdl driver)", false,
         "SDL_AUDIODRIVER=none"},
        {"lyrics {}/song.wav", "{}/song.wav", "no lyrics file", false},
        {"lyrics {}/piped.wav", "{}/piped.wav", "{}/piped.lrc: not a regular file", false},
        {"playlist {}/pipe", "{}/pipe", "not a regular file", false},
        {"playlist {}/missing.m3u", "{}/missing.m3u", "no such file", false},
        {"playlist {}/song.wav", "{}/song.wav", "unknown format (not .m3u, .m3u8 or .pls)", false},
    };
    const auto fill = [this](std::string text) {
        // Replaces each {} in turn, since a decode row can name the folder twice; it ends because
        // the folder's own path holds no {}. The arguments are not quoted afterwards, so that path
        // must need no quoting.
        for (std::size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, folder_.Native());
        if (const std::size_t at = text.find("LONG"); at != std::string::npos) text.replace(at, 4, longPath_);
        return text;
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.arguments);
        if (row.needsNonRoot && geteuid() == 0) continue;
        const clitest::CliRun run = RunCli(fill(row.arguments), row.prefix);
        EXPECT_EQ(run.exitStatus, 1);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(FieldText(run.lines.back(), "error"), fill(row.error));
        EXPECT_EQ(run.errors, "tavorin-cli: " + fill(row.failedPath) + ": " + fill(row.error) + "\n");
    }
    // Nothing of a failed decode is left behind, neither an output nor its temporary file.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Native())) {
        // Searching within the name also finds a temporary file whose name merely contains
        // out.wav.
        EXPECT_EQ(entry.path().filename().string().find("out.wav"), std::string::npos) << entry.path();
    }
}

TEST_F(CliFailureTest, ATrackWithoutLyricsHasNoLines) {
    const clitest::CliRun run = RunCli("lyrics " + Quoted(Path("song.wav")));
    EXPECT_EQ(run.exitStatus, 1);
    ASSERT_EQ(run.lines.size(), 1u);
    // The whole line is compared, so the fields of an empty result must stay present: path is null
    // and the lists are empty.
    EXPECT_EQ(run.lines[0], R"({"path":null,"loaded":false,"offset":0,"tags":[],"lines":[],"error":"no lyrics file"})");
}

}  // namespace
