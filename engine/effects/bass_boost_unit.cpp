// Bass boost: the shelf design for a level and format, and the per-sample biquad.
#include "engine/effects/bass_boost_unit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/effects/effect_gain.h"
#include "engine/effects/percent_scale.h"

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

EFFECTS_SAMPLE_LOOPS void BassBoostUnit::Process(void* data, std::uint32_t length, int bits) {
    ce::ScopedLock hold(lock_);
    if (level_ == 0 || channels_ == 0 || sampleRate_ == 0) {
        return;
    }
    effects::DispatchPcm(bits, [&](auto format) __attribute__((always_inline)) {
        Run<decltype(format)>(static_cast<std::uint8_t*>(data), length / format.kBytes);
    });
}

namespace {

// Samples per pass of the filter, a few kilobytes of stack.
constexpr std::uint32_t kChunkSamples = 1024;

// The output before the gain, from the 2^30 fixed-point sum. The input sat at 2^29 full scale; the
// boosted output is held within 32 bits, so a transient above the headroom clips instead of
// wrapping and the 64-bit sum cannot overflow. Always inlined, so that each channel's history stays
// in registers across the loop.
template <typename History>
[[gnu::always_inline]] inline std::int32_t Feed(std::int64_t a1, std::int64_t a2, History& state, double forward) {
    // The feed-forward sum is a whole number below 2^50 (see FeedForward); a1 comes last, so the
    // chain from one output to the next is one multiply, one subtraction and the shift.
    const std::int64_t sum = (static_cast<std::int64_t>(forward) << 14) - a2 * state.y2 - a1 * state.y1;
    // The shifted sum itself goes on as the history when it fits, so no sign extension lengthens
    // the chain.
    std::int64_t y = sum >> 30;
    if (y != static_cast<std::int32_t>(y)) [[unlikely]] {
        y = y < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    state.y2 = state.y1;
    state.y1 = y;
    return static_cast<std::int32_t>(y >> 14);
}

}  // namespace

// Per chunk: the inputs behind each channel's two history samples, the feed-forward sums, the
// feedback chain, then the gain and the 16-bit limit. All but the chain vectorise.
template <typename Format>
[[gnu::always_inline]] inline void BassBoostUnit::Run(std::uint8_t* samples, std::uint32_t count) {
    const auto channels = static_cast<std::uint32_t>(channels_);
    const std::uint32_t chunk = kChunkSamples / channels * channels;
    const effects::WidePercentScale gain(gain_);
    std::array<double, 2 * effects::kMaxChannels + kChunkSamples> inputs;
    std::array<double, kChunkSamples> sums;
    std::array<std::int32_t, kChunkSamples> shaped;
    while (count > 0) {
        const std::uint32_t length = std::min(chunk, count);
        for (std::uint32_t channel = 0; channel < channels; ++channel) {
            inputs[channel] = history_[channel].x2;
            inputs[channels + channel] = history_[channel].x1;
        }
        double* fresh = inputs.data() + 2 * channels;
        for (std::size_t i = 0; i < length; ++i) {
            fresh[i] = Format::Load(samples + i * Format::kBytes);
        }
        // Each channel's last two inputs become its history; a chunk may end inside a frame.
        const std::uint32_t end = 2 * channels + length;
        for (std::uint32_t channel = 0; channel < channels; ++channel) {
            const std::uint32_t last = end - 1 - (end - 1 - channel) % channels;
            history_[channel].x1 = static_cast<std::int32_t>(inputs[last]);
            history_[channel].x2 = static_cast<std::int32_t>(inputs[last - channels]);
        }
        FeedForward(inputs.data(), length, sums.data());
        FeedBack(sums.data(), length, shaped.data());
        for (std::size_t i = 0; i < length; ++i) {
            Format::Store(samples + i * Format::kBytes, effects::Clamp16(gain(shaped[i])));
        }
        samples += static_cast<std::size_t>(length) * Format::kBytes;
        count -= length;
    }
}

// b0·x + b1·x1 + b2·x2 with x on the 2^29 scale is this sum on the 16-bit scale times 2^14. The
// coefficients stay below 4 (2^32 fixed point) and the inputs within 2^15, so every product and
// the sum are whole numbers below 2^50, exact in a double.
EFFECTS_SAMPLE_LOOPS void BassBoostUnit::FeedForward(const double* inputs, std::uint32_t count, double* sums) const {
    const auto channels = static_cast<std::size_t>(channels_);
    const auto b0 = static_cast<double>(coefficients_.b0);
    const auto b1 = static_cast<double>(coefficients_.b1);
    const auto b2 = static_cast<double>(coefficients_.b2);
    const double* x2 = inputs;
    const double* x1 = inputs + channels;
    const double* x = inputs + 2 * channels;
    for (std::size_t i = 0; i < count; ++i) {
        sums[i] = b0 * x[i] + b1 * x1[i] + b2 * x2[i];
    }
}

// The channels are independent chains, so they run two at a time: each output waits on the one
// before it, and the other channel's work fills that wait. A block may end inside a frame; its
// last samples belong to the channels below remainder.
void BassBoostUnit::FeedBack(const double* sums, std::uint32_t count, std::int32_t* shaped) {
    const auto channels = static_cast<std::uint32_t>(channels_);
    const std::uint32_t frames = count / channels;
    const std::uint32_t remainder = count % channels;
    const std::int64_t a1 = coefficients_.a1;
    const std::int64_t a2 = coefficients_.a2;
    std::uint32_t channel = 0;
    for (; channel + 1 < channels; channel += 2) {
        History first = history_[channel];
        History second = history_[channel + 1];
        const double* sum = sums + channel;
        std::int32_t* out = shaped + channel;
        for (std::uint32_t i = 0; i < frames; ++i, sum += channels, out += channels) {
            out[0] = Feed(a1, a2, first, sum[0]);
            out[1] = Feed(a1, a2, second, sum[1]);
        }
        if (channel < remainder) {
            out[0] = Feed(a1, a2, first, sum[0]);
        }
        if (channel + 1 < remainder) {
            out[1] = Feed(a1, a2, second, sum[1]);
        }
        history_[channel] = first;
        history_[channel + 1] = second;
    }
    if (channel < channels) {
        History state = history_[channel];
        const double* sum = sums + channel;
        std::int32_t* out = shaped + channel;
        for (std::uint32_t i = 0; i < frames; ++i, sum += channels, out += channels) {
            out[0] = Feed(a1, a2, state, sum[0]);
        }
        if (channel < remainder) {
            out[0] = Feed(a1, a2, state, sum[0]);
        }
        history_[channel] = state;
    }
}
