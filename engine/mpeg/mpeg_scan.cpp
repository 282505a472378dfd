// Measuring an MPEG audio file (quick scan with the "Xing"/"VBRI" tags, or walking every frame),
// opening it as the engine's source, and seeking by frames.
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "engine/file_source.h"
#include "engine/media_time.h"
#include "engine/mpeg/mpeg_source.h"
#include "engine/player_engine.h"
#include "platform/base/wide_string.h"
#include "tags/id3v2_block.h"

namespace {

constexpr std::int64_t kNoFrame = FileSource::kNoFile;
constexpr std::uint32_t kSyncWindow = 512;
constexpr std::size_t kInputBytes = 16384;
constexpr std::size_t kFallbackInputBytes = 2048;
constexpr std::int64_t kVbriOffset = 36;  // from the frame start, whatever the side information
constexpr std::int64_t kVbriFramesOffset = 14;
constexpr std::uint32_t kXingFramesFlag = 1;
constexpr std::uint32_t kXingBytesFlag = 2;
constexpr std::uint32_t kXingTableFlag = 4;
constexpr std::uint32_t kXingQualityFlag = 8;
// libmad's synthesis puts this many samples before the first sample of the encoder's input.
constexpr std::uint32_t kDecoderDelay = 529;

bool ReadBytesAt(FileSource& file, std::int64_t offset, std::uint8_t* bytes, std::uint32_t count) {
    std::uint32_t done = 0;
    return file.Seek(offset, ce::SeekMethod::Begin) == offset && file.Read(bytes, count, &done) && done == count;
}

bool ReadHeaderAt(FileSource& file, std::int64_t offset, FormatInfo* header) {
    std::uint8_t bytes[4];
    return ReadBytesAt(file, offset, bytes, 4) && ParseMpegHeader(MpegWord(bytes), header);
}

bool ReadWordAt(FileSource& file, std::int64_t offset, std::uint32_t* word) {
    std::uint8_t bytes[4];
    if (!ReadBytesAt(file, offset, bytes, 4)) return false;
    *word = MpegWord(bytes);
    return true;
}

constexpr std::uint32_t Tag(const char (&text)[5]) {
    return (std::uint32_t(std::uint8_t(text[0])) << 24) | (std::uint32_t(std::uint8_t(text[1])) << 16) |
           (std::uint32_t(std::uint8_t(text[2])) << 8) | std::uint32_t(std::uint8_t(text[3]));
}

// The version and layer bits of a header's second byte.
std::uint8_t VersionLayerBits(const FormatInfo& format) {
    const int versionBits = format.mpegVersion == 1 ? 3 : format.mpegVersion == 2 ? 2 : 0;
    return static_cast<std::uint8_t>((versionBits << 3) | ((4 - format.layer) << 1));
}

// From the file position, finds the next byte where the quick sync test passes (with wanted, also
// with its version and layer) and leaves the file there; kNoFrame at the end of the file.
std::int64_t FindSync(FileSource& file, const FormatInfo* wanted) {
    std::int64_t windowStart = file.Seek(0, ce::SeekMethod::Current);
    if (windowStart < 0 || windowStart == kNoFrame) return kNoFrame;
    const int wantedBits = wanted ? VersionLayerBits(*wanted) : -1;
    std::uint8_t window[kSyncWindow + 2];
    std::uint32_t kept = 0;
    for (;;) {
        std::uint32_t done = 0;
        if (!file.Read(window + kept, kSyncWindow, &done) || done == 0) return kNoFrame;
        const std::uint32_t count = kept + done;
        for (std::uint32_t index = 0; index + 3 <= count; ++index) {
            if (!MpegQuickSync(window + index)) continue;
            if (wantedBits >= 0 && (window[index + 1] & 0x1E) != wantedBits) continue;
            const std::int64_t position = windowStart + index;
            return file.Seek(position, ce::SeekMethod::Begin) == position ? position : kNoFrame;
        }
        // The last two bytes may begin a sync that the next read completes.
        kept = std::min<std::uint32_t>(count, 2);
        std::memmove(window, window + count - kept, kept);
        windowStart += count - kept;
    }
}

// The first header from position on that is followed one frame later by a matching one.
bool FindFirstFrame(FileSource& file, std::int64_t position, FormatInfo* header, std::int64_t* offset) {
    for (;;) {
        if (file.Seek(position, ce::SeekMethod::Begin) != position) return false;
        const std::int64_t candidate = FindSync(file, nullptr);
        if (candidate == kNoFrame) return false;
        FormatInfo next;
        if (ReadHeaderAt(file, candidate, header) && ReadHeaderAt(file, candidate + header->frameBytes, &next) &&
            MpegHeadersMatch(*header, next)) {
            *offset = candidate;
            return true;
        }
        position = candidate + 1;
    }
}

// The record a first frame may hold instead of sound.
struct FirstFrameTag {
    bool xing = false;  // "Xing" or "Info": the frame is a tag
    std::uint32_t frames = 0;  // the count it gives, 0 when none is usable
    bool encoderGap = false;  // an encoder extension with delay and padding
    std::uint32_t delay = 0;
    std::uint32_t padding = 0;
};

// The encoder extension after a "Xing" record's fields: its name, then at byte 21 the delay and
// the padding in 12 bits each.
void ReadEncoderGap(FileSource& file, std::int64_t at, FirstFrameTag* tag) {
    std::uint8_t extension[24];
    if (!ReadBytesAt(file, at, extension, sizeof extension)) return;
    const bool named = std::memcmp(extension, "LAME", 4) == 0 || std::memcmp(extension, "Lavf", 4) == 0 ||
                       std::memcmp(extension, "Lavc", 4) == 0;
    if (!named) return;
    tag->encoderGap = true;
    tag->delay = (std::uint32_t{extension[21]} << 4) | (extension[22] >> 4);
    tag->padding = ((std::uint32_t{extension[22]} & 0x0F) << 8) | extension[23];
}

FirstFrameTag ReadFirstFrameTag(FileSource& file, std::int64_t first, const FormatInfo& format) {
    FirstFrameTag tag;
    const bool mono = format.channels == 1;
    const std::int64_t sideInfo = format.mpegVersion == 1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const std::int64_t xing = first + 4 + sideInfo;
    std::uint32_t word = 0, flags = 0, frames = 0;
    if (ReadWordAt(file, xing, &word) && (word == Tag("Xing") || word == Tag("Info"))) {
        tag.xing = true;
        if (!ReadWordAt(file, xing + 4, &flags)) return tag;
        std::int64_t field = xing + 8;
        if (flags & kXingFramesFlag) {
            if (ReadWordAt(file, field, &frames)) tag.frames = frames;
            field += 4;
        }
        if (flags & kXingBytesFlag) field += 4;
        if (flags & kXingTableFlag) field += 100;
        if (flags & kXingQualityFlag) field += 4;
        ReadEncoderGap(file, field, &tag);
        return tag;
    }
    if (ReadWordAt(file, first + kVbriOffset, &word) && word == Tag("VBRI") &&
        ReadWordAt(file, first + kVbriOffset + kVbriFramesOffset, &frames))
        tag.frames = frames;
    return tag;
}

std::uint32_t SamplesOf(std::uint64_t frames, const FormatInfo& format) {
    const std::uint64_t samples = frames * static_cast<std::uint64_t>(format.samplesPerFrame);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(samples, std::numeric_limits<std::uint32_t>::max()));
}

