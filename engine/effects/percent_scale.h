// value × percent / 100 truncated toward zero, exactly as the integer expression gives it, with
// floating-point multiplies in place of the division, so that the per-sample loops vectorise.
// The integer quotient is k = trunc(N / 100) for N = value × percent; the product is exact in
// either type below its limit, and a non-whole N / 100 = k + r / 100 (r 1..99) lies at least 1/100
// short of k + 1. Each scale errs upwards by less than that, and the rounding of the last multiply
// is monotone with k representable, so truncation never leaves k.
#pragma once

#include <cmath>
#include <cstdint>

namespace effects {

// float, twice the lanes of double, for |value × percent| below 100 × 2^16: samples and their
// sums and differences. N × kHundredth, the float next above 1/100 (excess 7.1e-8 relative), errs
// by less than 65,536 × 7.1e-8 = 0.0047, its rounding by at most 2^-9 = 0.0020 more.
class NarrowPercentScale {
public:
    static constexpr std::int64_t kProductLimit = std::int64_t{100} << 16;

    // percent 0..100.
    explicit NarrowPercentScale(std::int32_t percent) : percent_(static_cast<float>(percent)) {}

    std::int32_t operator()(std::int32_t value) const {
        return static_cast<std::int32_t>(static_cast<float>(value) * percent_ * kHundredth);
    }

private:
    static constexpr float kHundredth = 0x1.47ae16p-7f;

    float percent_;
};

// double for |value × percent| below 2^31: the bass boost's 18-bit output and the chorus's 8.8
// fixed-point mix. One multiply by percent / 100 rounded up to a double, which exceeds it by a
// relative 2^-52 at most: for quotients below 2^25 an error under 2^-27, and 2^-28 of rounding.
class WidePercentScale {
public:
    static constexpr std::int64_t kProductLimit = std::int64_t{1} << 31;

    // percent 0..100.
    explicit WidePercentScale(std::int32_t percent) : factor_(percent / 100.0) {
        // The residual of the nearest double, exact through the fused multiply-add.
        if (std::fma(factor_, 100.0, -percent) < 0) factor_ = std::nextafter(factor_, 1.0);
    }

    std::int32_t operator()(std::int32_t value) const { return static_cast<std::int32_t>(value * factor_); }
    // For vector code that multiplies and truncates the same way.
    double Factor() const { return factor_; }

private:
    double factor_;
};

}  // namespace effects
