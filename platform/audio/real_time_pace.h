// The pace of a device that plays in real time without sound hardware: the bytes due since the
// last service, and when they are heard. Shared by the null driver and the paced capture driver.
// Internal to platform/audio.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/audio/heard_clock.h"
#include "platform/audio/wave_driver.h"

namespace ce {

class RealTimePace {
public:
    // Fine enough for positions and levels; a shorter tick only costs wake-ups.
    static constexpr std::uint32_t kTickMs = 20;

    void Start(const WaveFormat& format) {
        format_ = format;
        last_ = HeardClock::Clock::now();
        carry_ = 0;
        heard_.Start(format.avgBytesPerSec, format.blockAlign);
    }

    // Takes the bytes due since the last call through take (which returns the bytes it got). They sound over the next
    // tick, as from a device buffer one tick long. Frames that found nothing to play (paused, empty queue) are not owed
    // later: the device does not catch up after an underrun.
    template <typename Take>
    void Service(Take take) {
        const HeardClock::Clock::time_point now = HeardClock::Clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
        last_ = now;
        const std::uint64_t scaled = static_cast<std::uint64_t>(elapsed) * format_.samplesPerSec + carry_;
        carry_ = scaled % 1000000;
        const std::uint64_t bytes = scaled / 1000000 * format_.blockAlign;
        const std::uint32_t request = bytes > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::uint32_t>(bytes);
        if (request == 0) return;
        const std::uint32_t got = take(request);
        heard_.Taken(got, now);
        if (got < request) carry_ = 0;
    }

    std::uint64_t HeardBytes() const { return heard_.HeardBytes(HeardClock::Clock::now()); }

private:
    WaveFormat format_{};
    HeardClock::Clock::time_point last_;
    std::uint64_t carry_ = 0;
    HeardClock heard_;
};

}  // namespace ce
