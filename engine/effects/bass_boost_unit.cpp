// Bass boost: the shelf design for a level and format, and the per-sample biquad.
#include "engine/effects/bass_boost_unit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/effects/effect_gain.h"

namespace {

constexpr double kCornerHz = 140.0;
constexpr double kGainFactor = -0.02;
constexpr double kOne = 1 << 30;

std::int64_t Fixed(double coefficient) { return static_cast<std::int64_t>(coefficient * kOne); }

}  // namespace

void BassBoostUnit::Set(std::int32_t level) {
    ce::ScopedLock hold(lock_);
    level_ = std::clamp(level, 0, kMaxLevel);
    Design();
}

void BassBoostUnit::Prepare(int channels, int sampleRate) {
    ce::ScopedLock hold(lock_);
    const bool supported = effects::IsSupportedFormat(channels, sampleRate);
    channels_ = supported ? channels : 0;
    sampleRate_ = supported ? sampleRate : 0;
    Design();
}

void BassBoostUnit::Reset() {
    ce::ScopedLock hold(lock_);
    history_ = {};
}

void BassBoostUnit::Release() {
    ce::ScopedLock hold(lock_);
    channels_ = 0;
    sampleRate_ = 0;
}

void BassBoostUnit::Design() {
    const std::int32_t level = level_;
    if (level == 0 || channels_ == 0 || sampleRate_ == 0) {
        return;
    }
    const double w0 = 2.0 * std::numbers::pi * kCornerHz / sampleRate_;
    const double a = std::pow(10.0, level / 80.0);
    const double beta = std::sqrt((a * a + 1.0) / 3.0 - (a - 1.0) * (a - 1.0));
    const double cosine = std::cos(w0);
    const double betaSine = beta * std::sin(w0);
    const double a0 = (a + 1.0) + (a - 1.0) * cosine + betaSine;
    b0_ = Fixed(a * ((a + 1.0) - (a - 1.0) * cosine + betaSine) / a0);
    b1_ = Fixed(2.0 * a * ((a - 1.0) - (a + 1.0) * cosine) / a0);
    b2_ = Fixed(a * ((a + 1.0) - (a - 1.0) * cosine - betaSine) / a0);
    a1_ = Fixed(-2.0 * ((a - 1.0) + (a + 1.0) * cosine) / a0);
    a2_ = Fixed(((a + 1.0) + (a - 1.0) * cosine - betaSine) / a0);
    history_ = {};
    gain_ = effects::GainPercent(level, kGainFactor);
}

void BassBoostUnit::Process(void* data, std::uint32_t length, int bits) {
    ce::ScopedLock hold(lock_);
    if (level_ == 0 || channels_ == 0 || sampleRate_ == 0) {
        return;
    }
    effects::DispatchPcm(bits, [&](auto format) {
        Run<decltype(format)>(static_cast<std::uint8_t*>(data), length / format.kBytes);
    });
}

// The input sits at 2^29 full scale; the boosted output is held within 32 bits, so a transient
// above the headroom clips instead of wrapping and the 64-bit sum cannot overflow.
template <typename Format>
void BassBoostUnit::Run(std::uint8_t* samples, std::uint32_t count) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    const int channels = channels_;
    int channel = 0;
    for (std::uint32_t i = 0; i < count; ++i, samples += Format::kBytes) {
        History& state = history_[static_cast<std::size_t>(channel)];
        const std::int32_t x = Format::Load(samples) << 14;
        const std::int64_t sum = b0_ * x + b1_ * state.x1 + b2_ * state.x2 - a1_ * state.y1 - a2_ * state.y2;
        const auto y = static_cast<std::int32_t>(std::clamp(sum >> 30, kLow, kHigh));
        state.x2 = state.x1;
        state.x1 = x;
        state.y2 = state.y1;
        state.y1 = y;
        Format::Store(samples, effects::Clamp16(((y >> 14) * gain_) / 100));
        if (++channel == channels) {
            channel = 0;
        }
    }
}
