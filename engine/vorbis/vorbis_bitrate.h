// The bit rate of a Vorbis stream from the three rate fields of its identification header.
// Internal to engine/.
#pragma once

#include <cstdint>

// A rate field in bit/s, or 0 when it is not set. The field is a signed 32-bit number that Tremor
// hands over unsigned in a long; encoders write 0 or a negative value (−1, −2) for "not set".
inline std::int64_t VorbisHeaderRate(long field) {
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(field));
    return value > 0 ? value : 0;
}

// kbit/s: the nominal rate; without one, the mean of the bounds when both are set, the one bound
// that is; without any, averageBitsPerSecond (0 when the caller does not know it).
inline std::int32_t VorbisBitrateKbps(long nominal, long upper, long lower, std::int64_t averageBitsPerSecond) {
    const std::int64_t set = VorbisHeaderRate(nominal);
    const std::int64_t high = VorbisHeaderRate(upper);
    const std::int64_t low = VorbisHeaderRate(lower);
    std::int64_t bitsPerSecond = averageBitsPerSecond;
    if (set > 0) {
        bitsPerSecond = set;
    } else if (high > 0 && low > 0) {
        bitsPerSecond = (high + low) / 2;
    } else if (high > 0 || low > 0) {
        bitsPerSecond = high + low;
    }
    return static_cast<std::int32_t>(bitsPerSecond > 0 ? bitsPerSecond / 1000 : 0);
}
