// BassBoostUnit: a low-shelf biquad at 140 Hz in 2^30 fixed point that raises the bass by
// level / 2 dB, followed by a gain that lowers the whole signal to keep headroom.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/effects/pcm_format.h"
#include "platform/base/sync.h"

class BassBoostUnit {
public:
    static constexpr std::int32_t kMaxLevel = 20;

    // Stores the level (limited to 0..kMaxLevel) and designs the filter for the prepared format.
    void Set(std::int32_t level);
    std::int32_t Get() const { return level_; }

    // Level 0 or an unsupported format passes audio unchanged.
    void Prepare(int channels, int sampleRate);
    void Reset();
    // Stops processing until the next Prepare.
    void Release();

    void Process(void* data, std::uint32_t length, int bits);

private:
    // Inputs on the 16-bit scale; outputs are 32-bit values held wide so the multiplies need no
    // sign extension.
    struct History {
        std::int32_t x1, x2;
        std::int64_t y1, y2;
    };

    struct Coefficients {
        std::int64_t b0, b1, b2, a1, a2;
    };

    void Design();
    template <typename Format>
    void Run(std::uint8_t* samples, std::uint32_t count);
    // The feed-forward half of the filter for count samples, whose inputs follow two frames of
    // history in inputs, on the 2^30 scale of the feedback; it depends on no output, so it runs as
    // a loop of its own.
    void FeedForward(const double* inputs, std::uint32_t count, std::int64_t* sums) const;
    // The feedback half over those sums, storing the outputs after the gain and the 16-bit limit.
    void FeedBack(const std::int64_t* sums, std::uint32_t count, std::int16_t* shaped);

    ce::CriticalSection lock_;
    std::atomic<std::int32_t> level_{0};
    int channels_ = 0;
    int sampleRate_ = 0;
    Coefficients coefficients_ = {};
    std::int32_t gain_ = 100;
    std::array<History, effects::kMaxChannels> history_ = {};
};
