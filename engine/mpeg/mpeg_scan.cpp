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

namespace {

constexpr std::int64_t kNoFrame = FileSource::kNoFile;
constexpr std::uint32_t kSyncWindow = 512;
constexpr std::size_t kInputBytes = 16384;
constexpr std::size_t kFallbackInputBytes = 2048;
constexpr std::int64_t kVbriOffset = 36;  // from the frame start, whatever the side information
constexpr std::int64_t kVbriFramesOffset = 14;
constexpr std::uint32_t kXingFramesFlag = 1;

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

// The frame count of a "Xing" or "VBRI" tag in the first frame, or 0 without a usable one.
std::uint32_t TaggedFrameCount(FileSource& file, std::int64_t first, const FormatInfo& format) {
    const bool mono = format.channels == 1;
    const std::int64_t sideInfo = format.mpegVersion == 1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const std::int64_t xing = first + 4 + sideInfo;
    std::uint32_t word = 0, flags = 0, frames = 0;
    if (ReadWordAt(file, xing, &word) && word == Tag("Xing")) {
        if (ReadWordAt(file, xing + 4, &flags) && (flags & kXingFramesFlag) && ReadWordAt(file, xing + 8, &frames))
            return frames;
        return 0;
    }
    if (ReadWordAt(file, first + kVbriOffset, &word) && word == Tag("VBRI") &&
        ReadWordAt(file, first + kVbriOffset + kVbriFramesOffset, &frames))
        return frames;
    return 0;
}

std::uint32_t SamplesOf(std::uint64_t frames, const FormatInfo& format) {
    const std::uint64_t samples = frames * static_cast<std::uint64_t>(format.samplesPerFrame);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(samples, std::numeric_limits<std::uint32_t>::max()));
}

void QuickScan(FileSource& file, MpegMeasurement* result) {
    FormatInfo& format = result->format;
    const std::int64_t audioBytes = std::max<std::int64_t>(file.Size() - result->firstFrame, 0);
    const std::uint32_t frames = TaggedFrameCount(file, result->firstFrame, format);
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

// In complete-scan mode: counts frames from the first one and stops at frame target.
bool SeekByCounting(FileSource& file, std::int64_t first, std::uint32_t target) {
    if (file.Seek(first, ce::SeekMethod::Begin) != first) return false;
    std::int64_t position = FindSync(file, nullptr);
    std::uint32_t frame = 0;
    while (position != kNoFrame) {
        std::uint8_t bytes[4];
        if (!ReadBytesAt(file, position, bytes, 4)) return false;
        FormatInfo header;
        if (ParseMpegHeader(MpegWord(bytes), &header)) {
            if (frame == target) return file.Seek(position, ce::SeekMethod::Begin) == position;
            ++frame;
            position += header.frameBytes;
            continue;
        }
        if (file.Seek(position + 1, ce::SeekMethod::Begin) != position + 1) return false;
        position = FindSync(file, nullptr);
    }
    return false;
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

}  // namespace

bool MpegMeasure(FileSource& file, bool complete, MpegMeasurement* result) {
    *result = {};
    const bool measured = FindFirstFrame(file, 0, &result->format, &result->firstFrame) &&
                          (complete ? CompleteScan(file, result) : (QuickScan(file, result), true));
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
    const std::uint32_t frame = target / static_cast<std::uint32_t>(format.samplesPerFrame);
    FileSource& file = source->file;
    const std::int64_t original = file.Seek(0, ce::SeekMethod::Current);
    if (original < 0 || original == kNoFrame) return 0;

    bool found = false;
    if (engine.outputOptions.scanCompletely) {
        found = SeekByCounting(file, source->firstFrame, frame);
    } else {
        const std::int64_t offset = source->firstFrame + std::int64_t{frame} * format.frameBytes;
        found = file.Seek(offset, ce::SeekMethod::Begin) == offset && FindSync(file, &format) != kNoFrame;
    }
    if (!found) {
        // A seek that finds no frame changes nothing, the read position included.
        file.Seek(original, ce::SeekMethod::Begin);
        return 0;
    }
    engine.seekPending = 1;
    engine.seekBase = target;
    engine.output.Reset();
    return 1;
}

// The run's decoder goes with the run, as the input it held.
void MpegRewind(PlayerEngine& engine) {
    MpegSource* source = SourceOf<MpegSource>(engine);
    if (source == nullptr) return;
    source->file.Seek(0, ce::SeekMethod::Begin);
    source->inputFill = 0;
    source->decoder.Release();
}
