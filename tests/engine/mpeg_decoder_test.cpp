// MpegDecoder: PCM against mpg123's decode of the same files, the subband gain table, the boosted
// equalizer on loud material, and the PCM formats with their rounding and clipping.
#include "engine/mpeg/mpeg_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/mpeg/mpeg_source.h"
#include "tests/engine/mpeg_test_files.h"

namespace {

using namespace mpeg_test;

// Equalizer values run from 0 to 63 and 31 is 0 dB: with the preamp and all bands at 31, every
// subband gain is unity, so the output can be compared with a plain decode.
constexpr MapEqualizer kFlat = {0, 31, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31}};
// Band value 0 asks for +20 dB, which the decoder limits to +18 dB, so each of the 32 subbands
// gets the largest gain there is.
constexpr MapEqualizer kFullBoost = {1, 31, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

struct Decoded {
    std::vector<std::uint8_t> bytes;
    int channels = 0;
};

// Decodes a whole file the way the decode step drives the decoder: frame by frame, one byte on
// after an error, into output space of an odd size so that samples stay pending between calls.
Decoded DecodeBytes(std::vector<std::uint8_t> input, const MapEqualizer& equalizer, int bits) {
    // A 16-bit stereo frame of 1152 samples takes 4608 bytes, so it cannot fit into one call. 3000
    // is still a multiple of 2, 4, 6 and 8, so the space holds whole stereo samples at each tested
    // width.
    constexpr std::uint32_t kSpace = 3000;
    // The zeros keep the loop running after the last frame. Without them offset would reach the
    // end of the input while samples of that frame were still pending, and they would be lost.
    input.resize(input.size() + 8, 0);
    MpegDecoder decoder(equalizer);
    Decoded result;
    std::vector<char> space(kSpace);
    std::uint32_t offset = 0;
    bool carry = false;
    while (offset + 4 <= input.size()) {
        std::uint32_t produced = 0, used = 0;
        // After kOutputFull the frame's bytes are already counted in offset, so the next call
        // passes no input and only fetches the samples still pending. Passing the input again
        // would offer the decoder the following frame too early.
        const int code = carry ? decoder.Decode(nullptr, 0, space.data(), kSpace, &produced, &used, bits, 0)
                               : decoder.Decode(input.data() + offset, input.size() - offset, space.data(), kSpace,
                                                &produced, &used, bits, 0);
        // Output is kept before the code is looked at, so whatever a call produced counts even
        // when it ends the loop or reports an error.
        result.bytes.insert(result.bytes.end(), space.begin(), space.begin() + produced);
        if (code == MpegDecoder::kNeedInput) break;
        if (code == MpegDecoder::kFrameDone || code == MpegDecoder::kOutputFull) {
            offset += used;
            carry = code == MpegDecoder::kOutputFull;
            continue;
        }
        // Only a fatal error discards the decoder's state. After any error the search moves on by
        // one byte, which also guarantees that the loop ends on pure noise.
        if (code == MpegDecoder::kFatal) decoder.Reset();
        ++offset;
    }
    result.channels = decoder.Channels();
    return result;
}

Decoded DecodeFile(const std::string& path, const MapEqualizer& equalizer, int bits) {
    return DecodeBytes(ReadAll(path), equalizer, bits);
}

// Turns little-endian PCM into signed integers on the scale of its own width, so 16-bit samples
// stay within -32768 to 32767. Bytes that do not fill a whole sample at the end are dropped.
std::vector<std::int32_t> Samples(const std::vector<std::uint8_t>& bytes, int bits) {
    const int width = bits / 8;
    std::vector<std::int32_t> samples(bytes.size() / width);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const std::uint8_t* at = bytes.data() + index * width;
        if (bits == 8) {
            // 8-bit PCM is unsigned with silence at 128, unlike the wider formats.
            samples[index] = at[0] - 128;
            continue;
        }
        std::uint32_t value = 0;
        // Each byte is widened to unsigned 32 bits first, because shifting a promoted int by 24
        // would run into the sign bit.
        for (int byte = 0; byte < width; ++byte) value |= std::uint32_t{at[byte]} << (8 * byte);
        const int unused = 32 - bits;
        // Moves the sample's sign bit to bit 31 and back to extend it. The 24-bit bytes 00 00 80
        // give 0x800000, then 0x80000000, then -8388608.
        samples[index] = static_cast<std::int32_t>(value << unused) >> unused;
    }
    return samples;
}

