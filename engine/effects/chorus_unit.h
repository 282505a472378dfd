// ChorusUnit (3D chorus): subtracts from each stereo channel a copy of itself delayed by about
// 6 ms plus a slow triangle sweep, the two channels sweeping half a second apart.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/map_api.h"
#include "platform/base/sync.h"

class ChorusUnit {
public:
    ChorusUnit();

    // Stores enabled and rate (limited to 0..100) and resets the state; the delay is not used.
    void Set(const MapEffect& effect);
    // The delay reads 0.
    MapEffect Get() const;

    // Builds the two rings for a stereo format; an unsupported rate leaves the unit unprepared.
    void Prepare(int sampleRate);
    // Zeroes the rings, restarts the sweeps and recomputes the gain.
    void Reset();
    void Release();

    // data holds interleaved stereo frames.
    void Process(void* data, std::uint32_t length, int bits);

private:
    struct Channel {
        std::vector<std::int16_t> ring;  // sample-rate entries; the last one mirrors entry 0
        std::int32_t phase = 0;
    };

    // Where a channel's interpolated read starts for a run from the write index, and how many
    // steps it may take while its index advances by exactly one entry per step.
    struct Tap {
        const std::int16_t* entry;
        std::int32_t fraction;
        std::int32_t direction;  // of the fraction per step
        std::int32_t limit;
    };

    void ResetLocked();
    Tap Start(const Channel& channel) const;
    template <typename Format>
    void Run(std::uint8_t* frames, std::uint32_t count);

    ce::CriticalSection lock_;
    std::atomic<std::int32_t> enabled_{0};
    std::atomic<std::int32_t> rate_{50};
    std::int32_t gain_ = 0;
    std::int32_t length_ = 0;  // ring entries, the sample rate; 0 when not prepared
    std::int32_t baseDelay_ = 0;
    std::int32_t write_ = 0;  // the same for both rings
    std::array<Channel, 2> channels_;
};
