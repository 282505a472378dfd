// Surround: parameter limits, the gain for a rate, and the per-frame widening.
#include "engine/effects/surround_unit.h"

#include <algorithm>

#include "engine/effects/effect_gain.h"
#include "engine/effects/pcm_format.h"
#include "engine/effects/percent_scale.h"

namespace {

constexpr double kGainFactor = -0.00175;

}  // namespace

SurroundUnit::SurroundUnit() { gain_ = effects::GainPercent(rate_, kGainFactor); }

void SurroundUnit::Set(const MapEffect& effect) {
    ce::ScopedLock hold(lock_);
    enabled_ = effect.enabled;
    rate_ = std::clamp(effect.rate, 0, 100);
    gain_ = effects::GainPercent(rate_, kGainFactor);
}

MapEffect SurroundUnit::Get() const { return {enabled_, 0, rate_}; }

EFFECTS_SAMPLE_LOOPS void SurroundUnit::Process(void* data, std::uint32_t length, int bits) {
    ce::ScopedLock hold(lock_);
    if (enabled_ == 0 || rate_ == 0) {
        return;
    }
    effects::DispatchPcm(
        bits, [&](auto format) __attribute__((always_inline)) {
            Run<decltype(format)>(static_cast<std::uint8_t*>(data), length / (2 * format.kBytes));
        });
}

// 8-bit frames take the same path on the 16-bit scale, so the gain scales the signed signal and
// silence stays at the midpoint 128. Truncation is symmetric about zero, so the right channel's
// share of the difference is the left one's negated.
template <typename Format>
[[gnu::always_inline]] inline void SurroundUnit::Run(std::uint8_t* frames, std::uint32_t count) {
    const effects::NarrowPercentScale rate(rate_);
    const effects::NarrowPercentScale gain(gain_);
    for (std::uint32_t i = 0; i < count; ++i, frames += 2 * Format::kBytes) {
        const std::int32_t left = Format::Load(frames);
        const std::int32_t right = Format::Load(frames + Format::kBytes);
        const std::int32_t share = rate(left - right);
        Format::Store(frames, effects::Clamp16(gain(left + share)));
        Format::Store(frames + Format::kBytes, effects::Clamp16(gain(right - share)));
    }
}
