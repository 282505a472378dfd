// Format suggestion: which records the compression manager takes, the PCM it gives for them, and
// the records it must refuse without reading past them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/acm/acm.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes one 16-bit field, low byte first, and drops the bits above it.
void Put16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Builds an 18-byte header plus extra, splitting the two 32-bit rates into low and high halves.
// Nothing is checked or corrected, so a case can pass inconsistent values; averageBytes comes last
// with a default because one case alone sets it, to 0.
Bytes Record(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t blockAlign,
             std::uint32_t bits, const Bytes& extra = {}, std::uint32_t averageBytes = 8000) {
    Bytes record;
    Put16(record, tag);
    Put16(record, channels);
    Put16(record, rate & 0xFFFF);
    Put16(record, rate >> 16);
    Put16(record, averageBytes & 0xFFFF);
    Put16(record, averageBytes >> 16);
    Put16(record, blockAlign);
    Put16(record, bits);
    Put16(record, static_cast<std::uint32_t>(extra.size()));
    record.insert(record.end(), extra.begin(), extra.end());
    return record;
}

// MS ADPCM extra bytes: samples per block, then count coefficient pairs.
Bytes MsExtra(std::uint32_t framesPerBlock, std::uint32_t count) {
    Bytes extra;
    Put16(extra, framesPerBlock);
    Put16(extra, count);
    // Every pair is the same (256, 0), since these tests look at the count and the size. Seven
    // pairs make 4 + 7 * 4 = 32 extra bytes; a count of 0 leaves just the first four.
    for (std::uint32_t i = 0; i < count; ++i) {
        Put16(extra, 256);
        Put16(extra, 0);
    }
    return extra;
}

Bytes Extensible(std::uint32_t subFormat, std::uint32_t channels, std::uint32_t bits) {
    Bytes extra;
    Put16(extra, bits);  // valid bits
    Put16(extra, 3);  // channel mask
    Put16(extra, 0);
    Put16(extra, subFormat);
    // These 14 bytes follow the two of subFormat to complete a 16-byte identifier. With valid bits
    // and channel mask, extra comes to 22 bytes and the whole record to 40.
    const Bytes tail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    extra.insert(extra.end(), tail.begin(), tail.end());
    return Record(ce::WAVE_FORMAT_EXTENSIBLE, channels, 44100, channels * bits / 8, bits, extra);
}

struct SuggestCase {
    const char* name;
    Bytes record;
    int bits;  // of the suggested PCM; 0 when refused
};

class SuggestTest : public testing::TestWithParam<SuggestCase> {};

// Accepted records must also open as a stream with exactly the PCM suggested, so the suggestion
// and the open call cannot drift apart.
TEST_P(SuggestTest, SuggestsPcmOrRefuses) {
    const SuggestCase& test = GetParam();
    ce::WaveFormatEx pcm;
    // Set before the call because ACM_FORMATSUGGESTF_WFORMATTAG makes the tag an input that limits
    // the suggestion.
    pcm.formatTag = ce::WAVE_FORMAT_PCM;
    // An exact-size copy lets the address sanitizer catch any read past the record.
    const Bytes record = test.record;
    const ce::MMRESULT result = ce::acmFormatSuggest(record.data(), static_cast<std::uint32_t>(record.size()), &pcm,
                                                     ce::kWaveFormatExSize, ce::ACM_FORMATSUGGESTF_WFORMATTAG);
    if (test.bits == 0) {
        EXPECT_EQ(result, ce::ACMERR_NOTPOSSIBLE);
        return;
    }
    ASSERT_EQ(result, ce::MMSYSERR_NOERROR);
    EXPECT_EQ(pcm.formatTag, ce::WAVE_FORMAT_PCM);
    EXPECT_EQ(pcm.bitsPerSample, test.bits);
    // The derived fields must agree with each other: 16-bit stereo at 44100 has a block of 4 bytes
    // and 176400 bytes per second.
    EXPECT_EQ(pcm.blockAlign, pcm.channels * test.bits / 8);
    EXPECT_EQ(pcm.avgBytesPerSec, pcm.samplesPerSec * pcm.blockAlign);
    EXPECT_EQ(pcm.extraSize, 0);
    ce::HACMSTREAM stream = nullptr;
    ASSERT_EQ(ce::acmStreamOpen(&stream, record.data(), static_cast<std::uint32_t>(record.size()), pcm,
                                ce::ACM_STREAMOPENF_NONREALTIME),
              ce::MMSYSERR_NOERROR);
    EXPECT_EQ(ce::acmStreamClose(stream, 0), ce::MMSYSERR_NOERROR);
}