// Frames of the file, walked header by header from the first frame pair.
int CountFrames(const std::vector<std::uint8_t>& data) {
    for (std::size_t start = 0; start + 4 <= data.size(); ++start) {
        FormatInfo first, next;
        if (!ParseMpegHeader(MpegWord(&data[start]), &first)) continue;
        std::size_t second = start + first.frameBytes;
        // One valid header may be chance, so a start counts only if another header follows exactly
        // one frame later.
        if (second + 4 > data.size() || !ParseMpegHeader(MpegWord(&data[second]), &next)) continue;
        int frames = 0;
        // The loop body parses the header at the current position into first before the step uses
        // its size, so padded frames of 418 bytes and plain ones of 417 are both followed
        // correctly. A header that fails to parse ends the walk uncounted.
        for (std::size_t at = start; at + 4 <= data.size(); at += first.frameBytes, ++frames)
            if (!ParseMpegHeader(MpegWord(&data[at]), &first)) break;
        return frames;
    }
    return 0;
}

// The best signal-to-noise ratio in dB over alignments of whole frames, and the shift found.
double BestSnr(const std::vector<std::int32_t>& ours, const std::vector<std::int16_t>& reference, int frameSamples,
               int* bestShift) {
    double best = -1000;
    for (int shift = -3; shift <= 3; ++shift) {
        const long offset = static_cast<long>(shift) * frameSamples;
        // A positive shift skips samples of ours, a negative one samples of the reference. If we
        // decode one stereo frame of 1152 samples that mpg123 leaves out, shift 1 skips our first
        // 2304 values.
        const std::size_t ourStart = offset > 0 ? offset : 0, referenceStart = offset < 0 ? -offset : 0;
        if (ourStart >= ours.size() || referenceStart >= reference.size()) continue;
        const std::size_t count = std::min(ours.size() - ourStart, reference.size() - referenceStart);
        double signal = 0, noise = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const double expected = reference[referenceStart + index];
            const double difference = ours[ourStart + index] - expected;
            signal += expected * expected;
            noise += difference * difference;
        }
        // The floor of 1.0 avoids a division by zero when both decodes are identical. A silent
        // reference gives minus infinity, which never beats best, so bestShift is then left as the
        // caller set it.
        const double snr = 10 * std::log10(signal / std::max(noise, 1.0));
        if (snr > best) {
            best = snr;
            *bestShift = shift;
        }
    }
    return best;
}

// The name serves as file name and as test name, so it may hold only letters, digits and
// underscores. The samples per frame are for one channel: 1152 for MPEG-1 layers 2 and 3, 576 for
// layer 3 of MPEG-2 and 2.5.
struct ReferenceCase {
    const char* name;
    int rate;
    int channels;
    int samplesPerFrame;
    const char* encoder;
};

class MpegDecoderReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(MpegDecoderReference, MatchesMpg123) {
    const ReferenceCase& test = GetParam();
    const std::string path = MakeEncoded(std::string(test.name) + ".mpa", test.rate, test.channels, 2,
                                         "sine 220-880 sine 1000 vol 0.5", test.encoder);
    const Decoded decoded = DecodeFile(path, kFlat, 16);
    ASSERT_EQ(decoded.channels, test.channels);
    const std::vector<std::int32_t> ours = Samples(decoded.bytes, 16);
    const std::vector<std::int16_t> reference = ReferenceDecode(path);
    ASSERT_FALSE(reference.empty());

    const int frameSamples = test.samplesPerFrame * test.channels;
    // Every frame with a valid header must yield its full number of samples, so a frame lost or
    // output twice shows here even if the sound still matches.
    EXPECT_EQ(ours.size(), static_cast<std::size_t>(CountFrames(ReadAll(path))) * frameSamples);
    int shift = 0;
    // 60 dB means the difference has at most a millionth of the signal's power, or about a
    // thousandth of its amplitude.
    EXPECT_GT(BestSnr(ours, reference, frameSamples, &shift), 60.0);
    // The only difference in length is the frames one of the decoders skipped (a "Xing" frame).
    EXPECT_EQ(static_cast<long>(ours.size()) - static_cast<long>(reference.size()),
              static_cast<long>(shift) * frameSamples);
}

