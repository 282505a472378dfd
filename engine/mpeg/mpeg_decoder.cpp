// MpegDecoder on libmad: frame decoding, the subband equalizer, synthesis and the integer PCM
// conversion with rounding and clipping.
#include "engine/mpeg/mpeg_decoder.h"

#include <mad.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/equalizer_gains.h"

namespace {

// Decodes MPEG audio one frame per call with libmad and writes interleaved PCM. Decode first
// delivers samples left over from the last frame, then decodes, scales the subbands if the
// equalizer is on, synthesises and converts as much as fits. What does not fit stays in the
// synthesis buffer, counted by pending, and must be drained before another frame overwrites it.
// SetEqualizer prepares the multipliers in advance, so decoding does only integer work on them.
constexpr int kSubbands = kEqualizerSubbands;
constexpr int kBands = 10;
constexpr int kMaxValue = 63;
constexpr std::int32_t kUnityGain = 0x10000000;

std::int32_t ClampValue(std::int32_t value) { return std::clamp(value, 0, kMaxValue); }

// Writes count sample frames of the synthesised output, starting at sample first, interleaved,
// at 8, 24 or 32 bits.
template <int Bits>
void ConvertSamples(const mad_pcm& pcm, unsigned first, unsigned count, char* output) {
    // 32-bit output carries 24 significant bits; the low byte is left zero.
    constexpr int kBits = Bits < 24 ? Bits : 24;
    // Half of one output step: for 24 bits the shift is 5, a step is 32 and this is 16.
    constexpr std::int64_t kRound = std::int64_t{1} << (MAD_F_FRACBITS - kBits);
    constexpr std::int64_t kLow = -MAD_F_ONE;
    // One below full scale, so the highest 8-bit result is 127 and not 128, which would wrap to 0
    // once the offset is added.
    constexpr std::int64_t kHigh = MAD_F_ONE - 1;
    constexpr int kShift = MAD_F_FRACBITS + 1 - kBits;
    const unsigned channels = pcm.channels;
    auto* out = reinterpret_cast<unsigned char*>(output);
    for (unsigned index = first; index < first + count; ++index) {
        for (unsigned channel = 0; channel < channels; ++channel) {
            // 64-bit so that the rounding term cannot overflow a sample near the top of the range.
            std::int64_t value = std::clamp(pcm.samples[channel][index] + kRound, kLow, kHigh);
            auto sample = static_cast<std::int32_t>(value >> kShift);
            // 8-bit PCM is unsigned: -128..127 becomes 0..255, with silence at 128.
            if constexpr (Bits == 8) {
                *out++ = static_cast<unsigned char>(sample + 128);
            } else {
                // Shifted as unsigned because the sample may be negative; 0x7FFFFF becomes
                // 0x7FFFFF00.
                if constexpr (Bits == 32) sample = static_cast<std::int32_t>(static_cast<std::uint32_t>(sample) << 8);
                auto bits = static_cast<std::uint32_t>(sample);
                for (int byte = 0; byte < Bits / 8; ++byte) *out++ = static_cast<unsigned char>(bits >> (8 * byte));
            }
        }
    }
}

// The same rounding and clip at 16 bits, in a form that runs on four samples at once: halving
// the sample first keeps the rounding term from overflowing 32 bits, and saturating the result
// to 16 bits clips exactly where the clamp to full scale would.
constexpr int kHalfRound = 1 << (MAD_F_FRACBITS - 17);
constexpr int kShift16 = MAD_F_FRACBITS - 16;

std::int16_t ToPcm16(mad_fixed_t sample) {
    // Full scale, 1 << 28, halves to 1 << 27 and shifts down to 32768, which the clamp makes
    // 32767; half scale gives 16384.
    return static_cast<std::int16_t>(std::clamp(((sample >> 1) + kHalfRound) >> kShift16, -32768, 32767));
}

#if defined(__SSE2__)
__m128i Scaled16(const mad_fixed_t* samples) {
    const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples));
    // The same steps as ToPcm16 without its clamp, which the caller's saturating pack supplies.
    // The two must stay in step, or the last frames of a run would be rounded differently.
    return _mm_srai_epi32(_mm_add_epi32(_mm_srai_epi32(loaded, 1), _mm_set1_epi32(kHalfRound)), kShift16);
}

