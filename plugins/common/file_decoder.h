// What a format gives the shared descriptor (file_decoder_plugin.h): an open file that reads
// 16-bit frames and seeks to a frame, and the format's name, file types, probe and open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/decoder_plugin.h"

// One open file. Its format, length and tags are fixed at open.
class FileDecoder {
public:
    virtual ~FileDecoder() = default;

    // channels 1 or 2, 16 bits, duration and bit rate.
    const DecoderFileInfo& Info() const { return info_; }
    const DecoderTagInfo& Tags() const { return tags_; }
    // Frames in the file; 0 when the file does not tell, and then it cannot seek.
    std::uint64_t TotalFrames() const { return total_; }

    // Moves to frame, below TotalFrames(); false when the data does not allow it, after which
    // reading goes on from wherever the decoder stands.
    virtual bool SeekFrame(std::uint64_t frame) = 0;
    // Up to frames interleaved frames into out; 0 at the end of the last good data.
    virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;

protected:
    // Set by the format while it opens the file.
    DecoderFileInfo info_ = {};
    DecoderTagInfo tags_ = {};
    std::uint64_t total_ = 0;
};

struct FileTypeName {
    const char* extension;
    const char* description;
};

// One format behind the descriptor. Both functions take the descriptor of a regular file and
// close it themselves; neither may throw past them (the descriptor catches what they throw).
struct DecoderFormat {
    const char* name;
    std::span<const FileTypeName> types;
    // True when the file is of the format; fills tags when it is not null.
    bool (*probe)(int file, DecoderTagInfo* tags);
    // The open file, or null when the file is not of the format or has no sound the player takes.
    std::unique_ptr<FileDecoder> (*open)(int file);
};
