// libFLAC's callbacks into pending 16-bit frames, seeks to a sample, and the metadata the player
// shows (STREAMINFO and the Vorbis comments).
#include "plugins/flac/flac_decoder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "plugins/common/vorbis_tags.h"

namespace {

// "fLaC" at the start, or after an ID3v2 tag, which libFLAC skips; anything else is refused
// before libFLAC would search the whole file for a frame.
bool StartsAsFlac(std::FILE* file) {
    unsigned char head[10];
    if (std::fread(head, 1, 4, file) != 4) return false;
    if (std::memcmp(head, "ID3", 3) == 0) {
        if (std::fread(head + 4, 1, 6, file) != 6) return false;
        const long size = (head[6] & 0x7F) << 21 | (head[7] & 0x7F) << 14 | (head[8] & 0x7F) << 7 | (head[9] & 0x7F);
        if (std::fseek(file, 10 + size + ((head[5] & 0x10) != 0 ? 10 : 0), SEEK_SET) != 0 ||
            std::fread(head, 1, 4, file) != 4)
            return false;
    }
    return std::memcmp(head, "fLaC", 4) == 0 && std::fseek(file, 0, SEEK_SET) == 0;
}

std::int16_t To16Bits(FLAC__int32 sample, unsigned bits) {
    if (bits >= 16) return static_cast<std::int16_t>(sample >> (bits - 16));
    return static_cast<std::int16_t>(sample * (1 << (16 - bits)));
}

}  // namespace

std::unique_ptr<FlacDecoder> FlacDecoder::Open(int file) {
    std::FILE* stream = fdopen(file, "rb");
    if (stream == nullptr) {
        close(file);
        return nullptr;
    }
    std::unique_ptr<FlacDecoder> decoder(new FlacDecoder);
    if (!decoder->ReadMetadata(stream)) return nullptr;
    // The frames' bytes, without the metadata (a cover picture may be most of the file).
    struct stat status;
    FLAC__uint64 soundStart = 0;
    if (decoder->info_.durationMs > 0 && fstat(file, &status) == 0 &&
        FLAC__stream_decoder_get_decode_position(decoder->decoder_, &soundStart) &&
        static_cast<FLAC__uint64>(status.st_size) > soundStart)
        decoder->info_.bitrate = static_cast<std::int32_t>(std::min<FLAC__uint64>(
            (status.st_size - soundStart) * 8 / static_cast<FLAC__uint64>(decoder->info_.durationMs), INT32_MAX));
    return decoder;
}

// Takes the stream: libFLAC closes it when the decoder is finished, this closes it otherwise.
bool FlacDecoder::ReadMetadata(std::FILE* file) {
    // The check first: a playlist probes every entry, and a decoder costs more than the check.
    if (!StartsAsFlac(file) || (decoder_ = FLAC__stream_decoder_new()) == nullptr) {
        std::fclose(file);
        return false;
    }
    FLAC__stream_decoder_set_metadata_respond(decoder_, FLAC__METADATA_TYPE_VORBIS_COMMENT);
    if (FLAC__stream_decoder_init_FILE(decoder_, file, Write, Metadata, Error, this) !=
        FLAC__STREAM_DECODER_INIT_STATUS_OK) {
        std::fclose(file);
        return false;
    }
    return FLAC__stream_decoder_process_until_end_of_metadata(decoder_) && info_.sampleRate > 0 &&
           (info_.channels == 1 || info_.channels == 2);
}

FlacDecoder::~FlacDecoder() {
    if (decoder_ != nullptr) FLAC__stream_decoder_delete(decoder_);
}

void FlacDecoder::Metadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* block, void* self) {
    auto& decoder = *static_cast<FlacDecoder*>(self);
    if (block->type == FLAC__METADATA_TYPE_STREAMINFO) {
        const FLAC__StreamMetadata_StreamInfo& stream = block->data.stream_info;
        decoder.total_ = stream.total_samples;
        decoder.info_.channels = static_cast<std::int32_t>(stream.channels);
        decoder.info_.sampleRate = static_cast<std::int32_t>(stream.sample_rate);
        decoder.info_.bitsPerSample = 16;
        decoder.info_.durationMs = stream.sample_rate == 0
                                       ? 0
                                       : static_cast<std::int32_t>(std::min<std::uint64_t>(
                                             stream.total_samples * 1000 / stream.sample_rate, INT32_MAX));
    } else if (block->type == FLAC__METADATA_TYPE_VORBIS_COMMENT) {
        const FLAC__StreamMetadata_VorbisComment& comments = block->data.vorbis_comment;
        for (FLAC__uint32 index = 0; index < comments.num_comments; ++index) {
            const FLAC__StreamMetadata_VorbisComment_Entry& entry = comments.comments[index];
            TakeVorbisComment({reinterpret_cast<const char*>(entry.entry), entry.length}, decoder.tags_);
        }
    }
}

FLAC__StreamDecoderWriteStatus FlacDecoder::Write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                  const FLAC__int32* const buffer[], void* self) {
    auto& decoder = *static_cast<FlacDecoder*>(self);
    const unsigned channels = frame->header.channels;
    // A damaged frame may claim another layout; its sound is left out.
    if (channels != static_cast<unsigned>(decoder.info_.channels)) return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    const unsigned bits = frame->header.bits_per_sample;
    try {
        decoder.pending_.resize(std::size_t{frame->header.blocksize} * channels);
    } catch (...) {
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;  // nothing may be thrown through libFLAC
    }
    std::int16_t* out = decoder.pending_.data();
    for (unsigned sample = 0; sample < frame->header.blocksize; ++sample)
        for (unsigned channel = 0; channel < channels; ++channel) *out++ = To16Bits(buffer[channel][sample], bits);
    decoder.pendingAt_ = 0;
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

bool FlacDecoder::SeekFrame(std::uint64_t frame) {
    pending_.clear();
    pendingAt_ = 0;
    // libFLAC hands the frame holding the target over from its first wanted sample.
    if (!FLAC__stream_decoder_seek_absolute(decoder_, frame)) {
        pending_.clear();
        FLAC__stream_decoder_flush(decoder_);
        return false;
    }
    position_ = frame;
    finished_ = false;
    return true;
}

std::size_t FlacDecoder::Read(std::int16_t* out, std::size_t frames) {
    const std::size_t channels = static_cast<std::size_t>(info_.channels);
    while (pendingAt_ == pending_.size()) {
        if (finished_) return 0;
        pending_.clear();
        pendingAt_ = 0;
        const bool decoded = FLAC__stream_decoder_process_single(decoder_);
        const FLAC__StreamDecoderState state = FLAC__stream_decoder_get_state(decoder_);
        if (!decoded || state == FLAC__STREAM_DECODER_END_OF_STREAM || state >= FLAC__STREAM_DECODER_OGG_ERROR)
            finished_ = true;
    }
    std::size_t count = std::min(frames, (pending_.size() - pendingAt_) / channels);
    // Frames past the length STREAMINFO gives are not the track's.
    if (total_ != 0)
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, total_ - std::min(total_, position_)));
    std::copy_n(pending_.data() + pendingAt_, count * channels, out);
    pendingAt_ += count * channels;
    position_ += count;
    if (count == 0) finished_ = true;
    return count;
}
