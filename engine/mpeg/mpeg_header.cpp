// MPEG audio frame headers: parsing, the quick sync test, and the content and stream checks that
// recognise MPEG data by two consecutive frames.
#include <cstring>

#include "engine/file_source.h"
#include "engine/mpeg/mpeg_source.h"
#include "engine/player_engine.h"

namespace {

// Turns four header bytes into a frame's format and its length in bytes, so that a caller can jump
// from one header to where the next should stand. Both checks slide byte by byte through a buffer,
// parse a header and test the position one frame later, since a lone match may be chance. The
// content check reads the start of a file and gives only a verdict, while the stream check works
// on bytes already in memory and stores the format it finds in the engine.
constexpr std::uint32_t kContentCheckBytes = 4096;

// kbit/s by [row][bit-rate index]; rows: MPEG-1 layers 1 to 3, then MPEG-2/2.5 layer 1, layers 2 and 3.
constexpr std::int32_t kBitrates[5][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};

// Hz by [version - 1][rate index].
constexpr std::int32_t kSampleRates[3][3] = {
    {44100, 48000, 32000},
    {22050, 24000, 16000},
    {11025, 12000, 8000},
};

bool ParseAt(const std::uint8_t* bytes, FormatInfo* info) { return ParseMpegHeader(MpegWord(bytes), info); }

}  // namespace

// The refusals must come before the table lookups: rate index 3 would read past a row of
// kSampleRates, and bit-rate indexes 0 and 15 hold no usable rate.
bool ParseMpegHeader(std::uint32_t word, FormatInfo* info) {
    const std::uint32_t versionBits = (word >> 19) & 3;
    const std::uint32_t layerBits = (word >> 17) & 3;
    const std::uint32_t bitrateIndex = (word >> 12) & 15;
    const std::uint32_t rateIndex = (word >> 10) & 3;
    // Version bits 01 are reserved; libmad refuses such frames too.
    if (word <= 0xFFDFFFFF || versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3)
        return false;

    const std::int32_t version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 3;
    // Layer bits count down: 3 is layer 1 and 1 is layer 3.
    const std::int32_t layer = 4 - static_cast<std::int32_t>(layerBits);
    const std::int32_t padding = (word >> 9) & 1;
    const int row = version == 1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const std::int32_t bitrate = kBitrates[row][bitrateIndex];
    const std::int32_t sampleRate = kSampleRates[version - 1][rateIndex];

    // Nothing is written before this point, so a refused word leaves info as it was.
    info->mpegVersion = version;
    info->layer = layer;
    info->channels = ((word >> 6) & 3) == 3 ? 1 : 2;
    info->sampleRate = sampleRate;
    info->bitrate = bitrate;
    if (layer == 1) {
        // Layer 1 is padded in units of 4 bytes, so padding is added before the multiplication:
        // 384 kbit/s at 44100 Hz gives 104 units, 416 bytes, or 420 padded.
        info->frameBytes = (12000 * bitrate / sampleRate + padding) * 4;
        info->samplesPerFrame = 384;
    } else if (layer == 2 || version == 1) {
        // The division truncates: 128 kbit/s at 44100 Hz gives 417 bytes, or 418 padded.
        info->frameBytes = 144000 * bitrate / sampleRate + padding;
        info->samplesPerFrame = 1152;
    } else {
        info->frameBytes = 72000 * bitrate / sampleRate + padding;
        info->samplesPerFrame = 576;
    }
    return true;
}

bool MpegQuickSync(const std::uint8_t* bytes) {
    // The reserved version bits 01 still pass here, so a hit needs ParseMpegHeader before its
    // fields are used.
    return bytes[0] == 0xFF && bytes[1] >= 0xE0 && (bytes[1] & 6) != 0 && bytes[2] < 0xF0 &&
           (bytes[2] & 0x0C) != 0x0C && bytes[2] > 15;
}

bool MpegHeadersMatch(const FormatInfo& a, const FormatInfo& b) {
    // Bit rate is left out because it may change from frame to frame.
    return a.mpegVersion == b.mpegVersion && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

BOOL MpegContentCheck(const char16_t* path) {
    std::uint8_t data[kContentCheckBytes];
    std::uint32_t count = 0;
    {
        FileSource file;
        if (!file.Open(path)) return 0;
        if (!file.Read(data, sizeof data, &count)) count = 0;
        file.Close();
    }
    if (count < 4) return 0;
    // The tag alone is enough here; no frame is looked for.
    if (std::memcmp(data, "ID3", 3) == 0) return 1;
    if (std::memcmp(data, "RIFF", 4) == 0) {
        if (count < 12) return 0;
        if (std::memcmp(data + 8, "RMP3", 4) == 0) return 1;
        // The format tag ends at byte 21, hence the 22 bytes.
        if (count >= 22 && std::memcmp(data + 8, "WAVE", 4) == 0 && std::memcmp(data + 12, "fmt ", 4) == 0) {
            const unsigned formatTag = data[20] | (unsigned{data[21]} << 8);
            return formatTag == 0x55 || formatTag == 0x50 ? 1 : 0;
        }
        return 0;
    }
    for (std::uint32_t offset = 0; offset + 4 < count; ++offset) {
        FormatInfo first, second;
        if (!ParseAt(data + offset, &first)) continue;
        const std::uint32_t next = offset + static_cast<std::uint32_t>(first.frameBytes);
        if (next + 4 < count && ParseAt(data + next, &second) && MpegHeadersMatch(first, second)) return 1;
    }
    return 0;
}

BOOL MpegStreamCheck(PlayerEngine& engine, const std::uint8_t* data, std::uint32_t length) {
    for (std::uint32_t offset = 0; offset + 4 < length; ++offset) {
        FormatInfo header;
        if (!ParseAt(data + offset, &header)) continue;
        const std::uint32_t next = offset + static_cast<std::uint32_t>(header.frameBytes);
        // A 417-byte frame at offset 0 needs a length of at least 422.
        if (next + 4 < length && MpegQuickSync(data + next)) {
            engine.formatInfo = header;
            return 1;
        }
    }
    return 0;
}
