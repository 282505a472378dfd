// Conversion streams: sample values of the linear and companded formats, and the block protocol
// the wave decoder relies on (whole blocks, held output, reset, header states).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/acm/acm.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of value, low byte first. Higher bits are dropped, so a 32-bit field
// takes two calls.
void Put16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Builds an 18-byte format header followed by extra. The sample rate (22050) and average byte rate
// (8000) are 32-bit fields, hence the zero high halves. The last header field must equal the size
// of extra.
Bytes Record(std::uint32_t tag, std::uint32_t channels, std::uint32_t blockAlign, std::uint32_t bits,
             const Bytes& extra = {}) {
    Bytes record;
    for (std::uint32_t value : {tag, channels, 22050u, 0u, 8000u, 0u, blockAlign, bits}) Put16(record, value);
    Put16(record, static_cast<std::uint32_t>(extra.size()));
    record.insert(record.end(), extra.begin(), extra.end());
    return record;
}

Bytes MsAdpcmRecord(std::uint32_t channels, std::uint32_t blockAlign) {
    Bytes extra;
    // Frames per block: each channel's 7-byte header holds two samples, and every other byte holds
    // two 4-bit samples. Stereo with 1024 bytes gives 2 + (1024 - 14) * 2 / 2 = 1012.
    Put16(extra, 2 + (blockAlign - 7 * channels) * 2 / channels);
    Put16(extra, 7);
    const int pairs[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    for (const auto& pair : pairs) {
        Put16(extra, static_cast<std::uint16_t>(pair[0]));
        Put16(extra, static_cast<std::uint16_t>(pair[1]));
    }
    return Record(ce::WAVE_FORMAT_ADPCM, channels, blockAlign, 4, extra);
}

// Owns one stream from a source record to the PCM suggested for it. Output held between
// conversions belongs to the stream, so a test that needs a fresh start opens another.
class Stream {
public:
    explicit Stream(const Bytes& record) {
        pcm_.formatTag = ce::WAVE_FORMAT_PCM;
        const auto size = static_cast<std::uint32_t>(record.size());
        // The stream is opened only after a successful suggestion, because that call fills pcm_.
        // If either step fails, opened() stays false, which tests assert before converting.
        opened_ = ce::acmFormatSuggest(record.data(), size, &pcm_, ce::kWaveFormatExSize, 0) == ce::MMSYSERR_NOERROR &&
                  ce::acmStreamOpen(&stream_, record.data(), size, pcm_, 0) == ce::MMSYSERR_NOERROR;
    }
    ~Stream() {
        if (stream_ != nullptr) ce::acmStreamClose(stream_, 0);
    }
    bool opened() const { return opened_; }
    ce::HACMSTREAM handle() const { return stream_; }

    // One conversion of source into at most capacity bytes.
    Bytes Convert(const Bytes& source, std::uint32_t capacity, std::uint32_t* used = nullptr) {
        // The header points into output, so the buffer keeps its full size until the header is
        // unprepared and is cut to the bytes written afterwards.
        Bytes output(capacity);
        ce::AcmStreamHeader header;
        header.source = source.data();
        header.sourceLength = static_cast<std::uint32_t>(source.size());
        header.destination = output.data();
        header.destinationLength = capacity;
        EXPECT_EQ(ce::acmStreamPrepareHeader(stream_, &header, 0), ce::MMSYSERR_NOERROR);
        EXPECT_EQ(ce::acmStreamConvert(stream_, &header, 0), ce::MMSYSERR_NOERROR);
        EXPECT_EQ(ce::acmStreamUnprepareHeader(stream_, &header, 0), ce::MMSYSERR_NOERROR);
        if (used != nullptr) *used = header.sourceLengthUsed;
        output.resize(header.destinationLengthUsed);
        return output;
    }

    // The wave decoder's protocol: ask for the source bytes that fit capacity, convert them,
    // and go on while output is held.
    Bytes ConvertInSteps(const Bytes& source, std::uint32_t capacity) {
        Bytes output;
        std::size_t position = 0;
        // The bound makes a converter that stops progressing return a wrong result instead of
        // looping forever.
        for (int guard = 0; guard < 100000; ++guard) {
            std::uint32_t wanted = 0;
            EXPECT_EQ(ce::acmStreamSize(stream_, capacity, &wanted, ce::ACM_STREAMSIZEF_DESTINATION),
                      ce::MMSYSERR_NOERROR);
            // Near the end fewer bytes remain than were asked for, so the last step may carry a
            // short block. When enough output is held, wanted is 0 and the step just drains it.
            wanted = static_cast<std::uint32_t>(std::min<std::size_t>(wanted, source.size() - position));
            const Bytes step = Convert(Bytes(source.begin() + position, source.begin() + position + wanted), capacity);
            EXPECT_LE(step.size(), capacity);
            // Advances by the bytes offered, not those reported as used, so any source the
            // converter left behind would be missing from the output.
            position += wanted;
            output.insert(output.end(), step.begin(), step.end());
            // The size for zero source bytes is the output still held. Stopping as soon as the
            // source runs out would lose the rest of a block that decodes to more than capacity.
            std::uint32_t held = 0;
            ce::acmStreamSize(stream_, 0, &held, ce::ACM_STREAMSIZEF_SOURCE);
            if (position == source.size() && held == 0) break;
        }
        return output;
    }

private:
    ce::WaveFormatEx pcm_;
    ce::HACMSTREAM stream_ = nullptr;
    bool opened_ = false;
};

// Joins byte pairs low byte first; the cast restores the sign, so 0xF8 0xFF becomes -8. An odd
// last byte is ignored.
std::vector<int> Samples(const Bytes& pcm) {
    std::vector<int> samples;
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(pcm[i] | (pcm[i + 1] << 8)));
    return samples;
}

