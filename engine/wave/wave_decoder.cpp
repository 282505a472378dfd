// The wave file source type: opening through the chunk walk and the compression manager, the
// decode step and loop, byte seeks and the playable check.
#include "engine/wave/wave_decoder.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/media_time.h"
#include "engine/player_engine.h"
#include "engine/wave/wave_chunks.h"
#include "platform/base/last_error.h"
#include "platform/base/wide_string.h"

namespace {

// Plays wave files by turning their data into PCM for the engine. WaveOpen builds a WaveSource,
// whose decoder walks the chunks, opens a compression manager stream and leaves the file at the
// first data byte; WaveDecodeLoop then fills the engine's blocks with repeated Decode steps. A
// step either reads straight into the block, when the source is PCM of the output's width, or
// reads into a buffer and converts. The file position and dataPos_ move together, so seeks go
// through SetDataPosition, and the loop looks for a pending seek under decodeLock before each
// step.
class FileChunkReader final : public ChunkReader {
public:
    explicit FileChunkReader(FileSource& file) : file_(file) {}
    bool ReadAt(std::int64_t offset, void* buffer, std::uint32_t count, std::uint32_t* done) override {
        *done = 0;
        // The seek must land exactly on offset before anything is read; otherwise the call fails
        // with *done still 0.
        return file_.Seek(offset, ce::SeekMethod::Begin) == offset && file_.Read(buffer, count, done);
    }
    std::int64_t Size() override { return file_.Size(); }

private:
    FileSource& file_;
};

struct FormatFields {
    std::uint32_t channels;
    std::uint32_t sampleRate;
    std::uint32_t averageBytes;
    std::uint32_t blockAlign;
    std::uint32_t bits;
};

// The fixed fields of a format record of at least 16 bytes.
FormatFields ReadFields(const std::vector<std::uint8_t>& format) {
    // Fields are put together low byte first, whatever their alignment: bytes 44 AC 00 00 (hex) at
    // 4 give 0xAC44, a rate of 44100.
    auto word16 = [&](std::size_t at) { return std::uint32_t{format[at]} | (std::uint32_t{format[at + 1]} << 8); };
    auto word32 = [&](std::size_t at) { return word16(at) | (word16(at + 2) << 16); };
    return {word16(2), word32(4), word32(8), word16(12), word16(14)};
}

}  // namespace

WaveDecoder::~WaveDecoder() { Close(); }

bool WaveDecoder::Open(FileSource& file) {
    // Allows reopening. Members are set only after the last check below, so an early return leaves
    // the decoder closed.
    Close();
    FileChunkReader reader(file);
    WaveLayout layout;
    if (!WalkWaveChunks(reader, &layout)) return false;
    const FormatFields fields = ReadFields(layout.format);
    // The lengths and seeks below divide by these; the compression manager refuses them as well.
    if (fields.channels == 0 || fields.sampleRate == 0 || fields.averageBytes == 0 || fields.blockAlign == 0 ||
        fields.blockAlign > kSourceBufferSize)
        return false;
    const auto formatSize = static_cast<std::uint32_t>(layout.format.size());
    ce::WaveFormatEx pcm;
    // Only the tag is prescribed; the manager suggests the rest of the PCM format.
    pcm.formatTag = ce::WAVE_FORMAT_PCM;
    if (ce::acmFormatSuggest(layout.format.data(), formatSize, &pcm, ce::kWaveFormatExSize,
                             ce::ACM_FORMATSUGGESTF_WFORMATTAG) != ce::MMSYSERR_NOERROR)
        return false;
    // Opened even when the data will be copied directly: a non-null stream_ marks the decoder as
    // open, and SetDataPosition resets it in either case.
    ce::HACMSTREAM stream = nullptr;
    if (ce::acmStreamOpen(&stream, layout.format.data(), formatSize, pcm, ce::ACM_STREAMOPENF_NONREALTIME) !=
        ce::MMSYSERR_NOERROR)
        return false;
    // Until stream_ takes the handle over, Close knows nothing of it, so a failure here has to
    // close it by hand.
    if (file.Seek(layout.dataStart, ce::SeekMethod::Begin) != layout.dataStart) {
        ce::acmStreamClose(stream, 0);
        return false;
    }

    linearPcm_ = EffectiveFormatTag(layout.format) == ce::WAVE_FORMAT_PCM;
    directCopy_ = linearPcm_ && fields.bits == pcm.bitsPerSample;
    // The length comes from the data size for PCM, where a partial last frame is not counted (1003
    // bytes of 4-byte frames give 250), then from "fact", then from the byte rate: 100000 bytes at
    // 16000 a second are 6 whole seconds, or 264600 frames at 44100 Hz.
    if (linearPcm_) {
        frames_ = layout.dataSize / fields.blockAlign;
    } else if (layout.hasFact) {
        frames_ = layout.factFrames;
    } else {
        // Whole seconds: without "fact" the frames of a compressed format are not known.
        frames_ = ClampToFrames(static_cast<double>(layout.dataSize / fields.averageBytes) * fields.sampleRate);
    }
    if (!directCopy_) buffer_.resize(kSourceBufferSize);
    sampleRate_ = fields.sampleRate;
    averageBytes_ = fields.averageBytes;
    blockAlign_ = fields.blockAlign;
    pcmFormat_ = pcm;
    stream_ = stream;
    dataStart_ = layout.dataStart;
    dataSize_ = layout.dataSize;
    dataPos_ = 0;
    return true;
}

