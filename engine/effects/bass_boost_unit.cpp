// Bass boost: the shelf design for a level and format, and the per-sample biquad.
#include "engine/effects/bass_boost_unit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    effects::DispatchPcm(
        bits, [&](auto format) __attribute__((always_inline)) {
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
[[gnu::always_inline]] inline std::int32_t Feed(std::int64_t a1, std::int64_t a2, History& state,
                                                std::int64_t forward) {
    // a1 comes last, so the chain from one output to the next is one multiply, one subtraction and
    // the shift.
    const std::int64_t sum = forward - a2 * state.y2 - a1 * state.y1;
    // The shifted sum itself goes on as the history when it fits, so no sign extension lengthens
    // the chain; the range test is written so the compiler finds no sign-extended copy of y to
    // carry instead.
    std::int64_t y = sum >> 30;
    if (static_cast<std::uint64_t>(y) + (std::uint64_t{1} << 31) > std::numeric_limits<std::uint32_t>::max())
        [[unlikely]] {
        y = y < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    }
    state.y2 = state.y1;
    state.y1 = y;
    return static_cast<std::int32_t>(y >> 14);
}

#if defined(__SSE2__)
// The y of a lane that holds y + 2^31 in its low 32 bits.
std::int64_t Unbiased(__m128i u) { return static_cast<std::int32_t>(_mm_cvtsi128_si32(u) ^ 0x80000000); }

// Two channels' chains in the two 64-bit lanes of one register, so one multiply, one addition and
// one shift carry both. The unsigned 32 × 32-bit multiply takes u = y + 2^31 from the low half of
// a lane and needs 0 < a2 < 2^32 and 0 < -a1 < 2^32, which the shelf always meets:
//   t = sum + 2^61 = forward + (a2 + a1) · 2^31 + 2^61 - a2 · u2 - a1 · u1,
// all modulo 2^64. While y fits 32 bits, t lies in 0..2^62, its bits 30 to 61 are the next u and
// t >> 44 is y >> 14 plus 2^17. A y beyond 32 bits is rare, so the lanes only collect the top bits
// of t; false sends the pair to the clipping path with its history untouched.
template <typename History>
[[gnu::always_inline]] inline bool FeedPair(std::int64_t a1, std::int64_t a2, const effects::WidePercentScale& gain,
                                            History& first, History& second, const std::int64_t* sums,
                                            std::int16_t* shaped, std::uint32_t frames, std::uint32_t stride) {
    constexpr std::int64_t kUnsignedLimit = std::int64_t{1} << 32;
    if (a2 <= 0 || a2 >= kUnsignedLimit || a1 >= 0 || -a1 >= kUnsignedLimit) {
        return false;
    }
    constexpr std::int64_t kBias = std::int64_t{1} << 31;
    const __m128i minusA1 = _mm_set1_epi64x(-a1);
    const __m128i plusA2 = _mm_set1_epi64x(a2);
    const __m128i offset = _mm_set1_epi64x((a2 + a1) * kBias + (std::int64_t{1} << 61));
    const __m128i outputBias = _mm_set1_epi64x(std::int64_t{1} << 17);
    const __m128d factor = _mm_set1_pd(gain.Factor());
    __m128i u1 = _mm_set_epi64x(second.y1 + kBias, first.y1 + kBias);
    __m128i u2 = _mm_set_epi64x(second.y2 + kBias, first.y2 + kBias);
    __m128i seen = _mm_setzero_si128();
    // Replaces older with the u after newer, so two steps with the roles swapped copy no u.
    const auto step = [&](__m128i & older, __m128i newer) __attribute__((always_inline)) {
        const __m128i forward = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums));
        __m128i known = _mm_sub_epi64(_mm_add_epi64(forward, offset), _mm_mul_epu32(older, plusA2));
        // Kept whole, so the compiler cannot regroup the additions and put one more on the chain.
        __asm__("" : "+x"(known));
        const __m128i t = _mm_add_epi64(known, _mm_mul_epu32(newer, minusA1));
        seen = _mm_or_si128(seen, t);
        older = _mm_srli_epi64(t, 30);
        // The gain as WidePercentScale applies it; the saturating pack is the 16-bit limit.
        const __m128i shifted = _mm_sub_epi64(_mm_srli_epi64(t, 44), outputBias);
        const __m128i outputs = _mm_shuffle_epi32(shifted, _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i scaled = _mm_cvttpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(outputs), factor));
        const auto limited = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packs_epi32(scaled, scaled)));
        std::memcpy(shaped, &limited, sizeof limited);
        sums += stride;
        shaped += stride;
    };
    for (std::uint32_t i = 1; i < frames; i += 2) {
        step(u2, u1);
        step(u1, u2);
    }
    if (frames % 2 != 0) {
        step(u2, u1);
        std::swap(u1, u2);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi64(seen, 62), _mm_setzero_si128())) != 0xFFFF) {
        return false;
    }
    first.y1 = Unbiased(u1);
    first.y2 = Unbiased(u2);
    second.y1 = Unbiased(_mm_srli_si128(u1, 8));
    second.y2 = Unbiased(_mm_srli_si128(u2, 8));
    return true;
}
#else
template <typename History>
bool FeedPair(std::int64_t, std::int64_t, const effects::WidePercentScale&, History&, History&, const std::int64_t*,
              std::int16_t*, std::uint32_t, std::uint32_t) {
    return false;
}
#endif

}  // namespace

