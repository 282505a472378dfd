// Surround: the gain for a rate, the widening of a frame in both widths, and the limits.
#include "engine/effects/surround_unit.h"

#include <gtest/gtest.h>

#include "tests/engine/effects/pcm_signal.h"

namespace {

using effects_test::Decode;
using effects_test::Encode;

// Sends frames through a SurroundUnit as PCM of either width and compares the decoded result with
// exact numbers. Set limits the rate and fixes the gain, which Get and Gain read back, and Process
// then rewrites the bytes in place. Shape wraps encoding, processing and decoding so that the
// tables can stay on the 16-bit scale.
std::vector<std::int32_t> Shape(SurroundUnit& unit, const std::vector<std::int32_t>& values, int bits) {
    std::vector<char> bytes = Encode(values, bits);
    unit.Process(bytes.data(), static_cast<std::uint32_t>(bytes.size()), bits);
    return Decode(bytes, bits);
}

TEST(SurroundUnit, RateIsLimitedAndSetsTheGain) {
    struct Case {
        std::int32_t rate;
        std::int32_t storedRate;
        std::int32_t gain;
    };
    // Rates outside 0 to 100 move to the nearer end before the gain is found, so 150 gives the 66
    // of rate 100 and -5 the full 100 of rate 0.
    const Case cases[] = {{20, 20, 92}, {100, 100, 66}, {0, 0, 100}, {99, 99, 67}, {150, 100, 66}, {-5, 0, 100}};
    for (const Case& c : cases) {
        SurroundUnit surround;
        surround.Set({1, 77, c.rate});
        const MapEffect read = surround.Get();
        EXPECT_EQ(read.rate, c.storedRate) << c.rate;
        EXPECT_EQ(read.delay, 0);
        EXPECT_EQ(read.enabled, 1);
        EXPECT_EQ(surround.Gain(), c.gain) << c.rate;
    }
    SurroundUnit fresh;
    EXPECT_EQ(fresh.Get().rate, 20);
    EXPECT_EQ(fresh.Get().enabled, 0);
    EXPECT_EQ(fresh.Gain(), 92);
}

TEST(SurroundUnit, WidensEachFrameFromTheIncomingPair) {
    struct Case {
        int bits;
        std::int32_t rate;
        std::vector<std::int32_t> in;
        std::vector<std::int32_t> out;
    };
    // An equal pair has no difference to widen and only drops by the gain. At full scale and rate
    // 100, 66 × (32767 + 65535) / 100 = 64879, which is limited to 32767.
    const Case cases[] = {
        // 92 × (10000 + 20 × 8000 / 100) / 100 and 92 × (2000 − 1600) / 100.
        {16, 20, {10000, 2000}, {10672, 368}},
        {16, 100, {32767, -32768}, {32767, -32768}},
        {16, 100, {-1000, -1000}, {-660, -660}},
        // Eight bits take the same path on the 16-bit scale: 10927 and 377 keep their high bytes.
        {8, 20, {10240, 2048}, {10752, 256}},
        {8, 100, {32512, -32768}, {32512, -32768}},
        // Silence stays at the unsigned midpoint.
        {8, 100, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {16, 20, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SurroundUnit surround;
        surround.Set({1, 0, c.rate});
        EXPECT_EQ(Shape(surround, c.in, c.bits), c.out) << c.bits << " bits, rate " << c.rate << ", " << c.in[0];
    }
}

TEST(SurroundUnit, DisabledOrRateZeroPassesAudio) {
    const std::vector<std::int32_t> frames = {12000, -3000, 256, 25600};
    for (const MapEffect effect : {MapEffect{0, 0, 50}, MapEffect{1, 0, 0}}) {
        SurroundUnit surround;
        surround.Set(effect);
        for (const int bits : {8, 16}) {
            // The input is packed and read back for the comparison because 8 bits already change
            // it: -3000 becomes -3072.
            EXPECT_EQ(Shape(surround, frames, bits), Decode(Encode(frames, bits), bits));
        }
    }
}

}  // namespace
