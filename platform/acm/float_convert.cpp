// IEEE float, 32- and 64-bit, to 16-bit PCM: full scale is ±1.0, rounded to nearest and clipped;
// NaN becomes silence.
#include <cstring>

#include "platform/acm/acm_codec.h"

namespace ce::acm {
namespace {

std::int32_t FloatToSample(double value) {
    value *= 32768.0;
    if (value >= 32767.0) return 32767;
    // The offset keeps the truncation a floor.
    if (value > -32768.0) return static_cast<std::int32_t>(value + 32768.5) - 32768;
    return value <= -32768.0 ? -32768 : 0;
}

template <typename Float>
void ConvertSamples(const std::uint8_t* source, std::uint32_t samples, std::uint8_t* destination) {
    for (std::uint32_t i = 0; i < samples; ++i, source += sizeof(Float), destination += 2) {
        Float value;
        std::memcpy(&value, source, sizeof value);
        StoreSample(destination, FloatToSample(value));
    }
}

}  // namespace

void ConvertFloat(const Codec& codec, const std::uint8_t* source, std::uint32_t frames, std::uint8_t* destination) {
    const std::uint32_t samples = frames * codec.channels;
    if (codec.kind == SourceKind::kFloat32)
        ConvertSamples<float>(source, samples, destination);
    else
        ConvertSamples<double>(source, samples, destination);
}

}  // namespace ce::acm