// Shortens a copy of the record without touching its size field, so the header may claim more
// extra bytes than remain.
Bytes Cut(Bytes record, std::size_t size) {
    record.resize(size);
    return record;
}

// Most refused records break one rule and keep the rest consistent, so keep that when adding
// cases. A 4100-byte mono IMA block divides evenly and fails on the 4096 limit alone; 1013 frames
// is one more than the 2 + (512 - 7) * 2 = 1012 a mono MS ADPCM block holds. PCM is taken with 16
// bytes, without the size field, but not with 15.
INSTANTIATE_TEST_SUITE_P(
    Records, SuggestTest,
    testing::Values(
        SuggestCase{"Pcm8", Record(1, 1, 8000, 1, 8), 8}, SuggestCase{"Pcm16", Record(1, 2, 44100, 4, 16), 16},
        SuggestCase{"Pcm24", Record(1, 2, 48000, 6, 24), 16}, SuggestCase{"Pcm32", Record(1, 1, 48000, 4, 32), 16},
        SuggestCase{"PcmWithoutSizeField", Cut(Record(1, 2, 44100, 4, 16), 16), 16},
        SuggestCase{"Float32", Record(3, 2, 44100, 8, 32), 16}, SuggestCase{"Float64", Record(3, 1, 44100, 8, 64), 16},
        SuggestCase{"ALaw", Record(6, 2, 8000, 2, 8), 16}, SuggestCase{"MuLaw", Record(7, 1, 8000, 1, 8), 16},
        SuggestCase{"ImaMono", Record(0x11, 1, 22050, 512, 4, {0xF9, 0x03}), 16},
        SuggestCase{"ImaStereo4096", Record(0x11, 2, 44100, 4096, 4), 16},
        SuggestCase{"MsAdpcm", Record(2, 2, 22050, 1024, 4, MsExtra(1012, 7)), 16},
        SuggestCase{"MsAdpcmMono4096", Record(2, 1, 8000, 4096, 4, MsExtra(8180, 7)), 16},
        SuggestCase{"ExtensiblePcm24", Extensible(1, 2, 24), 16},
        SuggestCase{"ExtensibleFloat", Extensible(3, 2, 32), 16},
        SuggestCase{"ExtensibleALawRefused", Extensible(6, 2, 8), 0},
        SuggestCase{"ExtensibleTooShort", Cut(Extensible(1, 2, 24), 30), 0},
        SuggestCase{"TooShort", Cut(Record(1, 2, 44100, 4, 16), 15), 0},
        SuggestCase{"ZeroChannels", Record(1, 0, 44100, 4, 16), 0},
        SuggestCase{"ThreeChannels", Record(1, 3, 44100, 6, 16), 0}, SuggestCase{"ZeroRate", Record(1, 2, 0, 4, 16), 0},
        SuggestCase{"ZeroAverageBytes", Record(1, 2, 44100, 4, 16, {}, 0), 0},
        SuggestCase{"ZeroBlockAlign", Record(0x11, 1, 22050, 0, 4), 0},
        SuggestCase{"BlockAlignAbove4096", Record(0x11, 1, 22050, 4100, 4), 0},
        SuggestCase{"PcmBlockAlignMismatch", Record(1, 2, 44100, 3, 16), 0},
        SuggestCase{"Pcm12Bit", Record(1, 1, 44100, 2, 12), 0},
        SuggestCase{"ImaRaggedBlock", Record(0x11, 2, 22050, 514, 4), 0},
        SuggestCase{"MsAdpcmNoCoefficients", Record(2, 1, 22050, 512, 4, MsExtra(1012, 0)), 0},
        SuggestCase{"MsAdpcmTooManyFrames", Record(2, 1, 22050, 512, 4, MsExtra(1013, 7)), 0},
        // The extra size claims 32 coefficient bytes the record does not hold.
        SuggestCase{"MsAdpcmExtraBeyondRecord", Cut(Record(2, 1, 22050, 512, 4, MsExtra(1000, 7)), 30), 0},
        SuggestCase{"MpegLayer3", Record(0x55, 2, 44100, 1, 0), 0}),
    [](const testing::TestParamInfo<SuggestCase>& info) { return std::string(info.param.name); });

