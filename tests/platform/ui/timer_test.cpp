// Timers: restarting an id with a new period, killing, at most one pending however late the
// thread reads, timers coming only when nothing else waits, and the wait waking at the due time.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/base/clock.h"
#include "tests/platform/ui/recording_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Checks timers that reach a thread as WM_TIMER, read either through Next(), which blocks, or
// through PeekMessage where the queue may be empty. Lateness is produced by sleeping past the due
// time without reading the queue. Several periods and sleeps are multiples of kMinimumTimerPeriod,
// so they follow that constant if it changes. Elapsed time comes from steady_clock, which does not
// jump when the system time is set.
class Timer : public uitest::WindowTest {
protected:
    // Blocks in GetMessage until the next message and returns it dispatched.
    ce::MSG Next() {
        ce::MSG message;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a quit is only
        // reported here.
        EXPECT_TRUE(ce::GetMessage(&message, nullptr, 0, 0));
        ce::DispatchMessage(&message);
        return message;
    }
};

TEST_F(Timer, TheWaitWakesAtTheDueTimeWithoutPolling) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(ce::SetTimer(window, 12, 60, nullptr), 12u);
    const ce::MSG message = Next();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_EQ(message.message, ce::WM_TIMER);
    EXPECT_EQ(message.hwnd, window);
    EXPECT_EQ(message.wParam, 12u);
    // duration_cast drops fractions, so a wait of 59.9 ms counts as 59 and still passes.
    EXPECT_GE(waited, 59);
    EXPECT_LT(waited, 500);
    EXPECT_TRUE(ce::KillTimer(window, 12));
    EXPECT_FALSE(ce::KillTimer(window, 12));
}

TEST_F(Timer, SettingAnExistingIdRestartsItWithTheNewPeriod) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    ASSERT_EQ(ce::SetTimer(window, 3, 40, nullptr), 3u);
    // Uses up 30 of the 40 ms. Had the second SetTimer kept the old due time, the message would
    // come about 10 ms after the restart, far below the 79 required.
    ce::Sleep(30);
    const Clock::time_point restart = Clock::now();
    ASSERT_EQ(ce::SetTimer(window, 3, 80, nullptr), 3u);
    const ce::MSG message = Next();
    EXPECT_EQ(message.message, ce::WM_TIMER);
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - restart).count(), 79);
}

TEST_F(Timer, OnePendingPerTimerAndNoneAfterTheKill) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    ce::SetTimer(window, 1, ce::kMinimumTimerPeriod, nullptr);
    ce::SetTimer(window, 2, ce::kMinimumTimerPeriod, nullptr);
    ce::Sleep(10 * ce::kMinimumTimerPeriod);  // many periods late
    std::vector<ce::WPARAM> ids;
    ce::MSG message;
    while (ce::PeekMessage(&message, nullptr, ce::WM_TIMER, ce::WM_TIMER, ce::PM_REMOVE)) {
        ids.push_back(message.wParam);
    }
    // Sorted because the order between two due timers is not under test, only that each id appears
    // once.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<ce::WPARAM>{1, 2}));

    ce::Sleep(2 * ce::kMinimumTimerPeriod);
    // Looking without removing leaves it due; the kill then takes it away.
    ASSERT_TRUE(ce::PeekMessage(&message, window, ce::WM_TIMER, ce::WM_TIMER, ce::PM_NOREMOVE));
    ce::KillTimer(window, 1);
    ce::KillTimer(window, 2);
    // A null window with the range 0, 0 filters nothing out, so a leftover timer message would
    // show up here.
    EXPECT_FALSE(ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE));
    EXPECT_FALSE(ce::WaitMessage(3 * ce::kMinimumTimerPeriod));
}

TEST_F(Timer, TimersWaitForPostedMessagesAndStopWithTheirWindow) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    ce::SetTimer(window, 5, ce::kMinimumTimerPeriod, nullptr);
    ce::Sleep(2 * ce::kMinimumTimerPeriod);
    ce::PostMessage(window, ce::WM_USER, 0, 0);
    // The timer has been due since before the post, yet the posted message is read first.
    EXPECT_EQ(Next().message, ce::WM_USER);
    EXPECT_EQ(Next().message, ce::WM_TIMER);

    // Lets the timer fall due again, so the empty queue shows that destroying the window took it
    // away.
    ce::Sleep(2 * ce::kMinimumTimerPeriod);
    ce::DestroyWindow(window);
    ce::MSG message;
    EXPECT_FALSE(ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE));
}

// Kept outside the test because OnTimer is a plain function and cannot capture; the test clears it
// first.
std::vector<ce::UINT_PTR> procedureCalls;

void OnTimer(ce::HWND, ce::UINT message, ce::UINT_PTR id, std::uint32_t) {
    EXPECT_EQ(message, ce::WM_TIMER);
    procedureCalls.push_back(id);
}

TEST_F(Timer, ATimerProcedureIsCalledInsteadOfTheWindowProcedure) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    procedureCalls.clear();
    ce::SetTimer(window, 20, ce::kMinimumTimerPeriod, &OnTimer);
    // Drops the creation messages, so an empty log after Next() means the window procedure saw no
    // WM_TIMER.
    uitest::received.clear();
    Next();
    EXPECT_EQ(procedureCalls, std::vector<ce::UINT_PTR>{20});
    EXPECT_EQ(uitest::Log(), std::vector<std::string>{});
    EXPECT_EQ(ce::SetTimer(nullptr, 1, 10, nullptr), 0u);
}

}  // namespace