void QuickScan(FileSource& file, std::uint32_t frames, MpegMeasurement* result) {
    FormatInfo& format = result->format;
    const std::int64_t audioBytes = std::max<std::int64_t>(file.Size() - result->firstFrame, 0);
    // A tag claiming more frames than there are bytes is broken; measure as constant bit rate then.
    if (frames > 0 && audioBytes / frames > 0) {
        result->totalSamples = SamplesOf(frames, format);
        format.frameBytes = static_cast<std::int32_t>(audioBytes / frames);
        const std::int64_t seconds = result->totalSamples / static_cast<std::uint32_t>(format.sampleRate);
        if (seconds > 0) format.bitrate = static_cast<std::int32_t>((audioBytes * 8 / seconds + 500) / 1000);
        return;
    }
    result->totalSamples = SamplesOf(static_cast<std::uint64_t>(audioBytes / format.frameBytes), format);
}

// Walks every frame. A header that breaks a run of matching frames also takes back the frame
// before it, which was most likely a false sync or cut short.
bool CompleteScan(FileSource& file, MpegMeasurement* result) {
    std::int64_t position = result->firstFrame;
    std::int64_t count = 0, byteSum = 0, bitrateSum = 0;
    FormatInfo previous = {}, runFirst = {};
    int run = 0;
    bool haveFormat = false;
    for (;;) {
        std::uint8_t bytes[4];
        if (!ReadBytesAt(file, position, bytes, 4)) break;
        FormatInfo header;
        if (ParseMpegHeader(MpegWord(bytes), &header) && (run == 0 || MpegHeadersMatch(previous, header))) {
            if (run == 0) runFirst = header;
            ++count;
            byteSum += header.frameBytes;
            bitrateSum += header.bitrate;
            if (++run == 2 && !haveFormat) {
                result->format = runFirst;
                haveFormat = true;
            }
            previous = header;
            position += header.frameBytes;
            continue;
        }
        if (run > 0 && count > 0) {
            --count;
            byteSum -= previous.frameBytes;
            bitrateSum -= previous.bitrate;
        }
        run = 0;
        if (file.Seek(position + 1, ce::SeekMethod::Begin) != position + 1) break;
        position = FindSync(file, nullptr);
        if (position == kNoFrame) break;
    }
    // Without a run of two frames there is no format, and a sample rate of 0 would divide later.
    if (count == 0 || !haveFormat) return false;
    result->format.frameBytes = static_cast<std::int32_t>(byteSum / count);
    result->format.bitrate = static_cast<std::int32_t>(static_cast<double>(bitrateSum) / count + 0.5);
    result->totalSamples = SamplesOf(static_cast<std::uint64_t>(count), result->format);
    return true;
}

