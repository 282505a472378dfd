// Sample access shared by the effect units: 8-bit unsigned and 16-bit signed interleaved PCM, both
// seen on the 16-bit signed scale, and the format limits the units accept.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

// Marks the entry to a unit's sample loops, which are inlined into it: on x86-64 it is built a
// second time for AVX2, twice the vector lanes for the same exact arithmetic, and the loader picks
// the build the processor can run. Not under ThreadSanitizer, whose run-time is not up yet when
// the loader calls the chooser, nor with clang (the fuzz build), which names the chooser apart
// from the function, so that callers in other files find no definition.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define EFFECTS_SAMPLE_LOOPS [[gnu::target_clones("avx2", "default")]]
#else
#define EFFECTS_SAMPLE_LOOPS
#endif

namespace effects {

// Formats outside these limits leave a unit unprepared, so its buffers stay bounded.
inline constexpr int kMaxChannels = 8;
inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 384000;

inline bool IsSupportedFormat(int channels, int sampleRate) {
    return channels >= 1 && channels <= kMaxChannels && sampleRate >= kMinSampleRate && sampleRate <= kMaxSampleRate;
}

inline std::int32_t Clamp16(std::int32_t value) { return std::clamp<std::int32_t>(value, -32768, 32767); }

// Load returns the sample on the 16-bit scale; Store takes a value already within 16 bits.
template <int Bits>
struct Pcm;

template <>
struct Pcm<8> {
    static constexpr std::uint32_t kBytes = 1;
    static std::int32_t Load(const std::uint8_t* sample) { return (std::int32_t{*sample} - 128) << 8; }
    static void Store(std::uint8_t* sample, std::int32_t value) {
        *sample = static_cast<std::uint8_t>((value >> 8) + 128);
    }
};

template <>
struct Pcm<16> {
    static constexpr std::uint32_t kBytes = 2;
    static std::int32_t Load(const std::uint8_t* sample) {
        std::int16_t value;
        std::memcpy(&value, sample, sizeof value);
        return value;
    }
    static void Store(std::uint8_t* sample, std::int32_t value) {
        const auto narrow = static_cast<std::int16_t>(value);
        std::memcpy(sample, &narrow, sizeof narrow);
    }
};

// Calls run(Pcm<8>{}) or run(Pcm<16>{}) for the sample width; other widths pass through untouched.
template <typename Run>
[[gnu::always_inline]] inline void DispatchPcm(int bits, Run&& run) {
    if (bits == 8) {
        run(Pcm<8>{});
    } else if (bits == 16) {
        run(Pcm<16>{});
    }
}

}  // namespace effects
