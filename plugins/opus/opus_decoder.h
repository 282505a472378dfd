// An Ogg Opus file on libopusfile, read at 48 kHz in 16 bits with the pre-skip and the header
// gain applied: mono when every link is mono, else stereo (wider links mixed down).
#pragma once

#include <opusfile.h>

#include <memory>

#include "plugins/common/file_decoder.h"

class OpusDecoder final : public FileDecoder {
public:
    // Opens the whole file; null when it is not Ogg Opus or its length cannot be known.
    static std::unique_ptr<OpusDecoder> Open(int file);
    // Reads only the first link's headers: true for an Ogg Opus file, with its tags when tags
    // is not null.
    static bool Probe(int file, DecoderTagInfo* tags);
    ~OpusDecoder() override;
    OpusDecoder(const OpusDecoder&) = delete;
    OpusDecoder& operator=(const OpusDecoder&) = delete;

    bool SeekFrame(std::uint64_t frame) override;
    std::size_t Read(std::int16_t* out, std::size_t frames) override;

private:
    explicit OpusDecoder(OggOpusFile* file) : file_(file) {}

    OggOpusFile* file_;
};
