// SurroundUnit: widens a stereo image by adding each channel's difference from the other,
// scaled down by a gain that keeps the level.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/map_api.h"
#include "platform/base/sync.h"

class SurroundUnit {
public:
    SurroundUnit();

    // Stores enabled and rate (limited to 0..100); the delay is not used.
    void Set(const MapEffect& effect);
    // The delay reads 0.
    MapEffect Get() const;
    // The gain in percent that goes with the rate.
    std::int32_t Gain() const { return gain_; }

    // data holds interleaved stereo frames.
    void Process(void* data, std::uint32_t length, int bits);

private:
    template <typename Format>
    void Run(std::uint8_t* frames, std::uint32_t count);

    ce::CriticalSection lock_;
    std::atomic<std::int32_t> enabled_{0};
    std::atomic<std::int32_t> rate_{20};
    std::atomic<std::int32_t> gain_{0};
};
