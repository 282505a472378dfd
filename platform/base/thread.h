// Threads with the handheld's priority numbers (0 time-critical ... 3 normal ... 7 idle).
// On Linux a priority is best effort: an unprivileged thread may lower its priority but not raise
// it again, so SetPriority only lowers when the process could later return to normal, and a
// refused change never fails the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/sync.h"

namespace ce {

inline constexpr int kPriorityTimeCritical = 0;
inline constexpr int kPriorityHighest = 1;
inline constexpr int kPriorityAboveNormal = 2;
inline constexpr int kPriorityNormal = 3;
inline constexpr int kPriorityBelowNormal = 4;
inline constexpr int kPriorityLowest = 5;
inline constexpr int kPriorityIdle = 7;

using ThreadId = std::uint64_t;

// The calling thread's identifier (never 0).
ThreadId CurrentThreadId();

class Thread {
public:
    using Routine = std::function<std::uint32_t()>;

    // Starts routine on a new thread, or holds it until Resume when suspended is set.
    // Returns null when the system refuses a thread.
    static std::unique_ptr<Thread> Create(Routine routine, bool suspended = false);
    // Joins the thread when it still runs; a thread held and never resumed ends without running
    // its routine. Not to be called from the thread's own routine.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    void Resume();
    // Best effort (see above); true when the system applied it.
    bool SetPriority(int priority);
    int Priority() const;

    // Waits for the routine's end; false on time-out.
    bool Wait(std::uint32_t timeoutMs = kInfinite);
    bool IsFinished() const { return finished_.IsSet(); }
    // Set when the routine has returned; usable with WaitForAny.
    Event& FinishedEvent() { return finished_; }
    std::uint32_t ExitCode() const { return exitCode_; }
    ThreadId Id() const { return id_; }

private:
    Thread() = default;
    struct State;
    std::shared_ptr<State> state_;
    Event finished_{true, false};
    std::atomic<std::uint32_t> exitCode_{0};
    std::atomic<ThreadId> id_{0};
    friend struct ThreadStart;
};

}  // namespace ce
