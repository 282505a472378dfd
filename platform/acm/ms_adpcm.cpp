// MS ADPCM blocks: per channel a predictor index, the initial delta and two history samples, then
// one nibble per sample, high nibble first, channels alternating in stereo.
#include "platform/acm/acm_codec.h"

namespace ce::acm {
namespace {

// Factors in 1/256, indexed by the raw nibble, so entries 8 to 15 belong to -8 to -1. 230 shrinks
// delta to about 0.9 of its value, and 768 triples it.
constexpr std::int32_t kAdaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                          768, 614, 512, 409, 307, 230, 230, 230};
constexpr std::int32_t kMinDelta = 16;
// Keeps the arithmetic in range on hostile input; real encoders stay far below it.
constexpr std::int64_t kMaxDelta = 1 << 24;

// Decoder state of one channel; sample1 is the most recent output and sample2 the one before it.
struct ChannelState {
    std::int32_t coefficient1;
    std::int32_t coefficient2;
    std::int32_t delta;
    std::int32_t sample1;
    std::int32_t sample2;

    std::int32_t Expand(std::uint32_t nibble) {
        // 64-bit: two products of -32768 squared overflow 32 bits.
        const auto predicted = static_cast<std::int32_t>(
            (std::int64_t{sample1} * coefficient1 + std::int64_t{sample2} * coefficient2) >> 8);
        // The nibble is two's complement: 7 stays 7, 8 becomes -8 and 15 becomes -1.
        const std::int32_t signedNibble =
            nibble >= 8 ? static_cast<std::int32_t>(nibble) - 16 : static_cast<std::int32_t>(nibble);
        // Fits in 32 bits: the prediction is at most 2^23 in size, and the product at most 8 *
        // 2^24 = 2^27 thanks to kMaxDelta.
        std::int32_t sample = predicted + signedNibble * delta;
        if (sample > 32767)
            sample = 32767;
        else if (sample < -32768)
            sample = -32768;
        // The older sample must be saved before sample1 is replaced. The history keeps clipped
        // values, which the next prediction uses.
        sample2 = sample1;
        sample1 = sample;
        // Takes effect from the next nibble on. With delta 16, nibble 0 gives 230 * 16 >> 8 = 14,
        // raised to 16, while nibble 8 gives 48.
        const std::int64_t next = (std::int64_t{kAdaptation[nibble]} * delta) >> 8;
        delta = next < kMinDelta   ? kMinDelta
                : next > kMaxDelta ? static_cast<std::int32_t>(kMaxDelta)
                                   : static_cast<std::int32_t>(next);
        return sample;
    }
};

std::int32_t Signed16(const std::uint8_t* at) { return static_cast<std::int16_t>(at[0] | (at[1] << 8)); }

}  // namespace

std::uint32_t DecodeMsAdpcmBlock(const Codec& codec, const std::uint8_t* block, std::uint32_t length,
                                 std::uint8_t* destination) {
    const std::uint32_t channels = codec.channels;
    const std::uint32_t header = 7 * channels;
    if (length < header) return 0;
    // Mono gets two frames from a data byte, stereo one. A block of just the header still yields
    // its two history frames.
    std::uint32_t frames = 2 + (length - header) * 2 / channels;
    // Keeps the output within the size the stream allots to a block. DescribeMsAdpcm guarantees
    // framesPerBlock of at least 2, so frames - 2 below cannot wrap.
    if (frames > codec.framesPerBlock) frames = codec.framesPerBlock;

    ChannelState states[kMaxChannels];
    for (std::uint32_t channel = 0; channel < channels; ++channel) {
        // An index past the table falls back to the first pair, as other decoders do.
        const std::uint32_t predictor = block[channel] < codec.coefficientCount ? block[channel] : 0;
        ChannelState& state = states[channel];
        state.coefficient1 = codec.coefficients[predictor][0];
        state.coefficient2 = codec.coefficients[predictor][1];
        // Header fields are grouped by field, not by channel. In stereo the predictor indexes take
        // bytes 0-1, the deltas 2-5, sample1 6-9 and sample2 10-13.
        state.delta = Signed16(block + channels + 2 * channel);
        state.sample1 = Signed16(block + 3 * channels + 2 * channel);
        state.sample2 = Signed16(block + 5 * channels + 2 * channel);
        // sample2 is the older of the two, so it becomes the first frame although it is stored
        // last.
        StoreSample(destination + 2 * channel, state.sample2);
        StoreSample(destination + 2 * (channels + channel), state.sample1);
    }
    std::uint8_t* out = destination + 4 * channels;
    const std::uint8_t* data = block + header;
    const std::uint32_t nibbles = (frames - 2) * channels;
    if (channels == 1) {
        ChannelState& state = states[0];
        for (std::uint32_t i = 0; i + 1 < nibbles; i += 2, ++data, out += 4) {
            StoreSample(out, state.Expand(*data >> 4));
            StoreSample(out + 2, state.Expand(*data & 0x0F));
        }
        // An odd count ends in the high half of a byte: 499 frames leave 497 nibbles, and the last
        // low nibble is ignored.
        if (nibbles % 2 != 0) StoreSample(out, state.Expand(*data >> 4));
    } else {
        // In stereo the count is a multiple of two, so no odd nibble can remain.
        for (std::uint32_t i = 0; i < nibbles; i += 2, ++data, out += 4) {
            StoreSample(out, states[0].Expand(*data >> 4));
            StoreSample(out + 2, states[1].Expand(*data & 0x0F));
        }
    }
    return frames;
}

}  // namespace ce::acm
