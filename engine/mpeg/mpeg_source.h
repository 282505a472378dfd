// The MPEG audio source type: content and stream checks, measurement (quick scan with the
// "Xing"/"VBRI" tags, or the complete scan), frame seek, and the file decode loop and decode step.
// Internal to engine/.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/file_source.h"
#include "engine/map_api.h"
#include "engine/mpeg/mpeg_decoder.h"
#include "engine/player_engine.h"

// The frame header word parsed into the seven FormatInfo fields; false when the word is not a
// valid header (free format, reserved version, layer, rate or bit-rate index).
bool ParseMpegHeader(std::uint32_t word, FormatInfo* info);

// The big-endian 32-bit word at bytes.
inline std::uint32_t MpegWord(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           bytes[3];
}
// The cheap test on three bytes used while searching for a frame.
bool MpegQuickSync(const std::uint8_t* bytes);
// Same version, layer and sample rate.
bool MpegHeadersMatch(const FormatInfo& a, const FormatInfo& b);

struct MpegMeasurement {
    FormatInfo format;
    // With an encoder's delay and padding known, the length without them.
    std::uint32_t totalSamples;
    std::int64_t firstFrame;  // file offset of the first frame of sound
    // The decoded samples before the first one of the track (the encoder's delay and the
    // decoder's own), and whether totalSamples is trimmed at the end too.
    std::uint32_t startSkip;
    bool trimmed;
};
// Measures the open file with the quick scan ("Xing"/"VBRI" or constant bit rate) or the
// complete scan; the file position is left at 0. The search starts after a whole ID3v2 tag. A
// "Xing" or "Info" record is a tag, not sound: the frame that holds it is not counted, and the
// encoder's delay and padding of its extension are trimmed. False when no frame pair is found.
bool MpegMeasure(FileSource& file, bool complete, MpegMeasurement* result);

// The MPEG decoder of one playback run, made at its first frame and given the engine's equalizer
// again whenever that changed. The file source and the stream run each keep one.
class MpegRunDecoder {
public:
    // Under decodeLock.
    MpegDecoder& For(PlayerEngine& engine);
    // Restarts the decoder after a seek, keeping the equalizer.
    void Reset();
    // The end of a run: the next run starts with a fresh decoder.
    void Release() { decoder_.reset(); }

    static constexpr std::uint64_t kKeepAll = ~std::uint64_t{0};
    static constexpr std::int64_t kNoOffset = -1;
    // What a run keeps, set at its start and by every seek, under decodeLock: the sound of
    // frames starting before file offset keptFrom is dropped (they only prime the decoder after
    // a seek), then skip samples, then keep samples are kept (kKeepAll: to the end).
    void SetTrim(std::int64_t keptFrom, std::uint32_t skip, std::uint64_t keep) {
        keptFrom_ = keptFrom;
        skip_ = skip;
        keep_ = keep;
    }
    // The file offset of the input the next decode step gets (kNoOffset for a stream).
    void SetInputOffset(std::int64_t offset) { inputOffset_ = offset; }
    // A frame starts at input byte index of that input.
    void BeginFrame(std::uint32_t index) { priming_ = inputOffset_ != kNoOffset && inputOffset_ + index < keptFrom_; }
    // Applies the trim to frames just decoded at output (frameBytes each); the count kept.
    std::uint32_t Trim(char* output, std::uint32_t frames, std::uint32_t frameBytes);
    bool KeptEverything() const { return keep_ == 0; }

private:
    std::unique_ptr<MpegDecoder> decoder_;
    std::uint32_t equalizerVersion_ = 0;
    std::int64_t keptFrom_ = 0;
    std::int64_t inputOffset_ = kNoOffset;
    bool priming_ = false;
    std::uint32_t skip_ = 0;
    std::uint64_t keep_ = kKeepAll;
};

// The state of an open MPEG file.
struct MpegSource final : SourceState {
    FileSource file;
    std::vector<std::uint8_t> input;
    std::uint32_t inputFill = 0;
    // Where the first frame of sound starts (after an ID3v2 tag, a RIFF header or a "Xing"
    // frame); runs and seeks count from it.
    std::int64_t firstFrame = 0;
    std::uint32_t startSkip = 0;
    bool trimmed = false;
    MpegRunDecoder decoder;
};

BOOL MpegContentCheck(const char16_t* path);
BOOL MpegStreamCheck(PlayerEngine& engine, const std::uint8_t* data, std::uint32_t length);
// The source type's operations (SourceOps). Open checks, opens the file, copies the path and
// measures; on failure nothing stays open.
BOOL MpegCheck(PlayerEngine& engine, const char16_t* path);
BOOL MpegOpen(PlayerEngine& engine, const char16_t* path);
BOOL MpegSeek(PlayerEngine& engine, std::int32_t ms);
void MpegRewind(PlayerEngine& engine);
// ID3v1 tags of the open file and of any MPEG file.
BOOL MpegTags(PlayerEngine& engine, MapTagInfo* tags);
BOOL MpegFileTags(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags);
// Returns kDecodeEnd at the end of the file (the engine core finishes the run), kDecodeStopped,
// or kDecodeFailed on a read error.
int MpegDecodeLoop(PlayerEngine& engine);
inline constexpr int kMpegStepNeedsInput = 1;
inline constexpr int kMpegStepInterrupted = 0;
inline constexpr int kMpegStepTrackEnd = 2;
// Decodes buffered input into output blocks; returns kMpegStepNeedsInput, kMpegStepInterrupted
// (a seek or a stop) or kMpegStepTrackEnd (the trimmed end of the track was reached). consumed receives the input bytes
// used. Call it without decodeLock: it holds the lock around each frame and waits for free blocks outside it. libmad
// decodes a frame only with 8 more bytes behind it, so a caller ends its data with 8 zero bytes.
int MpegDecodeStep(PlayerEngine& engine, MpegRunDecoder& decoder, const std::uint8_t* input, std::uint32_t length,
                   std::uint32_t* consumed);
