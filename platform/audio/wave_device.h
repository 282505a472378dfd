// An open wave-out device: the queue of written blocks, pause, position and reset, and the device
// thread that services the driver and hands finished blocks back in write order. Internal to
// platform/audio; wave_out.cpp validates handles and calls it under its own lock.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/audio/wave_driver.h"

namespace ce {

struct WaveOutDevice final : WaveSource {
    WaveOutDevice(const WaveFormat& format, WaveOutCallback callback, std::uintptr_t instance);
    ~WaveOutDevice();
    WaveOutDevice(const WaveOutDevice&) = delete;
    WaveOutDevice& operator=(const WaveOutDevice&) = delete;

    // Opens the driver and starts the device thread, whose first callback is WOM_OPEN.
    MMRESULT Start(WaveDriver& driver);
    // WAVERR_STILLPLAYING while blocks are queued; else ends the thread (WOM_CLOSE is the last
    // callback) and closes the driver.
    MMRESULT Stop();

    MMRESULT Prepare(WaveHeader* header);
    MMRESULT Unprepare(WaveHeader* header);
    MMRESULT Write(WaveHeader* header);
    void Pause();
    void Restart();
    // Returns when every block queued at the call has been through the callback.
    void Reset();
    // Frames heard since Start or the last Reset: what the driver says reached the listener.
    std::uint32_t Position();

    std::uint32_t Pull(char* destination, std::uint32_t bytes) override;
    std::uint32_t PullInPlace(WaveSink& sink, std::uint32_t bytes) override;

private:
    void Run();
    // Pull's walk over the queue: take(data, count) for each piece of the bytes taken.
    template <typename Take>
    std::uint32_t PullWith(std::uint32_t bytes, Take take);
    // Runs the driver's Service, one caller at a time.
    void Service();
    // Hands the finished blocks back through the callback, in order: one thread at a time, the
    // others leave theirs to it. Called and returns with lock held.
    void Deliver(std::unique_lock<std::mutex>& lock);
    // Both under mutex_.
    void Finish(WaveHeader* header);
    void WakeThread();

    const WaveFormat format_;
    const WaveOutCallback callback_;
    const std::uintptr_t instance_;
    WaveDriver* driver_ = nullptr;
    bool servicedOnWrite_ = false;
    std::thread thread_;

    std::mutex serviceMutex_;  // before mutex_
    std::mutex mutex_;
    std::condition_variable wake_;  // the device thread waits here
    std::condition_variable delivered_;  // Reset waits here
    // Written blocks, linked through their next field; the first is played from offset_.
    WaveHeader* queueHead_ = nullptr;
    WaveHeader* queueTail_ = nullptr;
    std::uint32_t offset_ = 0;
    // Finished blocks the thread has yet to call back for.
    WaveHeader* doneHead_ = nullptr;
    WaveHeader* doneTail_ = nullptr;
    std::uint64_t finishedCount_ = 0;
    std::uint64_t deliveredCount_ = 0;
    std::uint64_t bytesPlayed_ = 0;  // taken by the driver since the last reset
    std::uint64_t bytesTaken_ = 0;  // since Start, in the driver's count of what it took
    std::uint64_t takenAtReset_ = 0;
    bool paused_ = false;
    bool wakePending_ = false;
    bool delivering_ = false;
    bool quit_ = false;
};

}  // namespace ce
