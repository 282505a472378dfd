// Cost of each effect unit, and of all five together, per second of 44.1 kHz stereo 16-bit audio
// processed in output-sized blocks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/effects/effects_chain.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// 2,048 stereo frames of 4 bytes, about 46 ms of sound.
constexpr std::uint32_t kBlockBytes = 8192;

// The channels carry different tones, 220 Hz on the left and 331 Hz on the right, so they are not
// copies of each other. The peak of 12000 stays well inside the 16-bit range.
std::vector<std::int16_t> OneSecondOfMusic() {
    std::vector<std::int16_t> samples(kSampleRate * kChannels);
    for (int frame = 0; frame < kSampleRate; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate;
        samples[frame * 2] = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 220 * time));
        samples[frame * 2 + 1] = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 331 * time));
    }
    return samples;
}

// The first four take the values of the MAP_ constants, so Enable can compare a unit directly with
// an effect kind. The last two follow on from MAP_CHORUS3D and so lie past the end of its loop; a
// new effect kind has to keep the range unbroken.
enum Unit {
    kReverb = MAP_REVERB,
    kEcho = MAP_ECHO,
    kSurround = MAP_SURROUND,
    kChorus = MAP_CHORUS3D,
    kBassBoost,
    kAll
};

// Bass boost has a setter of its own and is not one of the looped kinds, so kAll has to pass both
// tests to switch on all five.
void Enable(EffectsChain& chain, int unit) {
    const MapEffect effect = {1, 100, 20};
    if (unit == kBassBoost || unit == kAll) {
        chain.SetBassBoost(14);
    }
    for (int kind = MAP_REVERB; kind <= MAP_CHORUS3D; ++kind) {
        if (unit == kind || unit == kAll) {
            chain.SetEffect(kind, effect);
        }
    }
}

// The cost does not depend on the signal, so the same second is shaped again in each iteration.
void OneSecond(benchmark::State& state, int unit) {
    EffectsChain chain;
    Enable(chain, unit);
    chain.Prepare(kChannels, kSampleRate);
    std::vector<std::int16_t> block = OneSecondOfMusic();
    const auto totalBytes = static_cast<std::uint32_t>(block.size() * sizeof(std::int16_t));
    for (auto _ : state) {
        auto* bytes = reinterpret_cast<char*>(block.data());
        for (std::uint32_t offset = 0; offset < totalBytes; offset += kBlockBytes) {
            // One second is 176,400 bytes: 21 full blocks make 172,032, and the last one is cut to
            // the remaining 4,368.
            const std::uint32_t length = std::min(kBlockBytes, totalBytes - offset);
            chain.Process(bytes + offset, length, 16, kChannels);
        }
        benchmark::DoNotOptimize(block.data());
    }
    // Each iteration handles one second of sound, so the reported rate divided by 176,400 bytes
    // tells how many times faster than playback the unit runs.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * totalBytes);
}

}  // namespace

BENCHMARK_CAPTURE(OneSecond, reverb, kReverb)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneSecond, echo, kEcho)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneSecond, surround, kSurround)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneSecond, chorus3d, kChorus)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneSecond, bass_boost, kBassBoost)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneSecond, all_five, kAll)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
