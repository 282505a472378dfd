// The reverb and echo delay line: ring sizing, parameter changes and the per-sample loop.
#include "engine/effects/delay_unit.h"

#include <algorithm>

#include "engine/effects/pcm_format.h"

void DelayUnit::Set(const MapEffect& effect) {
    ce::ScopedLock hold(lock_);
    enabled_ = effect.enabled;
    delay_ = std::clamp(effect.delay, 0, kMaxDelayMs);
    rate_ = std::clamp(effect.rate, 0, 100);
    Build();
}

MapEffect DelayUnit::Get() const { return {enabled_, delay_, rate_}; }

void DelayUnit::Prepare(int channels, int sampleRate) {
    ce::ScopedLock hold(lock_);
    channels_ = channels;
    sampleRate_ = sampleRate;
    Build();
}

void DelayUnit::Reset() {
    ce::ScopedLock hold(lock_);
    std::fill(ring_.begin(), ring_.end(), 0);
}

void DelayUnit::Release() {
    ce::ScopedLock hold(lock_);
    std::vector<std::int32_t>().swap(ring_);
}

void DelayUnit::Build() {
    std::vector<std::int32_t>().swap(ring_);
    if (enabled_ == 0 || delay_ == 0 || rate_ == 0 || !effects::IsSupportedFormat(channels_, sampleRate_)) {
        return;
    }
    std::uint32_t samples = static_cast<std::uint32_t>(channels_ * (sampleRate_ * delay_ / 1000));
    if (samples == 0) {
        return;
    }
    if (samples & 1) {
        samples = (samples & ~15u) + 1;
    }
    // The read index runs one entry ahead of the write index: the delay is samples entries.
    ring_.assign(samples + 1, 0);
    write_ = 0;
    read_ = 1;
}

void DelayUnit::Process(void* data, std::uint32_t length, int bits) {
    ce::ScopedLock hold(lock_);
    if (ring_.empty()) {
        return;
    }
    effects::DispatchPcm(bits, [&](auto format) {
        Run<decltype(format)>(static_cast<std::uint8_t*>(data), length / format.kBytes);
    });
}

// Runs stop where the read or the write index wraps, so the loop body has no wrap tests and the
// mode is tested once per run.
template <typename Format>
void DelayUnit::Run(std::uint8_t* samples, std::uint32_t count) {
    const std::int32_t rate = rate_;
    const bool echo = mode_ == DelayMode::kEcho;
    const auto size = static_cast<std::uint32_t>(ring_.size());
    std::int32_t* ring = ring_.data();
    std::uint32_t read = read_;
    std::uint32_t write = write_;
    while (count > 0) {
        const std::uint32_t run = std::min({count, size - read, size - write});
        const std::int32_t* from = ring + read;
        std::int32_t* to = ring + write;
        if (echo) {
            for (std::uint32_t i = 0; i < run; ++i, samples += Format::kBytes) {
                const std::int32_t x = Format::Load(samples);
                to[i] = x;
                Format::Store(samples, effects::Clamp16(x + rate * from[i] / 100));
            }
        } else {
            for (std::uint32_t i = 0; i < run; ++i, samples += Format::kBytes) {
                const std::int32_t y = effects::Clamp16(Format::Load(samples) + rate * from[i] / 100);
                to[i] = y;
                Format::Store(samples, y);
            }
        }
        read = read + run == size ? 0 : read + run;
        write = write + run == size ? 0 : write + run;
        count -= run;
    }
    read_ = read;
    write_ = write;
}
