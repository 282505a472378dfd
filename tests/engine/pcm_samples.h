// 16-bit PCM as the engine tests read it: raw little-endian files (reference decodes), the capture
// driver's WAV file, and how close one decode comes to another.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine_test {

// The capture driver writes the plain 44-byte header, its data chunk last.
inline constexpr std::streamoff kCaptureHeaderBytes = 44;

// Little-endian 16-bit samples of a file from byte offset on; an odd last byte is dropped.
inline std::vector<std::int16_t> RawSamples(const std::string& path, std::streamoff offset = 0) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(offset);
    std::vector<std::int16_t> samples;
    unsigned char pair[2];
    while (file.read(reinterpret_cast<char*>(pair), sizeof pair))
        samples.push_back(static_cast<std::int16_t>(pair[0] | (pair[1] << 8)));
    return samples;
}

// Frames in the capture driver's file so far (it grows while the format stays the same).
inline std::int64_t CapturedFrames(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[kCaptureHeaderBytes];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    const std::uint32_t blockAlign = header[32] | (header[33] << 8);
    const std::uint32_t dataBytes =
        header[40] | (header[41] << 8) | (header[42] << 16) | (static_cast<std::uint32_t>(header[43]) << 24);
    return blockAlign != 0 ? dataBytes / blockAlign : 0;
}

// The 16-bit samples of the capture file, to its end.
inline std::vector<std::int16_t> CapturedSamples(const std::string& path) {
    return RawSamples(path, kCaptureHeaderBytes);
}

// Signal to noise of ours against reference over their common length, in dB (noise below one
// counts as one).
inline double SnrDb(const std::vector<std::int16_t>& reference, const std::vector<std::int16_t>& ours) {
    double signal = 0, noise = 0;
    for (std::size_t index = 0; index < std::min(reference.size(), ours.size()); ++index) {
        const double difference = double(ours[index]) - reference[index];
        signal += double(reference[index]) * reference[index];
        noise += difference * difference;
    }
    return 10 * std::log10(signal / std::max(noise, 1.0));
}

}  // namespace engine_test
