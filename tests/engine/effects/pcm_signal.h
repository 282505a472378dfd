// Test signals for the effect units: samples on the 16-bit scale packed into 8-bit unsigned or
// 16-bit signed PCM and read back.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace effects_test {

// Packs values (within 16 bits) into PCM of the given width; 8 bits keep the high byte.
inline std::vector<char> Encode(const std::vector<std::int32_t>& values, int bits) {
    std::vector<char> bytes(values.size() * static_cast<std::size_t>(bits / 8));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (bits == 8) {
            bytes[i] = static_cast<char>((values[i] >> 8) + 128);
        } else {
            const auto sample = static_cast<std::int16_t>(values[i]);
            std::memcpy(&bytes[i * 2], &sample, 2);
        }
    }
    return bytes;
}

inline std::vector<std::int32_t> Decode(const std::vector<char>& bytes, int bits) {
    std::vector<std::int32_t> values(bytes.size() / static_cast<std::size_t>(bits / 8));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (bits == 8) {
            values[i] = (static_cast<std::uint8_t>(bytes[i]) - 128) << 8;
        } else {
            std::int16_t sample;
            std::memcpy(&sample, &bytes[i * 2], 2);
            values[i] = sample;
        }
    }
    return values;
}

// The value as the given width carries it.
inline std::int32_t Quantise(std::int32_t value, int bits) { return bits == 8 ? (value >> 8) * 256 : value; }

// Interleaved frames with amplitude × sin on every channel.
inline std::vector<std::int32_t> Sine(int frames, int channels, double hz, int sampleRate, double amplitude) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(frames * channels));
    for (int frame = 0; frame < frames; ++frame) {
        const double value = amplitude * std::sin(2 * std::numbers::pi * hz * frame / sampleRate);
        for (int channel = 0; channel < channels; ++channel) {
            values.push_back(static_cast<std::int32_t>(std::lround(value)));
        }
    }
    return values;
}

// Root mean square of the values from first on.
inline double Rms(const std::vector<std::int32_t>& values, std::size_t first) {
    double sum = 0;
    for (std::size_t i = first; i < values.size(); ++i) {
        sum += static_cast<double>(values[i]) * values[i];
    }
    return std::sqrt(sum / static_cast<double>(values.size() - first));
}

// Runs process over the bytes in blocks of blockBytes, as the engine hands over output blocks.
template <typename Process>
void InBlocks(std::vector<char>& bytes, std::size_t blockBytes, Process&& process) {
    for (std::size_t offset = 0; offset < bytes.size(); offset += blockBytes) {
        const std::size_t length = std::min(blockBytes, bytes.size() - offset);
        process(bytes.data() + offset, static_cast<std::uint32_t>(length));
    }
}

}  // namespace effects_test
