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

template <typename Format>
void ChorusUnit::Run(std::uint8_t* frames, std::uint32_t count) {
    const std::int32_t rate = rate_;
    for (std::uint32_t i = 0; i < count; ++i, frames += 2 * Format::kBytes) {
        Format::Store(frames, Next(channels_[0], Format::Load(frames), rate));
        std::uint8_t* right = frames + Format::kBytes;
        Format::Store(right, Next(channels_[1], Format::Load(right), rate));
    }
}

// Write and phase wrap at length_ - 1, so entry length_ - 1 is never written and reading it
// means entry 0; with length_ >= 2 every index stays within the ring.
std::int32_t ChorusUnit::Next(Channel& channel, std::int32_t x, std::int32_t rate) const {
    const std::int32_t length = length_;
    const std::int32_t sweep = channel.phase < length / 2 ? channel.phase : length - channel.phase;
    std::int32_t position = (channel.write - baseDelay_) * 256 - kSweepStep * sweep;  // 8.8 fixed point
    if (position < 0) {
        position += length * 256 - 256;
    }
    const std::int32_t index = position >> 8;
    const std::int32_t fraction = position & 255;
    const std::int32_t after = index + 1 == length - 1 ? 0 : index + 1;
    const std::int32_t a = channel.ring[static_cast<std::size_t>(index)];
    const std::int32_t b = channel.ring[static_cast<std::size_t>(after)];

    channel.ring[static_cast<std::size_t>(channel.write)] = static_cast<std::int16_t>(x);
    if (++channel.write >= length - 1) {
        channel.write = 0;
    }
    if (++channel.phase >= length - 1) {
        channel.phase = 0;
    }

    std::int32_t y = x * 256 - (a * (256 - fraction) + b * fraction) * rate / 100;
    y = y * gain_ / 100;
    return effects::Clamp16(y >> 8);
}
