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
        std::int32_t write = 0;
        std::int32_t phase = 0;
    };

    void ResetLocked();
    template <typename Format>
    void Run(std::uint8_t* frames, std::uint32_t count);
    template <typename Format>
    void RunChannel(Channel& channel, std::uint8_t* samples, std::uint32_t count) const;

    ce::CriticalSection lock_;
    std::atomic<std::int32_t> enabled_{0};
    std::atomic<std::int32_t> rate_{50};
    std::int32_t gain_ = 0;
    std::int32_t length_ = 0;  // ring entries, the sample rate; 0 when not prepared
    std::int32_t baseDelay_ = 0;
    std::array<Channel, 2> channels_;
};
