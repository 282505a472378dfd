// The chain against a plain per-sample model of the same integer formulas, on random music,
// parameters, formats and block lengths: every output byte must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "engine/effects/effect_gain.h"
#include "engine/effects/effects_chain.h"
#include "tests/engine/effects/pcm_signal.h"

namespace {

// Recomputes the effect chain one sample at a time and compares the result with the real chain's
// output. The delay, bass and chorus models keep their own history and must be stepped once per
// sample in stream order, while Surround needs only the two samples of a frame. They work on the
// 16-bit scale, and the tests quantise after each stage because at 8 bits the next stage sees only
// what a byte can carry. One seeded generator feeds a whole test, so an added draw shifts the
// cases after it.
std::int32_t Clamp16(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

struct ModelDelay {
    bool echo;
    std::int32_t rate = 0;
    std::vector<std::int32_t> ring;
    // The ring has one slot more than the delay, and read starts one ahead of write, so a sample
    // is read ring.size() - 1 steps after it was stored. With a delay of 2 there are three slots:
    // slot 0 is written at step 0 and read at step 2.
    std::uint32_t read = 1, write = 0;

    ModelDelay(bool isEcho, const MapEffect& effect, int channels, int sampleRate) : echo(isEcho), rate(effect.rate) {
        // Returning here leaves the ring empty, which Step takes as the sign to pass samples
        // through.
        if (effect.enabled == 0 || effect.delay == 0 || effect.rate == 0) {
            return;
        }
        // The time is cut to whole frames before the channels are counted: 1 ms at 44100 Hz is 44
        // frames, so 88 stereo samples. One ring serves the interleaved channels.
        auto samples = static_cast<std::uint32_t>(channels * (sampleRate * effect.delay / 1000));
        if (samples == 0) {
            return;
        }
        // 100 ms of 22050 Hz mono is 2205 samples: clearing the low four bits gives 2192, and one
        // more makes 2193. An even channel count makes an even length, so stereo and six channels
        // never take this branch.
        if (samples & 1) {
            samples = (samples & ~15u) + 1;
        }
        ring.assign(samples + 1, 0);
    }
    std::int32_t Step(std::int32_t x) {
        if (ring.empty()) {
            return x;
        }
        // The echo stores the dry input, so a sound returns only once.
        if (echo) {
            ring[write] = x;
        }
        const std::int32_t y = Clamp16(x + rate * ring[read] / 100);
        // The reverb stores its own output, so a copy returns again and again, fainter by the rate
        // each time. The value is stored before the caller quantises it, which keeps 8-bit
        // rounding out of the feedback.
        if (!echo) {
            ring[write] = y;
        }
        read = (read + 1) % ring.size();
        write = (write + 1) % ring.size();
        return y;
    }
};

struct ModelBass {
    std::int64_t b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    std::int32_t gain = 100, level;
    // For each channel the last two inputs and the last two outputs, newer before older, on the
    // scale of a 16-bit sample shifted left by 14.
    std::vector<std::array<std::int32_t, 4>> history;

    ModelBass(std::int32_t bassLevel, int channels, int sampleRate)
        : level(bassLevel), history(channels, {0, 0, 0, 0}) {
        if (level == 0) {
            return;
        }
        // Coefficients become integers scaled by 2^30, cut toward zero. Rounding to nearest
        // instead could change output bytes.
        const auto fixed = [](double c) { return static_cast<std::int64_t>(c * (1 << 30)); };
        const double w0 = 2.0 * std::numbers::pi * 140.0 / sampleRate;
        const double a = std::pow(10.0, level / 80.0);
        // The root stays real for levels up to 20: there a is 10^0.25, about 1.778, and 4.162 / 3
        // - 0.606 is about 0.78.
        const double beta = std::sqrt((a * a + 1.0) / 3.0 - (a - 1.0) * (a - 1.0));
        const double cosine = std::cos(w0);
        const double betaSine = beta * std::sin(w0);
        const double a0 = (a + 1.0) + (a - 1.0) * cosine + betaSine;
        b0 = fixed(a * ((a + 1.0) - (a - 1.0) * cosine + betaSine) / a0);
        b1 = fixed(2.0 * a * ((a - 1.0) - (a + 1.0) * cosine) / a0);
        b2 = fixed(a * ((a + 1.0) - (a - 1.0) * cosine - betaSine) / a0);
        a1 = fixed(-2.0 * ((a - 1.0) + (a + 1.0) * cosine) / a0);
        a2 = fixed(((a + 1.0) + (a - 1.0) * cosine - betaSine) / a0);
        // Comes from the engine's own helper instead of a formula repeated here.
        gain = effects::GainPercent(level, -0.02);
    }
    std::int32_t Step(std::int32_t sample, int channel) {
        if (level == 0) {
            return sample;
        }
        auto& [x1, x2, y1, y2] = history[static_cast<std::size_t>(channel)];
        // The shift turns -32768 into -2^29, which leaves y room for four times full scale before
        // the 32-bit clamp acts.
        const std::int32_t x = sample << 14;
        const std::int64_t sum = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        const auto y = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            sum >> 30, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        // The older values move first, or x1 and y1 would be lost. y goes into the history after
        // the 32-bit clamp but before the gain and the 16-bit limit, so limiting the output does
        // not disturb the filter.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return Clamp16(((y >> 14) * gain) / 100);
    }
};

struct ModelChorus {
    std::int32_t rate, gain, length, baseDelay;
    bool on;
    // One second of dry input per channel. Positions wrap at length - 1, so the last slot stays
    // unused.
    std::vector<std::int16_t> ring[2];
    std::int32_t write[2] = {0, 0}, phase[2];

    ModelChorus(const MapEffect& effect, int sampleRate)
        : rate(effect.rate),
          gain(effects::GainPercent(effect.rate, -0.00175)),
          length(sampleRate),
          baseDelay(sampleRate * 6 / 1000),
          on(effect.enabled != 0 && effect.rate != 0) {
        ring[0].assign(static_cast<std::size_t>(sampleRate), 0);
        ring[1].assign(static_cast<std::size_t>(sampleRate), 0);
        phase[0] = 0;
        // The second channel starts half a cycle away, so one channel's delay grows while the
        // other's shrinks.
        phase[1] = length / 2;
    }
    std::int32_t Step(std::int32_t x, int c) {
        if (!on) {
            return x;
        }
        // A triangle that climbs to half the length and falls back, in 256ths of a sample. At
        // 44100 Hz its peak of 22050 is about 86 samples, on top of the fixed 264.
        const std::int32_t sweep = phase[c] < length / 2 ? phase[c] : length - phase[c];
        std::int32_t position = (write[c] - baseDelay) * 256 - sweep;
        // At 44100 Hz the first position is -264 × 256; adding 44099 × 256 gives index 43835, a
        // slot that still holds 0. The amount added has to match the length - 1 at which write
        // wraps.
        if (position < 0) {
            position += length * 256 - 256;
        }
        const std::int32_t index = position >> 8, fraction = position & 255;
        const std::int32_t after = (index + 1) % (length - 1);
        const std::int32_t a = ring[c][static_cast<std::size_t>(index)], b = ring[c][static_cast<std::size_t>(after)];
        ring[c][static_cast<std::size_t>(write[c])] = static_cast<std::int16_t>(x);
        write[c] = (write[c] + 1) % (length - 1);
        phase[c] = (phase[c] + 1) % (length - 1);
        // The two neighbours are blended with weights that add up to 256, and the delayed copy is
        // subtracted. The largest product, 32768 × 256 × 100 = 838,860,800, fits 32 bits.
        std::int32_t y = x * 256 - (a * (256 - fraction) + b * fraction) * rate / 100;
        y = y * gain / 100;
        return Clamp16(y >> 8);
    }
};

// Pushes a channel away from its neighbour: with 1000 against 600 and a rate of 50, it becomes
// 1000 + 50 × 400 / 100 = 1200 before the gain. Equal channels have no difference, so only the
// gain changes them.
std::int32_t Surround(std::int32_t self, std::int32_t other, const MapEffect& effect) {
    if (effect.enabled == 0 || effect.rate == 0) {
        return self;
    }
    const std::int32_t gain = effects::GainPercent(effect.rate, -0.00175);
    return Clamp16(gain * (self + effect.rate * (self - other) / 100) / 100);
}

struct Case {
    int channels, sampleRate, bits;
};

// Through the chain in blocks of 1 to 3,000 frames, as the decoders hand them over.
void ProcessInRandomBlocks(EffectsChain& chain, std::vector<char>& bytes, const Case& c, std::mt19937& random) {
    const std::size_t frameBytes = static_cast<std::size_t>(c.channels * c.bits / 8);
    for (std::size_t offset = 0; offset < bytes.size();) {
        const auto frames = static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 3000)(random));
        // The last block is cut to what is left, which is still a whole number of frames.
        const std::size_t length = std::min(bytes.size() - offset, frameBytes * frames);
        chain.Process(bytes.data() + offset, static_cast<std::uint32_t>(length), c.bits, c.channels);
        offset += length;
    }
}