void WaveDecoder::Close() {
    // The null test and the reset after it let Close run again, from Open or the destructor,
    // without closing the handle twice.
    if (stream_ != nullptr) ce::acmStreamClose(stream_, 0);
    stream_ = nullptr;
    sampleRate_ = 0;
    averageBytes_ = 0;
    blockAlign_ = 0;
    buffer_.clear();
    pcmFormat_ = {};
    linearPcm_ = false;
    directCopy_ = false;
    dataStart_ = 0;
    dataSize_ = 0;
    dataPos_ = 0;
    frames_ = 0;
}

std::int32_t WaveDecoder::BitrateKbps() const {
    // The product is formed in 64 bits so that a large byte rate cannot wrap it; 176400 bytes a
    // second give 1411.
    return static_cast<std::int32_t>(std::uint64_t{averageBytes_} * 8 / 1000);
}

std::uint32_t WaveDecoder::SeekOffset(std::int32_t ms, std::uint32_t* frame) const {
    // Negative times count as 0.
    const double seconds = std::max(ms, 0) * 0.001;
    *frame = ClampToFrames(sampleRate_ * seconds);
    std::uint64_t offset = 0;
    if (linearPcm_) {
        // Exact for PCM: 1500 ms at 44100 Hz is frame 66150, which with 4-byte frames starts at
        // byte 264600.
        offset = std::uint64_t{*frame} * blockAlign_;
    } else {
        // Other formats are entered at a block start. At 16000 bytes a second, 2500 ms is byte
        // 40000, which 1024-byte blocks round down to 39936; *frame still stands for the full 2500
        // ms.
        offset = ClampToFrames(averageBytes_ * seconds);
        offset -= offset % blockAlign_;
    }
    // A length estimated from the byte rate can put ms past the data.
    if (offset > dataSize_) offset = dataSize_ - dataSize_ % blockAlign_;
    return static_cast<std::uint32_t>(offset);
}

bool WaveDecoder::SetDataPosition(FileSource& file, std::uint32_t offset) {
    const std::int64_t position = dataStart_ + offset;
    // dataPos_ changes only once the file has moved, so a failed seek leaves it and the conversion
    // as they were.
    if (file.Seek(position, ce::SeekMethod::Begin) != position) return false;
    dataPos_ = offset;
    ce::acmStreamReset(stream_, 0);
    return true;
}

