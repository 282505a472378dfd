// The RIFF "WAVE" chunk walk over a positional reader.
#include "engine/wave/wave_chunks.h"

#include <algorithm>
#include <cstring>

#include "platform/acm/acm.h"

namespace {

// Finds the format record and the audio data with reads at explicit offsets, so the steps share no
// reader position. FindFormat does the part both entry points need. WalkWaveChunks continues from
// the end it reports, hopping from header to header, and falls back to SearchData when the hops
// find no data. Results go into the caller's WaveLayout as they are found, so a false return can
// leave it partly filled.
constexpr std::uint32_t Tag(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) | (std::uint32_t(std::uint8_t(name[1])) << 8) |
           (std::uint32_t(std::uint8_t(name[2])) << 16) | (std::uint32_t(std::uint8_t(name[3])) << 24);
}

constexpr std::uint32_t kRiff = Tag("RIFF");
constexpr std::uint32_t kWave = Tag("WAVE");
constexpr std::uint32_t kFormat = Tag("fmt ");
constexpr std::uint32_t kFact = Tag("fact");
constexpr std::uint32_t kData = Tag("data");
constexpr std::uint32_t kChunkHeader = 8;

std::uint32_t Word(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
           (std::uint32_t{at[3]} << 24);
}

// A short read counts as a failure just like a read error; this is how the chunk loops notice the
// end of the file.
bool ReadExactly(ChunkReader& reader, std::int64_t offset, void* buffer, std::uint32_t count) {
    std::uint32_t done = 0;
    return reader.ReadAt(offset, buffer, count, &done) && done == count;
}

// The chunk header at offset: identifier and size.
bool ReadChunkHeader(ChunkReader& reader, std::int64_t offset, std::uint32_t* id, std::uint32_t* size) {
    std::uint8_t header[kChunkHeader];
    if (!ReadExactly(reader, offset, header, kChunkHeader)) return false;
    *id = Word(header);
    *size = Word(header + 4);
    return true;
}

// The sum is 64-bit, so a size near 0xFFFFFFFF cannot wrap, and each hop moves at least 8 bytes
// forward. Offset 12 with size 17 gives 12 + 8 + 17 + 1 = 38.
std::int64_t NextChunk(std::int64_t offset, std::uint32_t size) { return offset + kChunkHeader + size + (size & 1); }

// The size field may claim more than is there: with 1,000 bytes in the file and data starting at
// 44, a size of 0xFFFFFFFF becomes 956.
void SetData(std::int64_t fileSize, std::int64_t start, std::uint32_t size, WaveLayout* layout) {
    layout->dataStart = start;
    layout->dataSize = static_cast<std::uint32_t>(std::min<std::int64_t>(size, fileSize - start));
}

// From offset on, the first "data" with a non-zero size found byte by byte.
bool SearchData(ChunkReader& reader, std::int64_t offset, std::int64_t fileSize, WaveLayout* layout) {
    std::uint8_t window[4096];
    while (offset + kChunkHeader <= fileSize) {
        std::uint32_t done = 0;
        if (!reader.ReadAt(offset, window, sizeof window, &done)) return false;
        if (done < kChunkHeader) return false;
        // Windows overlap by seven bytes so that no header is split.
        for (std::uint32_t at = 0; at + kChunkHeader <= done; ++at) {
            if (Word(window + at) != kData) continue;
            const std::uint32_t size = Word(window + at + 4);
            if (size == 0) continue;
            SetData(fileSize, offset + at + kChunkHeader, size, layout);
            return true;
        }
        // The last position tested was done - 8, so the next window starts one past it, 4,089
        // bytes on for a full window. Since done is at least 8 here, the offset advances every
        // time.
        offset += done - (kChunkHeader - 1);
    }
    return false;
}

// "RIFF", size, "WAVE", then the chunks up to "fmt ", whose bytes go to layout->format;
// formatEnd receives the offset just past them (before any pad byte).
bool FindFormat(ChunkReader& reader, WaveLayout* layout, std::int64_t* formatEnd) {
    const std::int64_t fileSize = reader.Size();
    std::uint8_t header[12];
    if (!ReadExactly(reader, 0, header, sizeof header) || Word(header) != kRiff || Word(header + 8) != kWave)
        return false;
    std::int64_t offset = sizeof header;
    std::uint32_t id = 0, size = 0;
    for (;;) {
        if (!ReadChunkHeader(reader, offset, &id, &size)) return false;
        if (id == kFormat) break;
        offset = NextChunk(offset, size);
    }
    const std::int64_t body = offset + kChunkHeader;
    // Checked before the resize, so a damaged size field cannot cause a large allocation.
    if (size < 16 || size > kMaxFormatChunk || size > fileSize - body) return false;
    layout->format.resize(size);
    if (!ReadExactly(reader, body, layout->format.data(), size)) return false;
    *formatEnd = body + size;
    return true;
}

}  // namespace

bool MemoryChunkReader::ReadAt(std::int64_t offset, void* buffer, std::uint32_t count, std::uint32_t* done) {
    *done = 0;
    if (offset < 0) return false;
    // Starting at or past the end is a successful read of nothing, and returning here keeps the
    // subtraction below from wrapping.
    if (static_cast<std::uint64_t>(offset) >= bytes_.size()) return true;
    const std::size_t available = bytes_.size() - static_cast<std::size_t>(offset);
    *done = static_cast<std::uint32_t>(std::min<std::size_t>(count, available));
    std::memcpy(buffer, bytes_.data() + offset, *done);
    return true;
}

bool ReadWaveFormat(ChunkReader& reader, WaveLayout* layout) {
    std::int64_t formatEnd = 0;
    return FindFormat(reader, layout, &formatEnd);
}

bool WalkWaveChunks(ChunkReader& reader, WaveLayout* layout) {
    std::int64_t formatEnd = 0;
    if (!FindFormat(reader, layout, &formatEnd)) return false;
    const std::int64_t fileSize = reader.Size();
    // formatEnd leaves out the pad byte, so an odd-sized record needs it added before the next
    // header.
    std::int64_t offset = formatEnd + (layout->format.size() & 1);
    std::uint32_t id = 0, size = 0;
    while (ReadChunkHeader(reader, offset, &id, &size)) {
        if (id == kFact && size >= 4) {
            std::uint8_t count[4];
            if (!ReadExactly(reader, offset + kChunkHeader, count, sizeof count)) break;
            layout->hasFact = true;
            layout->factFrames = Word(count);
        } else if (id == kData && size != 0) {
            SetData(fileSize, offset + kChunkHeader, size, layout);
            return true;
        }
        offset = NextChunk(offset, size);
    }
    // Starts again from the format chunk, not from where the walk stopped, because a wrong size
    // may have carried the walk past the data. A "fact" count already taken is kept.
    return SearchData(reader, formatEnd, fileSize, layout);
}

std::uint16_t EffectiveFormatTag(std::span<const std::uint8_t> format) {
    if (format.size() < 2) return 0;
    const auto tag = static_cast<std::uint16_t>(format[0] | (format[1] << 8));
    // The sub-format GUID fills bytes 24 to 39, so a shorter extensible record yields 0.
    if (tag != ce::WAVE_FORMAT_EXTENSIBLE) return tag;
    // The sub-format GUID begins at byte 24 with the tag.
    if (format.size() < 40) return 0;
    return static_cast<std::uint16_t>(format[24] | (format[25] << 8));
}
