// Linear PCM: 8- and 16-bit are copied, 24- and 32-bit are rounded to 16-bit (half up, clipped
// at the top, as the usual reference decoders do).
#include <cstring>

#include "platform/acm/acm_codec.h"

namespace ce::acm {

void ConvertPcm(const Codec& codec, const std::uint8_t* source, std::uint32_t frames, std::uint8_t* destination) {
    const std::uint32_t samples = frames * codec.channels;
    switch (codec.kind) {
        case SourceKind::kPcm8:
            // DescribeLinear sets destinationBits to 8 for this kind, so a sample is one byte on
            // both sides.
            std::memcpy(destination, source, samples);
            return;
        case SourceKind::kPcm16:
            std::memcpy(destination, source, std::size_t{samples} * 2);
            return;
        case SourceKind::kPcm24:
            for (std::uint32_t i = 0; i < samples; ++i, source += 3, destination += 2) {
                // The top byte goes through int8_t so that its sign extends over the upper bits.
                const std::int32_t value = source[0] | (source[1] << 8) |
                                           (static_cast<std::int32_t>(static_cast<std::int8_t>(source[2])) << 16);
                // Adds half an output step before the shift. 0x7FFFFF would round to 32768, hence
                // the clip; the lowest input gives -32768, so the bottom needs none.
                const std::int32_t rounded = (value + 0x80) >> 8;
                StoreSample(destination, rounded > 32767 ? 32767 : rounded);
            }
            return;
        case SourceKind::kPcm32:
            for (std::uint32_t i = 0; i < samples; ++i, source += 4, destination += 2) {
                const auto value =
                    static_cast<std::int32_t>(std::uint32_t{source[0]} | (std::uint32_t{source[1]} << 8) |
                                              (std::uint32_t{source[2]} << 16) | (std::uint32_t{source[3]} << 24));
                // Widened because adding 0x8000 to values near the 32-bit maximum would overflow;
                // 0x7FFFFFFF gives 32768 and is clipped.
                const std::int64_t rounded = (std::int64_t{value} + 0x8000) >> 16;
                StoreSample(destination, rounded > 32767 ? 32767 : static_cast<std::int32_t>(rounded));
            }
            return;
        // Other kinds write nothing; ConvertFrames sends the float and G.711 kinds to their own
        // converters.
        default:
            return;
    }
}

}  // namespace ce::acm
