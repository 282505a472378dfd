// How late each lyrics line becomes current against the sound heard, end to end: the player
// window plays a generated wave track and its LRC file through the paced capture driver on the
// headless host. A thread reads the capture file's length as the sample clock (the frames of a
// write sound from the moment it lands, at the format's rate); every paint of the lyrics pane that
// shows a new current line is timed against the moment its tag's frame was heard.
// Usage: lyrics_sync_bench FOLDER [--tick-only]
//   FOLDER: an empty folder for the track, its lyrics, the settings and the capture.
//   --tick-only: the line timer's messages are dropped, so only the 333 ms tick moves the lines.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "platform/audio/wave_out.h"
#include "platform/base/path.h"
#include "platform/host/headless_host.h"
#include "resources/built_in_resources.h"
#include "resources/command_ids.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;
constexpr int kSeconds = 24;
constexpr double kFirstLine = 0.5;
// Not a multiple of the 333 ms tick, so the lines fall at every phase of it.
constexpr double kLineSpacing = 0.613;

void PutWord(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// A cosine tone: loud from its first frame, so no leading silence is skipped.
void WriteTrack(const std::filesystem::path& path) {
    const std::uint32_t data = static_cast<std::uint32_t>(kSeconds) * kRate * kFrameBytes;
    std::string bytes = "RIFF";
    PutWord(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    PutWord(bytes, 16, 4);
    PutWord(bytes, 1, 2);
    PutWord(bytes, 2, 2);
    PutWord(bytes, kRate, 4);
    PutWord(bytes, kRate * kFrameBytes, 4);
    PutWord(bytes, kFrameBytes, 2);
    PutWord(bytes, 16, 2);
    bytes += "data";
    PutWord(bytes, data, 4);
    for (int frame = 0; frame < kSeconds * kRate; ++frame) {
        const auto sample = static_cast<std::int16_t>(9000 * std::cos(frame * 2 * M_PI * 440 / kRate));
        PutWord(bytes, static_cast<std::uint16_t>(sample), 2);
        PutWord(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<double> WriteLyrics(const std::filesystem::path& path) {
    std::vector<double> times;
    std::ofstream file(path, std::ios::binary);
    for (double time = kFirstLine; time < kSeconds - 1; time += kLineSpacing) {
        const int centiseconds = static_cast<int>(std::lround(time * 100));
        char tag[32];
        std::snprintf(tag, sizeof tag, "[%02d:%02d.%02d]", centiseconds / 6000, centiseconds / 100 % 60,
                      centiseconds % 100);
        file << tag << "Line " << times.size() << "\n";
        times.push_back(centiseconds / 100.0);
    }
    return times;
}

// The capture file's length as it grows: when each write landed and the frames it holds since.
class SampleClock {
public:
    explicit SampleClock(std::filesystem::path path) : path_(std::move(path)), thread_([this] { Run(); }) {}
    ~SampleClock() {
        quit_ = true;
        thread_.join();
    }
    // When frame was heard; a negative count of seconds when it never was.
    Clock::time_point HeardAt(std::uint64_t frame) {
        std::lock_guard lock(mutex_);
        std::uint64_t before = 0;
        for (const Growth& growth : growths_) {
            if (growth.frames > frame) {
                return growth.at + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(double(frame - before) / kRate));
            }
            before = growth.frames;
        }
        return Clock::time_point::min();
    }

private:
    struct Growth {
        Clock::time_point at;
        std::uint64_t frames;
    };
    void Run() {
        std::uint64_t last = 0;
        while (!quit_) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(path_, error);
            const std::uint64_t frames = !error && size > 44 ? (size - 44) / kFrameBytes : 0;
            if (frames > last) {
                std::lock_guard lock(mutex_);
                growths_.push_back({Clock::now(), frames});
                last = frames;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    const std::filesystem::path path_;
    std::mutex mutex_;
    std::vector<Growth> growths_;
    std::atomic<bool> quit_{false};
    std::thread thread_;
};

struct Paint {
    Clock::time_point at;
    double line;  // the current line's tag time
};

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * (values.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lyrics_sync_bench FOLDER [--tick-only]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool tickOnly = argc > 2 && std::strcmp(argv[2], "--tick-only") == 0;
    std::filesystem::create_directories(folder / "home");
    setenv("TAVORIN_HOME", (folder / "home").c_str(), 1);
    WriteTrack(folder / "song.wav");
    const std::vector<double> lines = WriteLyrics(folder / "song.lrc");
    const std::filesystem::path capture = folder / "capture.wav";
    std::filesystem::remove(capture);
    RegisterBuiltInResources();
    if (!ce::waveOutSelectDriver("paced-capture:" + capture.string())) return 1;

    ce::HeadlessHost host;
    host.Start({480, 640, 192, 1});
    SampleClock sampleClock(capture);
    MainWindow* window = CreatePlayerWindow<MainWindow>();
    window->Start(ce::WidePath((folder / "song.wav").string()) + u'\0' + u'\0');
    window->OnCommand(kCommandShowLyrics);

    std::vector<Paint> paints;
    double shown = -1;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(kSeconds + 5);
    ce::MSG message;
    while (Clock::now() < end && mapGetPosition(window->Engine()) < (lines.back() + 0.5) * 1000 &&
           ce::GetMessage(&message, nullptr, 0, 0)) {
        if (tickOnly && message.message == ce::WM_TIMER && message.wParam == kTimerLyricsLine) continue;
        ce::DispatchMessage(&message);
        if (message.message == ce::WM_PAINT && message.hwnd == window->View().LyricsPane()) {
            const LyricLine* line = window->Lyrics().Window()[kCurrentSlot].line;
            const double time = line != nullptr ? window->Lyrics().Window()[kCurrentSlot].time : -1;
            if (time != shown) paints.push_back({Clock::now(), time});
            shown = time;
        }
    }

    // The first line is current from the start: it is not timed.
    std::vector<double> lateness;
    int missed = 0;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const auto paint = std::find_if(paints.begin(), paints.end(),
                                        [&](const Paint& p) { return std::abs(p.line - lines[index]) < 1e-6; });
        const Clock::time_point heard =
            sampleClock.HeardAt(static_cast<std::uint64_t>(std::llround(lines[index] * kRate)));
        if (paint == paints.end() || heard == Clock::time_point::min()) {
            ++missed;
            continue;
        }
        lateness.push_back(std::chrono::duration<double, std::milli>(paint->at - heard).count());
    }
    ce::DestroyWindow(window->Handle());
    host.Stop();
    if (lateness.empty()) {
        std::printf("no line was timed\n");
        return 1;
    }
    const auto within =
        std::count_if(lateness.begin(), lateness.end(), [](double ms) { return ms <= 30 && ms >= -30; });
    std::printf(
        "%s: %zu lines, lateness ms: min %.1f, median %.1f, p95 %.1f, max %.1f; within 30 ms: %ld of %zu; not shown: "
        "%d\n",
        tickOnly ? "333 ms tick only" : "tick and line timer", lateness.size(),
        *std::min_element(lateness.begin(), lateness.end()), Percentile(lateness, 0.5), Percentile(lateness, 0.95),
        *std::max_element(lateness.begin(), lateness.end()), static_cast<long>(within), lateness.size(), missed);
    return 0;
}