// In complete-scan mode: counts frames from the first one to frame target; the offsets of frame
// primed (at most target) and of frame target.
bool CountToFrame(FileSource& file, std::int64_t first, std::uint32_t primed, std::uint32_t target,
                  std::int64_t* primedOffset, std::int64_t* targetOffset) {
    if (file.Seek(first, ce::SeekMethod::Begin) != first) return false;
    std::int64_t position = FindSync(file, nullptr);
    std::uint32_t frame = 0;
    while (position != kNoFrame) {
        std::uint8_t bytes[4];
        if (!ReadBytesAt(file, position, bytes, 4)) return false;
        FormatInfo header;
        if (ParseMpegHeader(MpegWord(bytes), &header)) {
            if (frame == primed) *primedOffset = position;
            if (frame == target) {
                *targetOffset = position;
                return true;
            }
            ++frame;
            position += header.frameBytes;
            continue;
        }
        if (file.Seek(position + 1, ce::SeekMethod::Begin) != position + 1) return false;
        position = FindSync(file, nullptr);
    }
    return false;
}

// The frame's estimated offset at the average frame size, moved to the next frame header.
std::int64_t EstimatedFrame(FileSource& file, std::int64_t first, std::uint32_t frame, const FormatInfo& format) {
    const std::int64_t offset = first + std::int64_t{frame} * format.frameBytes;
    return file.Seek(offset, ce::SeekMethod::Begin) == offset ? FindSync(file, &format) : kNoFrame;
}

// Frames decoded before a seek's target, their sound dropped: the target's overlap comes from
// the frame before it, which must decode whole, and a layer III frame takes its data from up to
// 511 bytes before it (the first frame after a reset fails for want of them).
std::uint32_t PrimingFrames(const FormatInfo& format, std::uint32_t target) {
    constexpr std::uint32_t kReservoirBytes = 511;
    const auto frameBytes = static_cast<std::uint32_t>(std::max(format.frameBytes, 1));
    const std::uint32_t frames = format.layer == 3 ? 2 + (kReservoirBytes + frameBytes - 1) / frameBytes : 1;
    return std::min(target, std::min<std::uint32_t>(frames, 32));
}

// A run starts at the first frame of sound, dropping the delay before the track's first sample.
void StartRun(MpegSource& source, std::uint32_t totalSamples) {
    source.file.Seek(source.firstFrame, ce::SeekMethod::Begin);
    source.decoder.SetTrim(source.firstFrame, source.startSkip,
                           source.trimmed ? totalSamples : MpegRunDecoder::kKeepAll);
}

bool AllocateInput(std::vector<std::uint8_t>& input) {
    for (std::size_t size : {kInputBytes, kFallbackInputBytes}) {
        try {
            input.assign(size, 0);
            return true;
        } catch (const std::bad_alloc&) {
            // Try the smaller buffer.
        }
    }
    return false;
}

// Where the frames may start: after a whole ID3v2 tag, whose pictures may hold false frame
// pairs; at 0 without one.
std::int64_t AfterId3v2(FileSource& file) {
    std::uint8_t header[10];
    if (!ReadBytesAt(file, 0, header, sizeof header)) return 0;
    const std::uint32_t size = tags::Id3v2TagSize(header);
    return size < file.Size() ? size : 0;
}

// Drops the encoder's delay and padding from the length, when they fit in it.
void TrimEncoderGap(const FirstFrameTag& tag, MpegMeasurement* result) {
    const std::uint32_t gap = tag.delay + tag.padding;
    if (!tag.encoderGap || gap >= result->totalSamples) return;
    result->totalSamples -= gap;
    result->startSkip = tag.delay + kDecoderDelay;
    result->trimmed = true;
}

}  // namespace

