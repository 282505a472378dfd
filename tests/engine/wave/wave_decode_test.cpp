// Every format the compression manager takes, made by sox and decoded through WaveDecoder, against
// sox's own decode of the same file.
#include <cstdlib>

#include "tests/engine/wave/wave_test_support.h"

namespace wave_test {
namespace {

struct FormatCase {
    const char* name;
    const char* encode;  // sox output options
    int channels;
    int tolerance;  // in LSB of the output
    std::uint32_t capacity = 8192;  // output bytes per decode step
};

class WaveDecodeTest : public testing::TestWithParam<FormatCase> {};

// Largest difference between two streams of little-endian 16-bit samples over their common part.
int MaxDifference16(const Bytes& a, const Bytes& b) {
    int worst = 0;
    for (std::size_t i = 0; i + 1 < std::min(a.size(), b.size()); i += 2) {
        const int left = static_cast<std::int16_t>(a[i] | (a[i + 1] << 8));
        const int right = static_cast<std::int16_t>(b[i] | (b[i + 1] << 8));
        worst = std::max(worst, std::abs(left - right));
    }
    return worst;
}

TEST_P(WaveDecodeTest, MatchesSoxDecode) {
    const FormatCase& format = GetParam();
    TemporaryFolder folder;
    const std::string source = folder.File("source.wav");
    const std::string encoded = folder.File("encoded.wav");
    const std::string reference = folder.File("reference.raw");
    // A sweep over noise exercises every code of the companders and large ADPCM steps.
    ASSERT_TRUE(RunCommand("sox -D -n -r 22050 -c " + std::to_string(format.channels) + " -b 16 " + source +
                           " synth 0.6 sine 200-6000 whitenoise vol 0.9"));
    ASSERT_TRUE(RunCommand(std::string("sox -D ") + source + " " + format.encode + " " + encoded));
    const bool eightBit = std::string(format.encode).find("-b 8") != std::string::npos;
    ASSERT_TRUE(RunCommand("sox -D " + encoded + " -t raw " + (eightBit ? "-e unsigned -b 8 " : "-e signed -b 16 ") +
                           reference));
    const Bytes expected = ReadFile(reference);
    ASSERT_FALSE(expected.empty());

    const Decoded decoded = DecodeFile(encoded, format.capacity);
    ASSERT_TRUE(decoded.opened);
    ASSERT_TRUE(decoded.decoded);
    EXPECT_EQ(decoded.pcm.formatTag, 1);
    EXPECT_EQ(decoded.pcm.channels, format.channels);
    EXPECT_EQ(decoded.pcm.samplesPerSec, 22050u);
    EXPECT_EQ(decoded.pcm.bitsPerSample, eightBit ? 8 : 16);
    const std::uint32_t frameBytes = decoded.pcm.blockAlign;
    // The length is the source's: sox writes "fact" for the formats that are not linear PCM.
    EXPECT_EQ(decoded.frames, 13230u);
    // Both decodes play the padding of the last ADPCM block.
    EXPECT_EQ(decoded.output.size(), expected.size());
    ASSERT_GE(decoded.output.size(), 13230u * frameBytes);
    if (format.tolerance == 0) {
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), decoded.output.begin()));
    } else {
        EXPECT_LE(MaxDifference16(decoded.output, expected), format.tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WaveDecodeTest,
    testing::Values(FormatCase{"Pcm8Mono", "-b 8", 1, 0}, FormatCase{"Pcm16Stereo", "-b 16", 2, 0},
                    FormatCase{"Pcm24Extensible", "-b 24", 2, 0}, FormatCase{"Pcm24Plain", "-t wavpcm -b 24", 1, 0},
                    FormatCase{"Pcm32Extensible", "-b 32", 1, 0}, FormatCase{"Pcm32Plain", "-t wavpcm -b 32", 2, 0},
                    FormatCase{"Float32", "-e floating-point -b 32", 2, 1},
                    FormatCase{"Float64", "-e floating-point -b 64", 1, 1}, FormatCase{"ALawStereo", "-e a-law", 2, 0},
                    FormatCase{"MuLawMono", "-e u-law", 1, 0}, FormatCase{"ImaMono", "-e ima-adpcm", 1, 1},
                    FormatCase{"ImaStereo", "-e ima-adpcm", 2, 1}, FormatCase{"MsAdpcmMono", "-e ms-adpcm", 1, 1},
                    FormatCase{"MsAdpcmStereo", "-e ms-adpcm", 2, 1},
                    // Steps smaller than one block's output: the converter holds the rest.
                    FormatCase{"MsAdpcmSmallSteps", "-e ms-adpcm", 2, 1, 1002},
                    FormatCase{"ImaSmallSteps", "-e ima-adpcm", 1, 1, 250}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wave_test
