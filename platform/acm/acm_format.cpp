// Reading a wave "fmt " chunk into a converter description, and the format suggestion.
#include <cstring>

#include "platform/acm/acm_codec.h"

namespace ce::acm {
namespace {

// Assembling the word from bytes lets the chunk sit at any alignment, and the result doesn't
// depend on the host's byte order.
std::uint16_t Word16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

// The bytes are widened to unsigned before shifting, so a top byte of 0x80 or more does not land
// in the sign bit of an int.
std::uint32_t Word32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
           (std::uint32_t{at[3]} << 24);
}

// The sub-format GUID of WAVE_FORMAT_EXTENSIBLE is {0000tttt-0000-0010-8000-00AA00389B71} with the
// format tag in its first word.
constexpr std::uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::uint32_t kExtensibleExtra = 22;  // valid bits, channel mask, sub-format

// Relies on DescribeFormat having set channels and blockAlign. A block is a single frame here, and
// destinationBits keeps its default of 16 except for 8-bit PCM, which stays 8-bit.
bool DescribeLinear(std::uint16_t tag, std::uint32_t bits, Codec* codec) {
    // Frames must be tightly packed: stereo 24-bit needs 2 * 24 / 8 = 6 bytes, so 24-bit samples
    // in 4-byte containers (blockAlign 8) are refused.
    if (codec->blockAlign != codec->channels * bits / 8) return false;
    codec->framesPerBlock = 1;
    if (tag == WAVE_FORMAT_PCM) {
        switch (bits) {
            case 8:
                codec->kind = SourceKind::kPcm8;
                codec->destinationBits = 8;
                return true;
            case 16:
                codec->kind = SourceKind::kPcm16;
                return true;
            case 24:
                codec->kind = SourceKind::kPcm24;
                return true;
            case 32:
                codec->kind = SourceKind::kPcm32;
                return true;
            default:
                return false;
        }
    }
    if (tag == WAVE_FORMAT_IEEE_FLOAT) {
        if (bits == 32)
            codec->kind = SourceKind::kFloat32;
        else if (bits == 64)
            codec->kind = SourceKind::kFloat64;
        else
            return false;
        return true;
    }
    // The switch in DescribeFormat lets just four tags in, so what remains here is A-law or µ-law,
    // both one byte per sample.
    if (bits != 8) return false;
    codec->kind = tag == WAVE_FORMAT_ALAW ? SourceKind::kALaw : SourceKind::kMuLaw;
    return true;
}

bool DescribeIma(std::uint32_t bits, Codec* codec) {
    // A block: per channel a 4-byte header, then 4-byte groups of 8 samples per channel in turn.
    const std::uint32_t header = 4 * codec->channels;
    // Testing blockAlign against the header first keeps the unsigned subtraction from wrapping.
    // The remainder must be whole rounds of 4 bytes per channel, which is header bytes again.
    if (bits != 4 || codec->blockAlign < header || (codec->blockAlign - header) % header != 0) return false;
    codec->kind = SourceKind::kImaAdpcm;
    // The header holds the first frame and each round adds eight: a mono block of 256 bytes gives
    // 1 + 252 / 4 * 8 = 505 frames.
    codec->framesPerBlock = 1 + (codec->blockAlign - header) / header * 8;
    return true;
}

bool DescribeMsAdpcm(std::uint32_t bits, const std::uint8_t* extra, std::uint32_t extraLength, Codec* codec) {
    // A block: per channel a predictor index, then the delta, the second and the first sample
    // as 16-bit words per channel; two frames in the header, then one nibble per sample.
    const std::uint32_t header = 7 * codec->channels;
    // The length test must come before the two words below are read from extra.
    if (bits != 4 || codec->blockAlign < header || extraLength < 4) return false;
    const std::uint32_t framesPerBlock = Word16(extra);
    const std::uint32_t count = Word16(extra + 2);
    // The most frames the block has nibbles for: mono with 256 bytes gives 2 + 249 * 2 = 500. The
    // format may declare fewer, and DecodeMsAdpcmBlock then stops at the declared number.
    const std::uint32_t mostFrames = 2 + (codec->blockAlign - header) * 2 / codec->channels;
    if (framesPerBlock < 2 || framesPerBlock > mostFrames) return false;
    // The count is held to the size of the coefficients array, and the pairs must really be
    // present: seven pairs need 4 + 28 = 32 extra bytes.
    if (count == 0 || count > kMaxCoefficients || extraLength < 4 + 4 * count) return false;
    codec->kind = SourceKind::kMsAdpcm;
    codec->framesPerBlock = framesPerBlock;
    codec->coefficientCount = count;
    for (std::uint32_t i = 0; i < count; ++i) {
        codec->coefficients[i][0] = static_cast<std::int16_t>(Word16(extra + 4 + 4 * i));
        codec->coefficients[i][1] = static_cast<std::int16_t>(Word16(extra + 6 + 4 * i));
    }
    return true;
}

}  // namespace