bool MpegMeasure(FileSource& file, bool complete, MpegMeasurement* result) {
    *result = {};
    const std::int64_t start = AfterId3v2(file);
    bool measured = FindFirstFrame(file, start, &result->format, &result->firstFrame) ||
                    (start > 0 && FindFirstFrame(file, 0, &result->format, &result->firstFrame));
    if (measured) {
        const FirstFrameTag tag = ReadFirstFrameTag(file, result->firstFrame, result->format);
        if (tag.xing) result->firstFrame += result->format.frameBytes;
        measured = complete ? CompleteScan(file, result) : (QuickScan(file, tag.frames, result), true);
        if (measured) TrimEncoderGap(tag, result);
    }
    file.Seek(0, ce::SeekMethod::Begin);
    if (!measured) *result = {};
    return measured;
}

BOOL MpegCheck(PlayerEngine&, const char16_t* path) { return MpegContentCheck(path); }

BOOL MpegOpen(PlayerEngine& engine, const char16_t* path) {
    if (!MpegContentCheck(path)) return 0;
    std::unique_ptr<MpegSource> source(new (std::nothrow) MpegSource());
    MpegMeasurement measurement;
    if (!source || !source->file.Open(path) || !AllocateInput(source->input) ||
        !MpegMeasure(source->file, engine.outputOptions.scanCompletely != 0, &measurement))
        return 0;
    source->firstFrame = measurement.firstFrame;
    source->startSkip = measurement.startSkip;
    source->trimmed = measurement.trimmed;
    StartRun(*source, measurement.totalSamples);
    ce::CopyWide(engine.path, path);
    engine.formatInfo = measurement.format;
    engine.totalSamples = measurement.totalSamples;
    engine.source = std::move(source);
    engine.sourceType = SOURCE_MPEG;
    return 1;
}

BOOL MpegSeek(PlayerEngine& engine, std::int32_t ms) {
    const FormatInfo& format = engine.formatInfo;
    MpegSource* source = SourceOf<MpegSource>(engine);
    if (source == nullptr || format.sampleRate <= 0 || format.samplesPerFrame <= 0 || ms < 0) return 0;
    const std::uint32_t target = MsToFrames(ms, format.sampleRate);
    // Frames count the decoded samples, the delay before the track's first sample included.
    const std::uint64_t decoded = std::uint64_t{target} + source->startSkip;
    const auto samplesPerFrame = static_cast<std::uint64_t>(format.samplesPerFrame);
    const auto frame = static_cast<std::uint32_t>(std::min<std::uint64_t>(decoded / samplesPerFrame, UINT32_MAX));
    FileSource& file = source->file;
    const std::int64_t original = file.Seek(0, ce::SeekMethod::Current);
    if (original < 0 || original == kNoFrame) return 0;

    const std::uint32_t primed = frame - PrimingFrames(format, frame);
    std::int64_t primedOffset = kNoFrame, targetOffset = kNoFrame;
    if (engine.outputOptions.scanCompletely) {
        CountToFrame(file, source->firstFrame, primed, frame, &primedOffset, &targetOffset);
    } else {
        targetOffset = EstimatedFrame(file, source->firstFrame, frame, format);
        primedOffset = EstimatedFrame(file, source->firstFrame, primed, format);
        if (primedOffset == kNoFrame || primedOffset > targetOffset) primedOffset = targetOffset;
    }
    if (targetOffset == kNoFrame || file.Seek(primedOffset, ce::SeekMethod::Begin) != primedOffset) {
        // A seek that finds no frame changes nothing, the read position included.
        file.Seek(original, ce::SeekMethod::Begin);
        return 0;
    }
    engine.seekPending = 1;
    engine.seekBase = target;
    const std::uint64_t left = engine.totalSamples > target ? engine.totalSamples - target : 0;
    source->decoder.SetTrim(targetOffset, static_cast<std::uint32_t>(decoded - std::uint64_t{frame} * samplesPerFrame),
                            source->trimmed ? left : MpegRunDecoder::kKeepAll);
    engine.output.Reset();
    return 1;
}

// The run's decoder goes with the run, as the input it held.
void MpegRewind(PlayerEngine& engine) {
    MpegSource* source = SourceOf<MpegSource>(engine);
    if (source == nullptr) return;
    source->inputFill = 0;
    source->decoder.Release();
    StartRun(*source, engine.totalSamples);
}
