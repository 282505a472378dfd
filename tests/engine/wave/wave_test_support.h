// Helpers of the wave decoder tests: a temporary folder, fixtures made with sox, RIFF files put
// together chunk by chunk, and decoding a whole file through WaveDecoder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/file_source.h"
#include "engine/wave/wave_decoder.h"
#include "platform/base/path.h"
#include "tests/support/temporary_folder.h"

namespace wave_test {

using Bytes = std::vector<std::uint8_t>;

using TemporaryFolder = ce::testing::TemporaryFolder;

// True only for exit status 0. A missing program also counts as failure, so a test without sox
// fails at its ASSERT and is not skipped.
inline bool RunCommand(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A file that cannot be opened gives an empty result, the same as an empty file.
inline Bytes ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before a reader opens the path. An existing file is replaced.
inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Low byte first, whatever the host's byte order; bits above the low 16 are dropped.
inline void Put16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, as RIFF stores it: 8,000 (0x1F40) becomes 40 1F 00 00.
inline void Put32(Bytes& bytes, std::uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// The top byte is widened to unsigned before the shift, since 0x80 or more shifted by 24 would
// reach the sign bit of an int. The caller makes sure that four bytes are there.
inline std::uint32_t Get32(const Bytes& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

// A chunk with its header; sizeField overrides the size written (a lying chunk). Odd sizes get
// their pad byte.
inline Bytes Chunk(const std::string& id, const Bytes& body, std::int64_t sizeField = -1) {
    Bytes chunk(id.begin(), id.end());
    // The size field never counts the pad byte: a 37-byte body is written as 37 but takes 8 + 37 +
    // 1 = 46 bytes.
    Put32(chunk, sizeField < 0 ? static_cast<std::uint32_t>(body.size()) : static_cast<std::uint32_t>(sizeField));
    chunk.insert(chunk.end(), body.begin(), body.end());
    // Padding follows the real body, not sizeField, so a false size leaves the next chunk where it
    // belongs.
    if (body.size() % 2 != 0) chunk.push_back(0);
    return chunk;
}

// The RIFF size covers "WAVE" and the chunks but not the 8 bytes before them, so it is the file
// length less 8.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes file = {'R', 'I', 'F', 'F'};
    Put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Writes the fields unchecked, so tests can build records that no encoder would. The extra-size
// word is written even when extra is empty, which makes the shortest record 18 bytes.
inline Bytes Format(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t averageBytes,
                    std::uint32_t blockAlign, std::uint32_t bits, const Bytes& extra = {}) {
    Bytes format;
    Put16(format, tag);
    Put16(format, channels);
    Put32(format, rate);
    Put32(format, averageBytes);
    Put16(format, blockAlign);
    Put16(format, bits);
    Put16(format, static_cast<std::uint32_t>(extra.size()));
    format.insert(format.end(), extra.begin(), extra.end());
    return format;
}

inline Bytes Pcm16Format(std::uint32_t channels, std::uint32_t rate) {
    return Format(1, channels, rate, rate * 2 * channels, 2 * channels, 16);
}

// A recognisable 16-bit pattern of frames × channels samples.
inline Bytes Pattern(std::uint32_t samples) {
    // The factor is odd, so the low 16 bits do not repeat within 65,536 samples, and a decode that
    // starts at the wrong sample cannot match.
    Bytes bytes;
    for (std::uint32_t i = 0; i < samples; ++i) Put16(bytes, (i * 7919) & 0xFFFF);
    return bytes;
}

// The chunks of a sox-made file by identifier (first of each).
inline Bytes FindChunk(const Bytes& file, const std::string& id) {
    // The walk starts after "RIFF", the size and "WAVE". A body that claims to run past the file
    // is cut at its end.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::uint32_t size = Get32(file, at + 4);
        if (std::string(file.begin() + static_cast<std::ptrdiff_t>(at),
                        file.begin() + static_cast<std::ptrdiff_t>(at) + 4) == id)
            return Bytes(file.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                         file.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(at + 8 + size, file.size())));
        // Steps over the pad byte of an odd-sized chunk; without it the walk would read the next
        // header one byte off.
        at += 8 + size + (size & 1);
    }
    // A missing chunk looks the same as an empty one.
    return {};
}

// Everything WaveDecoder produces for the file, capacity bytes per step; false on a failed step.
inline bool DecodeAll(WaveDecoder& decoder, FileSource& file, std::uint32_t capacity, Bytes* output) {
    std::vector<char> step(capacity);
    // A decoder that never reports its end gives false after a million steps instead of hanging
    // the test.
    for (int guard = 0; guard < 1000000; ++guard) {
        std::uint32_t produced = 0;
        const WaveDecoder::Step result = decoder.Decode(file, step.data(), capacity, &produced);
        if (result == WaveDecoder::Step::kFailed) return false;
        // Appended before the end check, because the final step may carry output too.
        output->insert(output->end(), step.begin(), step.begin() + produced);
        if (result == WaveDecoder::Step::kEnd) return true;
    }
    return false;
}

// Opens path with a fresh decoder and decodes it whole.
struct Decoded {
    // If opened is false, the other members keep their defaults. If only decoded is false, output
    // holds what came before the failed step.
    bool opened = false;
    bool decoded = false;
    ce::WaveFormatEx pcm;
    std::uint32_t frames = 0;
    Bytes output;
};

inline Decoded DecodeFile(const std::string& path, std::uint32_t capacity = 8192) {
    Decoded result;
    FileSource file;
    WaveDecoder decoder;
    if (!file.Open(ce::WidePath(path).c_str()) || !decoder.Open(file)) return result;
    result.opened = true;
    result.pcm = decoder.PcmFormat();
    // This is the length the decoder announces, not a count of the output, so tests can check one
    // against the other.
    result.frames = decoder.Frames();
    result.decoded = DecodeAll(decoder, file, capacity, &result.output);
    return result;
}

}  // namespace wave_test
