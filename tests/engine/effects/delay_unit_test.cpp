// Reverb and echo delay lines: the copies a click leaves, the ring size, and parameter changes.
#include "engine/effects/delay_unit.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/engine/effects/pcm_signal.h"

namespace {

using effects_test::Decode;
using effects_test::Encode;
using effects_test::Quantise;

// Feeds clicks, constant samples and silence through a DelayUnit and checks where the copies land
// and how loud they are. Shape packs the samples into PCM, runs the unit over the bytes in place
// and unpacks them again. NonZero reduces the result to a map of index and value, so one
// comparison catches a missing, misplaced or extra copy. A unit takes its parameters through Set
// and its format through Prepare; after that its ring carries samples from block to block until
// Reset, Release or a new delay.
constexpr int kRate = 44100;
// Counted in frames. A stereo index is twice as large, so the first copy of a left click lands on
// sample 8820, again on the left.
constexpr int kDelayFrames = 4410;  // 100 ms
// A multiple of 256, so 8-bit packing keeps it exactly. Its first two copies at 20 % survive as
// well: 5120 is 20 × 256 and 1024 is 4 × 256.
constexpr std::int32_t kClick = 25600;

// Frames of stereo silence with one click on the left channel of frame 0.
std::vector<std::int32_t> StereoClick(int frames) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(frames * 2), 0);
    values[0] = kClick;
    return values;
}

// Runs the unit over the values in blocks of an odd number of frames, so the ring position
// carries across block edges.
std::vector<std::int32_t> Shape(DelayUnit& unit, const std::vector<std::int32_t>& values, int bits) {
    std::vector<char> bytes = Encode(values, bits);
    // The block size is in bytes and covers whole stereo frames: 2006 bytes at 8 bits, 4012 at 16.
    // 1003 does not divide 4410, so a 100 ms delay ends inside a block.
    effects_test::InBlocks(bytes, static_cast<std::size_t>(1003 * 2 * bits / 8),
                           [&](char* data, std::uint32_t length) { unit.Process(data, length, bits); });
    return Decode(bytes, bits);
}

// The non-zero samples by index.
std::map<std::size_t, std::int32_t> NonZero(const std::vector<std::int32_t>& values) {
    std::map<std::size_t, std::int32_t> result;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != 0) {
            result[i] = values[i];
        }
    }
    return result;
}

class DelayUnitBits : public testing::TestWithParam<int> {};

TEST_P(DelayUnitBits, EchoLeavesOneCopyAtTwentyPercentAfterTheDelay) {
    const int bits = GetParam();
    DelayUnit echo(DelayMode::kEcho);
    echo.Set({1, 100, 20});
    echo.Prepare(2, kRate);
    // Four delays of input leave room for a second and a third copy, which an echo must not
    // produce.
    const auto out = Shape(echo, StereoClick(kDelayFrames * 4), bits);
    const std::map<std::size_t, std::int32_t> expected = {{0, kClick}, {kDelayFrames * 2, kClick / 5}};
    EXPECT_EQ(NonZero(out), expected);
}