TEST(EffectsChainReference, MatchesThePlainModelOnRandomBlocks) {
    const Case cases[] = {{2, 44100, 16}, {2, 44100, 8}, {2, 1000, 16}, {1, 22050, 16}, {6, 48000, 16}, {2, 8000, 8}};
    std::mt19937 random(20261222);
    for (const Case& c : cases) {
        for (int round = 0; round < 6; ++round) {
            const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
            // An effect is on in about three of four draws. Rounds 0 and 1 force a 1 ms delay on
            // reverb and echo in turn; at 1000 Hz stereo that is two samples, a ring of three
            // slots.
            const MapEffect reverb = {pick(0, 3) > 0, round == 0 ? 1 : pick(0, 300), pick(0, 100)};
            const MapEffect echo = {pick(0, 3) > 0, round == 1 ? 1 : pick(0, 300), pick(0, 100)};
            const MapEffect surround = {pick(0, 3) > 0, 0, pick(0, 100)};
            const MapEffect chorus = {pick(0, 3) > 0, 0, pick(0, 100)};
            const std::int32_t bass = pick(0, 20);
            EffectsChain chain;
            chain.SetEffect(MAP_REVERB, reverb);
            chain.SetEffect(MAP_ECHO, echo);
            chain.SetEffect(MAP_SURROUND, surround);
            chain.SetEffect(MAP_CHORUS3D, chorus);
            chain.SetBassBoost(bass);
            chain.Prepare(c.channels, c.sampleRate);

            // At least a second and a half, so the one-second chorus ring wraps round.
            const int frames = c.sampleRate * 3 / 2 + pick(0, 999);
            std::vector<std::int32_t> values(static_cast<std::size_t>(frames * c.channels));
            for (std::size_t i = 0; i < values.size(); ++i) {
                // The angle advances per sample, not per frame, so the channels of a frame differ.
                // With the noise added a value can reach 34000, hence the clamp.
                const double loud =
                    30000.0 * std::sin(2 * std::numbers::pi * 97 * static_cast<double>(i) / c.sampleRate);
                values[i] = std::clamp(static_cast<int>(loud) + pick(-4000, 4000), -32768, 32767);
            }
            std::vector<char> bytes = effects_test::Encode(values, c.bits);
            ProcessInRandomBlocks(chain, bytes, c, random);

            ModelDelay modelReverb(false, reverb, c.channels, c.sampleRate);
            ModelDelay modelEcho(true, echo, c.channels, c.sampleRate);
            ModelBass modelBass(bass, c.channels, c.sampleRate);
            ModelChorus modelChorus(chorus, c.sampleRate);
            // The model starts from what the bytes hold, so the low byte dropped at 8 bits is
            // missing here too.
            std::vector<std::int32_t> expected = effects_test::Decode(effects_test::Encode(values, c.bits), c.bits);
            const auto quantise = [&](std::int32_t v) { return effects_test::Quantise(v, c.bits); };
            for (int frame = 0; frame < frames; ++frame) {
                std::int32_t* sample = &expected[static_cast<std::size_t>(frame * c.channels)];
                if (c.channels == 2) {
                    sample[0] = quantise(modelChorus.Step(sample[0], 0));
                    sample[1] = quantise(modelChorus.Step(sample[1], 1));
                    // sample[0] is overwritten before the right side is computed, and the right
                    // side needs the old left value.
                    const std::int32_t left = sample[0];
                    sample[0] = quantise(Surround(left, sample[1], surround));
                    sample[1] = quantise(Surround(sample[1], left, surround));
                }
                for (int channel = 0; channel < c.channels; ++channel) {
                    sample[channel] = quantise(modelBass.Step(sample[channel], channel));
                }
                // Echo and reverb each use one ring for the interleaved stream, so the channels
                // step in order. Chaining them per sample equals running echo over the whole block
                // first, since neither reads the other's ring.
                for (int channel = 0; channel < c.channels; ++channel) {
                    sample[channel] = quantise(modelEcho.Step(sample[channel]));
                    sample[channel] = quantise(modelReverb.Step(sample[channel]));
                }
            }
            ASSERT_EQ(effects_test::Decode(bytes, c.bits), expected)
                << c.channels << " channels, " << c.sampleRate << " Hz, " << c.bits << " bits, round " << round;
        }
    }
}

