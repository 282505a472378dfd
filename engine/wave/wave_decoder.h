// The wave file source type: a RIFF "WAVE" file whose format the compression manager turns into
// PCM. WaveDecoder keeps the per-file state (formats, conversion, data chunk position) and
// decodes one step at a time; the functions below are the source type's operations on the
// engine. Internal to engine/.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/file_source.h"
#include "engine/map_api.h"
#include "engine/player_engine.h"
#include "platform/acm/acm.h"

class WaveDecoder {
public:
    // Bytes read from the file per conversion; also the largest block align accepted.
    static constexpr std::uint32_t kSourceBufferSize = 4096;

    enum class Step { kMore, kEnd, kFailed };

    WaveDecoder() = default;
    ~WaveDecoder();
    WaveDecoder(const WaveDecoder&) = delete;
    WaveDecoder& operator=(const WaveDecoder&) = delete;

    // Walks the chunks of file from its start and opens the conversion; the file is left at the
    // first data byte. False leaves nothing open.
    bool Open(FileSource& file);
    void Close();
    bool IsOpen() const { return stream_ != nullptr; }

    // The PCM the output runs at: 8-bit for 8-bit PCM files, 16-bit for everything else.
    const ce::WaveFormatEx& PcmFormat() const { return pcmFormat_; }
    std::uint32_t Frames() const { return frames_; }
    std::int32_t BitrateKbps() const;

    // On an open decoder only. The data offset to play from for ms (linear PCM: the exact frame; other formats: the
    // average byte rate rounded down to a block), never past the data; frame receives the
    // source frame of ms.
    std::uint32_t SeekOffset(std::int32_t ms, std::uint32_t* frame) const;
    // Moves the file and the data position to offset and restarts the conversion. False when
    // the file cannot seek.
    bool SetDataPosition(FileSource& file, std::uint32_t offset);

    // On an open decoder only. Fills at most capacity bytes at destination: linear PCM in the output's format is read
    // straight in, anything else is read in whole blocks and converted. kEnd when this step
    // produced the last output of the data; kFailed on a read error or a conversion error.
    Step Decode(FileSource& file, char* destination, std::uint32_t capacity, std::uint32_t* produced);

private:
    // Of the file's format record.
    std::uint32_t sampleRate_ = 0;
    std::uint32_t averageBytes_ = 0;
    std::uint32_t blockAlign_ = 0;
    ce::WaveFormatEx pcmFormat_;
    ce::HACMSTREAM stream_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    bool linearPcm_ = false;  // frames are blockAlign bytes of the source's own PCM
    bool directCopy_ = false;  // the source is already in the output's format
    std::int64_t dataStart_ = 0;
    std::uint32_t dataSize_ = 0;
    std::uint32_t dataPos_ = 0;
    std::uint32_t frames_ = 0;
};

// The state of an open wave file.
struct WaveSource final : SourceState {
    FileSource file;
    WaveDecoder decoder;
};

// Whether the compression manager can decode the file's format (mapIsPlayable).
BOOL WaveCheck(PlayerEngine& engine, const char16_t* path);
// Opens the file and the decoder; sets source, path, formatInfo, totalSamples and sourceType.
// On failure nothing stays open.
BOOL WaveOpen(PlayerEngine& engine, const char16_t* path);
// Returns kDecodeEnd at the end of the data (a partly filled current block is left for the core
// to deliver), kDecodeStopped or kDecodeFailed. It can be entered again after a seek.
int WaveDecodeLoop(PlayerEngine& engine);
BOOL WaveSeek(PlayerEngine& engine, std::int32_t ms);
void WaveRewind(PlayerEngine& engine);
// The PCM bits of the conversion: 8 for 8-bit PCM files, else 16.
int WaveOutputBits(const PlayerEngine& engine);
// Wave files carry no tags.
BOOL WaveTags(PlayerEngine& engine, MapTagInfo* tags);
BOOL WaveFileTags(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags);