WaveDecoder::Step WaveDecoder::Decode(FileSource& file, char* destination, std::uint32_t capacity,
                                      std::uint32_t* produced) {
    *produced = 0;
    const std::uint32_t blockAlign = blockAlign_;
    // The subtraction does not wrap: positions come from SeekOffset or are 0, and no read goes
    // past dataSize_.
    std::uint32_t wanted = dataSize_ - dataPos_;
    if (directCopy_) {
        wanted = std::min(wanted, capacity);
        // Keeps frames whole: a capacity of 1022 with 4-byte frames reads 1020.
        wanted -= wanted % blockAlign;
        std::uint32_t done = 0;
        // A false Read with no last error set is not a failure; it falls through, and the short
        // count ends the data.
        if (wanted > 0 && !file.Read(destination, wanted, &done) && ce::GetLastError() != 0) return Step::kFailed;
        // A file that ends early ends the data there; a partial frame at the end is dropped.
        if (done < wanted) dataSize_ = dataPos_ + done;
        done -= done % blockAlign;
        dataPos_ += done;
        *produced = done;
        // A remainder smaller than a frame cannot be played, so it counts as the end.
        return dataSize_ - dataPos_ < blockAlign ? Step::kEnd : Step::kMore;
    }

    std::uint32_t sourceBytes = 0;
    // Asks how much source fits the output space left, so that the converted data does not outgrow
    // capacity.
    if (ce::acmStreamSize(stream_, capacity, &sourceBytes, ce::ACM_STREAMSIZEF_DESTINATION) != ce::MMSYSERR_NOERROR)
        return Step::kFailed;
    // Whole blocks only, except for a short last block at the end of the data.
    const std::uint32_t bufferBlocks = kSourceBufferSize - kSourceBufferSize % blockAlign;
    // With a block align of 1500 the buffer takes two blocks, 3000 bytes. Open's limit on the
    // block align keeps bufferBlocks from being 0.
    wanted = std::min({wanted, sourceBytes, bufferBlocks});
    std::uint32_t done = 0;
    if (wanted > 0 && !file.Read(buffer_.data(), wanted, &done) && ce::GetLastError() != 0) return Step::kFailed;
    // Moving the end to what was really read lets the end test below come true for a file that
    // stops early.
    if (done < wanted) dataSize_ = dataPos_ + done;
    dataPos_ += done;

    ce::AcmStreamHeader header;
    header.source = buffer_.data();
    // May be 0 once the data is used up: the conversion then runs without input to fetch output
    // the stream still holds.
    header.sourceLength = done;
    header.destination = reinterpret_cast<std::uint8_t*>(destination);
    header.destinationLength = capacity;
    if (ce::acmStreamPrepareHeader(stream_, &header, 0) != ce::MMSYSERR_NOERROR) return Step::kFailed;
    const ce::MMRESULT converted = ce::acmStreamConvert(stream_, &header, 0);
    // Unprepared before the conversion's result is looked at, so a failed conversion gives the
    // header back too.
    if (ce::acmStreamUnprepareHeader(stream_, &header, 0) != ce::MMSYSERR_NOERROR || converted != ce::MMSYSERR_NOERROR)
        return Step::kFailed;
    *produced = header.destinationLengthUsed;
    // Asks what output would come from no further input; the run ends only when that is 0 as well,
    // or the tail would be lost.
    std::uint32_t held = 0;
    if (ce::acmStreamSize(stream_, 0, &held, ce::ACM_STREAMSIZEF_SOURCE) != ce::MMSYSERR_NOERROR) return Step::kFailed;
    return dataPos_ >= dataSize_ && held == 0 ? Step::kEnd : Step::kMore;
}

BOOL WaveCheck(PlayerEngine&, const char16_t* path) {
    FileSource file;
    if (!file.Open(path)) return 0;
    FileChunkReader reader(file);
    WaveLayout layout;
    // Only the format is needed here, and no stream is opened. Open has further tests, such as the
    // limit on the block align.
    if (!ReadWaveFormat(reader, &layout)) return 0;
    ce::WaveFormatEx pcm;
    pcm.formatTag = ce::WAVE_FORMAT_PCM;
    return ce::acmFormatSuggest(layout.format.data(), static_cast<std::uint32_t>(layout.format.size()), &pcm,
                                ce::kWaveFormatExSize, ce::ACM_FORMATSUGGESTF_WFORMATTAG) == ce::MMSYSERR_NOERROR;
}

