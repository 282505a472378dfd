// Events, WaitForAny, critical sections and interlocked counters.
#include "platform/base/sync.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/base/clock.h"

namespace ce {
namespace {

// Checks the waiting primitives first on one thread with zero or short timeouts, then with a
// second thread that sets events after a sleep. A manual-reset event stays set for every wait
// until it is reset, while an auto-reset event is used up by the wait that succeeds. Waiting on
// several events follows the same rules and returns the index of the one that ended it. The last
// tests cover the recursive lock and the atomic counters.
TEST(Event, ManualResetStaysSetUntilReset) {
    Event event(true, false);
    EXPECT_FALSE(event.Wait(0));
    EXPECT_FALSE(event.Wait(10));
    event.Set();
    EXPECT_TRUE(event.Wait(0));
    EXPECT_TRUE(event.Wait());
    EXPECT_TRUE(event.IsSet());
    event.Reset();
    EXPECT_FALSE(event.IsSet());
    EXPECT_TRUE(Event(true, true).Wait(0));
}

TEST(Event, AutoResetIsTakenByOneWait) {
    Event event(false, true);
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.Wait(0));
    event.Set();
    // Sets do not add up: two in a row leave one signal, so just one wait succeeds.
    event.Set();
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.IsSet());
}

TEST(Event, SetFromAnotherThreadWakesAWait) {
    Event event(false, false);
    std::thread setter([&event] {
        Sleep(20);
        event.Set();
    });
    const std::uint32_t start = GetTickCount();
    EXPECT_TRUE(event.Wait(kInfinite));
    // The sleep may begin before the start tick is read, so one millisecond is allowed for. The
    // unsigned difference stays right even if the tick counter wraps.
    EXPECT_GE(GetTickCount() - start, 19u);
    setter.join();
}

TEST(WaitForAny, LowestSetIndexWinsAndOnlyItIsTaken) {
    Event first(false, false);
    Event second(false, true);
    Event third(false, true);
    Event* events[] = {&first, &second, &third};
    // Second and third are both set; the lower index wins and only that event is used up, which
    // leaves third for the next call.
    EXPECT_EQ(WaitForAny(events, 3, 0), 1u);
    EXPECT_FALSE(second.IsSet());
    EXPECT_TRUE(third.IsSet());
    EXPECT_EQ(WaitForAny(events, 3, kInfinite), 2u);
    EXPECT_EQ(WaitForAny(events, 3, 15), kWaitTimeout);

    Event manual(true, true);
    Event* both[] = {&first, &manual};
    EXPECT_EQ(WaitForAny(both, 2, 0), 1u);
    EXPECT_TRUE(manual.IsSet());
}

TEST(WaitForAny, WakesOnASetFromAnotherThread) {
    Event stop(true, false);
    Event work(false, false);
    Event* events[] = {&stop, &work};
    std::thread setter([&] {
        Sleep(10);
        work.Set();
        // Keeps stop unset while the first wait returns; with both events set, index 0 would win
        // and the expected 1 would not be seen.
        Sleep(10);
        stop.Set();
    });
    EXPECT_EQ(WaitForAny(events, 2, kInfinite), 1u);
    EXPECT_EQ(WaitForAny(events, 2, 5000), 0u);
    setter.join();
}

TEST(WaitForAny, EachAutoResetSetReleasesOneWaiter) {
    constexpr int kWaiters = 4;
    constexpr int kRounds = 200;
    Event work(false, false);
    Event stop(true, false);
    InterlockedCounter taken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < kWaiters; ++i) {
        waiters.emplace_back([&] {
            Event* events[] = {&stop, &work};
            while (WaitForAny(events, 2, kInfinite) == 1) InterlockedIncrement(taken);
        });
    }
    for (int round = 0; round < kRounds; ++round) {
        work.Set();
        // The next Set must not fold into one still pending.
        while (work.IsSet()) std::this_thread::yield();
    }
    while (taken.load() < kRounds) std::this_thread::yield();
    // Stop has the lower index and would win over pending work, so it is set only after all 200
    // items are counted. It is manual-reset, so one Set ends all four waiters.
    stop.Set();
    for (std::thread& waiter : waiters) waiter.join();
    EXPECT_EQ(taken.load(), kRounds);
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads) {
    CriticalSection section;
    ScopedLock outer(section);
    {
        ScopedLock inner(section);  // the same thread enters again
        EXPECT_TRUE(inner.Holds());
        inner.Release();
        EXPECT_FALSE(inner.Holds());
        // A second Release must do nothing. If it left the section again, it would give up the
        // outer hold and the other thread below could enter.
        inner.Release();
    }
    bool entered = true;
    // The attempt needs another thread, because the owner could always enter again.
    std::thread([&] { entered = section.TryEnter(); }).join();
    EXPECT_FALSE(entered);
    outer.Release();
    std::thread([&] {
        entered = section.TryEnter();
        if (entered) {
            // Adopt takes over the entry made by TryEnter without entering again. Its destructor
            // leaves the section on the same thread, so the TryEnter after the join can succeed.
            ScopedLock adopted(section, ScopedLock::Adopt{});
        }
    }).join();
    EXPECT_TRUE(entered);
    EXPECT_TRUE(section.TryEnter());
    section.Leave();
}

TEST(Interlocked, CountsWithoutLosingUpdates) {
    InterlockedCounter counter{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&counter] {
            for (int i = 0; i < 10000; ++i) {
                InterlockedIncrement(counter);
                InterlockedIncrement(counter);
                // Each pass adds a net one, so four threads of 10000 passes must end at 40000.
                InterlockedDecrement(counter);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(counter.load(), 40000);
}

}  // namespace
}  // namespace ce
