// 3D chorus: ring set-up and the interpolated, swept delay subtracted from each channel.
#include "engine/effects/chorus_unit.h"

#include <algorithm>

#include "engine/effects/effect_gain.h"
#include "engine/effects/pcm_format.h"
#include "engine/effects/percent_scale.h"

namespace {

constexpr double kGainFactor = -0.00175;
// Sweep advance per sample, in 1/256 of a sample.
constexpr std::int32_t kSweepStep = 1;

}  // namespace

ChorusUnit::ChorusUnit() { gain_ = effects::GainPercent(rate_, kGainFactor); }

void ChorusUnit::Set(const MapEffect& effect) {
    ce::ScopedLock hold(lock_);
    enabled_ = effect.enabled;
    rate_ = std::clamp(effect.rate, 0, 100);
    ResetLocked();
}

MapEffect ChorusUnit::Get() const { return {enabled_, 0, rate_}; }

void ChorusUnit::Prepare(int sampleRate) {
    ce::ScopedLock hold(lock_);
    if (!effects::IsSupportedFormat(2, sampleRate)) {
        length_ = 0;
        for (Channel& channel : channels_) {
            std::vector<std::int16_t>().swap(channel.ring);
        }
        return;
    }
    length_ = sampleRate;
    baseDelay_ = sampleRate * 6 / 1000;
    for (Channel& channel : channels_) {
        channel.ring.resize(static_cast<std::size_t>(sampleRate));
    }
    ResetLocked();
}

void ChorusUnit::Reset() {
    ce::ScopedLock hold(lock_);
    ResetLocked();
}

void ChorusUnit::ResetLocked() {
    for (Channel& channel : channels_) {
        std::fill(channel.ring.begin(), channel.ring.end(), 0);
    }
    write_ = 0;
    channels_[0].phase = 0;
    channels_[1].phase = length_ / 2;
    gain_ = effects::GainPercent(rate_, kGainFactor);
}

void ChorusUnit::Release() {
    ce::ScopedLock hold(lock_);
    length_ = 0;
    for (Channel& channel : channels_) {
        std::vector<std::int16_t>().swap(channel.ring);
    }
}

EFFECTS_SAMPLE_LOOPS void ChorusUnit::Process(void* data, std::uint32_t length, int bits) {
    ce::ScopedLock hold(lock_);
    if (enabled_ == 0 || rate_ == 0 || length_ == 0) {
        return;
    }
    effects::DispatchPcm(
        bits, [&](auto format) __attribute__((always_inline)) {
            Run<decltype(format)>(static_cast<std::uint8_t*>(data), length / (2 * format.kBytes));
        });
}

// Write and phase wrap at length - 1, so entry length - 1 is free to mirror entry 0 and the
// interpolating read never wraps. The mirror is refreshed right after entry 0 is written, long
// before the read, which trails the write by at least the base delay, reaches the ring's end.
// The read position (8.8 fixed point) moves by 256 ∓ 1 per step: its index advances by one entry
// and its fraction by ∓1 until the fraction wraps. A tap stops there, at the sweep's turn and where
// the position leaves the wrapped range, so within a run each read is a plain array access.
ChorusUnit::Tap ChorusUnit::Start(const Channel& channel) const {
    const std::int32_t length = length_;
    const std::int32_t period = length - 1;
    const std::int32_t phase = channel.phase;
    const bool rising = phase < length / 2;
    const std::int32_t sweep = rising ? phase : length - phase;
    const std::int32_t step = rising ? 256 - kSweepStep : 256 + kSweepStep;
    std::int32_t position = (write_ - baseDelay_) * 256 - kSweepStep * sweep;
    std::int32_t limit = (rising ? length / 2 : period) - phase;
    if (position < 0) {
        limit = std::min(limit, (step - 1 - position) / step);
        position += period * 256;
    }
    const std::int32_t fraction = position & 255;
    limit = std::min(limit, rising ? fraction + 1 : 256 - fraction);
    return {channel.ring.data() + (position >> 8), fraction, rising ? -1 : 1, limit};
}

// Both channels in one pass, so that every frame is loaded and stored whole and the body
// vectorises. The two rings share the write index; each channel has its own tap.
template <typename Format>
[[gnu::always_inline]] inline void ChorusUnit::Run(std::uint8_t* frames, std::uint32_t count) {
    constexpr std::size_t kStride = 2 * Format::kBytes;
    const std::int32_t period = length_ - 1;
    const effects::WidePercentScale rate(rate_);
    const effects::WidePercentScale gain(gain_);
    Channel& left = channels_[0];
    Channel& right = channels_[1];
    const auto shape = [&](std::int32_t x, std::int32_t a, std::int32_t b, std::int32_t fraction) {
        // a * (256 - fraction) + b * fraction, with one multiply fewer. Shifts, not multiplies by
        // 256, so the compiler widens the 16-bit samples first instead of multiplying in halves.
        const std::int32_t y = (x << 8) - rate((a << 8) + (b - a) * fraction);
        return effects::Clamp16(gain(y) >> 8);
    };
    while (count > 0) {
        const Tap l = Start(left);
        const Tap r = Start(right);
        // count, a byte length over four at least, fits in 32 signed bits.
        const std::int32_t run =
            write_ == 0 ? 1 : std::min({period - write_, static_cast<std::int32_t>(count), l.limit, r.limit});
        std::int16_t* leftEntry = left.ring.data() + write_;
        std::int16_t* rightEntry = right.ring.data() + write_;
        // A 32-bit index and fractions that step by their directions keep 64-bit counters and
        // multiplies out of the vector loop.
        std::int32_t leftFraction = l.fraction;
        std::int32_t rightFraction = r.fraction;
        for (std::int32_t i = 0; i < run; ++i, leftFraction += l.direction, rightFraction += r.direction) {
            std::uint8_t* frame = frames + static_cast<std::size_t>(i) * kStride;
            const std::int32_t x0 = Format::Load(frame);
            const std::int32_t x1 = Format::Load(frame + Format::kBytes);
            const std::int32_t y0 = shape(x0, l.entry[i], l.entry[i + 1], leftFraction);
            const std::int32_t y1 = shape(x1, r.entry[i], r.entry[i + 1], rightFraction);
            leftEntry[i] = static_cast<std::int16_t>(x0);
            rightEntry[i] = static_cast<std::int16_t>(x1);
            Format::Store(frame, y0);
            Format::Store(frame + Format::kBytes, y1);
        }
        frames += static_cast<std::size_t>(run) * kStride;
        for (Channel* channel : {&left, &right}) {
            channel->ring[static_cast<std::size_t>(period)] = channel->ring[0];
            channel->phase = channel->phase + run == period ? 0 : channel->phase + run;
        }
        write_ = write_ + run == period ? 0 : write_ + run;
        count -= static_cast<std::uint32_t>(run);
    }
}
