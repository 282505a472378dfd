// When the bytes a driver took from its device reach the listener: each take starts sounding at a
// given time (after what was taken before it) and lasts its length at the format's rate. Shared
// by the drivers whose device plays in real time. Internal to platform/audio.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace ce {

class HeardClock {
public:
    using Clock = std::chrono::steady_clock;

    // Forgets every take: bytes per second and frame size of the format now played.
    void Start(std::uint32_t bytesPerSecond, std::uint32_t blockAlign);
    // bytes taken now that begin to sound at start, or once the earlier takes have sounded.
    void Taken(std::uint32_t bytes, Clock::time_point start);
    // Of all bytes taken since Start, those heard by now, in whole frames. Any thread.
    std::uint64_t HeardBytes(Clock::time_point now) const;

private:
    struct Take {
        Clock::time_point start;
        std::uint64_t before = 0;  // bytes taken ahead of this one
        std::uint32_t bytes = 0;
    };
    // Takes older than these have sounded whole: the drivers take at most a few callbacks ahead.
    static constexpr std::size_t kTakes = 8;

    mutable std::mutex mutex_;
    std::array<Take, kTakes> takes_{};
    std::size_t count_ = 0;  // takes since Start
    std::uint64_t taken_ = 0;
    Clock::time_point end_;  // when the last take has sounded
    std::uint32_t bytesPerSecond_ = 1;
    std::uint32_t blockAlign_ = 1;
};

}  // namespace ce