BOOL WaveOpen(PlayerEngine& engine, const char16_t* path) {
    std::unique_ptr<WaveSource> source(new (std::nothrow) WaveSource());
    // The engine is not touched until the file and the decoder are both open; on failure the
    // unique_ptr takes both down.
    if (!source || !source->file.Open(path) || !source->decoder.Open(source->file)) return 0;
    const WaveDecoder& wave = source->decoder;
    ce::CopyWide(engine.path, path);
    engine.formatInfo = {};
    engine.formatInfo.channels = wave.PcmFormat().channels;
    engine.formatInfo.sampleRate = static_cast<std::int32_t>(wave.PcmFormat().samplesPerSec);
    engine.formatInfo.bitrate = wave.BitrateKbps();
    engine.totalSamples = wave.Frames();
    engine.source = std::move(source);
    engine.sourceType = SOURCE_WAVE;
    return 1;
}

int WaveDecodeLoop(PlayerEngine& engine) {
    WaveSource* source = SourceOf<WaveSource>(engine);
    if (source == nullptr) return kDecodeFailed;
    WaveDecoder& wave = source->decoder;
    while (!engine.stopRequested) {
        // No block can mean a stop during the wait or a real failure; stopRequested tells them
        // apart.
        if (engine.currentBlock == nullptr && TakeFreeBlock(engine) == nullptr)
            return engine.stopRequested ? kDecodeStopped : kDecodeFailed;
        ce::WaveHeader* block = engine.currentBlock;
        // Free space is the block's tail: with 8192 bytes and 2048 free, output goes to offset
        // 6144.
        char* free = block->data + (engine.blockSize - engine.freeBytes);
        std::uint32_t produced = 0;
        WaveDecoder::Step step;
        {
            // Held for the seek check and the decode step together, and released before the preamp
            // and the delivery.
            ce::ScopedLock guard(engine.decodeLock);
            // The seek itself restarted the conversion; this forgets the block and the output.
            if (engine.seekPending) {
                HandlePendingSeek(engine);
                // block and free were taken before the seek was handled, so the loop must fetch
                // them afresh.
                continue;
            }
            step = wave.Decode(source->file, free, engine.freeBytes, &produced);
        }
        if (step == WaveDecoder::Step::kFailed) return kDecodeFailed;
        ApplyPreamp(engine, free, produced);
        engine.freeBytes -= produced;
        // The core delivers what the last step produced when it finishes the run.
        if (step == WaveDecoder::Step::kEnd) return kDecodeEnd;
        // The length covers everything in the block, including what earlier steps or an earlier
        // run left there.
        DeliverBlock(engine, block, engine.blockSize - engine.freeBytes);
        if (engine.trailingCut) return kDecodeEnd;
    }
    return kDecodeStopped;
}

BOOL WaveSeek(PlayerEngine& engine, std::int32_t ms) {
    WaveSource* source = SourceOf<WaveSource>(engine);
    if (source == nullptr) return 0;
    std::uint32_t frame = 0;
    const std::uint32_t offset = source->decoder.SeekOffset(ms, &frame);
    // The engine learns of the seek only after the decoder has moved; a failure leaves playback
    // where it was.
    if (!source->decoder.SetDataPosition(source->file, offset)) return 0;
    engine.seekPending = 1;
    // The frame asked for, even where the data offset was rounded down to a block.
    engine.seekBase = frame;
    engine.output.Reset();
    return 1;
}

void WaveRewind(PlayerEngine& engine) {
    // Moves the decoder alone; unlike WaveSeek it leaves seekPending, seekBase and the output as
    // they are.
    if (WaveSource* source = SourceOf<WaveSource>(engine)) source->decoder.SetDataPosition(source->file, 0);
}

int WaveOutputBits(const PlayerEngine& engine) {
    const WaveSource* source = SourceOf<WaveSource>(engine);
    return source != nullptr ? source->decoder.PcmFormat().bitsPerSample : 16;
}

BOOL WaveTags(PlayerEngine&, MapTagInfo*) { return 0; }

BOOL WaveFileTags(PlayerEngine&, const char16_t*, MapTagInfo*) { return 0; }
