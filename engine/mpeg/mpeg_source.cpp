// The MPEG file decode loop and the decode step it shares with the stream thread: reading into
// the input buffer, finding frames, decoding them into output blocks and delivering full blocks.
#include <algorithm>
#include <cstring>

#include "engine/mpeg/mpeg_source.h"
#include "engine/player_engine.h"
#include "platform/base/last_error.h"

namespace {

constexpr int kOutputBits = 16;
constexpr std::uint32_t kGuardBytes = 8;  // libmad's MAD_BUFFER_GUARD

// A frame the decoder may start at: it must match the opened format, channels included, because
// the output runs at that format and would play anything else at the wrong speed.
bool FrameStartsAt(const FormatInfo& format, const std::uint8_t* bytes) {
    FormatInfo header;
    return MpegQuickSync(bytes) && ParseMpegHeader(MpegWord(bytes), &header) && MpegHeadersMatch(header, format) &&
           header.channels == format.channels;
}

}  // namespace

MpegDecoder& MpegRunDecoder::For(PlayerEngine& engine) {
    if (!decoder_) {
        decoder_ = std::make_unique<MpegDecoder>(engine.equalizer);
    } else if (equalizerVersion_ != engine.equalizerVersion) {
        decoder_->SetEqualizer(engine.equalizer);
    }
    equalizerVersion_ = engine.equalizerVersion;
    return *decoder_;
}

void MpegRunDecoder::Reset() {
    if (decoder_) decoder_->Reset();
}

std::uint32_t MpegRunDecoder::Trim(char* output, std::uint32_t frames, std::uint32_t frameBytes) {
    if (priming_) return 0;
    const std::uint32_t dropped = std::min(skip_, frames);
    skip_ -= dropped;
    const auto kept = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames - dropped, keep_));
    if (keep_ != kKeepAll) keep_ -= kept;
    if (dropped > 0 && kept > 0) std::memmove(output, output + dropped * frameBytes, kept * frameBytes);
    return kept;
}

int MpegDecodeStep(PlayerEngine& engine, MpegRunDecoder& runDecoder, const std::uint8_t* input, std::uint32_t length,
                   std::uint32_t* consumed) {
    *consumed = 0;
    const std::uint32_t sampleFrameBytes = kOutputBits / 8 * static_cast<std::uint32_t>(engine.formatInfo.channels);
    // Set while the decoder still holds samples of a frame it has taken from the input.
    bool carry = false;
    while (!engine.stopRequested) {
        if (engine.currentBlock == nullptr) {
            if (TakeFreeBlock(engine) == nullptr || engine.seekPending || engine.stopRequested)
                return kMpegStepInterrupted;
        }
        if (engine.freeBytes < sampleFrameBytes || engine.freeBytes == 0) {
            DeliverBlock(engine, engine.currentBlock, engine.blockSize - engine.freeBytes);
            continue;
        }

        ce::ScopedLock guard(engine.decodeLock);
        if (engine.seekPending) return kMpegStepInterrupted;
        const std::uint8_t* frame = nullptr;
        std::uint32_t frameLength = 0;
        if (!carry) {
            while (length - *consumed >= 4 && !FrameStartsAt(engine.formatInfo, input + *consumed)) ++*consumed;
            if (length - *consumed < 4) return kMpegStepNeedsInput;
            runDecoder.BeginFrame(*consumed);
            frame = input + *consumed;
            frameLength = length - *consumed;
        }
        MpegDecoder& decoder = runDecoder.For(engine);
        char* output = engine.currentBlock->data + (engine.blockSize - engine.freeBytes);
        std::uint32_t produced = 0, used = 0;
        const int result =
            decoder.Decode(frame, frameLength, output, engine.freeBytes, &produced, &used, kOutputBits, 0);
        engine.freeBytes -= runDecoder.Trim(output, produced / sampleFrameBytes, sampleFrameBytes) * sampleFrameBytes;
        if (runDecoder.KeptEverything()) return kMpegStepTrackEnd;
        switch (result) {
            case MpegDecoder::kFrameDone:
            case MpegDecoder::kOutputFull:
                *consumed += used;
                carry = result == MpegDecoder::kOutputFull;
                break;
            case MpegDecoder::kFatal:
                decoder.Reset();
                ++*consumed;
                break;
            case MpegDecoder::kRecoverable:
                ++*consumed;
                break;
            default:  // kNeedInput
                return kMpegStepNeedsInput;
        }
    }
    return kMpegStepInterrupted;
}

int MpegDecodeLoop(PlayerEngine& engine) {
    MpegSource* open = SourceOf<MpegSource>(engine);
    if (open == nullptr) return kDecodeFailed;
    MpegSource& source = *open;
    std::vector<std::uint8_t>& input = source.input;
    if (input.size() <= kGuardBytes) return kDecodeFailed;
    // The guard stays free so the last frame of the file can be decoded.
    const auto capacity = static_cast<std::uint32_t>(input.size() - kGuardBytes);
    while (!engine.stopRequested) {
        std::uint32_t done = 0;
        {
            ce::ScopedLock guard(engine.decodeLock);
            if (engine.seekPending) {
                HandlePendingSeek(engine);
                source.decoder.Reset();
                source.inputFill = 0;
                continue;
            }
            // A full buffer holds nothing decodable (a frame is shorter than the fallback buffer).
            if (source.inputFill >= capacity) source.inputFill = 0;
            source.decoder.SetInputOffset(source.file.Seek(0, ce::SeekMethod::Current) - source.inputFill);
            if (!source.file.Read(input.data() + source.inputFill, capacity - source.inputFill, &done) &&
                ce::GetLastError() != 0)
                return kDecodeFailed;
        }
        const bool end = done == 0;
        std::uint32_t length = source.inputFill + done;
        if (end) {
            std::memset(input.data() + length, 0, kGuardBytes);
            length += kGuardBytes;
        }
        std::uint32_t consumed = 0;
        const int step = MpegDecodeStep(engine, source.decoder, input.data(), length, &consumed);
        if (end || step == kMpegStepTrackEnd) {
            source.inputFill = 0;
            return kDecodeEnd;
        }
        if (engine.trailingCut) return kDecodeEnd;
        std::memmove(input.data(), input.data() + consumed, length - consumed);
        source.inputFill = length - consumed;
    }
    return kDecodeStopped;
}
