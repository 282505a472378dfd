// The reverb and echo delay line: ring sizing, parameter changes and the per-sample loop.
#include "engine/effects/delay_unit.h"

#include <algorithm>

#include "engine/effects/pcm_format.h"
#include "engine/effects/percent_scale.h"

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
    // The entry after the write index is read: the delay is samples entries.
    ring_.assign(samples + 1, 0);
    write_ = 0;
}

EFFECTS_SAMPLE_LOOPS void DelayUnit::Process(void* data, std::uint32_t length, int bits) {
    ce::ScopedLock hold(lock_);
    if (ring_.empty()) {
        return;
    }
    effects::DispatchPcm(
        bits, [&](auto format) __attribute__((always_inline)) {
            Run<decltype(format)>(static_cast<std::uint8_t*>(data), length / format.kBytes);
        });
}

// The entry after the write index holds the sample of one delay ago, so each step reads entry
// write + 1 and then overwrites entry write. Runs stop before the last entry, whose successor is
// entry 0: within a run the read stays one entry ahead in the same array, a distance the compiler
// can see, so the body vectorises. The last entry takes a step of its own.
template <typename Format>
[[gnu::always_inline]] inline void DelayUnit::Run(std::uint8_t* samples, std::uint32_t count) {
    const effects::NarrowPercentScale scale(rate_);
    const bool echo = mode_ == DelayMode::kEcho;
    const auto last = static_cast<std::uint32_t>(ring_.size()) - 1;
    std::int32_t* ring = ring_.data();
    std::uint32_t write = write_;
    const auto shape = [&](std::int32_t delayed, std::int32_t& entry, std::uint8_t* sample) {
        const std::int32_t x = Format::Load(sample);
        const std::int32_t y = effects::Clamp16(x + scale(delayed));
        entry = echo ? x : y;
        Format::Store(sample, y);
    };
    while (count > 0) {
        if (write == last) {
            shape(ring[0], ring[last], samples);
            samples += Format::kBytes;
            write = 0;
            count -= 1;
            continue;
        }
        const std::uint32_t run = std::min(count, last - write);
        std::int32_t* entry = ring + write;
        for (std::size_t i = 0; i < run; ++i) {
            shape(entry[i + 1], entry[i], samples + i * Format::kBytes);
        }
        samples += run * Format::kBytes;
        write += run;
        count -= run;
    }
    write_ = write;
}
