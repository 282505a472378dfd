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
    coefficients_.b0 = Fixed(a * ((a + 1.0) - (a - 1.0) * cosine + betaSine) / a0);
    coefficients_.b1 = Fixed(2.0 * a * ((a - 1.0) - (a + 1.0) * cosine) / a0);
    coefficients_.b2 = Fixed(a * ((a + 1.0) - (a - 1.0) * cosine - betaSine) / a0);
    coefficients_.a1 = Fixed(-2.0 * ((a - 1.0) + (a + 1.0) * cosine) / a0);
    coefficients_.a2 = Fixed(((a + 1.0) + (a - 1.0) * cosine - betaSine) / a0);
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

namespace {

// The input sits at 2^29 full scale; the boosted output is held within 32 bits, so a transient
// above the headroom clips instead of wrapping and the 64-bit sum cannot overflow. Always inlined,
// so that each channel's history stays in registers across the loop.
template <typename Format, typename Coefficients, typename History>
[[gnu::always_inline]] inline void Shape(const Coefficients& c, History& state, std::int32_t gain, std::uint8_t* sample) {
    const std::int32_t x = Format::Load(sample) << 14;
    const std::int64_t sum = c.b0 * x + c.b1 * state.x1 + c.b2 * state.x2 - c.a1 * state.y1 - c.a2 * state.y2;
    const std::int64_t wide = sum >> 30;
    auto y = static_cast<std::int32_t>(wide);
    if (y != wide) [[unlikely]] {
        y = wide < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    state.x2 = state.x1;
    state.x1 = x;
    state.y2 = state.y1;
    state.y1 = y;
    Format::Store(sample, effects::Clamp16(((y >> 14) * gain) / 100));
}

}  // namespace

// The channels are independent chains, so they run two at a time: each output waits on the one
// before it, and the other channel's work fills that wait. A block may end inside a frame; its
// last samples belong to the channels below remainder.
template <typename Format>
void BassBoostUnit::Run(std::uint8_t* samples, std::uint32_t count) {
    const auto channels = static_cast<std::uint32_t>(channels_);
    const std::uint32_t frames = count / channels;
    const std::uint32_t remainder = count % channels;
    const std::size_t stride = channels * Format::kBytes;
    const Coefficients coefficients = coefficients_;
    const std::int32_t gain = gain_;
    std::uint32_t channel = 0;
    for (; channel + 1 < channels; channel += 2) {
        History first = history_[channel];
        History second = history_[channel + 1];
        std::uint8_t* sample = samples + channel * Format::kBytes;
        for (std::uint32_t i = 0; i < frames; ++i, sample += stride) {
            Shape<Format>(coefficients, first, gain, sample);
            Shape<Format>(coefficients, second, gain, sample + Format::kBytes);
        }
        if (channel < remainder) {
            Shape<Format>(coefficients, first, gain, sample);
        }
        if (channel + 1 < remainder) {
            Shape<Format>(coefficients, second, gain, sample + Format::kBytes);
        }
        history_[channel] = first;
        history_[channel + 1] = second;
    }
    if (channel < channels) {
        History state = history_[channel];
        std::uint8_t* sample = samples + channel * Format::kBytes;
        for (std::uint32_t i = 0; i < frames; ++i, sample += stride) {
            Shape<Format>(coefficients, state, gain, sample);
        }
        if (channel < remainder) {
            Shape<Format>(coefficients, state, gain, sample);
        }
        history_[channel] = state;
    }
}
