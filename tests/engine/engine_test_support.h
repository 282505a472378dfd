// Helpers of the engine and plug-in tests: a temporary folder with generated fixtures (sox, lame,
// tone files), a notify window that records the engine's state messages, and whole runs into the
// capture driver's WAV file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/map_api.h"
#include "platform/audio/wave_out.h"
#include "platform/base/clock.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "tests/engine/pcm_samples.h"
#include "tests/support/temporary_folder.h"

namespace engine_test {

using TemporaryFolder = ce::testing::TemporaryFolder;

inline std::u16string Wide(const std::string& path) { return ce::WidePath(path); }

inline bool RunCommand(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// An MP3 file of 44.1 kHz stereo: leadSeconds of digital silence, toneSeconds of a 440 Hz sine
// at half scale, trailSeconds of silence. Undithered, so every run decodes the same frames: with
// sox's random dither a seek could now and then land on a false sync and start a few frames late.
inline std::string MakeMp3(const TemporaryFolder& folder, const std::string& name, double toneSeconds,
                           double leadSeconds = 0, double trailSeconds = 0) {
    const std::string wave = folder.File(name + ".wav");
    const std::string mp3 = folder.File(name + ".mp3");
    const std::string synth = "sox -D -n -r 44100 -c 2 -b 16 " + wave + " synth " + std::to_string(toneSeconds) +
                              " sine 440 vol 0.5 pad " + std::to_string(leadSeconds) + " " +
                              std::to_string(trailSeconds);
    if (!RunCommand(synth) || !RunCommand("lame --quiet -b 128 " + wave + " " + mp3)) return "";
    return mp3;
}

inline std::string WriteText(const TemporaryFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

struct StateMessage {
    int state;
    int failure;
};

// The engine's notify window on the test's thread: states, level messages and stream titles
// (copied as they arrive, since the engine reuses their text).
class Listener {
public:
    explicit Listener(PlayerEngine* engine) : engine_(engine), window_(ce::CreateMessageWindow(nullptr)) {
        mapSetNotifyWindow(engine, window_);
    }
    ~Listener() {
        mapSetNotifyWindow(engine_, nullptr);
        ce::DestroyWindow(window_);
    }

    // Takes queued messages for up to timeoutMs; stops early, answering true, once a state in
    // `until` arrives.
    bool Pump(std::uint32_t timeoutMs, int until = -1) {
        const std::uint32_t start = ce::GetTickCount();
        for (;;) {
            ce::MSG message;
            while (ce::PeekMessage(&message, window_, 0, 0, ce::PM_REMOVE)) {
                if (message.message == WM_MAP_STATE) {
                    states.push_back({static_cast<int>(message.wParam), static_cast<int>(message.lParam)});
                    if (static_cast<int>(message.wParam) == until) return true;
                } else if (message.message == WM_MAP_LEVEL) {
                    ++levels;
                } else if (message.message == WM_MAP_STREAM_TITLE) {
                    titles.emplace_back(reinterpret_cast<const char16_t*>(message.wParam));
                }
            }
            const std::uint32_t elapsed = ce::GetTickCount() - start;
            if (elapsed >= timeoutMs) return false;
            ce::WaitMessage(timeoutMs - elapsed);
        }
    }
    // Waits for the end of the run (state 0), at most timeoutMs.
    bool WaitForStop(std::uint32_t timeoutMs = 20000) {
        Pump(timeoutMs, MAP_STOPPED);
        return !states.empty() && states.back().state == MAP_STOPPED;
    }
    bool WaitForState(int state, std::uint32_t timeoutMs = 5000) {
        Pump(timeoutMs, state);
        return !states.empty() && states.back().state == state;
    }
    // The run ended, and with a failure.
    bool Failed() const { return !states.empty() && states.back().state == MAP_STOPPED && states.back().failure != 0; }
    std::vector<int> StateValues() const {
        std::vector<int> values;
        for (const StateMessage& message : states) values.push_back(message.state);
        return values;
    }

    std::vector<StateMessage> states;
    int levels = 0;
    std::vector<std::u16string> titles;

private:
    PlayerEngine* engine_;
    ce::HWND window_;
};

// Selects the capture driver into a file of folder and returns its path.
inline std::string UseCapture(const TemporaryFolder& folder) {
    const std::string path = folder.File("capture.wav");
    EXPECT_TRUE(ce::waveOutSelectDriver("capture:" + path));
    return path;
}

inline MapOutputOptions DefaultOptions() { return {2, 500, 10, 0, 0, 0, 0}; }

// Plays each path to its end, one after the other, into one capture file (it grows while the
// format stays the same) and returns its samples. options, when given, replace the engine's; a
// seekMs above 0 starts each path there.
inline std::vector<std::int16_t> PlayInTurn(const std::vector<std::string>& paths, const std::string& capture,
                                            const MapOutputOptions* options = nullptr, std::int32_t seekMs = 0) {
    EXPECT_TRUE(ce::waveOutSelectDriver("capture:" + capture));
    PlayerEngine* engine = mapCreate();
    if (options != nullptr) {
        EXPECT_EQ(mapSetOutputOptions(engine, options), 1);
    }
    for (const std::string& path : paths) {
        EXPECT_EQ(mapOpen(engine, Wide(path).c_str()), 1) << path;
        if (seekMs > 0) {
            EXPECT_EQ(mapSeek(engine, seekMs), 1);
        }
        EXPECT_EQ(mapPlay(engine), 1);
        for (int wait = 0; wait < 30000 && mapGetState(engine) != MAP_STOPPED; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(mapGetState(engine), MAP_STOPPED);
        mapClose(engine);
    }
    mapDestroy(engine);
    ce::waveOutSelectDriver("null");
    return CapturedSamples(capture);
}

}  // namespace engine_test