// Per chunk: the inputs behind each channel's two history samples, the feed-forward sums, then the
// feedback chain with the gain and the 16-bit limit. All but the chain vectorise.
template <typename Format>
[[gnu::always_inline]] inline void BassBoostUnit::Run(std::uint8_t* samples, std::uint32_t count) {
    const auto channels = static_cast<std::uint32_t>(channels_);
    const std::uint32_t chunk = kChunkSamples / channels * channels;
    std::array<double, 2 * effects::kMaxChannels + kChunkSamples> inputs;
    std::array<std::int64_t, kChunkSamples> sums;
    std::array<std::int16_t, kChunkSamples> shaped;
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
            Format::Store(samples + i * Format::kBytes, shaped[i]);
        }
        samples += static_cast<std::size_t>(length) * Format::kBytes;
        count -= length;
    }
}

// b0·x + b1·x1 + b2·x2 with x on the 2^29 scale is this sum on the 16-bit scale times 2^14. The
// coefficients stay below 4 (2^32 fixed point) and the inputs within 2^15, so every product and
// the sum are whole numbers below 2^50, exact in a double. Added to 1.5 × 2^52 such a number fills
// the low mantissa bits as a two's complement integer, which converts it to 64 bits in vector lanes.
EFFECTS_SAMPLE_LOOPS void BassBoostUnit::FeedForward(const double* inputs, std::uint32_t count,
                                                     std::int64_t* sums) const {
    constexpr double kShift = 0x1.8p52;
    const auto b0 = static_cast<double>(coefficients_.b0);
    const auto b1 = static_cast<double>(coefficients_.b1);
    const auto b2 = static_cast<double>(coefficients_.b2);
    const auto channels = static_cast<std::size_t>(channels_);
    const double* x2 = inputs;
    const double* x1 = inputs + channels;
    const double* x = inputs + 2 * channels;
    for (std::size_t i = 0; i < count; ++i) {
        const double sum = b0 * x[i] + b1 * x1[i] + b2 * x2[i];
        sums[i] = (std::bit_cast<std::int64_t>(sum + kShift) - std::bit_cast<std::int64_t>(kShift)) << 14;
    }
}

// The channels are independent chains, so they run two at a time: each output waits on the one
// before it, and the other channel's work fills that wait. A block may end inside a frame; its
// last samples belong to the channels below remainder.
EFFECTS_SAMPLE_LOOPS void BassBoostUnit::FeedBack(const std::int64_t* sums, std::uint32_t count, std::int16_t* shaped) {
    const auto channels = static_cast<std::uint32_t>(channels_);
    const std::uint32_t frames = count / channels;
    const std::uint32_t remainder = count % channels;
    const std::int64_t a1 = coefficients_.a1;
    const std::int64_t a2 = coefficients_.a2;
    const effects::WidePercentScale gain(gain_);
    const auto feed = [&](History & state, std::int64_t forward) __attribute__((always_inline)) {
        return static_cast<std::int16_t>(effects::Clamp16(gain(Feed(a1, a2, state, forward))));
    };
    std::uint32_t channel = 0;
    for (; channel + 1 < channels; channel += 2) {
        History first = history_[channel];
        History second = history_[channel + 1];
        const std::int64_t* sum = sums + channel;
        std::int16_t* out = shaped + channel;
        if (!FeedPair(a1, a2, gain, first, second, sum, out, frames, channels)) {
            for (std::uint32_t i = 0; i < frames; ++i) {
                out[i * channels] = feed(first, sum[i * channels]);
                out[i * channels + 1] = feed(second, sum[i * channels + 1]);
            }
        }
        sum += frames * channels;
        out += frames * channels;
        if (channel < remainder) {
            out[0] = feed(first, sum[0]);
        }
        if (channel + 1 < remainder) {
            out[1] = feed(second, sum[1]);
        }
        history_[channel] = first;
        history_[channel + 1] = second;
    }
    if (channel < channels) {
        History state = history_[channel];
        const std::int64_t* sum = sums + channel;
        std::int16_t* out = shaped + channel;
        for (std::uint32_t i = 0; i < frames; ++i, sum += channels, out += channels) {
            out[0] = feed(state, sum[0]);
        }
        if (channel < remainder) {
            out[0] = feed(state, sum[0]);
        }
        history_[channel] = state;
    }
}
