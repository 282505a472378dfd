// IMA ADPCM blocks as RIFF stores them: per channel a header with the first sample and the step
// index, then groups of four bytes (eight samples, low nibble first) for each channel in turn.
#include "platform/acm/acm_codec.h"

namespace ce::acm {
namespace {

// Indexed by ChannelState::index, which must stay within 0 to kLastStep.
constexpr std::int32_t kStepSizes[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::int32_t kLastStep = 88;
// Indexed by the nibble without its sign bit: small differences lower the step size, large ones
// raise it quickly.
constexpr std::int32_t kIndexSteps[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// Decoder state of one channel, set afresh from each block's header, so blocks decode
// independently.
struct ChannelState {
    std::int32_t predictor;
    std::int32_t index;

    std::int32_t Expand(std::uint32_t nibble) {
        const std::int32_t step = kStepSizes[index];
        // Sums separately truncated shifts; a single multiplication would round differently and
        // drift from the encoder. With step 7, nibble 7 gives 0 + 1 + 3 + 7 = 11, and nibble 15
        // gives -11.
        std::int32_t difference = step >> 3;
        if ((nibble & 1) != 0) difference += step >> 2;
        if ((nibble & 2) != 0) difference += step >> 1;
        if ((nibble & 4) != 0) difference += step;
        predictor += (nibble & 8) != 0 ? -difference : difference;
        // The clipped value is what the next nibble builds on, so clipping must happen in the
        // state and not just on output.
        if (predictor > 32767)
            predictor = 32767;
        else if (predictor < -32768)
            predictor = -32768;
        // Changed after the difference is computed: a nibble is scaled by the step size its
        // predecessors left.
        index += kIndexSteps[nibble & 7];
        if (index < 0)
            index = 0;
        else if (index > kLastStep)
            index = kLastStep;
        return predictor;
    }
};

}  // namespace

std::uint32_t DecodeImaBlock(const Codec& codec, const std::uint8_t* block, std::uint32_t length,
                             std::uint8_t* destination) {
    const std::uint32_t channels = codec.channels;
    const std::uint32_t header = 4 * channels;
    if (length < header) return 0;
    // An incomplete round of groups is dropped. A stereo tail of 30 bytes has (30 - 8) / 8 = 2
    // rounds, hence 17 frames.
    const std::uint32_t groups = (length - header) / header;
    const std::uint32_t frameBytes = 2 * channels;
    // Decodes one channel through the whole block before the next, and interleaves by stepping the
    // output a full frame at a time.
    for (std::uint32_t channel = 0; channel < channels; ++channel) {
        const std::uint8_t* head = block + 4 * channel;
        // The cast restores the sign of the first sample. The index byte can be up to 255, so it
        // is limited to the table's last entry before use.
        ChannelState state{static_cast<std::int16_t>(head[0] | (head[1] << 8)),
                           head[2] > kLastStep ? kLastStep : head[2]};
        std::uint8_t* out = destination + 2 * channel;
        StoreSample(out, state.predictor);
        out += frameBytes;
        const std::uint8_t* data = block + header + 4 * channel;
        // Advancing by header, 4 bytes per channel, skips the other channel's group.
        for (std::uint32_t group = 0; group < groups; ++group, data += header) {
            for (std::uint32_t i = 0; i < 4; ++i) {
                StoreSample(out, state.Expand(data[i] & 0x0F));
                out += frameBytes;
                StoreSample(out, state.Expand(data[i] >> 4));
                out += frameBytes;
            }
        }
    }
    return 1 + groups * 8;
}

}  // namespace ce::acm
