// The pages' ranges and the reverb page's steps, shared by the pages and the preset reader.
// Internal to prefs/effects.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr std::int32_t kEqualizerTop = 63;  // the engine's range of bands and preamp
inline constexpr int kSliderTop = 64;  // the band and preamp sliders' range
inline constexpr std::int32_t kRateTop = 100;
inline constexpr std::int32_t kBassBoostTop = 20;
inline constexpr int kDelaySteps = 7;  // reverb and echo positions 0 to 6

// A reverb or echo slider position's delay in ms and rate in percent.
constexpr std::int32_t DelayOfStep(int step) { return 50 + 25 * step; }
constexpr std::int32_t RateOfStep(int step) { return 20 + 2 * step; }
// The slider position that shows a delay: (delay - 50) / 25, kept on the slider.
constexpr int StepOfDelay(std::int32_t delay) { return std::clamp((delay - 50) / 25, 0, kDelaySteps - 1); }
// The step whose delay is nearest to delay.
constexpr int NearestDelayStep(std::int64_t delay) {
    return static_cast<int>(std::clamp<std::int64_t>((delay - 50 + 12) / 25, 0, kDelaySteps - 1));
}
