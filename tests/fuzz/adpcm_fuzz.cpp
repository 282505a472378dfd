// Fuzz target: the IMA and MS ADPCM converters. The first bytes choose the format record (tag,
// channels, block align, MS coefficients and frames per block), the rest is block data converted
// into destinations of a size also taken from the input.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/acm/acm.h"

namespace {

void Put16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

// Eight control bytes come first, and shorter inputs are dropped. A first byte of 3 picks MS ADPCM
// (bit 0) in stereo (bit 1).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const bool ms = (data[0] & 1) != 0;
    const std::uint32_t channels = 1 + ((data[0] >> 1) & 1);
    // Ranges from 0 to 4,096, so a zero block align is tried as well.
    const std::uint32_t blockAlign = (data[1] | (data[2] << 8)) % 4097;
    // At least 4 bytes, which holds one 16-bit stereo frame.
    const std::uint32_t capacity = 4 + (data[3] | (data[4] << 8)) % 16384;
    const std::uint32_t coefficients = data[5] % 9;
    const std::uint32_t framesPerBlock = data[6] | (data[7] << 8);
    std::size_t at = 8;

    std::vector<std::uint8_t> record;
    // The 32-bit rate and byte rate are written as two halves each, low half first, hence the
    // zeros.
    for (std::uint32_t value : {ms ? 2u : 0x11u, channels, 22050u, 0u, 11025u, 0u, blockAlign, 4u})
        Put16(record, value);
    std::vector<std::uint8_t> extra;
    if (ms) {
        Put16(extra, framesPerBlock);
        Put16(extra, coefficients);
        // Each coefficient pair takes 4 bytes. Input that ends early leaves fewer than the record
        // declares, which tests the length check.
        for (std::uint32_t i = 0; i < coefficients * 4 && at < size; ++i) extra.push_back(data[at++]);
    }
    Put16(record, static_cast<std::uint32_t>(extra.size()));
    record.insert(record.end(), extra.begin(), extra.end());

    const auto recordSize = static_cast<std::uint32_t>(record.size());
    ce::WaveFormatEx pcm;
    // Refusing a record is a valid outcome and ends the run.
    if (ce::acmFormatSuggest(record.data(), recordSize, &pcm, ce::kWaveFormatExSize, 0) != ce::MMSYSERR_NOERROR)
        return 0;
    ce::HACMSTREAM stream = nullptr;
    if (ce::acmStreamOpen(&stream, record.data(), recordSize, pcm, 0) != ce::MMSYSERR_NOERROR) return 0;
    std::vector<std::uint8_t> output(capacity);
    const std::uint8_t* source = data + at;
    auto remaining = static_cast<std::uint32_t>(size - at);
    for (int step = 0; step < 100000; ++step) {
        std::uint32_t wanted = 0;
        // Asks how much source suits the destination; the last piece is cut to what remains.
        ce::acmStreamSize(stream, capacity, &wanted, ce::ACM_STREAMSIZEF_DESTINATION);
        if (wanted > remaining) wanted = remaining;
        ce::AcmStreamHeader header;
        header.source = source;
        header.sourceLength = wanted;
        header.destination = output.data();
        header.destinationLength = capacity;
        ce::acmStreamPrepareHeader(stream, &header, 0);
        ce::acmStreamConvert(stream, &header, 0);
        ce::acmStreamUnprepareHeader(stream, &header, 0);
        // Output must fit the destination and consist of whole PCM frames; otherwise the trap
        // reports a crash to the fuzzer.
        if (header.destinationLengthUsed > capacity || header.destinationLengthUsed % pcm.blockAlign != 0)
            __builtin_trap();
        source += wanted;
        remaining -= wanted;
        std::uint32_t held = 0;
        // With no new source, this asks for the output still held. The loop goes on with empty
        // input until that is drained too, and the step limit ends a run that makes no progress.
        ce::acmStreamSize(stream, 0, &held, ce::ACM_STREAMSIZEF_SOURCE);
        if (remaining == 0 && held == 0) break;
    }
    ce::acmStreamClose(stream, 0);
    return 0;
}
