// Fuzz target: the RIFF chunk walk on arbitrary bytes, then the format suggestion and a whole
// conversion of the data chunk it finds, as opening and playing a wave file does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/wave/wave_chunks.h"
#include "platform/acm/acm.h"

// Arbitrary bytes go through the chunk walk, and its format bytes choose an output format and open
// a stream. The loop then feeds the data chunk piece by piece through one output buffer. Input
// that the walk or the codec refuses ends the run with 0. The two traps crash it for the fuzzer to
// report: a data chunk outside the input, or a conversion that claims more output than its buffer
// holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryChunkReader reader({data, size});
    WaveLayout layout;
    if (!WalkWaveChunks(reader, &layout)) return 0;
    // The sum is taken in 64 bits so that it can't wrap, and the pointer arithmetic below relies
    // on this check.
    if (layout.dataStart < 0 || static_cast<std::uint64_t>(layout.dataStart) + layout.dataSize > size) __builtin_trap();
    const auto formatSize = static_cast<std::uint32_t>(layout.format.size());
    ce::WaveFormatEx pcm;
    if (ce::acmFormatSuggest(layout.format.data(), formatSize, &pcm, ce::kWaveFormatExSize,
                             ce::ACM_FORMATSUGGESTF_WFORMATTAG) != ce::MMSYSERR_NOERROR)
        return 0;
    ce::HACMSTREAM stream = nullptr;
    if (ce::acmStreamOpen(&stream, layout.format.data(), formatSize, pcm, 0) != ce::MMSYSERR_NOERROR) return 0;
    std::vector<std::uint8_t> output(2048);
    const std::uint8_t* source = data + layout.dataStart;
    std::uint32_t remaining = layout.dataSize;
    // The step limit ends a run whose stream never reports itself empty.
    for (int step = 0; step < 100000; ++step) {
        std::uint32_t wanted = 0;
        ce::acmStreamSize(stream, static_cast<std::uint32_t>(output.size()), &wanted, ce::ACM_STREAMSIZEF_DESTINATION);
        if (wanted > remaining) wanted = remaining;
        ce::AcmStreamHeader header;
        header.source = source;
        header.sourceLength = wanted;
        header.destination = output.data();
        header.destinationLength = static_cast<std::uint32_t>(output.size());
        ce::acmStreamPrepareHeader(stream, &header, 0);
        ce::acmStreamConvert(stream, &header, 0);
        ce::acmStreamUnprepareHeader(stream, &header, 0);
        if (header.destinationLengthUsed > output.size()) __builtin_trap();
        // The piece counts as consumed whatever the header reports; once none remain, empty pieces
        // drain what the stream holds.
        source += wanted;
        remaining -= wanted;
        std::uint32_t held = 0;
        ce::acmStreamSize(stream, 0, &held, ce::ACM_STREAMSIZEF_SOURCE);
        if (remaining == 0 && held == 0) break;
    }
    ce::acmStreamClose(stream, 0);
    return 0;
}
