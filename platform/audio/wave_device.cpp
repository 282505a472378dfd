// The queue, position and completion thread of an open wave-out device.
#include "platform/audio/wave_device.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace ce {

// Queues written blocks, lets the driver pull their bytes, and hands used-up blocks back through
// the callback. PullWith or Reset moves a block from the queue to the done list, and Deliver takes
// it from there to the callback, on the device thread or, for a driver serviced on write, on the
// writing thread too. mutex_ guards both lists and their counters and is released around the
// callback. Start must succeed before a call that uses driver_, such as Position or Stop.
WaveOutDevice::WaveOutDevice(const WaveFormat& format, WaveOutCallback callback, std::uintptr_t instance)
    : format_(format), callback_(callback), instance_(instance) {}

WaveOutDevice::~WaveOutDevice() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            WakeThread();
        }
        thread_.join();
    }
}

MMRESULT WaveOutDevice::Start(WaveDriver& driver) {
    MMRESULT result = driver.Open(format_, *this);
    if (result != MMSYSERR_NOERROR) {
        // waveOutOpen gives MMSYSERR_ALLOCATED its own meaning, a device already open, so a
        // driver's use of it becomes a plain error.
        return result == MMSYSERR_ALLOCATED ? MMSYSERR_ERROR : result;
    }
    // Set before the thread starts, because Run reads it without taking mutex_.
    driver_ = &driver;
    servicedOnWrite_ = driver.ServicedOnWrite();
    thread_ = std::thread([this] { Run(); });
    return MMSYSERR_NOERROR;
}

MMRESULT WaveOutDevice::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (queueHead_ != nullptr) {
            return WAVERR_STILLPLAYING;
        }
        quit_ = true;
        WakeThread();
    }
    // Joined with mutex_ released, since Run needs it to leave its wait and deliver the last
    // finished blocks. The driver closes only afterwards, so the thread cannot service a closed
    // one.
    thread_.join();
    driver_->Close();
    return MMSYSERR_NOERROR;
}

