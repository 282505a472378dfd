// libopusfile over a file descriptor: the length and format of every link, seeks to a sample,
// reads through holes in the data, and the first link's comments as the tags.
#include "plugins/opus/opus_decoder.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "plugins/common/vorbis_tags.h"

namespace {

constexpr std::int32_t kRate = 48000;

using OpenFunction = OggOpusFile* (*)(void*, const OpusFileCallbacks*, const unsigned char*, size_t, int*);

// An Ogg stream starts with a page. Without this check libopusfile reads a whole file of another
// kind looking for one, which every playlist entry would pay for.
bool StartsWithOggPage(int file) {
    char magic[4];
    return pread(file, magic, sizeof magic, 0) == sizeof magic && std::memcmp(magic, "OggS", 4) == 0;
}

// Opens or tests the stream of file; the stream is closed with the OggOpusFile, or here when
// opening fails.
OggOpusFile* OpenStream(int file, OpenFunction open) {
    if (!StartsWithOggPage(file)) {
        close(file);
        return nullptr;
    }
    OpusFileCallbacks callbacks;
    void* stream = op_fdopen(&callbacks, file, "rb");
    if (stream == nullptr) {
        close(file);
        return nullptr;
    }
    int error = 0;
    OggOpusFile* opened = open(stream, &callbacks, nullptr, 0, &error);
    if (opened == nullptr) callbacks.close(stream);
    return opened;
}

void ReadTags(const OggOpusFile* file, DecoderTagInfo& tags) {
    const OpusTags* comments = op_tags(file, 0);
    if (comments == nullptr) return;
    for (int index = 0; index < comments->comments; ++index)
        TakeVorbisComment({comments->user_comments[index], static_cast<std::size_t>(comments->comment_lengths[index])},
                          tags);
}

}  // namespace

std::unique_ptr<OpusDecoder> OpusDecoder::Open(int file) {
    OggOpusFile* opened = OpenStream(file, op_open_callbacks);
    if (opened == nullptr) return nullptr;
    std::unique_ptr<OpusDecoder> decoder(new OpusDecoder(opened));
    const ogg_int64_t total = op_pcm_total(opened, -1);
    if (total < 0) return nullptr;
    decoder->total_ = static_cast<std::uint64_t>(total);
    bool mono = true;
    for (int link = 0; link < op_link_count(opened); ++link) mono = mono && op_channel_count(opened, link) == 1;
    const opus_int32 bitrate = op_bitrate(opened, -1);
    decoder->info_ = {mono ? 1 : 2, kRate, 16, bitrate > 0 ? bitrate / 1000 : 0,
                      static_cast<std::int32_t>(std::min<ogg_int64_t>(total * 1000 / kRate, INT32_MAX))};
    ReadTags(opened, decoder->tags_);
    return decoder;
}

bool OpusDecoder::Probe(int file, DecoderTagInfo* tags) {
    OggOpusFile* tested = OpenStream(file, op_test_callbacks);
    if (tested == nullptr) return false;
    if (tags != nullptr) ReadTags(tested, *tags);
    op_free(tested);
    return true;
}

OpusDecoder::~OpusDecoder() { op_free(file_); }

bool OpusDecoder::SeekFrame(std::uint64_t frame) { return op_pcm_seek(file_, static_cast<ogg_int64_t>(frame)) == 0; }

std::size_t OpusDecoder::Read(std::int16_t* out, std::size_t frames) {
    const int samples = static_cast<int>(std::min<std::size_t>(frames * info_.channels, 1 << 20));
    for (;;) {
        const int read =
            info_.channels == 1 ? op_read(file_, out, samples, nullptr) : op_read_stereo(file_, out, samples);
        // A hole (lost or damaged pages) is skipped; each read moves on through the data.
        if (read == OP_HOLE) continue;
        return read > 0 ? static_cast<std::size_t>(read) : 0;
    }
}