INSTANTIATE_TEST_SUITE_P(Files, MpegDecoderReference,
                         ::testing::Values(ReferenceCase{"mpeg1_layer3_cbr_stereo", 44100, 2, 1152,
                                                         "lame -S -t --cbr -b 128"},
                                           ReferenceCase{"mpeg1_layer3_vbr_mono", 44100, 1, 1152, "lame -S -V 4"},
                                           ReferenceCase{"mpeg1_layer3_vbr_stereo", 48000, 2, 1152, "lame -S -V 2"},
                                           ReferenceCase{"mpeg1_layer2_stereo", 44100, 2, 1152, "twolame -b 192"},
                                           ReferenceCase{"mpeg1_layer2_mono", 32000, 1, 1152, "twolame -b 96"},
                                           ReferenceCase{"mpeg2_layer3_stereo", 22050, 2, 576, "lame -S -b 64"},
                                           ReferenceCase{"mpeg25_layer3_mono", 8000, 1, 576, "lame -S -b 16"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One band of a flat equalizer is set to value, and the gain of one subband is checked. The gain
// is fixed point with 28 fraction bits.
struct GainCase {
    const char* name;
    std::int32_t preamp;
    int band;
    std::int32_t value;
    int subband;
    std::int32_t expected;
};

TEST(MpegDecoderGains, FollowTheBandTableAndLimits) {
    // Unity is 2^28. +18 dB is a factor of 7.943, which still fits a signed 32-bit value, while
    // the factor 10 of +20 dB would not. -20 dB is a tenth of unity, and preamp and band together
    // at -40 dB give a hundredth, 2684355.
    constexpr std::int32_t kUnity = 0x10000000, kPlus18 = 2132258619, kMinus20 = 26843546;
    const GainCase cases[] = {
        {"flat", 31, 0, 31, 0, kUnity},
        {"+20 dB limited to +18", 31, 0, 0, 0, kPlus18},
        {"neighbour of a boosted band", 31, 0, 0, 1, kUnity},
        {"-20 dB on band 9, first subband", 31, 9, 63, 20, kMinus20},
        {"-20 dB on band 9, last subband", 31, 9, 63, 31, kMinus20},
        {"band 8 ends below band 9", 31, 9, 63, 19, kUnity},
        {"band 7 covers subbands 8 to 11", 31, 7, 63, 8, kMinus20},
        {"band 7 ends at subband 11", 31, 7, 63, 12, kUnity},
        {"band 6 covers subbands 6 and 7", 31, 6, 63, 7, kMinus20},
        {"value 10 is +13.65 dB", 31, 3, 10, 3, 1292348256},
        {"preamp and band add", 63, 0, 63, 0, 2684355},
        {"preamp alone", 63, 0, 31, 5, kMinus20},
        {"values above 63 clamp", 31, 0, 100, 0, kMinus20},
        {"values below 0 clamp", 31, 0, -5, 0, kPlus18},
        {"preamp above 63 clamps", 90, 0, 31, 0, kMinus20},
    };
    for (const GainCase& test : cases) {
        // Starting again from the flat setting keeps one case's band from leaking into the next.
        MapEqualizer equalizer = kFlat;
        equalizer.preamp = test.preamp;
        equalizer.band[test.band] = test.value;
        MpegDecoder decoder(equalizer);
        EXPECT_EQ(decoder.SubbandGain(test.subband), test.expected) << test.name;
    }
}

// Reset must clear decoding state but not the gains, since DecodeBytes resets in mid-file after a
// fatal error. New settings must apply without a reset.
TEST(MpegDecoderGains, SurviveResetAndFollowSetEqualizer) {
    MpegDecoder decoder(kFullBoost);
    decoder.Reset();
    EXPECT_EQ(decoder.SubbandGain(31), 2132258619);
    decoder.SetEqualizer(kFlat);
    EXPECT_EQ(decoder.SubbandGain(31), 0x10000000);
}

// The file is stereo, so its 16-bit PCM comes in groups of 4 bytes, which the test with the cut
// file relies on.
std::string LoudFile() {
    // A full-scale square wave: its subband samples exceed 1.0, where a 32-bit product at +18 dB wraps.
    return MakeEncoded("loud_square.mp3", 44100, 2, 1, "square 440 vol 0.99", "lame -S -b 192");
}

TEST(MpegDecoderEqualizer, BoostOnLoudMaterialSaturatesInsteadOfWrapping) {
    const std::vector<std::int32_t> plain = Samples(DecodeFile(LoudFile(), kFlat, 16).bytes, 16);
    const std::vector<std::int32_t> boosted = Samples(DecodeFile(LoudFile(), kFullBoost, 16).bytes, 16);
    ASSERT_EQ(plain.size(), boosted.size());
    // Saturation bends the waveform near its edges; a wrap (in the product or, beyond full scale,
    // in the synthesis sums) turns whole stretches over: 38 to 46 % of the loud samples here.
    std::size_t flipped = 0, loud = 0;
    for (std::size_t index = 0; index < plain.size(); ++index) {
        // Near the zero crossings a small change can flip the sign, so only samples beyond about
        // 12 % of full scale are compared.
        if (std::abs(plain[index]) < 4000) continue;
        ++loud;
        if ((plain[index] > 0) != (boosted[index] > 0)) ++flipped;
    }
    EXPECT_GT(loud, plain.size() / 2);
    // A sixth is 16.7 %, which leaves room for bending at the edges but stays far below the share
    // a wrap would turn over.
    EXPECT_LT(flipped, loud / 6);
}

TEST(MpegDecoderPcm, FormatsRoundAndClipAlike) {
    std::vector<std::int32_t> formats[4];
    const int bits[4] = {8, 16, 24, 32};
    for (int format = 0; format < 4; ++format)
        formats[format] = Samples(DecodeFile(LoudFile(), kFullBoost, bits[format]).bytes, bits[format]);
    const auto& [pcm8, pcm16, pcm24, pcm32] = formats;
    ASSERT_FALSE(pcm16.empty());
    // Equal lengths are required first because the loop below indexes all four formats with one
    // index.
    for (const auto& samples : formats) ASSERT_EQ(samples.size(), pcm16.size());
    for (std::size_t index = 0; index < pcm16.size(); ++index) {
        // 32-bit output carries no more precision than 24-bit: its lowest byte is zero.
        ASSERT_EQ(pcm32[index], pcm24[index] * 256) << index;
        // Rounding differs by at most half a step, clipping at the top by just under one step.
        ASSERT_LT(std::abs(pcm16[index] - pcm24[index] / 256.0), 1.0) << index;
        ASSERT_LT(std::abs(pcm8[index] - pcm16[index] / 256.0), 1.0) << index;
        // Exactly the 24-bit sample rounded on, except where that sample lies on a 16-bit edge.
        if (((pcm24[index] + 128) & 255) != 0) {
            // A 24-bit 1000 gives 1128 >> 8 = 4. The maximum 8388607 would round up to 32768,
            // hence the limit. A 24-bit 128 is left out: it may itself have been rounded up from
            // just below the edge, where direct rounding to 16 bits gives 0 instead of 1.
            ASSERT_EQ(pcm16[index], std::min((pcm24[index] + 128) >> 8, 32767)) << index;
        }
    }
    // The boost drives the square wave into the clipping limits of each format.
    EXPECT_EQ(*std::max_element(pcm16.begin(), pcm16.end()), 32767);
    EXPECT_EQ(*std::min_element(pcm16.begin(), pcm16.end()), -32768);
    EXPECT_EQ(*std::max_element(pcm24.begin(), pcm24.end()), 8388607);
    // As Samples subtracts 128, these limits are the raw bytes 0 and 255.
    EXPECT_EQ(*std::min_element(pcm8.begin(), pcm8.end()), -128);
    EXPECT_EQ(*std::max_element(pcm8.begin(), pcm8.end()), 127);
}

TEST(MpegDecoderPcm, RefusesUnknownSampleWidths) {
    MpegDecoder decoder(kFlat);
    const std::vector<std::uint8_t> input = ReadAll(LoudFile());
    char space[4608];
    // Both start at 1 so that the zeros expected below prove that Decode wrote them even though it
    // refused the call.
    std::uint32_t produced = 1, used = 1;
    EXPECT_EQ(decoder.Decode(input.data(), input.size(), space, sizeof space, &produced, &used, 12, 0),
              MpegDecoder::kFatal);
    EXPECT_EQ(produced, 0u);
    EXPECT_EQ(used, 0u);
}

TEST(MpegDecoderRobustness, RandomBytesAndCutFramesDecodeWithoutHarm) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(64 * 1024);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    // The result is not checked: the noise only has to be decoded to its end without a crash or an
    // endless loop.
    DecodeBytes(noise, kFullBoost, 16);

    std::vector<std::uint8_t> cut = ReadAll(LoudFile());
    cut.resize(cut.size() / 2 + 77);
    const Decoded decoded = DecodeBytes(cut, kFlat, 16);
    EXPECT_GT(decoded.bytes.size(), 0u);
    // Even after a broken last frame the output ends on a whole stereo sample.
    EXPECT_EQ(decoded.bytes.size() % 4, 0u);
}

}  // namespace