Bytes Random(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

TEST(AcmConvert, CompandedCodesExpandToTheStandardValues) {
    Stream alaw(Record(ce::WAVE_FORMAT_ALAW, 1, 1, 8));
    Stream mulaw(Record(ce::WAVE_FORMAT_MULAW, 1, 1, 8));
    ASSERT_TRUE(alaw.opened() && mulaw.opened());
    const Bytes codes = {0xD5, 0x55, 0xAA, 0x2A, 0x80, 0x00, 0xFF, 0x7F};
    // A-law codes are first XORed with 0x55: 0x80 becomes 0xD5, positive, segment 5, step 5, so (5
    // * 16 + 8 + 256) * 16 = 5504.
    EXPECT_EQ(Samples(alaw.Convert(codes, 64)), (std::vector<int>{8, -8, 32256, -32256, 5504, -5504, 848, -848}));
    // Mu-law codes are complemented: 0xD5 becomes 0x2A, segment 2, step 10, so (10 * 8 + 132) * 4
    // - 132 = 716. 0xFF and 0x7F are positive and negative zero.
    EXPECT_EQ(Samples(mulaw.Convert(codes, 64)), (std::vector<int>{716, -716, 5372, -5372, 32124, -32124, 0, 0}));
}

TEST(AcmConvert, WideSamplesRoundToSixteenBits) {
    Stream pcm24(Record(ce::WAVE_FORMAT_PCM, 1, 3, 24));
    ASSERT_TRUE(pcm24.opened());
    // 0x7FFFFF clips, 0x80 rounds up, 0x7F down, -0x81 to -1, the most negative stays.
    const Bytes wide = {0xFF, 0xFF, 0x7F, 0x80, 0x00, 0x00, 0x7F, 0x00, 0x00, 0x7F, 0xFF, 0xFF, 0x00, 0x00, 0x80};
    EXPECT_EQ(Samples(pcm24.Convert(wide, 64)), (std::vector<int>{32767, 1, 0, -1, -32768}));

    Stream pcm32(Record(ce::WAVE_FORMAT_PCM, 1, 4, 32));
    ASSERT_TRUE(pcm32.opened());
    const Bytes wider = {0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(Samples(pcm32.Convert(wider, 64)), (std::vector<int>{32767, 1, -32768}));
}

TEST(AcmConvert, FloatScalesRoundsAndClips) {
    Stream float32(Record(ce::WAVE_FORMAT_IEEE_FLOAT, 1, 4, 32));
    ASSERT_TRUE(float32.opened());
    const float values[] = {1.0f, -1.0f, 0.5f, -0.25f, 2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 1e-6f};
    Bytes source(sizeof values);
    std::memcpy(source.data(), values, sizeof values);
    // Full scale is 32768, so 0.5 gives 16384, while 1.0 must clip to 32767 and -1.0 just fits.
    // Not-a-number becomes silence, and 1e-6 scales to about 0.03, which rounds to 0.
    EXPECT_EQ(Samples(float32.Convert(source, 64)),
              (std::vector<int>{32767, -32768, 16384, -8192, 32767, -32768, 0, 0}));
}

TEST(AcmConvert, SampleFormatsTakeOnlyWholeFramesThatFit) {
    Stream stereo(Record(ce::WAVE_FORMAT_PCM, 2, 6, 24));
    ASSERT_TRUE(stereo.opened());
    std::uint32_t used = 0;
    // Ten frames, room for four, and a trailing partial frame that is never converted.
    const Bytes output = stereo.Convert(Random(6 * 10 + 5, 1), 16, &used);
    // A stereo frame is six bytes in and four out, so 16 bytes of room take four frames.
    EXPECT_EQ(output.size(), 16u);
    EXPECT_EQ(used, 24u);
}

struct BlockCase {
    // Used as the test's name suffix, so it must be unique and hold no spaces or punctuation.
    const char* name;
    Bytes record;
    std::uint32_t blockAlign;
    std::uint32_t capacity;
};

class AdpcmStepsTest : public testing::TestWithParam<BlockCase> {};

// Held output makes any destination size give the same stream as converting everything at once,
// including a short last block.
TEST_P(AdpcmStepsTest, StepsGiveTheSameOutputAsOneConversion) {
    const BlockCase& test = GetParam();
    const Bytes source = Random(test.blockAlign * 5 + test.blockAlign / 3, 7);
    Stream whole(test.record);
    Stream steps(test.record);
    ASSERT_TRUE(whole.opened() && steps.opened());
    // One mebibyte exceeds the decoded size of every case, so nothing has to be held over.
    const Bytes expected = whole.Convert(source, 1 << 20);
    // Two empty outputs would compare equal, so the reference must hold something.
    ASSERT_GT(expected.size(), 0u);
    EXPECT_EQ(steps.ConvertInSteps(source, test.capacity), expected);
}

// The rooms lie on both sides of a decoded block: MsMono4096 yields 16360 bytes per block for 2048
// of room, while two 4048-byte blocks of MsStereo1024 fit 8192. The 1002 bytes of MsStereoOddRoom
// are not a multiple of the four-byte frame.
INSTANTIATE_TEST_SUITE_P(
    Blocks, AdpcmStepsTest,
    testing::Values(BlockCase{"MsMono4096", MsAdpcmRecord(1, 4096), 4096, 2048},
                    BlockCase{"MsStereo1024", MsAdpcmRecord(2, 1024), 1024, 8192},
                    BlockCase{"MsStereoOddRoom", MsAdpcmRecord(2, 512), 512, 1002},
                    BlockCase{"ImaMono4096", Record(ce::WAVE_FORMAT_IMA_ADPCM, 1, 4096, 4), 4096, 3000},
                    BlockCase{"ImaStereo2048", Record(ce::WAVE_FORMAT_IMA_ADPCM, 2, 2048, 4), 2048, 8192}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(AcmStreamSize, AsksForWholeBlocksThatFit) {
    Stream ima(Record(ce::WAVE_FORMAT_IMA_ADPCM, 1, 256, 4));  // 505 frames, 1010 bytes per block
    ASSERT_TRUE(ima.opened());
    std::uint32_t bytes = 0;
    ASSERT_EQ(ce::acmStreamSize(ima.handle(), 4096, &bytes, ce::ACM_STREAMSIZEF_DESTINATION), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(bytes, 4u * 256);
    // Room for less than a block still asks for one whole block; an answer of 0 would leave the
    // caller unable to start.
    ASSERT_EQ(ce::acmStreamSize(ima.handle(), 500, &bytes, ce::ACM_STREAMSIZEF_DESTINATION), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(bytes, 256u);
    ASSERT_EQ(ce::acmStreamSize(ima.handle(), 512, &bytes, ce::ACM_STREAMSIZEF_SOURCE), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(bytes, 2020u);

    // 400 of the 1010 bytes fit; 610 are held, so 600 bytes of room need no new source.
    ima.Convert(Random(256, 3), 400);
    ASSERT_EQ(ce::acmStreamSize(ima.handle(), 600, &bytes, ce::ACM_STREAMSIZEF_DESTINATION), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(bytes, 0u);
    ASSERT_EQ(ce::acmStreamSize(ima.handle(), 0, &bytes, ce::ACM_STREAMSIZEF_SOURCE), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(bytes, 610u);
    // A reset drops the 610 held bytes, so they cannot leak into what is converted next.
    ASSERT_EQ(ce::acmStreamReset(ima.handle(), 0), ce::MMSYSERR_NOERROR);
    ASSERT_EQ(ce::acmStreamSize(ima.handle(), 0, &bytes, ce::ACM_STREAMSIZEF_SOURCE), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(bytes, 0u);
}

TEST(AcmStreamConvert, NeedsAPreparedHeader) {
    Stream pcm(Record(ce::WAVE_FORMAT_PCM, 1, 2, 16));
    ASSERT_TRUE(pcm.opened());
    Bytes source(8), destination(8);
    ce::AcmStreamHeader header;
    header.source = source.data();
    header.sourceLength = 8;
    header.destination = destination.data();
    header.destinationLength = 8;
    EXPECT_EQ(ce::acmStreamConvert(pcm.handle(), &header, 0), ce::ACMERR_UNPREPARED);
    EXPECT_EQ(ce::acmStreamUnprepareHeader(pcm.handle(), &header, 0), ce::ACMERR_UNPREPARED);
    ASSERT_EQ(ce::acmStreamPrepareHeader(pcm.handle(), &header, 0), ce::MMSYSERR_NOERROR);
    // The header is prepared by now, so the unknown flag alone causes this refusal.
    EXPECT_EQ(ce::acmStreamConvert(pcm.handle(), &header, 1), ce::MMSYSERR_INVALFLAG);
    EXPECT_EQ(ce::acmStreamConvert(pcm.handle(), &header, 0), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(header.destinationLengthUsed, 8u);
    EXPECT_NE(header.status & ce::ACMSTREAMHEADER_STATUSF_DONE, 0u);
    header.source = nullptr;
    EXPECT_EQ(ce::acmStreamPrepareHeader(pcm.handle(), &header, 0), ce::MMSYSERR_INVALPARAM);
    // The header still has a null source here, yet the error expected is the one for the null
    // stream.
    EXPECT_EQ(ce::acmStreamConvert(nullptr, &header, 0), ce::MMSYSERR_INVALHANDLE);
}

}  // namespace