TEST(AcmFormatSuggest, RefusesBadArguments) {
    const Bytes record = Record(1, 2, 44100, 4, 16);
    ce::WaveFormatEx pcm;
    // A missing source record counts as a format that cannot be converted, whereas a missing or
    // undersized destination is a parameter error. The 18 is the full record size, as this PCM
    // record has no extra bytes.
    EXPECT_EQ(ce::acmFormatSuggest(nullptr, 18, &pcm, ce::kWaveFormatExSize, 0), ce::ACMERR_NOTPOSSIBLE);
    EXPECT_EQ(ce::acmFormatSuggest(record.data(), 18, nullptr, ce::kWaveFormatExSize, 0), ce::MMSYSERR_INVALPARAM);
    EXPECT_EQ(ce::acmFormatSuggest(record.data(), 18, &pcm, 15, 0), ce::MMSYSERR_INVALPARAM);
    // The source is valid, but the flag asks for ADPCM as the destination, and just PCM is
    // offered.
    pcm.formatTag = ce::WAVE_FORMAT_ADPCM;
    EXPECT_EQ(ce::acmFormatSuggest(record.data(), 18, &pcm, ce::kWaveFormatExSize, ce::ACM_FORMATSUGGESTF_WFORMATTAG),
              ce::ACMERR_NOTPOSSIBLE);
}

TEST(AcmStreamOpen, RefusesAnotherDestinationThanSuggested) {
    const Bytes record = Record(1, 2, 44100, 4, 16);
    ce::WaveFormatEx pcm;
    ASSERT_EQ(ce::acmFormatSuggest(record.data(), 18, &pcm, ce::kWaveFormatExSize, 0), ce::MMSYSERR_NOERROR);
    // A query checks whether the conversion is possible without opening anything, so it needs no
    // place for a handle.
    EXPECT_EQ(ce::acmStreamOpen(nullptr, record.data(), 18, pcm, ce::ACM_STREAMOPENF_QUERY), ce::MMSYSERR_NOERROR);
    ce::WaveFormatEx other = pcm;
    other.samplesPerSec = 48000;
    ce::HACMSTREAM stream = nullptr;
    EXPECT_EQ(ce::acmStreamOpen(&stream, record.data(), 18, other, 0), ce::ACMERR_NOTPOSSIBLE);
    // Starting again from the suggestion undoes the rate change, so the refusal below comes from
    // the sample size. The block of 2 bytes matches 8-bit stereo.
    other = pcm;
    other.bitsPerSample = 8;
    other.blockAlign = 2;
    EXPECT_EQ(ce::acmStreamOpen(&stream, record.data(), 18, other, 0), ce::ACMERR_NOTPOSSIBLE);
    // Neither failed open may leave a handle behind, since a caller could take it for a stream to
    // close.
    EXPECT_EQ(stream, nullptr);
}

}  // namespace