// Full-scale square waves drive the boosted output past 32 bits, so it clips; the channels are
// out of step, so within a frame one channel may clip while its neighbour does not.
TEST(EffectsChainReference, ClippingBassMatchesThePlainModelInEveryLayout) {
    const Case cases[] = {{1, 44100, 16}, {2, 44100, 16}, {2, 8000, 16}, {2, 48000, 8}, {3, 48000, 16}, {6, 22050, 16}};
    std::mt19937 random(20261223);
    for (const Case& c : cases) {
        for (const std::int32_t level : {7, 14, 20}) {
            EffectsChain chain;
            // The other effects are off in a new chain, so the bass model alone describes the
            // output.
            chain.SetBassBoost(level);
            chain.Prepare(c.channels, c.sampleRate);
            const int frames = c.sampleRate;
            std::vector<std::int32_t> values(static_cast<std::size_t>(frames * c.channels));
            for (int frame = 0; frame < frames; ++frame) {
                for (int channel = 0; channel < c.channels; ++channel) {
                    // phase grows by 40 a second and its parity picks the sign, which makes a 20
                    // Hz square wave. Neighbouring channels are sampleRate / 97 frames apart: 454
                    // at 44100 Hz, against a half period of about 1102.
                    const int phase = (frame + channel * c.sampleRate / 97) * 40 / c.sampleRate;
                    values[static_cast<std::size_t>(frame * c.channels + channel)] = phase % 2 == 0 ? 32767 : -32768;
                }
            }
            std::vector<char> bytes = effects_test::Encode(values, c.bits);
            ProcessInRandomBlocks(chain, bytes, c, random);

            ModelBass model(level, c.channels, c.sampleRate);
            std::vector<std::int32_t> expected = effects_test::Decode(effects_test::Encode(values, c.bits), c.bits);
            int clipped = 0;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                expected[i] = effects_test::Quantise(model.Step(expected[i], static_cast<int>(i % c.channels)), c.bits);
                // The highest 8-bit value is 127 × 256 = 32512, which equals 32767 - 255, so one
                // bound serves both widths.
                clipped += expected[i] >= 32767 - 255 || expected[i] <= -32768;
            }
            EXPECT_GT(clipped, frames / 100) << "the signal must reach the limits";
            ASSERT_EQ(effects_test::Decode(bytes, c.bits), expected)
                << c.channels << " channels, " << c.sampleRate << " Hz, " << c.bits << " bits, level " << level;
        }
    }
}

}  // namespace
