// Measures the delay from an equalizer band's move to the first changed sample of the output:
// a 300 Hz tone (band 0) plays through the engine, and at several points band 0 goes from flat
// to its top (+18 dB, as the band slider at the top writes it). The output is the capture
// driver's WAV file (no pacing: only what the engine holds between its decoder and the device
// counts), or with "disk" SDL's disk audio driver paced in real time (the device's queue counts
// too). One JSON line per change: the engine's position at the change, the first output frame
// louder than twice the tone before it, the delay between them in milliseconds, and the longest
// run of silent frames around the change (the gap, if any, that hearing it at once costs).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/map_api.h"
#include "platform/audio/wave_out.h"
#include "platform/base/path.h"
#include "platform/ui/message_queue.h"

namespace {

constexpr int kRate = 44100;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The left channel as values of full scale 1.0.
std::vector<float> LeftChannel(const std::string& path, bool disk) {
    const std::string bytes = ReadFile(path);
    std::vector<float> left;
    if (disk) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            float value;
            std::memcpy(&value, bytes.data() + at, sizeof value);
            left.push_back(value);
        }
        return left;
    }
    const std::size_t data = bytes.find("data");
    if (data == std::string::npos) return left;
    for (std::size_t at = data + 8; at + 4 <= bytes.size(); at += 4) {
        std::int16_t value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        left.push_back(value / 32768.0f);
    }
    return left;
}

// Plays the track and moves band 0 once the position reaches changeMs; the position right after.
int PlayWithChange(const std::string& track, int changeMs) {
    PlayerEngine* engine = mapCreate();
    MapEqualizer equalizer = {1, 31, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31}};
    mapSetEqualizer(engine, &equalizer);
    const ce::HWND window = ce::CreateMessageWindow(nullptr);
    mapSetNotifyWindow(engine, window);
    if (!mapOpen(engine, ce::WidePath(track).c_str()) || !mapPlay(engine)) return -1;
    int changedAt = -1;
    for (bool running = true; running;) {
        ce::MSG message;
        while (ce::PeekMessage(&message, window, 0, 0, ce::PM_REMOVE)) {
            if (message.message == WM_MAP_STATE && message.wParam == MAP_STOPPED) running = false;
        }
        if (changedAt < 0 && mapGetPosition(engine) >= changeMs) {
            equalizer.band[0] = 0;
            mapSetEqualizer(engine, &equalizer);
            changedAt = mapGetPosition(engine);
        }
    }
    mapSetNotifyWindow(engine, nullptr);
    mapDestroy(engine);
    ce::DestroyWindow(window);
    return changedAt;
}

}  // namespace

int main(int count, char** arguments) {
    const bool disk = count > 1 && std::strcmp(arguments[1], "disk") == 0;
    char folderPattern[] = "/tmp/tavorin-slider-delay-XXXXXX";
    const std::string folder = mkdtemp(folderPattern);
    const std::string track = folder + "/tone.mp3";
    if (std::system(("sox -D -n -r 44100 -c 2 -b 16 " + folder +
                     "/tone.wav synth 8 sine 300 vol 0.1 && lame --quiet -b 128 " + folder + "/tone.wav " + track)
                        .c_str()) != 0) {
        std::fprintf(stderr, "slider_delay: sox and lame make the tone\n");
        return 1;
    }
    const std::string output = folder + (disk ? "/out.raw" : "/out.wav");
    if (disk) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        ce::waveOutSelectDriver("sdl");
    }
    for (int changeMs : {1000, 2500, 4000, 5500}) {
        // The capture file grows over every run of a process: a fresh one per run.
        std::remove(output.c_str());
        if (!disk) ce::waveOutSelectDriver("capture:" + output);
        const int changedAt = PlayWithChange(track, changeMs);
        const std::vector<float> left = LeftChannel(output, disk);
        const std::size_t changeFrame = static_cast<std::size_t>(changedAt) * kRate / 1000;
        float before = 0;
        for (std::size_t frame = changeFrame > kRate / 2 ? changeFrame - kRate / 2 : 0;
             frame < changeFrame && frame < left.size(); ++frame)
            before = std::max(before, std::fabs(left[frame]));
        std::size_t louder = changeFrame;
        while (louder < left.size() && std::fabs(left[louder]) <= 2 * before) ++louder;
        std::size_t silent = 0, longestSilent = 0;
        for (std::size_t frame = changeFrame > kRate / 10 ? changeFrame - kRate / 10 : 0;
             frame < louder + kRate / 10 && frame < left.size(); ++frame) {
            silent = left[frame] == 0.0f ? silent + 1 : 0;
            longestSilent = std::max(longestSilent, silent);
        }
        std::printf(
            "{\"driver\":\"%s\",\"changeMs\":%d,\"positionAtChangeMs\":%d,\"firstChangedFrame\":%zu,"
            "\"delayMs\":%.1f,\"gapMs\":%.1f}\n",
            disk ? "sdl-disk" : "capture", changeMs, changedAt, louder,
            (static_cast<double>(louder) - static_cast<double>(changeFrame)) * 1000.0 / kRate,
            static_cast<double>(longestSilent) * 1000.0 / kRate);
    }
    std::system(("rm -rf " + folder).c_str());
    return 0;
}
