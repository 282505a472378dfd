// The effect chain: parameters by kind, the order of the units, mono handling, seek and end of
// run, and parameter changes from another thread while blocks are processed.
#include "engine/effects/effects_chain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/engine/effects/pcm_signal.h"

namespace {

using effects_test::Decode;
using effects_test::Encode;

// Checks that EffectsChain sends parameters to the right unit and that its output equals the units
// run one by one. Parameters may be set before Prepare or while blocks are being processed.
// Process changes the bytes in place, ClearState empties the tails, and Release leaves the chain
// passing samples through. The units keep past samples between blocks, so a test that compares two
// runs has to start both from the same state and feed both alike.
constexpr int kRate = 44100;

void ExpectEffect(const MapEffect& actual, const MapEffect& expected, const char* what) {
    EXPECT_EQ(actual.enabled, expected.enabled) << what;
    EXPECT_EQ(actual.delay, expected.delay) << what;
    EXPECT_EQ(actual.rate, expected.rate) << what;
}

TEST(EffectsChain, ParametersRouteByKind) {
    EffectsChain chain;
    struct Case {
        std::int32_t kind;
        MapEffect initial;
        MapEffect set;
        MapEffect read;
    };
    // Surround and chorus have no delay: the 99 passed in is dropped and reads back as 0. The
    // default rate is 20 except for chorus, where it is 50.
    const Case cases[] = {
        {MAP_REVERB, {0, 100, 20}, {1, 125, 26}, {1, 125, 26}},
        {MAP_ECHO, {0, 100, 20}, {1, 150, 30}, {1, 150, 30}},
        {MAP_SURROUND, {0, 0, 20}, {1, 99, 40}, {1, 0, 40}},
        {MAP_CHORUS3D, {0, 0, 50}, {1, 99, 2}, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        MapEffect effect = {};
        chain.GetEffect(c.kind, effect);
        ExpectEffect(effect, c.initial, "initial");
    }
    // The sets are finished before the first read back, so a value sent to the wrong unit
    // overwrites a neighbour's and is noticed.
    for (const Case& c : cases) {
        chain.SetEffect(c.kind, c.set);
    }
    for (const Case& c : cases) {
        MapEffect effect = {};
        chain.GetEffect(c.kind, effect);
        ExpectEffect(effect, c.read, "after set");
    }

    // An unknown kind must change nothing in either direction: the caller's record keeps its 7, 8,
    // 9, and the known effects read as before.
    for (const std::int32_t kind : {-1, 4, 1000}) {
        chain.SetEffect(kind, {1, 1, 1});
        MapEffect untouched = {7, 8, 9};
        chain.GetEffect(kind, untouched);
        ExpectEffect(untouched, {7, 8, 9}, "unknown kind");
    }
    for (const Case& c : cases) {
        MapEffect effect = {};
        chain.GetEffect(c.kind, effect);
        ExpectEffect(effect, c.read, "after unknown kinds");
    }

    EXPECT_EQ(chain.GetBassBoost(), 0);
    // 25 is above the top level and is stored as 20.
    chain.SetBassBoost(25);
    EXPECT_EQ(chain.GetBassBoost(), 20);
}

// The chain must equal the units applied one after the other in the engine's order; loud input
// makes the clipping of each stage depend on that order.
TEST(EffectsChain, RunsTheUnitsInTheEngineOrder) {
    const MapEffect reverb = {1, 50, 30};
    const MapEffect echo = {1, 75, 28};
    const MapEffect surround = {1, 0, 60};
    const MapEffect chorus = {1, 0, 80};
    const int level = 14;

    EffectsChain chain;
    chain.SetEffect(MAP_REVERB, reverb);
    chain.SetEffect(MAP_ECHO, echo);
    chain.SetEffect(MAP_SURROUND, surround);
    chain.SetEffect(MAP_CHORUS3D, chorus);
    chain.SetBassBoost(level);
    chain.Prepare(2, kRate);

    // These units get the same parameters and format as the chain but are separate objects, so the
    // two sides share no state. Surround has no Prepare step, and chorus takes only the sample
    // rate.
    ChorusUnit chorusUnit;
    chorusUnit.Set(chorus);
    chorusUnit.Prepare(kRate);
    SurroundUnit surroundUnit;
    surroundUnit.Set(surround);
    BassBoostUnit bassUnit;
    bassUnit.Set(level);
    bassUnit.Prepare(2, kRate);
    DelayUnit echoUnit(DelayMode::kEcho);
    echoUnit.Set(echo);
    echoUnit.Prepare(2, kRate);
    DelayUnit reverbUnit(DelayMode::kReverb);
    reverbUnit.Set(reverb);
    reverbUnit.Prepare(2, kRate);

    auto music = effects_test::Sine(kRate / 2, 2, 97, kRate, 30000);
    // Sine gives both channels the same value, which leaves surround no difference to work on.
    // Turning the right sample of every second frame (indices 1, 5, 9 ...) into minus a third of
    // itself creates one.
    for (std::size_t i = 1; i < music.size(); i += 4) {
        music[i] = -music[i] / 3;
    }
    // Nothing is cleared between the widths. The 16-bit pass starts with the tails of the 8-bit
    // pass on both sides, so the outputs must still agree.
    for (const int bits : {8, 16}) {
        std::vector<char> byChain = Encode(music, bits);
        std::vector<char> byUnits = byChain;
        effects_test::InBlocks(byChain, 4096,
                               [&](char* data, std::uint32_t length) { chain.Process(data, length, bits, 2); });
        // 4096 bytes are 2048 stereo frames at 8 bits and 1024 at 16. Each unit works on the bytes
        // the one before it left behind.
        effects_test::InBlocks(byUnits, 4096, [&](char* data, std::uint32_t length) {
            chorusUnit.Process(data, length, bits);
            surroundUnit.Process(data, length, bits);
            bassUnit.Process(data, length, bits);
            echoUnit.Process(data, length, bits);
            reverbUnit.Process(data, length, bits);
        });
        EXPECT_EQ(byChain, byUnits) << bits << " bits";
        // Equality would also hold if neither side did anything, so the output must differ from
        // the input. The input takes the same packing, so that 8-bit rounding alone does not count
        // as a difference.
        EXPECT_NE(Decode(byChain, bits), Decode(Encode(music, bits), bits));
    }
}

TEST(EffectsChain, SurroundAndChorusLeaveMonoAlone) {
    EffectsChain chain;
    chain.SetEffect(MAP_SURROUND, {1, 0, 100});
    chain.SetEffect(MAP_CHORUS3D, {1, 0, 100});
    const auto tone = effects_test::Sine(kRate / 4, 1, 440, kRate, 20000);
    // The same samples go in twice. As mono they must come back unchanged; as stereo, neighbouring
    // samples count as left and right, and the effects must act.
    for (const int channels : {1, 2}) {
        chain.Prepare(channels, kRate);
        std::vector<char> bytes = Encode(tone, 16);
        chain.Process(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 16, channels);
        if (channels == 1) {
            EXPECT_EQ(Decode(bytes, 16), tone);
        } else {
            EXPECT_NE(Decode(bytes, 16), tone);
        }
    }
}

TEST(EffectsChain, SeekClearsEveryTailAndReleaseEndsTheRun) {
    EffectsChain chain;
    chain.SetEffect(MAP_REVERB, {1, 50, 30});
    chain.SetEffect(MAP_ECHO, {1, 50, 30});
    chain.SetEffect(MAP_CHORUS3D, {1, 0, 50});
    chain.SetBassBoost(20);
    chain.Prepare(2, kRate);
    // 100 ms of tone is twice the 50 ms delay, so both delay rings are full when it ends.
    const auto tone = effects_test::Sine(kRate / 10, 2, 80, kRate, 20000);
    const std::vector<std::int32_t> silence(kRate, 0);
    auto run = [&](const std::vector<std::int32_t>& values) {
        std::vector<char> bytes = Encode(values, 16);
        chain.Process(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 16, 2);
        return Decode(bytes, 16);
    };
    run(tone);
    // Proves that there is a tail at all; without this the silent result after ClearState would
    // mean little.
    EXPECT_NE(run(silence), silence);
    run(tone);
    chain.ClearState();
    EXPECT_EQ(run(silence), silence);

    chain.Release();
    // The effects and the bass level are still set, yet the tone must pass unchanged because the
    // run has ended.
    EXPECT_EQ(run(tone), tone);
}

// Run under ThreadSanitizer: the window thread's sets race the decode thread's blocks.
TEST(EffectsChain, ParameterChangesLandBetweenBlocks) {
    EffectsChain chain;
    chain.Prepare(2, kRate);
    std::atomic<bool> done = false;
    std::thread decoder([&] {
        const auto music = Encode(effects_test::Sine(2048, 2, 440, kRate, 30000), 16);
        std::vector<char> block;
        for (int blocks = 0; blocks < 400; ++blocks) {
            // Process works in place, so each round starts from a fresh copy; otherwise the
            // effects would pile up on their own output.
            block = music;
            chain.Process(block.data(), static_cast<std::uint32_t>(block.size()), 16, 2);
            // Clears at blocks 0, 50 and so on up to 350, so seeks meet the parameter changes too.
            if (blocks % 50 == 0) {
                chain.ClearState();
            }
        }
        done = true;
    });
    // Keeps changing parameters for as long as the decoder runs. Delays move between 50 and 200
    // ms, so rings change size in the middle of playback, and bass covers 0 to 20.
    for (int step = 0; !done; ++step) {
        const std::int32_t on = step % 2;
        chain.SetEffect(step % 4, {on, 50 + 25 * (step % 7), 20 + 2 * (step % 7)});
        chain.SetBassBoost(step % 21);
        MapEffect effect = {};
        chain.GetEffect(step % 4, effect);
        EXPECT_GE(effect.rate, 0);
        EXPECT_LE(effect.rate, 100);
        std::this_thread::yield();
    }
    // The thread uses chain and done by reference, so it must finish before they go out of scope.
    decoder.join();
}

}  // namespace