// Eight sample frames at a time; returns how many frames it wrote.
unsigned ConvertBlocks16(const mad_pcm& pcm, unsigned first, unsigned count, char* output) {
    const mad_fixed_t* left = pcm.samples[0] + first;
    const mad_fixed_t* right = pcm.samples[1] + first;
    auto* out = reinterpret_cast<__m128i*>(output);
    unsigned index = 0;
    // Up to seven frames are left over for the scalar loop in Convert16.
    for (; index + 8 <= count; index += 8) {
        const __m128i lefts = _mm_packs_epi32(Scaled16(left + index), Scaled16(left + index + 4));
        // Mono must leave before the right channel is loaded: eight frames fill one 16-byte store,
        // against two for stereo.
        if (pcm.channels == 1) {
            _mm_storeu_si128(out++, lefts);
            continue;
        }
        const __m128i rights = _mm_packs_epi32(Scaled16(right + index), Scaled16(right + index + 4));
        // Interleaves left and right: frames 0 to 3 here, 4 to 7 from the high halves below.
        _mm_storeu_si128(out++, _mm_unpacklo_epi16(lefts, rights));
        _mm_storeu_si128(out++, _mm_unpackhi_epi16(lefts, rights));
    }
    return index;
}
#else
// Returning 0 leaves all frames to the scalar loop.
unsigned ConvertBlocks16(const mad_pcm&, unsigned, unsigned, char*) { return 0; }
#endif

void Convert16(const mad_pcm& pcm, unsigned first, unsigned count, char* output) {
    const unsigned channels = pcm.channels;
    const unsigned done = ConvertBlocks16(pcm, first, count, output);
    // Steps over what the block loop wrote: 8 stereo frames are 32 bytes.
    output += static_cast<std::size_t>(done) * channels * sizeof(std::int16_t);
    for (unsigned index = first + done; index < first + count; ++index) {
        for (unsigned channel = 0; channel < channels; ++channel) {
            const std::int16_t sample = ToPcm16(pcm.samples[channel][index]);
            std::memcpy(output, &sample, sizeof sample);  // the host is little-endian, as the output
            output += sizeof sample;
        }
    }
}

void Convert(const mad_pcm& pcm, unsigned first, unsigned count, int bits, char* output) {
    switch (bits) {
        case 8:
            ConvertSamples<8>(pcm, first, count, output);
            break;
        case 24:
            ConvertSamples<24>(pcm, first, count, output);
            break;
        case 32:
            ConvertSamples<32>(pcm, first, count, output);
            break;
        // Stands for 16 bits, as Decode refuses other widths before converting.
        default:
            Convert16(pcm, first, count, output);
            break;
    }
}

}  // namespace

// Start and Finish cover the libmad states and the two counters only; the equalizer fields lie
// outside them and so survive a Reset.
struct MpegDecoder::State {
    mad_stream stream;
    mad_frame frame;
    mad_synth synth;
    MapEqualizer equalizer;
    std::int32_t gains[kSubbands];
    // The gains rounded to 4.12 for the subband multiply.
    std::int64_t multipliers[kSubbands];
    bool equalizerEnabled = false;
    // Sample frames at the tail of synth.pcm that have not been written out yet.
    unsigned pending = 0;
    int channels = 0;

    void Start() {
        mad_stream_init(&stream);
        mad_frame_init(&frame);
        mad_synth_init(&synth);
        pending = 0;
        channels = 0;
    }
    void Finish() {
        mad_synth_finish(&synth);
        mad_frame_finish(&frame);
        mad_stream_finish(&stream);
    }
    void ApplyEqualizer();
};

void MpegDecoder::State::ApplyEqualizer() {
    constexpr std::int64_t kLowest = -MAD_F_ONE, kHighest = MAD_F_ONE - 1;
    const int channelCount = MAD_NCHANNELS(&frame.header);
    const int slots = MAD_NSBSAMPLES(&frame.header);
    for (int channel = 0; channel < channelCount; ++channel) {
        for (int slot = 0; slot < slots; ++slot) {
            mad_fixed_t* samples = frame.sbsample[channel][slot];
            for (int subband = 0; subband < kSubbands; ++subband) {
                // A boosted loud subband exceeds 32 bits, and beyond full scale the synthesis
                // sums would wrap: saturate to the sample range instead.
                std::int64_t value = ((std::int64_t{samples[subband]} + 2048) >> 12) * multipliers[subband];
                // Dropping 12 of the sample's 28 fraction bits and multiplying by a gain with 12
                // brings it back to 28. At unity, 4096, the sample returns rounded to a multiple
                // of 4096.
                samples[subband] = static_cast<mad_fixed_t>(std::clamp<std::int64_t>(value, kLowest, kHighest));
            }
        }
    }
}

