// The descriptor's entries for a file format. The engine calls seek and decode under one lock,
// the file checks and file tags from another thread at any time: those never touch the open file.
#include "plugins/common/file_decoder_plugin.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "plugins/common/native_file.h"

namespace {

// Null until FileDecoderPlugin sets it. The entries read through it without a check, so it has to
// be set before any of them runs.
const DecoderFormat* format = nullptr;

// position counts the frames handed out since the start, or since the last seek's target. ended
// makes Decode stop asking the decoder until a seek or Stop clears it.
struct OpenFile {
    std::unique_ptr<FileDecoder> decoder;
    std::uint64_t position = 0;  // frames
    bool ended = false;
    std::vector<std::int16_t> scratch;
};
// Null while no file is open; Seek, Start, Decode, Stop and GetTags test for that first.
std::unique_ptr<OpenFile> current;

// Runs work and turns anything it throws into failure. The type of failure fixes the result type,
// so each entry passes the value its caller reads as an error: 0 for the checks and Open, -1 for
// Seek and Decode.
template <typename Result, typename Work>
Result Guarded(Result failure, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

// buffer must hold DECODER_TEXT_LENGTH units; longer text is cut to leave room for the zero. The
// cast through unsigned char keeps a byte above 0x7F from being sign-extended.
void CopyText(const char* text, char16_t* buffer) {
    std::size_t length = 0;
    for (; text[length] != 0 && length + 1 < DECODER_TEXT_LENGTH; ++length)
        buffer[length] = static_cast<unsigned char>(text[length]);
    buffer[length] = 0;
}

std::uint64_t MsToFrame(std::int32_t ms, std::int32_t rate) { return std::uint64_t(ms) * std::uint64_t(rate) / 1000; }

// To the nearest, so a position a seek set reads back as the milliseconds it was given.
std::int32_t FrameToMs(std::uint64_t frame, std::int32_t rate) {
    // Half the rate is added before dividing. At 44100 Hz, 1 ms becomes frame 44, and (44000 +
    // 22050) / 44100 gives 1 again, where plain division would give 0.
    const std::uint64_t ms = (frame * 1000 + std::uint64_t(rate) / 2) / std::uint64_t(rate);
    return ms < INT32_MAX ? static_cast<std::int32_t>(ms) : INT32_MAX;
}

void Init() {}
std::uint32_t Capabilities() { return DECODER_CAN_DECODE_FILES | DECODER_CAN_SEEK | DECODER_READS_TAGS; }
void GetName(char16_t* name) { CopyText(format->name, name); }
void SetEqualizer(const DecoderEqualizer*) {}
void Configure(void*) {}
std::int32_t FileTypeCount() { return static_cast<std::int32_t>(format->types.size()); }

std::int32_t FileType(std::int32_t index, char16_t* extension, char16_t* description) {
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= format->types.size()) return 0;
    CopyText(format->types[index].extension, extension);
    CopyText(format->types[index].description, description);
    return 1;
}

std::int32_t CheckFile(const char16_t* path) {
    return Guarded(0, [&] {
        const int file = OpenRegularFile(path);
        // The probe runs only on a valid descriptor and closes it itself, so nothing is closed
        // here. Null tags ask for the yes or no alone.
        return file >= 0 && format->probe(file, nullptr) ? 1 : 0;
    });
}

void Close() { current.reset(); }
void Quit() { Close(); }

// The previous file is closed first, so a failed open leaves no file open rather than the old one.
std::int32_t Open(const char16_t* path, DecoderFileInfo* info) {
    Close();
    return Guarded(0, [&] {
        const int file = OpenRegularFile(path);
        if (file < 0) return 0;
        std::unique_ptr<FileDecoder> decoder = format->open(file);
        if (!decoder) return 0;
        *info = decoder->Info();
        auto opened = std::make_unique<OpenFile>();
        opened->decoder = std::move(decoder);
        // Stored last: if anything before this throws, current stays null and the local pointers
        // release the decoder.
        current = std::move(opened);
        return 1;
    });
}

// A ms of -1 asks for the current position and moves nothing. Otherwise the result is the ms
// given, or -1 when the seek is refused.
std::int32_t Seek(std::int32_t ms) {
    return Guarded(-1, [&] {
        if (!current) return -1;
        const std::int32_t rate = current->decoder->Info().sampleRate;
        if (ms == -1) return FrameToMs(current->position, rate);
        const std::uint64_t total = current->decoder->TotalFrames();
        if (ms < 0 || total == 0) return -1;
        const std::uint64_t frame = MsToFrame(ms, rate);
        // At or past the end there is nothing to decode; the next block is the last, empty.
        if (frame >= total) {
            // The decoder itself is not moved. Setting position to the end makes a later query
            // report the end, and makes Stop rewind.
            current->position = total;
            current->ended = true;
            return ms;
        }
        if (!current->decoder->SeekFrame(frame)) return -1;
        current->position = frame;
        current->ended = false;
        return ms;
    });
}

std::int32_t Start() { return current ? 1 : 0; }

// Fills the block with as many whole frames as fit. Returns 0 while more may follow, 1 once the
// data has ended, -1 without a file or on failure. The block that returns 1 may still carry sound,
// so produced counts there too.
std::int32_t Decode(DecoderBlock* block) {
    return Guarded(-1, [&] {
        if (!current) return -1;
        const std::size_t channels = static_cast<std::size_t>(current->decoder->Info().channels);
        const std::size_t frameBytes = channels * sizeof(std::int16_t);
        // Rounds down to whole frames: 4098 bytes of stereo hold 1024 frames of 4 bytes, and 2
        // bytes stay unused.
        const std::size_t capacity = block->capacity / frameBytes;
        if (capacity == 0) return -1;  // a block that takes no frame would never end the run
        current->scratch.resize(capacity * channels);
        std::size_t frames = 0;
        // A decoder may return fewer frames than asked, for example what is left of one FLAC
        // block, so reading repeats until the block is full or a read gives 0.
        while (frames < capacity && !current->ended) {
            const std::size_t read = current->decoder->Read(current->scratch.data(), capacity - frames);
            if (read == 0) {
                current->ended = true;
                break;
            }
            std::memcpy(block->data + frames * frameBytes, current->scratch.data(), read * frameBytes);
            frames += read;
            current->position += read;
        }
        block->produced = static_cast<std::uint32_t>(frames * frameBytes);
        return current->ended ? 1 : 0;
    });
}

// The end of a run: the next run starts at the beginning unless a seek comes first.
void Stop() {
    if (!current || current->position == 0) return;
    Guarded(0, [&] {
        // If the decoder cannot go back, position and ended keep their values.
        if (current->decoder->SeekFrame(0)) {
            current->position = 0;
            current->ended = false;
        }
        return 0;
    });
}

std::int32_t GetTags(DecoderTagInfo* tags) {
    if (!current) return 0;
    *tags = current->decoder->Tags();
    return 1;
}

std::int32_t GetFileTags(const char16_t* path, DecoderTagInfo* tags) {
    return Guarded(0, [&] {
        const int file = OpenRegularFile(path);
        return file >= 0 && format->probe(file, tags) ? 1 : 0;
    });
}

std::int32_t OpenStream(const std::uint8_t*, std::uint32_t, DecoderStreamInfo*) { return 0; }
std::int32_t DecodeStream(const std::uint8_t*, std::uint32_t, std::uint32_t* consumed, DecoderBlock*) {
    *consumed = 0;
    return -1;
}
void CloseStream() {}

// The initializers are positional, so their order must match the fields of DecoderPlugin.
DecoderPlugin descriptor = {
    DECODER_PLUGIN_VERSION,
    DECODER_PLUGIN_KIND,
    nullptr,
    Init,
    Quit,
    Capabilities,
    GetName,
    SetEqualizer,
    Configure,
    FileTypeCount,
    FileType,
    CheckFile,
    Open,
    Seek,
    Start,
    Decode,
    Stop,
    Close,
    GetTags,
    GetFileTags,
    OpenStream,
    DecodeStream,
    CloseStream,
};

}  // namespace

// Keeps the address of served, not a copy, so the format must live as long as the descriptor is
// used.
DecoderPlugin* FileDecoderPlugin(const DecoderFormat& served) {
    format = &served;
    return &descriptor;
}