TEST_P(DelayUnitBits, ReverbRepeatsTheCopyEachTimeAFifthAsLoud) {
    const int bits = GetParam();
    DelayUnit reverb(DelayMode::kReverb);
    reverb.Set({1, 100, 20});
    reverb.Prepare(2, kRate);
    const auto out = Shape(reverb, StereoClick(kDelayFrames * 8), bits);
    // 20 %, 4 %, 0.8 % ... of the click, each truncated on the 16-bit scale before the next.
    std::map<std::size_t, std::int32_t> expected;
    // Runs through 25600, 5120, 1024, 204, 40, 8, 1 and then 0, which ends the loop well before
    // the output does.
    std::int32_t copy = kClick;
    for (std::size_t index = 0; copy != 0 && index < out.size(); index += kDelayFrames * 2, copy = copy * 20 / 100) {
        if (Quantise(copy, bits) != 0) {
            expected[index] = Quantise(copy, bits);
        }
    }
    // Makes sure the expectation itself shows repetition. Seven values are non-zero at 16 bits; at
    // 8 bits 204 and the smaller ones quantise to 0, which leaves three.
    ASSERT_GE(expected.size(), bits == 16 ? 7u : 3u);
    EXPECT_EQ(NonZero(out), expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, DelayUnitBits, testing::Values(8, 16));

TEST(DelayUnit, MissingParameterOrFormatBuildsNoRing) {
    struct Case {
        MapEffect effect;
        int channels;
        int sampleRate;
    };
    const Case cases[] = {
        {{0, 100, 20}, 2, kRate},  {{1, 0, 20}, 2, kRate},    {{1, 100, 0}, 2, kRate},
        {{1, -100, 20}, 2, kRate}, {{1, 100, -20}, 2, kRate}, {{1, 100, 20}, 0, kRate},
        {{1, 100, 20}, 2, 0},      {{1, 100, 20}, -2, kRate}, {{1, 100, 20}, 2, -44100},
    };
    // Lasts two delays, so a copy from a ring that should not exist would show at sample 8820.
    const auto input = StereoClick(kDelayFrames * 2);
    for (const DelayMode mode : {DelayMode::kEcho, DelayMode::kReverb}) {
        for (const Case& c : cases) {
            DelayUnit unit(mode);
            unit.Set(c.effect);
            unit.Prepare(c.channels, c.sampleRate);
            EXPECT_EQ(Shape(unit, input, 16), input) << c.effect.enabled << " " << c.effect.delay << " "
                                                     << c.effect.rate << " " << c.channels << " " << c.sampleRate;
        }
    }
}

TEST(DelayUnit, RingSizeFollowsTheOddLengthRule) {
    struct Case {
        int sampleRate;
        int delayMs;
        std::size_t delaySamples;
    };
    // Mono lengths: even ones stay; odd ones lose their low four bits and gain one.
    const Case cases[] = {{44100, 1, 44}, {47000, 1, 33}, {13000, 1, 1}, {8000, 3, 24}};
    // At 47000 Hz, 1 ms is 47 samples: 47 & ~15 is 32, plus one gives 33. Likewise 13 becomes 0 +
    // 1. An echo makes a single copy, so the index of that copy is the delay the ring really has.
    for (const Case& c : cases) {
        DelayUnit echo(DelayMode::kEcho);
        echo.Set({1, c.delayMs, 50});
        echo.Prepare(1, c.sampleRate);
        std::vector<std::int32_t> input(200, 0);
        input[0] = 10000;
        const std::map<std::size_t, std::int32_t> expected = {{0, 10000}, {c.delaySamples, 5000}};
        EXPECT_EQ(NonZero(Shape(echo, input, 16)), expected) << c.sampleRate << " Hz, " << c.delayMs << " ms";
    }
}

TEST(DelayUnit, CopiesClipAtSixteenBits) {
    DelayUnit echo(DelayMode::kEcho);
    echo.Set({1, 1, 100});
    // 1 ms at 8000 Hz is eight samples, so outputs 0 to 7 have no copy yet. At index 8 the sum is
    // -60000, which must stop at -32768 and not wrap round.
    echo.Prepare(1, 8000);
    const std::vector<std::int32_t> input(16, -30000);
    const auto out = Shape(echo, input, 16);
    EXPECT_EQ(out[7], -30000);
    EXPECT_EQ(out[8], -32768);
}

TEST(DelayUnit, SetLimitsDelayAndRate) {
    struct Case {
        MapEffect set;
        MapEffect read;
    };
    // Get returns the limited values, not the ones passed in: -5 becomes 0 and a rate of 400
    // becomes 100. The last row shows that a disabled effect is limited too.
    const Case cases[] = {
        {{1, 100, 20}, {1, 100, 20}},
        {{1, -5, -5}, {1, 0, 0}},
        {{0, 999999, 400}, {0, DelayUnit::kMaxDelayMs, 100}},
    };
    for (const Case& c : cases) {
        DelayUnit reverb(DelayMode::kReverb);
        reverb.Set(c.set);
        const MapEffect read = reverb.Get();
        EXPECT_EQ(read.enabled, c.read.enabled);
        EXPECT_EQ(read.delay, c.read.delay);
        EXPECT_EQ(read.rate, c.read.rate);
    }
    // A fresh unit is off but already holds a usable delay and rate.
    const MapEffect initial = DelayUnit(DelayMode::kEcho).Get();
    EXPECT_EQ(initial.enabled, 0);
    EXPECT_EQ(initial.delay, 100);
    EXPECT_EQ(initial.rate, 20);
}

TEST(DelayUnit, ChangingTheDelayWhilePlayingRebuildsTheRingAtOnce) {
    DelayUnit reverb(DelayMode::kReverb);
    reverb.Set({1, 100, 20});
    reverb.Prepare(2, kRate);
    // A click enters the 100 ms ring; 1000 frames later the delay becomes 50 ms and a second click
    // follows. Only the second one may come back.
    Shape(reverb, StereoClick(1000), 16);
    // Prepare is not called again, so Set alone has to replace the ring. The old click would
    // otherwise return at sample 8820 - 2000 = 6820 of the second run.
    reverb.Set({1, 50, 20});
    const auto out = Shape(reverb, StereoClick(kDelayFrames * 2), 16);
    // 50 ms is 2205 frames or 4410 samples, so kDelayFrames serves as a sample index here. A
    // fourth copy would fall on index 17640, just past the end.
    const std::map<std::size_t, std::int32_t> expected = {
        {0, kClick}, {kDelayFrames, kClick / 5}, {kDelayFrames * 2, kClick / 25}, {kDelayFrames * 3, kClick / 125}};
    EXPECT_EQ(NonZero(out), expected);
}

TEST(DelayUnit, ResetDropsTheTailAndReleaseStopsTheUnit) {
    for (const DelayMode mode : {DelayMode::kEcho, DelayMode::kReverb}) {
        DelayUnit unit(mode);
        unit.Set({1, 100, 20});
        unit.Prepare(2, kRate);
        Shape(unit, StereoClick(100), 16);
        // The click is only 100 frames old, so without Reset it would come back at sample 8620 of
        // the silence.
        unit.Reset();
        const std::vector<std::int32_t> silence(kDelayFrames * 4, 0);
        EXPECT_EQ(Shape(unit, silence, 16), silence);

        unit.Release();
        const auto click = StereoClick(kDelayFrames * 2);
        EXPECT_EQ(Shape(unit, click, 16), click);
        // Set is not repeated, so the parameters have to outlive Release for the click to gain a
        // copy again.
        unit.Prepare(2, kRate);
        EXPECT_NE(Shape(unit, click, 16), click);
    }
}

}  // namespace
