// Window timers of the calling thread, produced as WM_TIMER by the message loop when due.
#include "platform/ui/timers.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

using Clock = ThreadQueue::Clock;

// One running timer, identified by window and id together. The record stays listed after it fires,
// with due moved on by period, until it is killed.
struct Timer {
    HWND window;
    UINT_PTR id;
    std::chrono::milliseconds period;
    TIMERPROC procedure;
    Clock::time_point due;
};

// Timers belong to the thread of their window, which alone touches them.
std::vector<Timer>& ThreadTimers() {
    thread_local std::vector<Timer> timers;
    return timers;
}

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure) {
    // The timer goes into the calling thread's list, so a window of another thread has to be
    // refused here.
    if (!IsOwnWindow(window)) {
        return 0;
    }
    // A period of 0 or 1 becomes 10 ms; 250 stays 250.
    const std::chrono::milliseconds period(std::max(periodMs, kMinimumTimerPeriod));
    const Timer timer{window, id, period, procedure, Clock::now() + period};
    std::vector<Timer>& timers = ThreadTimers();
    const auto found = std::find_if(timers.begin(), timers.end(), [&](const Timer& existing) {
        return existing.window == window && existing.id == id;
    });
    // Overwriting the record keeps one timer per window and id, and replaces its procedure and due
    // time too.
    if (found != timers.end()) {
        *found = timer;
    } else {
        timers.push_back(timer);
    }
    return id;
}

// WM_TIMER is built from the list on demand, so removing the record is enough to stop it. False
// when this thread has no such timer.
bool KillTimer(HWND window, UINT_PTR id) {
    std::vector<Timer>& timers = ThreadTimers();
    return std::erase_if(timers, [&](const Timer& timer) { return timer.window == window && timer.id == id; }) != 0;
}

void KillWindowTimers(HWND window) {
    std::erase_if(ThreadTimers(), [&](const Timer& timer) { return timer.window == window; });
}

// Picks the timer that has been due longest, so a short period cannot starve the others; on a tie
// the one listed first wins. Without remove the timer stays due and the next call finds it again.
bool TakeDueTimer(MSG* message, HWND window, UINT first, UINT last, bool remove) {
    if (!InMessageRange(WM_TIMER, first, last)) {
        return false;
    }
    const Clock::time_point now = Clock::now();
    Timer* earliest = nullptr;
    for (Timer& timer : ThreadTimers()) {
        if (timer.due <= now && (window == nullptr || timer.window == window) &&
            (earliest == nullptr || timer.due < earliest->due)) {
            earliest = &timer;
        }
    }
    if (earliest == nullptr) {
        return false;
    }
    *message =
        MSG{earliest->window, WM_TIMER, earliest->id, reinterpret_cast<LPARAM>(earliest->procedure), GetTickCount()};
    // A 100 ms timer due at 1000 but taken at 1350 is next due at 1450; the periods missed in
    // between are dropped.
    if (remove) {
        // One message however late the thread is: the next period starts now.
        earliest->due = now + earliest->period;
    }
    return true;
}

// The time given may already have passed, which means a timer is due now. On false, due is left
// untouched.
bool NextTimerDue(Clock::time_point* due) {
    const std::vector<Timer>& timers = ThreadTimers();
    if (timers.empty()) {
        return false;
    }
    *due = std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) {
               return a.due < b.due;
           })->due;
    return true;
}

}  // namespace ce
