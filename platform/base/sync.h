// Critical sections, events and interlocked counters with the handheld's semantics.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace ce {

inline constexpr std::uint32_t kInfinite = 0xFFFFFFFF;
inline constexpr std::uint32_t kWaitTimeout = 0x102;

// A recursive lock.
class CriticalSection {
public:
    void Enter() { mutex_.lock(); }
    bool TryEnter() { return mutex_.try_lock(); }
    void Leave() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

// Holds a critical section for a scope; Release leaves early and is safe to call twice.
// The guard knows whether it holds, so a guard that never got the lock never leaves it.
class ScopedLock {
public:
    explicit ScopedLock(CriticalSection& section) : section_(&section) {
        section.Enter();
        held_ = true;
    }
    // Adopts a section the caller has already entered (after a successful TryEnter).
    struct Adopt {};
    ScopedLock(CriticalSection& section, Adopt) : section_(&section), held_(true) {}
    ~ScopedLock() { Release(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

    void Release() {
        if (held_) {
            held_ = false;
            section_->Leave();
        }
    }
    bool Holds() const { return held_; }

private:
    CriticalSection* section_;
    bool held_ = false;
};

// A manual-reset or auto-reset event.
class Event {
public:
    Event(bool manualReset, bool initiallySet);
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();
    bool IsSet() const;
    // True when the event was set within the time-out (kInfinite waits for ever). An auto-reset
    // event is cleared by the wait that sees it.
    bool Wait(std::uint32_t timeoutMs = kInfinite);

private:
    friend std::uint32_t WaitForAny(Event* const* events, std::uint32_t count, std::uint32_t timeoutMs);
    struct Waiter;
    bool TakeIfSet();  // under mutex_
    void AddWaiter(Waiter* waiter);
    void RemoveWaiter(Waiter* waiter);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool set_;
    const bool manualReset_;
    Waiter* waiters_ = nullptr;  // WaitForAny callers watching this event
};

// Waits until one of the events is set: returns its index, or kWaitTimeout. When several are set,
// the lowest index wins. An auto-reset event is cleared only when it is the one returned.
std::uint32_t WaitForAny(Event* const* events, std::uint32_t count, std::uint32_t timeoutMs);

// Interlocked counters: plain atomics; the names read as the design's calls.
using InterlockedCounter = std::atomic<std::int32_t>;
inline std::int32_t InterlockedIncrement(InterlockedCounter& counter) { return ++counter; }
inline std::int32_t InterlockedDecrement(InterlockedCounter& counter) { return --counter; }

}  // namespace ce
