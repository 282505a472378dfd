// When taken bytes are heard: a take waits for the ones before it and sounds at the format's
// rate, counted in whole frames.
#include "platform/audio/heard_clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = ce::HeardClock::Clock;

TEST(HeardClock, TakesSoundInTurnAtTheFormatsRateInWholeFrames) {
    const Clock::time_point start = Clock::now();
    ce::HeardClock clock;
    clock.Start(1000, 4);  // a byte per millisecond, frames of four bytes
    EXPECT_EQ(clock.HeardBytes(start), 0u);
    clock.Taken(100, start + 10ms);
    // Asked for while the first sounds: starts at 110 ms, when the first has sounded.
    clock.Taken(200, start + 50ms);
    clock.Taken(0, start + 60ms);
    struct Case {
        Clock::duration at;
        std::uint64_t heard;
    };
    const Case cases[] = {
        {0ms, 0},   {10ms, 0},    {17ms, 4},  // seven bytes played: one whole frame
        {60ms, 48}, {110ms, 100}, {111ms, 100}, {160ms, 148}, {310ms, 300}, {10s, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock.HeardBytes(start + c.at), c.heard) << std::chrono::duration<double>(c.at).count() << " s";
    }
    // A new start forgets what was taken.
    clock.Start(1000, 4);
    EXPECT_EQ(clock.HeardBytes(start + 10s), 0u);
}

TEST(HeardClock, KeepsCountingPastItsRingOfTakes) {
    const Clock::time_point start = Clock::now();
    ce::HeardClock clock;
    clock.Start(1000, 1);
    for (int i = 0; i < 20; ++i) clock.Taken(10, start + i * 10ms);
    EXPECT_EQ(clock.HeardBytes(start + 195ms), 195u);
    EXPECT_EQ(clock.HeardBytes(start + 1s), 200u);
}

}  // namespace
