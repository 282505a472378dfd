// Running the built tavorin-cli from a test through the shell, and the small files the tests give it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace clitest {

struct CliRun {
    int exitStatus = -1;  // 124 when it had to be stopped: it blocked
    std::vector<std::string> lines;
    std::string errors;  // standard error
};

inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// arguments are shell words, quoted by the caller; prefix is shell text put before the program
// ("cd X &&", "NAME=value").
inline CliRun RunCli(const std::string& arguments, const std::string& prefix = "") {
    CliRun run;
    char errorsPath[] = "/tmp/tavorin-cli-errors-XXXXXX";
    const int errors = mkstemp(errorsPath);
    if (errors < 0) return run;
    close(errors);
    const std::string command = prefix + " timeout 30 " + Quoted(TAVORIN_CLI_PATH) + " " + arguments + " 2>" +
                                Quoted(errorsPath) + " </dev/null";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::string pending;
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            pending += buffer;
            if (pending.back() != '\n') continue;
            pending.pop_back();
            run.lines.push_back(pending);
            pending.clear();
        }
        const int status = pclose(pipe);
        run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.errors = ReadFile(errorsPath);
    unlink(errorsPath);
    return run;
}

// A short mono 16-bit WAV file at 8000 Hz that every build of the engine plays.
inline void WriteWave(const std::string& path, std::uint32_t frames = 800) {
    std::ostringstream bytes;
    const auto word = [&bytes](std::uint32_t value, int size) {
        for (int index = 0; index < size; ++index) bytes.put(static_cast<char>(value >> (8 * index)));
    };
    bytes << "RIFF";
    word(36 + frames * 2, 4);
    bytes << "WAVEfmt ";
    word(16, 4);
    word(1, 2);  // PCM
    word(1, 2);  // channels
    word(8000, 4);  // sample rate
    word(16000, 4);  // bytes per second
    word(2, 2);  // block align
    word(16, 2);  // bits
    bytes << "data";
    word(frames * 2, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) word((frame * 97) & 0x3FFF, 2);
    std::ofstream(path, std::ios::binary) << bytes.str();
}

// A fresh folder for each test, holding song.wav.
class SongFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Valid());
        WriteWave(Path("song.wav"));
    }

    std::string Path(const std::string& name) const { return folder_.File(name); }

    ce::testing::TemporaryFolder folder_;
};

}  // namespace clitest
