// A FLAC file on libFLAC's stream decoder, read as 16-bit frames: wider samples keep their top
// 16 bits, narrower ones are scaled up, so 16-bit files come out exactly as encoded.
#pragma once

#include <FLAC/stream_decoder.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "plugins/common/file_decoder.h"

class FlacDecoder final : public FileDecoder {
public:
    // Reads the file's metadata; null when it is not FLAC or has more than two channels.
    static std::unique_ptr<FlacDecoder> Open(int file);
    ~FlacDecoder() override;
    FlacDecoder(const FlacDecoder&) = delete;
    FlacDecoder& operator=(const FlacDecoder&) = delete;

    bool SeekFrame(std::uint64_t frame) override;
    std::size_t Read(std::int16_t* out, std::size_t frames) override;

private:
    FlacDecoder() = default;
    bool ReadMetadata(std::FILE* file);

    static FLAC__StreamDecoderWriteStatus Write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                const FLAC__int32* const buffer[], void* self);
    static void Metadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* block, void* self);
    static void Error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

    FLAC__StreamDecoder* decoder_ = nullptr;
    std::uint64_t position_ = 0;  // of the next frame Read gives
    bool finished_ = false;
    std::vector<std::int16_t> pending_;  // the decoded block Read has not given yet
    std::size_t pendingAt_ = 0;
};
