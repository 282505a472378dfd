// Bass boost: level limits, the shelf and gain on low and high tones in both widths, and the
// states that pass audio unchanged.
#include "engine/effects/bass_boost_unit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/effects/pcm_signal.h"

namespace {

using effects_test::Decode;
using effects_test::Encode;

constexpr int kRate = 44100;

std::vector<std::int32_t> Shape(BassBoostUnit& unit, const std::vector<std::int32_t>& values, int bits) {
    std::vector<char> bytes = Encode(values, bits);
    effects_test::InBlocks(bytes, 4096, [&](char* data, std::uint32_t length) { unit.Process(data, length, bits); });
    return Decode(bytes, bits);
}

// Frames of pseudo-random stereo noise within 16 bits.
std::vector<std::int32_t> Noise(int frames) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(frames * 2));
    std::uint32_t seed = 12345;
    for (std::int32_t& value : values) {
        seed = seed * 1103515245 + 12345;
        value = static_cast<std::int32_t>(seed >> 16) - 32768;
    }
    return values;
}

TEST(BassBoostUnit, LevelIsLimitedToZeroToTwenty) {
    struct Case {
        std::int32_t set;
        std::int32_t read;
    };
    for (const Case c : {Case{0, 0}, Case{7, 7}, Case{20, 20}, Case{25, 20}, Case{-3, 0}}) {
        BassBoostUnit bass;
        bass.Set(c.set);
        EXPECT_EQ(bass.Get(), c.read) << c.set;
    }
}

TEST(BassBoostUnit, LevelZeroIsBitIdentical) {
    const auto noise = Noise(5000);
    for (const int bits : {8, 16}) {
        BassBoostUnit bass;
        bass.Set(20);
        bass.Prepare(2, kRate);
        bass.Set(0);
        const auto in = Decode(Encode(noise, bits), bits);
        EXPECT_EQ(Shape(bass, in, bits), in) << bits << " bits";
    }
}

// Level 20 is a shelf of 10 dB below 140 Hz (its steep slope peaks a little above that at
// 60 Hz) followed by the gain 39 %, which alone is left at 5 kHz.
TEST(BassBoostUnit, LevelTwentyRaisesTheBassAndLowersTheRestByTheGain) {
    struct Case {
        int bits;
        double hz;
        double lowRatio;
        double highRatio;
    };
    const Case cases[] = {
        {16, 60, 0.39 * 3.7, 0.39 * 3.85},
        {16, 5000, 0.385, 0.395},
        {8, 60, 0.39 * 3.5, 0.39 * 4.0},
        {8, 5000, 0.36, 0.42},
    };
    for (const Case& c : cases) {
        BassBoostUnit bass;
        bass.Set(20);
        bass.Prepare(1, kRate);
        const auto in = Decode(Encode(effects_test::Sine(kRate, 1, c.hz, kRate, 6000), c.bits), c.bits);
        const auto out = Shape(bass, in, c.bits);
        // The second half, after the filter has settled.
        const double ratio = effects_test::Rms(out, in.size() / 2) / effects_test::Rms(in, in.size() / 2);
        EXPECT_GT(ratio, c.lowRatio) << c.bits << " bits, " << c.hz << " Hz";
        EXPECT_LT(ratio, c.highRatio) << c.bits << " bits, " << c.hz << " Hz";
        EXPECT_GT(20 * std::log10(ratio / 0.39), c.hz < 1000 ? 10.0 : -0.5);
    }
}

TEST(BassBoostUnit, ChannelsKeepTheirOwnHistory) {
    BassBoostUnit bass;
    bass.Set(12);
    bass.Prepare(2, kRate);
    // A tone on the left only: the silent right channel must stay silent.
    auto in = effects_test::Sine(4000, 2, 60, kRate, 20000);
    for (std::size_t i = 1; i < in.size(); i += 2) {
        in[i] = 0;
    }
    const auto out = Shape(bass, in, 16);
    for (std::size_t i = 1; i < out.size(); i += 2) {
        ASSERT_EQ(out[i], 0) << "frame " << i / 2;
    }
}

// The boosted low end of a full-scale square wave passes 32 bits inside the filter; it must clip
// to full scale with the input's sign instead of wrapping round.
TEST(BassBoostUnit, FullScaleBassClipsInsteadOfWrapping) {
    BassBoostUnit bass;
    bass.Set(20);
    bass.Prepare(1, kRate);
    std::vector<std::int32_t> square(kRate);
    for (std::size_t i = 0; i < square.size(); ++i) {
        square[i] = (i * 60 / kRate) % 2 == 0 ? 32767 : -32768;
    }
    const auto out = Shape(bass, square, 16);
    for (std::size_t i = 1; i < out.size(); ++i) {
        ASSERT_LT(std::abs(out[i] - out[i - 1]), 40000) << "sample " << i;
    }
}

TEST(BassBoostUnit, ResetClearsTheHistoryAndReleaseStopsTheFilter) {
    BassBoostUnit bass;
    bass.Set(20);
    bass.Prepare(1, kRate);
    const auto tone = effects_test::Sine(2000, 1, 60, kRate, 20000);
    const std::vector<std::int32_t> silence(500, 0);
    Shape(bass, tone, 16);
    EXPECT_NE(Shape(bass, silence, 16), silence);  // the filter rings on

    Shape(bass, tone, 16);
    bass.Reset();
    EXPECT_EQ(Shape(bass, silence, 16), silence);

    bass.Release();
    EXPECT_EQ(Shape(bass, tone, 16), tone);
    bass.Prepare(1, kRate);
    EXPECT_NE(Shape(bass, tone, 16), tone);
}

TEST(BassBoostUnit, UnpreparedOrUnsupportedFormatPassesAudio) {
    const auto tone = effects_test::Sine(2000, 1, 60, kRate, 20000);
    for (const auto& [channels, sampleRate] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, kRate}, std::pair{9, kRate}, std::pair{1, -kRate}}) {
        BassBoostUnit bass;
        bass.Set(20);
        if (channels != 0 || sampleRate != 0) {
            bass.Prepare(channels, sampleRate);
        }
        EXPECT_EQ(Shape(bass, tone, 16), tone) << channels << " channels at " << sampleRate;
    }
}

}  // namespace
