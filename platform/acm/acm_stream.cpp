// Conversion streams: whole source blocks converted into the caller's destination, with the
// output of a block that does not fit held for the next call.
#include <cstring>
#include <memory>
#include <new>

#include "platform/acm/acm_codec.h"

namespace ce {

// One open conversion. While heldLength is nonzero, acmStreamConvert takes no new source, because
// the held bytes come earlier in the output than anything decoded next.
struct AcmStream {
    acm::Codec codec;
    std::uint32_t frameBytes = 0;  // destination bytes of one frame
    std::uint32_t outputBlock = 0;  // destination bytes of one whole source block
    // Has room for outputBlock bytes, the most one source block decodes to.
    std::unique_ptr<std::uint8_t[]> held;
    // The undelivered bytes are the heldLength bytes from heldStart on; both move in whole frames.
    std::uint32_t heldStart = 0;
    std::uint32_t heldLength = 0;
};

namespace {

// Frames the sample formats convert from source into destination: a straight loop per format.
void ConvertFrames(const acm::Codec& codec, const std::uint8_t* source, std::uint32_t frames,
                   std::uint8_t* destination) {
    // The default takes the integer PCM kinds. ADPCM does not arrive here, since both callers
    // branch it off first.
    switch (codec.kind) {
        case acm::SourceKind::kFloat32:
        case acm::SourceKind::kFloat64:
            acm::ConvertFloat(codec, source, frames, destination);
            return;
        case acm::SourceKind::kALaw:
        case acm::SourceKind::kMuLaw:
            acm::ConvertG711(codec, source, frames, destination);
            return;
        default:
            acm::ConvertPcm(codec, source, frames, destination);
            return;
    }
}

// Decodes one block (a trailing one may be short) and returns the destination bytes.
std::uint32_t DecodeBlock(const AcmStream& stream, const std::uint8_t* block, std::uint32_t length,
                          std::uint8_t* destination) {
    const acm::Codec& codec = stream.codec;
    // Stays 0 for an incomplete frame of a sample format; the ADPCM decoders likewise return 0 for
    // a block shorter than its header.
    std::uint32_t frames = 0;
    if (codec.kind == acm::SourceKind::kImaAdpcm)
        frames = acm::DecodeImaBlock(codec, block, length, destination);
    else if (codec.kind == acm::SourceKind::kMsAdpcm)
        frames = acm::DecodeMsAdpcmBlock(codec, block, length, destination);
    else if (length == codec.blockAlign) {
        ConvertFrames(codec, block, 1, destination);
        frames = 1;
    }
    return frames * stream.frameBytes;
}

// The held output into destination, whole frames only; returns the bytes copied.
std::uint32_t EmitHeld(AcmStream& stream, std::uint8_t* destination, std::uint32_t room) {
    // With 4-byte frames, a room of 10 becomes 8, so a frame is not split between two calls.
    room -= room % stream.frameBytes;
    const std::uint32_t count = stream.heldLength < room ? stream.heldLength : room;
    std::memcpy(destination, stream.held.get() + stream.heldStart, count);
    stream.heldStart += count;
    stream.heldLength -= count;
    return count;
}

// The whole-block conversion of one header; the held output is already emitted and empty.
void ConvertBlocks(AcmStream& stream, AcmStreamHeader& header) {
    const acm::Codec& codec = stream.codec;
    const std::uint32_t blockAlign = codec.blockAlign;
    std::uint32_t used = 0;
    // Starts after the held bytes that acmStreamConvert has already put into this destination.
    std::uint32_t produced = header.destinationLengthUsed;
    if (!codec.IsAdpcm()) {
        // Sample formats are converted in one bulk step, limited by source or by room. The loop
        // below then finds less than a frame of source or of room and decodes nothing more for
        // them.
        std::uint32_t frames = header.sourceLength / blockAlign;
        const std::uint32_t room = (header.destinationLength - produced) / stream.frameBytes;
        if (frames > room) frames = room;
        ConvertFrames(codec, header.source, frames, header.destination + produced);
        used = frames * blockAlign;
        produced += frames * stream.frameBytes;
    }
    // An ADPCM tail of even one byte is taken as a short final block, so callers must split ADPCM
    // input at multiples of blockAlign. For sample formats a partial frame stays unused, and
    // sourceLengthUsed shows it.
    while (header.sourceLength - used >= (codec.IsAdpcm() ? 1 : blockAlign)) {
        const std::uint32_t remaining = header.sourceLength - used;
        const std::uint32_t length = remaining < blockAlign ? remaining : blockAlign;
        const std::uint32_t room = header.destinationLength - produced;
        // Stops before the block is consumed, since none of its output could be delivered in this
        // call.
        if (room < stream.frameBytes) break;
        // The test uses the size of a full block even for a short one, so the decoder can write
        // straight into the destination without a further bound.
        if (stream.outputBlock <= room) {
            produced += DecodeBlock(stream, header.source + used, length, header.destination + produced);
            used += length;
            continue;
        }
        // The buffer is free for reuse because this function runs only once heldLength is 0. A
        // mono IMA block of 1010 output bytes with a room of 1000 is decoded here; 1000 bytes go
        // out and 10 wait for the next call.
        const std::uint32_t bytes = DecodeBlock(stream, header.source + used, length, stream.held.get());
        used += length;
        stream.heldStart = 0;
        stream.heldLength = bytes;
        produced += EmitHeld(stream, header.destination + produced, room);
        // Either the destination now has less than a frame left, or the block was the short tail
        // and the source is used up.
        break;
    }
    header.sourceLengthUsed = used;
    header.destinationLengthUsed = produced;
}

bool IsPrepared(const AcmStreamHeader* header) {
    return header != nullptr && (header->status & ACMSTREAMHEADER_STATUSF_PREPARED) != 0;
}

}  // namespace

// Matches the destination against the one format the source converts to, then allocates. The
// stream pointer is written only on success, and a query stops after the format check, so it may
// pass null for it.
MMRESULT acmStreamOpen(HACMSTREAM* stream, const void* source, std::uint32_t sourceSize,
                       const WaveFormatEx& destination, std::uint32_t flags) {
    if ((flags & ~(ACM_STREAMOPENF_QUERY | ACM_STREAMOPENF_NONREALTIME)) != 0) return MMSYSERR_INVALFLAG;
    const bool query = (flags & ACM_STREAMOPENF_QUERY) != 0;
    if (!query && stream == nullptr) return MMSYSERR_INVALPARAM;
    acm::Codec codec;
    if (!acm::DescribeFormat(static_cast<const std::uint8_t*>(source), sourceSize, &codec)) return ACMERR_NOTPOSSIBLE;
    // The average byte rate and the extra size are not compared, so a difference there does not
    // refuse the stream.
    const WaveFormatEx expected = acm::DestinationFormat(codec);
    if (destination.formatTag != expected.formatTag || destination.channels != expected.channels ||
        destination.samplesPerSec != expected.samplesPerSec || destination.bitsPerSample != expected.bitsPerSample ||
        destination.blockAlign != expected.blockAlign)
        return ACMERR_NOTPOSSIBLE;
    if (query) return MMSYSERR_NOERROR;

    // The nothrow forms turn a failed allocation into MMSYSERR_NOMEM. On success the caller owns
    // the stream until acmStreamClose.
    auto* opened = new (std::nothrow) AcmStream;
    if (opened == nullptr) return MMSYSERR_NOMEM;
    opened->codec = codec;
    opened->frameBytes = codec.DestinationFrameBytes();
    // The limit on blockAlign keeps this small: a mono IMA block of 4096 bytes gives 8185 frames,
    // or 16370 bytes.
    opened->outputBlock = codec.framesPerBlock * opened->frameBytes;
    opened->held.reset(new (std::nothrow) std::uint8_t[opened->outputBlock]);
    if (!opened->held) {
        delete opened;
        return MMSYSERR_NOMEM;
    }
    *stream = opened;
    return MMSYSERR_NOERROR;
}

// Converts a byte count from one side to the other, with the output still held taken into account
// in both directions.
MMRESULT acmStreamSize(HACMSTREAM stream, std::uint32_t input, std::uint32_t* output, std::uint32_t flags) {
    if (stream == nullptr) return MMSYSERR_INVALHANDLE;
    if (output == nullptr) return MMSYSERR_INVALPARAM;
    const std::uint64_t blockAlign = stream->codec.blockAlign;
    if (flags == ACM_STREAMSIZEF_SOURCE) {
        // Counts whole blocks only. blockAlign is 64-bit, so the product is too and cannot wrap; a
        // result beyond 32 bits is lowered to the largest multiple of a frame that fits.
        const std::uint64_t bytes = stream->heldLength + input / blockAlign * stream->outputBlock;
        *output = bytes > UINT32_MAX ? UINT32_MAX - UINT32_MAX % stream->frameBytes : static_cast<std::uint32_t>(bytes);
        return MMSYSERR_NOERROR;
    }
    if (flags != ACM_STREAMSIZEF_DESTINATION) return MMSYSERR_INVALFLAG;
    // Output goes out in whole frames; a block is only worth taking with a frame of room left.
    const std::uint32_t room = input - input % stream->frameBytes;
    // Held output goes out first, so a destination without room for it plus one frame takes no
    // source, and the answer is 0.
    if (stream->heldLength + stream->frameBytes > room) {
        *output = 0;
        return MMSYSERR_NOERROR;
    }
    std::uint64_t blocks = (room - stream->heldLength) / stream->outputBlock;
    // With at least a frame of room one block is still accepted, because its excess is held. For
    // 1010-byte output blocks and a room of 600, the answer is one source block.
    if (blocks == 0) blocks = 1;
    const std::uint64_t bytes = blocks * blockAlign;
    *output = bytes > UINT32_MAX ? static_cast<std::uint32_t>(UINT32_MAX - UINT32_MAX % blockAlign)
                                 : static_cast<std::uint32_t>(bytes);
    return MMSYSERR_NOERROR;
}

// A null buffer is accepted if its length is 0. The status is assigned rather than merged, so a
// DONE flag from earlier use is cleared as well.
MMRESULT acmStreamPrepareHeader(HACMSTREAM stream, AcmStreamHeader* header, std::uint32_t flags) {
    if (stream == nullptr) return MMSYSERR_INVALHANDLE;
    if (header == nullptr || (header->source == nullptr && header->sourceLength != 0) ||
        (header->destination == nullptr && header->destinationLength != 0))
        return MMSYSERR_INVALPARAM;
    if (flags != 0) return MMSYSERR_INVALFLAG;
    header->status = ACMSTREAMHEADER_STATUSF_PREPARED;
    return MMSYSERR_NOERROR;
}

// Runs synchronously: DONE is set before the return. The caller reads both used lengths and passes
// the unused source again in a later call.
MMRESULT acmStreamConvert(HACMSTREAM stream, AcmStreamHeader* header, std::uint32_t flags) {
    if (stream == nullptr) return MMSYSERR_INVALHANDLE;
    if (header == nullptr) return MMSYSERR_INVALPARAM;
    if (flags != 0) return MMSYSERR_INVALFLAG;
    if (!IsPrepared(header)) return ACMERR_UNPREPARED;
    header->status &= ~ACMSTREAMHEADER_STATUSF_DONE;
    header->sourceLengthUsed = 0;
    // Held bytes must precede new ones to keep the output in order. If they don't all fit,
    // sourceLengthUsed stays 0; a call with no source at all simply drains them.
    header->destinationLengthUsed = EmitHeld(*stream, header->destination, header->destinationLength);
    if (stream->heldLength == 0) ConvertBlocks(*stream, *header);
    header->status |= ACMSTREAMHEADER_STATUSF_DONE;
    return MMSYSERR_NOERROR;
}

// Clears the PREPARED flag alone, so acmStreamConvert refuses the header until it is prepared
// again; the used lengths remain readable.
MMRESULT acmStreamUnprepareHeader(HACMSTREAM stream, AcmStreamHeader* header, std::uint32_t flags) {
    if (stream == nullptr) return MMSYSERR_INVALHANDLE;
    if (header == nullptr) return MMSYSERR_INVALPARAM;
    if (flags != 0) return MMSYSERR_INVALFLAG;
    if (!IsPrepared(header)) return ACMERR_UNPREPARED;
    header->status &= ~ACMSTREAMHEADER_STATUSF_PREPARED;
    return MMSYSERR_NOERROR;
}

// Drops undelivered output, so bytes from before a jump in the source don't precede those after
// it. The decoders keep nothing between blocks, so there is no other state to clear.
MMRESULT acmStreamReset(HACMSTREAM stream, std::uint32_t flags) {
    if (stream == nullptr) return MMSYSERR_INVALHANDLE;
    if (flags != 0) return MMSYSERR_INVALFLAG;
    stream->heldStart = 0;
    stream->heldLength = 0;
    return MMSYSERR_NOERROR;
}

// Held output not yet fetched is lost. The buffer goes with the stream through its unique_ptr.
MMRESULT acmStreamClose(HACMSTREAM stream, std::uint32_t flags) {
    if (stream == nullptr) return MMSYSERR_INVALHANDLE;
    if (flags != 0) return MMSYSERR_INVALFLAG;
    delete stream;
    return MMSYSERR_NOERROR;
}

}  // namespace ce
