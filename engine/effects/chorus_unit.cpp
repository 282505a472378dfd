// 3D chorus: ring set-up and the interpolated, swept delay subtracted from each channel.
#include "engine/effects/chorus_unit.h"

#include <algorithm>

#include "engine/effects/effect_gain.h"
#include "engine/effects/pcm_format.h"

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
        channel.write = 0;
    }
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

void ChorusUnit::Process(void* data, std::uint32_t length, int bits) {
    ce::ScopedLock hold(lock_);
    if (enabled_ == 0 || rate_ == 0 || length_ == 0) {
        return;
    }
    effects::DispatchPcm(bits, [&](auto format) {
        Run<decltype(format)>(static_cast<std::uint8_t*>(data), length / (2 * format.kBytes));
    });
}

// The channels are independent, so each runs alone with its state in registers.
template <typename Format>
void ChorusUnit::Run(std::uint8_t* frames, std::uint32_t count) {
    RunChannel<Format>(channels_[0], frames, count);
    RunChannel<Format>(channels_[1], frames + Format::kBytes, count);
}

// Write and phase wrap at length - 1, so entry length - 1 is free to mirror entry 0 and the
// interpolating read never wraps. The mirror is refreshed right after entry 0 is written, long
// before the read, which trails the write by at least the base delay, reaches the ring's end.
// Runs stop at each wrap, at the sweep's turn and where the read position leaves the wrapped
// range, so within a run the read position moves by a fixed step and the body has no tests.
template <typename Format>
void ChorusUnit::RunChannel(Channel& channel, std::uint8_t* samples, std::uint32_t count) const {
    constexpr std::uint32_t kStride = 2 * Format::kBytes;
    const std::int32_t length = length_;
    const std::int32_t half = length / 2;
    const std::int32_t period = length - 1;
    const std::int32_t baseDelay = baseDelay_;
    const std::int32_t rate = rate_;
    const std::int32_t gain = gain_;
    std::int16_t* ring = channel.ring.data();
    std::int32_t write = channel.write;
    std::int32_t phase = channel.phase;
    while (count > 0) {
        const bool rising = phase < half;
        const std::int32_t sweep = rising ? phase : length - phase;
        const std::int32_t step = rising ? 256 - kSweepStep : 256 + kSweepStep;
        std::int32_t position = (write - baseDelay) * 256 - kSweepStep * sweep;  // 8.8 fixed point
        // count, a byte length over four at least, fits in 32 signed bits.
        std::int32_t run = write == 0 ? 1
                                      : std::min({period - write, (rising ? half : period) - phase,
                                                  static_cast<std::int32_t>(count)});
        if (position < 0) {
            run = std::min(run, (step - 1 - position) / step);
            position += period * 256;
        }
        std::int16_t* entry = ring + write;
        for (std::int32_t i = 0; i < run; ++i, samples += kStride, position += step) {
            const std::int32_t x = Format::Load(samples);
            const std::int32_t index = position >> 8;
            const std::int32_t fraction = position & 255;
            const std::int32_t a = ring[index];
            const std::int32_t b = ring[index + 1];
            entry[i] = static_cast<std::int16_t>(x);
            // a * (256 - fraction) + b * fraction, with one multiply fewer.
            std::int32_t y = x * 256 - (a * 256 + (b - a) * fraction) * rate / 100;
            y = y * gain / 100;
            Format::Store(samples, effects::Clamp16(y >> 8));
        }
        ring[period] = ring[0];
        write += run;
        phase += run;
        if (write == period) {
            write = 0;
        }
        if (phase == period) {
            phase = 0;
        }
        count -= static_cast<std::uint32_t>(run);
    }
    channel.write = write;
    channel.phase = phase;
}
