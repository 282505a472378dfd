// A-law and µ-law (G.711) to 16-bit PCM through tables built at compile time.
#include <array>

#include "platform/acm/acm_codec.h"

namespace ce::acm {
namespace {

// Undoes the inversion of alternate bits, then reads sign, segment and four-bit step; a set sign
// bit means positive here. 0xD5 becomes 0x80 and gives 8, the smallest positive value, while 0xAA
// becomes 0xFF and gives (240 + 264) << 6 = 32256.
constexpr std::int16_t ExpandALaw(std::uint8_t code) {
    code ^= 0x55;
    std::int32_t magnitude = (code & 0x0F) << 4;
    const int segment = (code & 0x70) >> 4;
    if (segment == 0)
        magnitude += 8;
    else
        magnitude = (magnitude + 0x108) << (segment - 1);
    return static_cast<std::int16_t>((code & 0x80) != 0 ? magnitude : -magnitude);
}

// All bits are stored inverted, and the bias added before the shift is taken off afterwards. 0xFF
// gives 132 - 132 = 0, and 0x00 gives 132 - (252 << 7) = -32124.
constexpr std::int16_t ExpandMuLaw(std::uint8_t code) {
    constexpr std::int32_t kBias = 0x84;
    code = static_cast<std::uint8_t>(~code);
    const std::int32_t magnitude = (((code & 0x0F) << 3) + kBias) << ((code & 0x70) >> 4);
    return static_cast<std::int16_t>((code & 0x80) != 0 ? kBias - magnitude : magnitude - kBias);
}

// One entry per byte value, so ConvertG711 can index with a source byte without a range check.
template <std::int16_t (*Expand)(std::uint8_t)>
constexpr std::array<std::int16_t, 256> MakeTable() {
    std::array<std::int16_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = Expand(static_cast<std::uint8_t>(code));
    return table;
}

constexpr auto kALawTable = MakeTable<ExpandALaw>();
constexpr auto kMuLawTable = MakeTable<ExpandMuLaw>();

}  // namespace

void ConvertG711(const Codec& codec, const std::uint8_t* source, std::uint32_t frames, std::uint8_t* destination) {
    const std::uint32_t samples = frames * codec.channels;
    const std::int16_t* table = codec.kind == SourceKind::kALaw ? kALawTable.data() : kMuLawTable.data();
    for (std::uint32_t i = 0; i < samples; ++i, destination += 2) StoreSample(destination, table[source[i]]);
}

}  // namespace ce::acm
