// The RIFF "WAVE" chunk walk: where the format chunk, the "fact" count and the audio data are.
// It reads through a small positional reader, so it runs on a file or on memory alike (the fuzz
// target and the tests use memory). Internal to engine/.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class ChunkReader {
public:
    virtual ~ChunkReader() = default;
    // Reads up to count bytes at offset; done < count only at the end of the data. False on a
    // read error.
    virtual bool ReadAt(std::int64_t offset, void* buffer, std::uint32_t count, std::uint32_t* done) = 0;
    virtual std::int64_t Size() = 0;
};

class MemoryChunkReader final : public ChunkReader {
public:
    explicit MemoryChunkReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool ReadAt(std::int64_t offset, void* buffer, std::uint32_t count, std::uint32_t* done) override;
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }

private:
    std::span<const std::uint8_t> bytes_;
};

struct WaveLayout {
    std::vector<std::uint8_t> format;  // the "fmt " chunk's bytes, at least 16
    bool hasFact = false;
    std::uint32_t factFrames = 0;
    std::int64_t dataStart = 0;  // file offset of the first data byte
    std::uint32_t dataSize = 0;  // cut to what the file holds
};

// The largest format record: 18 bytes and 65,535 extra bytes.
inline constexpr std::uint32_t kMaxFormatChunk = 18 + 65535;

// "RIFF", size, "WAVE", then chunks up to and including "fmt "; each chunk is followed by one pad
// byte when its size is odd. False when there is no format chunk of 16 to kMaxFormatChunk bytes.
bool ReadWaveFormat(ChunkReader& reader, WaveLayout* layout);

// ReadWaveFormat, then the "fact" count and the first non-empty "data" chunk. Chunks after the
// format chunk are walked by their sizes; when that walk runs off the file (a chunk with a wrong
// size), the bytes after the format chunk are searched for "data" instead.
bool WalkWaveChunks(ChunkReader& reader, WaveLayout* layout);

// The format tag, or the sub-format's tag for WAVE_FORMAT_EXTENSIBLE (0 when it has none).
std::uint16_t EffectiveFormatTag(std::span<const std::uint8_t> format);
