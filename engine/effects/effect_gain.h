// The gain in percent by which surround, 3D chorus and bass boost lower their output as they
// widen or raise it: truncate(10^(amount × factor) × 100).
#pragma once

#include <cmath>
#include <cstdint>

namespace effects {

inline std::int32_t GainPercent(std::int32_t amount, double factor) {
    return static_cast<std::int32_t>(std::pow(10.0, amount * factor) * 100.0);
}

}  // namespace effects
