// MpegDecoder: libmad's stream, frame and synthesis states with the ten-band equalizer applied to
// the 32 subbands between frame decoding and synthesis, and the conversion of the synthesised
// samples to interleaved PCM. One per playback run; the equalizer record survives re-creation.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/map_api.h"

class MpegDecoder {
public:
    // Result codes of Decode.
    static constexpr int kFrameDone = 0;  // the whole frame was converted
    static constexpr int kNeedInput = 1;  // input too short for a frame
    static constexpr int kOutputFull = 2;  // samples stay pending; call again with new space
    static constexpr int kRecoverable = -1;  // skip one input byte
    static constexpr int kFatal = -2;  // reset the decoder, then skip one byte

    explicit MpegDecoder(const MapEqualizer& equalizer);
    ~MpegDecoder();
    MpegDecoder(const MpegDecoder&) = delete;
    MpegDecoder& operator=(const MpegDecoder&) = delete;

    // Destroys and re-creates the libmad states, keeping the equalizer.
    void Reset();
    // Stores the record and recomputes the subband gains; values are clamped to 0..63.
    void SetEqualizer(const MapEqualizer& equalizer);

    // Decodes at most one frame from input into output (free bytes available), at bits 8, 16,
    // 24 or 32. produced and used receive the output bytes written and the input bytes consumed.
    int Decode(const std::uint8_t* input, std::uint32_t length, char* output, std::uint32_t freeBytes,
               std::uint32_t* produced, std::uint32_t* used, int bits, int halfRate);

    // Channels of the last synthesised frame (0 before the first).
    int Channels() const;
    // The subband gain in 4.28 fixed point (for tests).
    std::int32_t SubbandGain(int subband) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
