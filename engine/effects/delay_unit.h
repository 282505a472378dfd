// DelayUnit: the delay line behind both reverb (the delayed output feeds back, so copies repeat
// and fade) and echo (the dry input is delayed, so one copy follows).
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/map_api.h"
#include "platform/base/sync.h"

enum class DelayMode : std::int32_t { kReverb = 0, kEcho = 1 };

class DelayUnit {
public:
    // Longer delays are shortened to this, so the ring stays a few megabytes at most.
    static constexpr std::int32_t kMaxDelayMs = 2000;

    explicit DelayUnit(DelayMode mode) : mode_(mode) {}

    // Stores enabled, delay (limited to 0..kMaxDelayMs) and rate (limited to 0..100) and rebuilds
    // the ring at once for the prepared format, so the tail of the old ring is lost.
    void Set(const MapEffect& effect);
    MapEffect Get() const;

    // A ring exists only while enabled, with a supported format and non-zero delay and rate.
    void Prepare(int channels, int sampleRate);
    void Reset();
    void Release();

    void Process(void* data, std::uint32_t length, int bits);

private:
    void Build();
    template <typename Format>
    void Run(std::uint8_t* samples, std::uint32_t count);

    const DelayMode mode_;
    ce::CriticalSection lock_;
    std::atomic<std::int32_t> enabled_{0};
    std::atomic<std::int32_t> delay_{100};
    std::atomic<std::int32_t> rate_{20};
    int channels_ = 0;
    int sampleRate_ = 0;
    std::vector<std::int32_t> ring_;  // empty: no ring
    std::uint32_t write_ = 0;
};