MpegDecoder::MpegDecoder(const MapEqualizer& equalizer) : state_(std::make_unique<State>()) {
    state_->Start();
    SetEqualizer(equalizer);
}

MpegDecoder::~MpegDecoder() { state_->Finish(); }

void MpegDecoder::Reset() {
    // Finish has to come first, since initialising again would lose the buffers libmad holds.
    // Samples still pending are dropped.
    state_->Finish();
    state_->Start();
}

void MpegDecoder::SetEqualizer(const MapEqualizer& equalizer) {
    State& state = *state_;
    state.equalizer.enabled = equalizer.enabled;
    state.equalizer.preamp = ClampValue(equalizer.preamp);
    for (int band = 0; band < kBands; ++band) state.equalizer.band[band] = ClampValue(equalizer.band[band]);
    for (int subband = 0; subband < kSubbands; ++subband) {
        const double db = SubbandGainDb(state.equalizer, subband);
        // The +18 dB cap keeps this within 32 bits: a factor of about 7.94 gives some 2.132e9,
        // under 2^31, while +20 dB would not fit.
        state.gains[subband] = static_cast<std::int32_t>(std::pow(10.0, db * 0.05) * kUnityGain + 0.5);
        // Unity, 0x10000000, becomes 4096.
        state.multipliers[subband] = (std::int64_t{state.gains[subband]} + 0x8000) >> 16;
    }
    // The gains are computed even when the equalizer is off; this flag alone decides whether
    // Decode applies them.
    state.equalizerEnabled = equalizer.enabled != 0;
}

int MpegDecoder::Decode(const std::uint8_t* input, std::uint32_t length, char* output, std::uint32_t freeBytes,
                        std::uint32_t* produced, std::uint32_t* used, int bits, int halfRate) {
    *produced = 0;
    *used = 0;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return kFatal;
    State& state = *state_;
    const std::uint32_t sampleBytes = static_cast<std::uint32_t>(bits / 8);

    if (state.pending > 0) {
        const std::uint32_t frameBytes = sampleBytes * static_cast<std::uint32_t>(state.channels);
        // Only whole sample frames are written; spare bytes at the end of the output stay unused.
        // The divisor is not zero, because pending samples imply a synthesised frame that set
        // channels.
        const unsigned count = std::min<std::uint32_t>(state.pending, freeBytes / frameBytes);
        // Pending samples are the tail: with 1152 in the frame and 128 pending, conversion resumes
        // at 1024.
        Convert(state.synth.pcm, state.synth.pcm.length - state.pending, count, bits, output);
        state.pending -= count;
        *produced = count * frameBytes;
        // Returns before the input is touched, so used stays 0 and the caller must offer the same
        // bytes again.
        if (state.pending > 0) return kOutputFull;
        // A call without input only drains what is pending.
        if (input == nullptr || length == 0) return kFrameDone;
        output += *produced;
        freeBytes -= *produced;
    }

    mad_stream_buffer(&state.stream, input, length);
    mad_stream_options(&state.stream, halfRate ? MAD_OPTION_HALFSAMPLERATE : 0);
    if (mad_frame_decode(&state.frame, &state.stream) != 0) {
        // On this and the other failures used stays 0, but produced may already count drained
        // bytes that the caller has to take.
        if (state.stream.error == MAD_ERROR_BUFLEN) return kNeedInput;
        return MAD_RECOVERABLE(state.stream.error) ? kRecoverable : kFatal;
    }
    // Must run before synthesis, which reads the subband samples changed here.
    if (state.equalizerEnabled) state.ApplyEqualizer();
    mad_synth_frame(&state.synth, &state.frame);
    *used = static_cast<std::uint32_t>(state.stream.next_frame - input);

    const mad_pcm& pcm = state.synth.pcm;
    state.channels = pcm.channels;
    const std::uint32_t frameBytes = sampleBytes * pcm.channels;
    // A 1152-frame 16-bit stereo result needs 4608 bytes; with 4096 free, 1024 frames are written
    // and 128 stay pending.
    const unsigned count = std::min<std::uint32_t>(pcm.length, freeBytes / frameBytes);
    Convert(pcm, 0, count, bits, output);
    *produced += count * frameBytes;
    state.pending = pcm.length - count;
    return state.pending > 0 ? kOutputFull : kFrameDone;
}

int MpegDecoder::Channels() const { return state_->channels; }

std::int32_t MpegDecoder::SubbandGain(int subband) const {
    // An index out of range gives 0 and reads nothing.
    return subband >= 0 && subband < kSubbands ? state_->gains[subband] : 0;
}
