// Threads: start, held start, exit codes, finished events, ids and best-effort priorities.
#include "platform/base/thread.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>

#include "platform/base/clock.h"

namespace ce {
namespace {

// Checks a thread's life from creation to destruction: running at once or held until resumed,
// waiting with and without a limit, the exit code and the finished event. Routines report back
// through atomics captured by reference, which the tests read after a wait or after the thread
// object is destroyed. The priority tests compare nice values, which this helper reads for the
// calling thread, and accept that the system may refuse a change. A last test relates the tick
// counter to Sleep.
int OwnNice() { return getpriority(PRIO_PROCESS, 0); }

TEST(Thread, RunsAndReportsItsExitCode) {
    std::atomic<ThreadId> seen{0};
    auto thread = Thread::Create([&seen] {
        seen = CurrentThreadId();
        return 7u;
    });
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->Wait());
    EXPECT_TRUE(thread->IsFinished());
    EXPECT_EQ(thread->ExitCode(), 7u);
    EXPECT_EQ(seen.load(), thread->Id());
    EXPECT_NE(thread->Id(), 0u);
    EXPECT_NE(thread->Id(), CurrentThreadId());
}

TEST(Thread, SuspendedThreadWaitsForResume) {
    std::atomic<bool> ran{false};
    auto thread = Thread::Create(
        [&ran] {
            ran = true;
            return 1u;
        },
        true);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(thread->Id(), 0u);
    // The limited wait must run out, which gives a wrongly started routine 30 ms to show itself
    // before the flag is read.
    EXPECT_FALSE(thread->Wait(30));
    EXPECT_FALSE(ran);
    thread->Resume();
    EXPECT_TRUE(thread->Wait(5000));
    EXPECT_TRUE(ran);
}

TEST(Thread, DestroyingWaitsOrDropsAHeldRoutine) {
    std::atomic<bool> ran{false};
    Thread::Create(
        [&ran] {
            ran = true;
            return 0u;
        },
        true)
        .reset();
    EXPECT_FALSE(ran);  // never resumed, never run

    std::atomic<bool> finished{false};
    // Destroying a running thread blocks until its routine returns. Otherwise the flag would still
    // be false here, and the routine could later write to a local that no longer exists.
    Thread::Create([&finished] {
        Sleep(20);
        finished = true;
        return 0u;
    }).reset();
    EXPECT_TRUE(finished);
}

TEST(Thread, FinishedEventEndsAWaitForAny) {
    Event connected(true, false);
    auto thread = Thread::Create([] {
        Sleep(10);
        return 2u;
    });
    ASSERT_NE(thread, nullptr);
    Event* events[] = {&connected, &thread->FinishedEvent()};
    // The result is the index of the signalled event. Nothing sets the first one, so 1 means the
    // thread's end woke the wait.
    EXPECT_EQ(WaitForAny(events, 2, 5000), 1u);
    EXPECT_EQ(thread->ExitCode(), 2u);
}

// A lowered thread must always be able to return to normal; otherwise it is not lowered.
TEST(Thread, LoweredPriorityCanAlwaysBeRestored) {
    std::atomic<int> niceInside{0};
    const int niceOutside = OwnNice();
    auto thread = Thread::Create(
        [&niceInside] {
            niceInside = OwnNice();
            return 0u;
        },
        true);
    ASSERT_NE(thread, nullptr);
    const bool lowered = thread->SetPriority(kPriorityBelowNormal);
    // The stored priority is the one asked for, whether or not the system applied it.
    EXPECT_EQ(thread->Priority(), kPriorityBelowNormal);
    EXPECT_EQ(thread->SetPriority(kPriorityNormal), true) << "lowered: " << lowered;
    // The thread is resumed only after both changes, so the routine reads the nice value they left
    // behind.
    thread->Resume();
    ASSERT_TRUE(thread->Wait(5000));
    EXPECT_EQ(niceInside.load(), niceOutside);
    // Once the thread has finished there is nothing to change, so the call reports false, yet the
    // requested value is still remembered.
    EXPECT_FALSE(thread->SetPriority(kPriorityIdle));
    EXPECT_EQ(thread->Priority(), kPriorityIdle);
}

TEST(Thread, RefusedPriorityNeverStopsTheThread) {
    std::atomic<int> niceInside{0};
    auto thread = Thread::Create(
        [&niceInside] {
            niceInside = OwnNice();
            return 5u;
        },
        true);
    ASSERT_NE(thread, nullptr);
    // Raising a priority usually needs special rights, so both answers are accepted. If it was
    // refused, the routine must have run at the same nice value as this thread.
    const bool applied = thread->SetPriority(kPriorityTimeCritical);
    EXPECT_EQ(thread->Priority(), kPriorityTimeCritical);
    thread->Resume();
    ASSERT_TRUE(thread->Wait(5000));
    EXPECT_EQ(thread->ExitCode(), 5u);
    if (!applied) {
        EXPECT_EQ(niceInside.load(), OwnNice());
    }
}

TEST(Clock, TicksFollowSleep) {
    const std::uint32_t start = GetTickCount();
    Sleep(30);
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 it gives
    // 32.
    EXPECT_GE(GetTickCount() - start, 30u);
    Sleep(0);
}

}  // namespace
}  // namespace ce
