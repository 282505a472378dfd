// Lyrics model timings: loading an LRC file of 5,000 lines (goal under 50 ms), one of 160,000
// tags in descending time order, and locating the line at a random play position (goal under
// 20 µs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "lyrics/lyrics_document.h"
#include "platform/base/path.h"

namespace {

constexpr int kLineCount = 5000;
// 5,000 lines cover 12,500 seconds, so the later tags have three-digit minutes.
constexpr double kSecondsPerLine = 2.5;

constexpr int kDescendingTagCount = 160000;

// The process id keeps runs at the same time apart. The name is the same on each call within a
// process, which main relies on to find the files again. An unset or empty TMPDIR means /tmp.
std::string LyricsFileName(const char* stem) {
    const char* root = std::getenv("TMPDIR");
    const std::string folder = std::string(root != nullptr && *root != 0 ? root : "/tmp");
    return folder + "/tavorin-lyrics-bench-" + stem + "-" + std::to_string(getpid()) + ".lrc";
}

// Swaps the four characters of ".lrc" for ".mp3". Only the name is needed: no such track is
// written here.
std::u16string TrackOf(const std::string& lyricsName) {
    return ce::WidePath(lyricsName.substr(0, lyricsName.size() - 4) + ".mp3");
}

// 12,497.5 seconds becomes [208:17.50]. The times passed in are multiples of a quarter second, so
// the seconds are never rounded up to 60.00.
void WriteTimeTag(std::FILE* file, double time) {
    std::fprintf(file, "[%02d:%05.2f]", static_cast<int>(time / 60), time - 60 * static_cast<int>(time / 60));
}

// Writes the 8-bit file once per process; returns the path of the track it belongs to.
const std::u16string& LargeTrack() {
    static const std::u16string track = [] {
        const std::string name = LyricsFileName("large");
        std::FILE* file = std::fopen(name.c_str(), "wb");
        std::fputs("[ar:Bench]\n[ti:Five thousand lines]\n[offset:250]\n", file);
        for (int line = 0; line < kLineCount; ++line) {
            WriteTimeTag(file, line * kSecondsPerLine);
            std::fprintf(file, "Line number %d of the benchmark song`Compare %d\r\n", line, line);
        }
        std::fclose(file);
        return TrackOf(name);
    }();
    return track;
}

// One tag per line, the latest first.
const std::u16string& DescendingTrack() {
    static const std::u16string track = [] {
        const std::string name = LyricsFileName("descending");
        std::FILE* file = std::fopen(name.c_str(), "wb");
        // Starts at 159,999 * 0.25 = 39,999.75 seconds, written as [666:39.75], and goes down to
        // zero, so each tag belongs before all those read earlier.
        for (int line = kDescendingTagCount - 1; line >= 0; --line) {
            WriteTimeTag(file, line * 0.25);
            std::fprintf(file, "Line %d\n", line);
        }
        std::fclose(file);
        return TrackOf(name);
    }();
    return track;
}

void BM_LoadLrc5000(benchmark::State& state) {
    const LyricsSettings settings{};
    LyricsDocument document(settings);
    for (auto _ : state) benchmark::DoNotOptimize(document.Load(LargeTrack()));
    // Shows beside the timing how many tags the last load really produced.
    state.counters["tags"] = static_cast<double>(document.TagCount());
}
BENCHMARK(BM_LoadLrc5000)->Unit(benchmark::kMillisecond);

void BM_LoadDescendingTags(benchmark::State& state) {
    LyricsDocument document(LyricsSettings{});
    for (auto _ : state) benchmark::DoNotOptimize(document.Load(DescendingTrack()));
    state.counters["tags"] = static_cast<double>(document.TagCount());
}
BENCHMARK(BM_LoadDescendingTags)->Unit(benchmark::kMillisecond);

// One body serves both lookups; the flag picks LocateWindow or LocateLine, so both are measured
// with the same positions.
template <bool wholeWindow>
void BM_LocateRandom(benchmark::State& state) {
    const LyricsSettings settings{};
    LyricsDocument document(settings);
    document.Load(LargeTrack());
    // The fixed seed repeats the same positions on each run, which keeps results comparable.
    // Drawing the number is inside the timed loop.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(0.0, kLineCount * kSecondsPerLine);
    for (auto _ : state) {
        const double at = position(random);
        benchmark::DoNotOptimize(wholeWindow ? document.LocateWindow(at, false) : document.LocateLine(at, false));
    }
}
BENCHMARK(BM_LocateRandom<false>)->Name("BM_LocateLineRandom")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocateRandom<true>)->Name("BM_LocateWindowRandom")->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the lyrics files can be removed after the last
// benchmark. If a filter skipped one, its file does not exist and the failed removal is ignored.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(LyricsFileName("large").c_str());
    std::remove(LyricsFileName("descending").c_str());
    return 0;
}