// Checks the fields shared by all formats, unwraps an extensible tag, then hands over to the
// describer of the family. Past the common checks codec is overwritten even if the family check
// then fails, so its contents count only when the result is true.
bool DescribeFormat(const std::uint8_t* bytes, std::uint32_t size, Codec* codec) {
    // 16 bytes is the old record without the extra-size word.
    if (bytes == nullptr || size < 16) return false;
    std::uint16_t tag = Word16(bytes);
    const std::uint32_t channels = Word16(bytes + 2);
    const std::uint32_t sampleRate = Word32(bytes + 4);
    const std::uint32_t averageBytes = Word32(bytes + 8);
    const std::uint32_t blockAlign = Word16(bytes + 12);
    const std::uint32_t bits = Word16(bytes + 14);
    const std::uint8_t* extra = bytes + kWaveFormatExSize;
    // Stays 0 for a record without the extra-size word, so the extensible and MS ADPCM paths
    // refuse it before reading extra.
    std::uint32_t extraLength = 0;
    if (size >= kWaveFormatExSize) {
        extraLength = Word16(bytes + 16);
        // A declared size beyond the chunk is cut to the bytes present; later checks against
        // extraLength therefore bound the reads too.
        if (extraLength > size - kWaveFormatExSize) extraLength = size - kWaveFormatExSize;
    }
    // These limits keep later 32-bit products small. averageBytes must be nonzero but is otherwise
    // unused; the output rate is computed afresh in DestinationFormat.
    if (channels == 0 || channels > kMaxChannels || sampleRate == 0 || sampleRate > kMaxSampleRate ||
        averageBytes == 0 || blockAlign == 0 || blockAlign > kMaxBlockAlign)
        return false;
    if (tag == WAVE_FORMAT_EXTENSIBLE) {
        // The GUID starts at extra + 6, after the valid bits and channel mask. Its first two bytes
        // are the tag, so the fixed tail is compared from extra + 8.
        if (extraLength < kExtensibleExtra || std::memcmp(extra + 8, kSubFormatTail, sizeof kSubFormatTail) != 0)
            return false;
        // The inner tag replaces the outer one, so the switch below treats the format like its
        // plain form.
        tag = Word16(extra + 6);
        if (tag != WAVE_FORMAT_PCM && tag != WAVE_FORMAT_IEEE_FLOAT) return false;
    }
    *codec = Codec{};
    codec->channels = channels;
    codec->sampleRate = sampleRate;
    codec->blockAlign = blockAlign;
    switch (tag) {
        case WAVE_FORMAT_PCM:
        case WAVE_FORMAT_IEEE_FLOAT:
        case WAVE_FORMAT_ALAW:
        case WAVE_FORMAT_MULAW:
            return DescribeLinear(tag, bits, codec);
        case WAVE_FORMAT_IMA_ADPCM:
            return DescribeIma(bits, codec);
        case WAVE_FORMAT_ADPCM:
            return DescribeMsAdpcm(bits, extra, extraLength, codec);
        default:
            return false;
    }
}

// Gives PCM with the source's channels and rate. Stereo 16-bit at 44100 Hz has a blockAlign of 4
// and 176400 bytes per second. acmStreamOpen compares against this same result, so a suggested
// format is one it accepts.
WaveFormatEx DestinationFormat(const Codec& codec) {
    WaveFormatEx format;
    format.formatTag = WAVE_FORMAT_PCM;
    format.channels = static_cast<std::uint16_t>(codec.channels);
    format.samplesPerSec = codec.sampleRate;
    format.blockAlign = static_cast<std::uint16_t>(codec.DestinationFrameBytes());
    format.avgBytesPerSec = codec.sampleRate * format.blockAlign;
    format.bitsPerSample = static_cast<std::uint16_t>(codec.destinationBits);
    format.extraSize = 0;
    return format;
}

}  // namespace ce::acm

namespace ce {

MMRESULT acmFormatSuggest(const void* source, std::uint32_t sourceSize, WaveFormatEx* destination,
                          std::uint32_t destinationSize, std::uint32_t flags) {
    if (destination == nullptr || destinationSize < 16) return MMSYSERR_INVALPARAM;
    if ((flags & ~ACM_FORMATSUGGESTF_WFORMATTAG) != 0) return MMSYSERR_INVALFLAG;
    // With this flag the caller's formatTag is an input that restricts the choice, so it is read
    // before the destination is overwritten.
    if ((flags & ACM_FORMATSUGGESTF_WFORMATTAG) != 0 && destination->formatTag != WAVE_FORMAT_PCM)
        return ACMERR_NOTPOSSIBLE;
    acm::Codec codec;
    if (!acm::DescribeFormat(static_cast<const std::uint8_t*>(source), sourceSize, &codec)) return ACMERR_NOTPOSSIBLE;
    *destination = acm::DestinationFormat(codec);
    return MMSYSERR_NOERROR;
}

}  // namespace ce
