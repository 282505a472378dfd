// 3D chorus: where the subtracted copy of a click lands on each channel, clipping of a loud
// sine, and the states that pass audio.
#include "engine/effects/chorus_unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/engine/effects/pcm_signal.h"

namespace {

using effects_test::Decode;
using effects_test::Encode;
using effects_test::Quantise;

constexpr int kRate = 44100;
constexpr std::int32_t kClick = 10240;

std::vector<std::int32_t> Shape(ChorusUnit& unit, const std::vector<std::int32_t>& values, int bits) {
    std::vector<char> bytes = Encode(values, bits);
    effects_test::InBlocks(bytes, static_cast<std::size_t>(301 * 2 * bits / 8),
                           [&](char* data, std::uint32_t length) { unit.Process(data, length, bits); });
    return Decode(bytes, bits);
}

std::vector<std::int32_t> ClickOnBoth(int frames) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(frames * 2), 0);
    values[0] = kClick;
    values[1] = kClick;
    return values;
}

// The non-zero frames of one channel.
std::map<int, std::int32_t> Channel(const std::vector<std::int32_t>& values, int channel) {
    std::map<int, std::int32_t> result;
    for (std::size_t i = static_cast<std::size_t>(channel); i < values.size(); i += 2) {
        if (values[i] != 0) {
            result[static_cast<int>(i / 2)] = values[i];
        }
    }
    return result;
}

class ChorusUnitBits : public testing::TestWithParam<int> {};

// Rate 50 gives gain 81; the base delay is 264 frames. The left sweep starts at 0 and the right
// at its peak, half a second on, so the right copy comes about 86 frames later. The copy is
// split between two frames by the 8.8 interpolation, and the left one reads across the ring's end.
TEST_P(ChorusUnitBits, SubtractsTheSweptCopyOfAClick) {
    const int bits = GetParam();
    ChorusUnit chorus;
    chorus.Set({1, 0, 50});
    chorus.Prepare(kRate);
    const auto out = Shape(chorus, ClickOnBoth(1000), bits);
    const std::map<int, std::int32_t> left = {{0, 8294}, {265, -4002}, {266, -162}};
    const std::map<int, std::int32_t> right = {{0, 8294}, {348, -940}, {349, -3192}};
    for (int channel = 0; channel < 2; ++channel) {
        std::map<int, std::int32_t> expected;
        for (const auto& [frame, value] : channel == 0 ? left : right) {
            if (Quantise(value, bits) != 0) {
                expected[frame] = Quantise(value, bits);
            }
        }
        EXPECT_EQ(Channel(out, channel), expected) << "channel " << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ChorusUnitBits, testing::Values(8, 16));

// A sine whose period is twice the delay meets its own inverted copy: the sum passes full scale
// and must clip, never wrap to the other sign (a jump of a whole 16-bit range between frames).
TEST(ChorusUnit, FullScaleSineClipsWithinSixteenBits) {
    ChorusUnit chorus;
    chorus.Set({1, 0, 100});
    chorus.Prepare(kRate);
    const auto in = effects_test::Sine(kRate / 2, 2, kRate / 530.0, kRate, 32767);
    const auto out = Shape(chorus, in, 16);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 32767);
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), -32768);
    for (std::size_t i = 2; i < out.size(); ++i) {
        ASSERT_LT(std::abs(out[i] - out[i - 2]), 2000) << "sample " << i;
    }
}

TEST(ChorusUnit, SetAndResetForgetTheHistory) {
    ChorusUnit chorus;
    chorus.Set({1, 0, 50});
    chorus.Prepare(kRate);
    Shape(chorus, ClickOnBoth(100), 16);
    chorus.Set({1, 0, 50});
    const std::vector<std::int32_t> silence(2000, 0);
    EXPECT_EQ(Shape(chorus, silence, 16), silence);

    Shape(chorus, ClickOnBoth(100), 16);
    chorus.Reset();
    EXPECT_EQ(Shape(chorus, silence, 16), silence);
}

TEST(ChorusUnit, PassesAudioWhenOffOrNotPrepared) {
    const auto click = ClickOnBoth(600);
    struct Case {
        MapEffect effect;
        int sampleRate;  // 0: not prepared
    };
    const Case cases[] = {{{0, 0, 50}, kRate}, {{1, 0, 0}, kRate}, {{1, 0, -40}, kRate},
                          {{1, 0, 50}, 0},     {{1, 0, 50}, 1},    {{1, 0, 50}, -44100}};
    for (const Case& c : cases) {
        ChorusUnit chorus;
        chorus.Set(c.effect);
        if (c.sampleRate != 0) {
            chorus.Prepare(c.sampleRate);
        }
        EXPECT_EQ(Shape(chorus, click, 16), click) << c.effect.rate << " at " << c.sampleRate;
    }
    ChorusUnit released;
    released.Set({1, 0, 50});
    released.Prepare(kRate);
    released.Release();
    EXPECT_EQ(Shape(released, click, 16), click);
}

TEST(ChorusUnit, RateIsLimitedToItsSliderRange) {
    ChorusUnit chorus;
    EXPECT_EQ(chorus.Get().rate, 50);
    chorus.Set({1, 30, 2});
    EXPECT_EQ(chorus.Get().rate, 2);
    EXPECT_EQ(chorus.Get().delay, 0);
    chorus.Set({1, 0, 5000});
    EXPECT_EQ(chorus.Get().rate, 100);
    chorus.Set({1, 0, -5000});
    EXPECT_EQ(chorus.Get().rate, 0);
}

}  // namespace
