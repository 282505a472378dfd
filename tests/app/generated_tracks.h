// Three tracks of 12 seconds ("one", "two", "three", their titles too), generated once per
// process with sox and lame.
#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/temporary_folder.h"

namespace playertest {

inline bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Tracks of a few seconds, made once per process with sox and lame.
inline const std::string& TrackFolder() {
    static ce::testing::TemporaryFolder folder;
    static const bool made = [] {
        const std::string base = folder.Native() + "/";
        const char* names[] = {"one", "two", "three"};
        for (int index = 0; index < 3; ++index) {
            const std::string wav = base + names[index] + ".wav";
            Run("sox -D -n -r 44100 -c 2 -b 16 " + wav + " synth 12 sine " + std::to_string(300 + 100 * index));
            Run("lame --quiet -b 128 --tt " + std::string(names[index]) + " " + wav + " " + base + names[index] +
                ".mp3");
        }
        return true;
    }();
    (void)made;
    return folder.Native();
}

inline std::string Track(const std::string& name) { return TrackFolder() + "/" + name + ".mp3"; }

}  // namespace playertest
