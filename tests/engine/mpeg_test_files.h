// Fixtures of the MPEG tests, made at test time: tones from sox encoded by lame or twolame,
// reference decodes by mpg123, and whole-file reading and writing.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/wide_string.h"
#include "tests/engine/pcm_samples.h"

namespace mpeg_test {

// A folder of this test process for generated files, removed when the process ends.
inline std::string TempPath(const std::string& name) {
    struct Folder {
        std::string path = "/tmp/tavorin-mpeg-" + std::to_string(getpid());
        Folder() { std::system(("mkdir -p " + path).c_str()); }
        ~Folder() { std::system(("rm -rf " + path).c_str()); }
    };
    static const Folder folder;
    return folder.path + "/" + name;
}

inline bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

inline std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::vector<std::uint8_t>& data) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
}

inline std::u16string Wide(const std::string& path) { return ce::FromUtf8(path); }

// A tone file, the same bytes every run (no dither): sox synthesises seconds of signal (its
// effect text, e.g. "sine 220-880 sine 1000 vol 0.5") at rate and channels, then encoder (a
// command taking IN OUT) makes name. Made once per process.
inline std::string MakeEncoded(const std::string& name, int rate, int channels, double seconds,
                               const std::string& signal, const std::string& encoder) {
    const std::string out = TempPath(name);
    if (access(out.c_str(), R_OK) == 0) return out;
    const std::string wav = TempPath(name + ".wav");
    Run("sox -D -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " -b 16 " + wav + " synth " +
        std::to_string(seconds) + " " + signal);
    Run(encoder + " " + wav + " " + out);
    return out;
}

// mpg123's decode as interleaved 16-bit samples, without its gapless trimming.
inline std::vector<std::int16_t> ReferenceDecode(const std::string& path) {
    const std::string raw = path + ".ref.raw";
    std::system(("mpg123 -q --no-gapless -e s16 -s " + path + " > " + raw + " 2>/dev/null").c_str());
    return engine_test::RawSamples(raw);
}

}  // namespace mpeg_test