MMRESULT WaveOutDevice::Prepare(WaveHeader* header) {
    std::lock_guard lock(mutex_);
    header->flags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT WaveOutDevice::Unprepare(WaveHeader* header) {
    std::lock_guard lock(mutex_);
    // The flag stays set until Deliver clears it, so a block that is used up but not yet handed
    // back is refused too.
    if (header->flags & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    header->flags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT WaveOutDevice::Write(WaveHeader* header) {
    {
        std::lock_guard lock(mutex_);
        if (!(header->flags & WHDR_PREPARED)) {
            return WAVERR_UNPREPARED;
        }
        if (header->flags & WHDR_INQUEUE) {
            return WAVERR_STILLPLAYING;
        }
        header->flags = (header->flags & ~WHDR_DONE) | WHDR_INQUEUE;
        header->next = nullptr;
        (queueTail_ != nullptr ? queueTail_->next : queueHead_) = header;
        queueTail_ = header;
        // Set under the lock although the notify comes later: a device thread about to wait then
        // sees the flag and does not sleep through this block.
        wakePending_ = wakePending_ || !servicedOnWrite_;
    }
    if (servicedOnWrite_) {
        // Called with mutex_ released, because the driver's Service pulls through PullWith, which
        // locks it.
        Service();
        std::unique_lock lock(mutex_);
        Deliver(lock);
        return MMSYSERR_NOERROR;
    }
    // Notified after the unlock: woken under the lock, the device thread would at once block on
    // the mutex again, two more sleeps and wake-ups for every block.
    wake_.notify_one();
    return MMSYSERR_NOERROR;
}

void WaveOutDevice::Pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void WaveOutDevice::Restart() {
    std::lock_guard lock(mutex_);
    paused_ = false;
    WakeThread();
}

void WaveOutDevice::Reset() {
    std::unique_lock lock(mutex_);
    while (queueHead_ != nullptr) {
        WaveHeader* header = queueHead_;
        queueHead_ = header->next;
        Finish(header);
    }
    queueTail_ = nullptr;
    offset_ = 0;
    bytesPlayed_ = 0;
    takenAtReset_ = bytesTaken_;
    // Also counts blocks used up before this call but not yet called back. Waiting for a count,
    // not for an empty list, keeps blocks that finish later from prolonging the wait.
    const std::uint64_t target = finishedCount_;
    WakeThread();
    delivered_.wait(lock, [&] { return deliveredCount_ >= target; });
}

std::uint32_t WaveOutDevice::Position() {
    // Read first: a reset after the read only makes the difference smaller (then 0), and bytes
    // the driver still holds from before a reset are not counted after it.
    const std::uint64_t heard = driver_->HeardBytes();
    std::lock_guard lock(mutex_);
    const std::uint64_t sinceReset = heard > takenAtReset_ ? heard - takenAtReset_ : 0;
    // With 6000 bytes taken at the reset, 7000 heard and 4-byte frames, 1000 bytes give frame 250.
    // The cast makes the result wrap at 2^32 frames.
    return static_cast<std::uint32_t>(std::min(sinceReset, bytesPlayed_) / format_.blockAlign);
}

std::uint32_t WaveOutDevice::Pull(char* destination, std::uint32_t bytes) {
    std::uint32_t taken = 0;
    return PullWith(bytes, [&](const char* data, std::uint32_t count) {
        if (destination != nullptr) {
            std::memcpy(destination + taken, data, count);
        }
        taken += count;
    });
}

std::uint32_t WaveOutDevice::PullInPlace(WaveSink& sink, std::uint32_t bytes) {
    return PullWith(bytes, [&](const char* data, std::uint32_t count) { sink.Take(data, count); });
}

template <typename Take>
std::uint32_t WaveOutDevice::PullWith(std::uint32_t bytes, Take take) {
    std::lock_guard lock(mutex_);
    if (paused_) {
        return 0;
    }
    // Whole frames only, so a block is never left in mid-frame by the request: 4098 bytes become
    // 4096 when frames are 4 bytes.
    bytes -= bytes % format_.blockAlign;
    std::uint32_t taken = 0;
    bool finished = false;
    while (queueHead_ != nullptr) {
        WaveHeader* header = queueHead_;
        // A request of 1000 with 600 bytes left in the first block takes those 600, then 400 from
        // the next, leaving offset_ at 400.
        const std::uint32_t count = std::min(header->bufferLength - offset_, bytes - taken);
        if (count != 0) {
            take(header->data + offset_, count);
            offset_ += count;
            taken += count;
        }
        // Tested even once the request is full, so empty blocks next in line finish now; a block
        // with bytes left ends the walk.
        if (offset_ < header->bufferLength) {
            break;
        }
        queueHead_ = header->next;
        if (queueHead_ == nullptr) {
            queueTail_ = nullptr;
        }
        offset_ = 0;
        Finish(header);
        finished = true;
    }
    bytesPlayed_ += taken;
    // Reset leaves this total alone, as the driver's own count also runs on from Open.
    bytesTaken_ += taken;
    // A driver serviced on write is serviced only where the blocks are handed back right after.
    if (finished && !servicedOnWrite_) {
        WakeThread();
    }
    return taken;
}

void WaveOutDevice::Finish(WaveHeader* header) {
    // Callers read next and unlink the block first, since the same field now links the done list.
    header->next = nullptr;
    (doneTail_ != nullptr ? doneTail_->next : doneHead_) = header;
    doneTail_ = header;
    ++finishedCount_;
}

void WaveOutDevice::WakeThread() {
    wakePending_ = true;
    wake_.notify_one();
}

void WaveOutDevice::Service() {
    std::lock_guard lock(serviceMutex_);
    driver_->Service();
}

void WaveOutDevice::Deliver(std::unique_lock<std::mutex>& lock) {
    // The thread already delivering looks at the list again after each callback, so it picks up
    // these blocks too, and order is kept.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (doneHead_ != nullptr) {
        WaveHeader* header = doneHead_;
        doneHead_ = header->next;
        if (doneHead_ == nullptr) {
            doneTail_ = nullptr;
        }
        // In the queue until handed back: a write of it before then is refused, not linked twice.
        header->flags = (header->flags & ~WHDR_INQUEUE) | WHDR_DONE;
        lock.unlock();
        if (callback_ != nullptr) {
            callback_(this, WOM_DONE, instance_, header, 0);
        }
        lock.lock();
        // Counted after the callback returns, so Reset cannot return while one it waits for is
        // still running.
        ++deliveredCount_;
        delivered_.notify_all();
    }
    delivering_ = false;
}

void WaveOutDevice::Run() {
    if (callback_ != nullptr) {
        callback_(this, WOM_OPEN, instance_, nullptr, 0);
    }
    const std::uint32_t interval = driver_->ServiceIntervalMs();
    const auto woken = [this] { return wakePending_ || quit_; };
    std::unique_lock lock(mutex_);
    for (;;) {
        if (interval == kInfinite) {
            wake_.wait(lock, woken);
        } else {
            wake_.wait_for(lock, std::chrono::milliseconds(interval), woken);
        }
        // Cleared before the unlock, so a wake-up that arrives during Service or Deliver survives
        // to end the next wait at once.
        wakePending_ = false;
        lock.unlock();
        Service();
        lock.lock();
        Deliver(lock);
        // Tested after a full round, so blocks that finished before Stop are still handed back
        // ahead of WOM_CLOSE.
        if (quit_) {
            break;
        }
    }
    lock.unlock();
    if (callback_ != nullptr) {
        callback_(this, WOM_CLOSE, instance_, nullptr, 0);
    }
}

}  // namespace ce
