// Internal to platform/acm: the parsed description of a source format and the converter of each
// format family. The converters are plain loops over whole frames or whole blocks.
#pragma once

#include <cstdint>

#include "platform/acm/acm.h"

namespace ce::acm {

enum class SourceKind : std::uint8_t {
    kPcm8,
    kPcm16,
    kPcm24,
    kPcm32,
    kFloat32,
    kFloat64,
    kALaw,
    kMuLaw,
    kImaAdpcm,
    kMsAdpcm,
};

inline constexpr std::uint32_t kMaxBlockAlign = 4096;
inline constexpr std::uint32_t kMaxChannels = 2;
inline constexpr std::uint32_t kMaxSampleRate = 1000000;
inline constexpr std::uint32_t kMaxCoefficients = 256;

struct Codec {
    SourceKind kind = SourceKind::kPcm16;
    std::uint32_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t blockAlign = 0;  // source bytes of one block (one frame for sample formats)
    std::uint32_t framesPerBlock = 0;  // frames a whole block decodes to
    std::uint32_t destinationBits = 16;
    // MS ADPCM predictor pairs.
    std::uint32_t coefficientCount = 0;
    std::int16_t coefficients[kMaxCoefficients][2] = {};

    bool IsAdpcm() const { return kind == SourceKind::kImaAdpcm || kind == SourceKind::kMsAdpcm; }
    std::uint32_t DestinationFrameBytes() const { return channels * destinationBits / 8; }
};

// Reads a "fmt " chunk of size bytes; false for anything the converters cannot take.
bool DescribeFormat(const std::uint8_t* bytes, std::uint32_t size, Codec* codec);
WaveFormatEx DestinationFormat(const Codec& codec);

// Little-endian 16-bit store, whatever the destination's alignment.
inline void StoreSample(std::uint8_t* at, std::int32_t sample) {
    at[0] = static_cast<std::uint8_t>(sample);
    at[1] = static_cast<std::uint8_t>(sample >> 8);
}

// Sample formats: frames whole frames from source into destination.
void ConvertPcm(const Codec& codec, const std::uint8_t* source, std::uint32_t frames, std::uint8_t* destination);
void ConvertFloat(const Codec& codec, const std::uint8_t* source, std::uint32_t frames, std::uint8_t* destination);
void ConvertG711(const Codec& codec, const std::uint8_t* source, std::uint32_t frames, std::uint8_t* destination);

// ADPCM: one block of length bytes (at most blockAlign; a shorter block is the file's last and
// decodes the frames it holds) into at most framesPerBlock frames. Returns the frames written.
std::uint32_t DecodeImaBlock(const Codec& codec, const std::uint8_t* block, std::uint32_t length,
                             std::uint8_t* destination);
std::uint32_t DecodeMsAdpcmBlock(const Codec& codec, const std::uint8_t* block, std::uint32_t length,
                                 std::uint8_t* destination);

}  // namespace ce::acm
