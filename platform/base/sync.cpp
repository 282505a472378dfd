// Events, and waiting for the first of several without polling.
#include "platform/base/sync.h"

#include <chrono>
#include <vector>

namespace ce {

namespace {

// What a WaitForAny caller sleeps on. Set marks it under the event's lock, and the caller
// clears the mark before each scan of its events, so no Set between scan and sleep is missed.
struct Wakeup {
    std::mutex mutex;
    std::condition_variable wake;
    bool signalled = false;
};

using Clock = std::chrono::steady_clock;

Clock::time_point DeadlineAfter(std::uint32_t timeoutMs) { return Clock::now() + std::chrono::milliseconds(timeoutMs); }

}  // namespace

// One event's link to a WaitForAny caller; the caller has one per event it watches.
struct Event::Waiter {
    Wakeup* wakeup = nullptr;
    Waiter* next = nullptr;
};

Event::Event(bool manualReset, bool initiallySet) : set_(initiallySet), manualReset_(manualReset) {}

Event::~Event() = default;

void Event::Set() {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = true;
    changed_.notify_all();
    for (Waiter* waiter = waiters_; waiter != nullptr; waiter = waiter->next) {
        std::lock_guard<std::mutex> wakeupLock(waiter->wakeup->mutex);
        waiter->wakeup->signalled = true;
        waiter->wakeup->wake.notify_one();
    }
}

void Event::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = false;
}

bool Event::IsSet() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return set_;
}

bool Event::TakeIfSet() {
    if (!set_) return false;
    if (!manualReset_) set_ = false;
    return true;
}

bool Event::Wait(std::uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto isSet = [this] { return set_; };
    if (timeoutMs == kInfinite) {
        changed_.wait(lock, isSet);
    } else if (!changed_.wait_until(lock, DeadlineAfter(timeoutMs), isSet)) {
        return false;
    }
    return TakeIfSet();
}

void Event::AddWaiter(Waiter* waiter) {
    std::lock_guard<std::mutex> lock(mutex_);
    waiter->next = waiters_;
    waiters_ = waiter;
}

void Event::RemoveWaiter(Waiter* waiter) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Waiter** link = &waiters_; *link != nullptr; link = &(*link)->next) {
        if (*link == waiter) {
            *link = waiter->next;
            return;
        }
    }
}

std::uint32_t WaitForAny(Event* const* events, std::uint32_t count, std::uint32_t timeoutMs) {
    // Nothing to wait for would otherwise block for ever.
    if (count == 0) return kWaitTimeout;
    const auto deadline = DeadlineAfter(timeoutMs == kInfinite ? 0 : timeoutMs);
    Wakeup wakeup;
    std::vector<Event::Waiter> links(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        links[i].wakeup = &wakeup;
        events[i]->AddWaiter(&links[i]);
    }
    std::uint32_t result = kWaitTimeout;
    for (bool lastScan = false;;) {
        {
            std::lock_guard<std::mutex> lock(wakeup.mutex);
            wakeup.signalled = false;
        }
        for (std::uint32_t i = 0; i < count && result == kWaitTimeout; ++i) {
            std::lock_guard<std::mutex> lock(events[i]->mutex_);
            if (events[i]->TakeIfSet()) result = i;
        }
        if (result != kWaitTimeout || lastScan) break;
        std::unique_lock<std::mutex> lock(wakeup.mutex);
        const auto woken = [&wakeup] { return wakeup.signalled; };
        if (timeoutMs == kInfinite) {
            wakeup.wake.wait(lock, woken);
        } else if (!wakeup.wake.wait_until(lock, deadline, woken)) {
            // One more look, so that an event set exactly at the time-out still counts.
            lastScan = true;
        }
    }
    for (std::uint32_t i = 0; i < count; ++i) events[i]->RemoveWaiter(&links[i]);
    return result;
}

}  // namespace ce
