// The audio compression manager: finds the PCM format a RIFF wave format decodes to and converts
// whole source blocks of it into that PCM. Formats: PCM 8/16/24/32-bit, IEEE float 32/64,
// WAVE_FORMAT_EXTENSIBLE with a PCM or float sub-format, A-law, µ-law, IMA ADPCM and MS ADPCM,
// one or two channels. 8-bit PCM stays 8-bit; everything else becomes 16-bit.
//
// A source format is passed as the bytes of a wave "fmt " chunk together with their count, so a
// record that is short, truncated or lies about its extra bytes is refused, never over-read.
#pragma once

#include <cstdint>

#include "platform/audio/wave_out.h"

namespace ce {

inline constexpr std::uint16_t WAVE_FORMAT_ADPCM = 0x0002;
inline constexpr std::uint16_t WAVE_FORMAT_IEEE_FLOAT = 0x0003;
inline constexpr std::uint16_t WAVE_FORMAT_ALAW = 0x0006;
inline constexpr std::uint16_t WAVE_FORMAT_MULAW = 0x0007;
inline constexpr std::uint16_t WAVE_FORMAT_IMA_ADPCM = 0x0011;
inline constexpr std::uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

inline constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
inline constexpr MMRESULT ACMERR_NOTPOSSIBLE = 512;
inline constexpr MMRESULT ACMERR_UNPREPARED = 514;

inline constexpr std::uint32_t ACM_FORMATSUGGESTF_WFORMATTAG = 0x00010000;
inline constexpr std::uint32_t ACM_STREAMOPENF_QUERY = 0x00000001;
inline constexpr std::uint32_t ACM_STREAMOPENF_NONREALTIME = 0x00000004;
inline constexpr std::uint32_t ACM_STREAMSIZEF_SOURCE = 0x00000000;
inline constexpr std::uint32_t ACM_STREAMSIZEF_DESTINATION = 0x00000001;

inline constexpr std::uint32_t ACMSTREAMHEADER_STATUSF_DONE = 0x00010000;
inline constexpr std::uint32_t ACMSTREAMHEADER_STATUSF_PREPARED = 0x00020000;

// The 18-byte WAVEFORMATEX fields; as a destination it always describes PCM without extra bytes.
struct WaveFormatEx : WaveFormat {
    std::uint16_t extraSize = 0;
};
inline constexpr std::uint32_t kWaveFormatExSize = 18;

struct AcmStreamHeader {
    std::uint32_t status = 0;
    const std::uint8_t* source = nullptr;
    std::uint32_t sourceLength = 0;
    std::uint32_t sourceLengthUsed = 0;
    std::uint8_t* destination = nullptr;
    std::uint32_t destinationLength = 0;
    std::uint32_t destinationLengthUsed = 0;
};

struct AcmStream;
using HACMSTREAM = AcmStream*;

// Fills destination with the PCM format source decodes to. destinationSize is the caller's
// record size (at least 16). With ACM_FORMATSUGGESTF_WFORMATTAG the preset destination tag must
// be PCM. ACMERR_NOTPOSSIBLE when the source cannot be converted.
MMRESULT acmFormatSuggest(const void* source, std::uint32_t sourceSize, WaveFormatEx* destination,
                          std::uint32_t destinationSize, std::uint32_t flags);

// Opens a conversion from source to exactly the format acmFormatSuggest gives for it (PCM to the
// same PCM included). With ACM_STREAMOPENF_QUERY only checks, and stream may be null.
MMRESULT acmStreamOpen(HACMSTREAM* stream, const void* source, std::uint32_t sourceSize,
                       const WaveFormatEx& destination, std::uint32_t flags);

// ACM_STREAMSIZEF_DESTINATION: the whole source blocks to convert next so that their output
// fits in input destination bytes (whole frames of it); 0 while output held from an earlier
// block leaves less than a frame of room, and one block when even a single block does not fit
// (the stream then holds the rest). ACM_STREAMSIZEF_SOURCE: destination bytes that the whole
// blocks in input source bytes yield, output held from earlier blocks included.
MMRESULT acmStreamSize(HACMSTREAM stream, std::uint32_t input, std::uint32_t* output, std::uint32_t flags);

MMRESULT acmStreamPrepareHeader(HACMSTREAM stream, AcmStreamHeader* header, std::uint32_t flags);
// Emits output held from the last call first, then converts whole source blocks (a trailing
// partial block decodes what it holds). Output of the one block that does not fit is held for
// the next call; sourceLengthUsed counts the source taken. Flags must be 0.
MMRESULT acmStreamConvert(HACMSTREAM stream, AcmStreamHeader* header, std::uint32_t flags);
MMRESULT acmStreamUnprepareHeader(HACMSTREAM stream, AcmStreamHeader* header, std::uint32_t flags);
// Forgets held output; the next conversion starts at a block boundary (after a seek).
MMRESULT acmStreamReset(HACMSTREAM stream, std::uint32_t flags);
MMRESULT acmStreamClose(HACMSTREAM stream, std::uint32_t flags);

}  // namespace ce
