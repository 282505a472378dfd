// Conversions between sample frames and milliseconds, in 64 bits or double precision and held in
// the ranges the API's 32-bit figures can carry, so that no length a file claims casts out of range.
// Internal to engine/.
#pragma once

#include <cstdint>
#include <limits>

// A frame count held in 0..0xFFFFFFFF, truncated; 0 for a negative or not-a-number value.
inline std::uint32_t ClampToFrames(double frames) {
    if (!(frames > 0)) return 0;
    constexpr double kMost = std::numeric_limits<std::uint32_t>::max();
    return frames >= kMost ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(frames);
}

// truncate(rate × ms × 0.001), held as ClampToFrames holds it.
inline std::uint32_t MsToFrames(double ms, std::int32_t sampleRate) { return ClampToFrames(sampleRate * ms * 0.001); }

// truncate(frames × 1000 / rate), held at the largest 32-bit count; 0 for a rate of 0 or less.
inline std::int32_t FramesToMs(std::uint64_t frames, std::int32_t sampleRate) {
    if (sampleRate <= 0) return 0;
    constexpr std::uint64_t kMost = std::numeric_limits<std::int32_t>::max();
    // Frames here stay below 2^33 (a 32-bit base plus a 32-bit position), so the product fits.
    const std::uint64_t ms = frames * 1000 / static_cast<std::uint64_t>(sampleRate);
    return static_cast<std::int32_t>(ms < kMost ? ms : kMost);
}
