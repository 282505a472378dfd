// VorbisFile on Tremor's file level with callbacks on the file layer, and the Ogg Vorbis
// file source: open, check, decode loop, seek, rewind, close and tags.
#include "engine/vorbis/vorbis_file.h"

#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "engine/player_engine.h"
#include "engine/vorbis/read_ahead_file.h"
#include "engine/vorbis/vorbis_bitrate.h"
#include "platform/base/file.h"
#include "platform/base/wide_string.h"

namespace {

constexpr int kOutputBits = 16;
constexpr std::int64_t kMaxEngineFrames = 0xFFFFFFFF;

// Tremor reads through the file layer, which never blocks on a pipe and refuses what is not a
// regular file; a read error reads as nothing more, as Tremor's stdio callbacks would report it.
size_t ReadCallback(void* buffer, size_t size, size_t count, void* file) {
    if (size == 0) return 0;
    return static_cast<ReadAheadFile*>(file)->Read(buffer, size * count) / size;
}

int SeekCallback(void* file, ogg_int64_t offset, int whence) {
    const ce::SeekMethod method = whence == SEEK_SET   ? ce::SeekMethod::Begin
                                  : whence == SEEK_CUR ? ce::SeekMethod::Current
                                                       : ce::SeekMethod::End;
    return static_cast<ReadAheadFile*>(file)->Seek(offset, method) < 0 ? -1 : 0;
}

long TellCallback(void* file) { return static_cast<long>(static_cast<ReadAheadFile*>(file)->Tell()); }

// The file belongs to the state, so Tremor never closes it.
int CloseCallback(void*) { return 0; }

constexpr ov_callbacks kCallbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};

bool OpenFile(ReadAheadFile& file, const char16_t* path) {
    return path != nullptr && path[0] != 0 && file.OpenRead(path);
}

// A link's length comes from the granule position of its last page; one that is negative or more
// than its bytes could carry (a packet of one byte decodes to at most half of the largest block,
// 4,096 frames) is damaged.
bool PlausibleLength(OggVorbis_File* decoder, int link) {
    constexpr ogg_int64_t kMostFramesPerByte = 4096;
    const ogg_int64_t frames = ov_pcm_total(decoder, link);
    const ogg_int64_t bytes = ov_raw_total(decoder, link);
    return frames >= 0 && bytes > 0 && frames / kMostFramesPerByte <= bytes;
}

}  // namespace

struct VorbisFile::State {
    ReadAheadFile file;
    OggVorbis_File decoder = {};
    bool opened = false;

    ~State() {
        if (opened) ov_clear(&decoder);
    }
};

VorbisFile::VorbisFile(std::unique_ptr<State> state) : state_(std::move(state)) {
    OggVorbis_File* decoder = &state_->decoder;
    const vorbis_info* first = ov_info(decoder, 0);
    frameBytes_ = static_cast<std::uint32_t>(kOutputBits / 8 * first->channels);
    const long links = ov_streams(decoder);
    for (int link = 0; link < links; ++link) {
        const vorbis_info* info = ov_info(decoder, link);
        if (info == nullptr || info->channels != first->channels || info->rate != first->rate) break;
        if (!PlausibleLength(decoder, link) ||
            __builtin_add_overflow(frameLimit_, ov_pcm_total(decoder, link), &frameLimit_))
            break;
        ++playableLinks_;
    }
    // Tremor sums every link's length on each seek: the links that do not play count as empty,
    // so that a damaged granule further on cannot take that sum out of range.
    for (long link = playableLinks_; link < links; ++link) decoder->pcmlengths[link * 2 + 1] = 0;
}

VorbisFile::~VorbisFile() = default;

std::unique_ptr<VorbisFile> VorbisFile::Open(const char16_t* path) {
    auto state = std::make_unique<State>();
    if (!OpenFile(state->file, path)) return nullptr;
    state->opened = ov_open_callbacks(&state->file, &state->decoder, nullptr, 0, kCallbacks) == 0;
    if (!state->opened) return nullptr;
    if (ov_info(&state->decoder, 0) == nullptr) return nullptr;
    return std::unique_ptr<VorbisFile>(new VorbisFile(std::move(state)));
}

bool VorbisFile::Test(const char16_t* path) {
    State state;
    state.opened =
        OpenFile(state.file, path) && ov_test_callbacks(&state.file, &state.decoder, nullptr, 0, kCallbacks) == 0;
    return state.opened;
}

VorbisFile::Format VorbisFile::FirstFormat() const {
    OggVorbis_File* decoder = &state_->decoder;
    const vorbis_info* info = ov_info(decoder, 0);
    // The bytes of the playable links, headers included, over their length, for a header without
    // rates. Tremor's link offsets end at a link's last page, so the file's end stands for the last.
    const std::int64_t bytes = playableLinks_ == decoder->links ? decoder->end : decoder->offsets[playableLinks_];
    // Held where kbit/s still fit 32 bits: a link of a few frames can claim any rate.
    const double average =
        frameLimit_ > 0 ? static_cast<double>(bytes) * 8 * static_cast<double>(info->rate) / frameLimit_ : 0;
    constexpr double kMostBitsPerSecond = 2147483647000.0;
    return {info->channels, info->rate,
            VorbisBitrateKbps(info->bitrate_nominal, info->bitrate_upper, info->bitrate_lower,
                              static_cast<std::int64_t>(std::min(average, kMostBitsPerSecond)))};
}

std::int64_t VorbisFile::Frames() const { return frameLimit_; }

void VorbisFile::LimitFrames(std::int64_t frames) { frameLimit_ = std::min(frameLimit_, frames); }

long VorbisFile::Read(char* buffer, std::uint32_t length) {
    if (position_ >= frameLimit_ || frameBytes_ == 0) return 0;
    const std::int64_t room = (frameLimit_ - position_) * frameBytes_;
    const int request = static_cast<int>(std::min<std::int64_t>(length, room));
    for (;;) {
        int link = 0;
        const long produced = ov_read(&state_->decoder, buffer, request, &link);
        if (produced == OV_HOLE) continue;
        if (produced < 0) return -1;
        if (produced > 0 && link >= playableLinks_) return 0;
        position_ += produced / frameBytes_;
        return produced;
    }
}

bool VorbisFile::Seek(std::int64_t frame) {
    if (ov_pcm_seek(&state_->decoder, frame) != 0) return false;
    position_ = ov_pcm_tell(&state_->decoder);
    return true;
}

VorbisTags VorbisFile::Comments() const {
    VorbisTags tags = {};
    const vorbis_comment* comments = ov_comment(&state_->decoder, -1);
    if (comments == nullptr) return tags;
    for (int index = 0; index < comments->comments; ++index) {
        const char* text = comments->user_comments[index];
        const int length = comments->comment_lengths[index];
        if (text != nullptr && length > 0) TakeVorbisComment({text, static_cast<std::size_t>(length)}, tags);
    }
    return tags;
}

BOOL VorbisCheck(PlayerEngine&, const char16_t* path) { return VorbisFile::Test(path) ? 1 : 0; }

BOOL VorbisOpen(PlayerEngine& engine, const char16_t* path) {
    std::unique_ptr<VorbisSource> source(new (std::nothrow) VorbisSource());
    if (!source) return 0;
    source->file = VorbisFile::Open(path);
    VorbisFile* file = source->file.get();
    if (file == nullptr) return 0;
    const VorbisFile::Format format = file->FirstFormat();
    if (format.channels < 1 || format.channels > 2 || format.sampleRate < 1 || format.sampleRate > INT32_MAX) return 0;
    file->LimitFrames(kMaxEngineFrames);
    if (file->Frames() <= 0) return 0;

    ce::CopyWide(engine.path, path);
    engine.totalSamples = static_cast<std::uint32_t>(file->Frames());
    engine.formatInfo = {};
    engine.formatInfo.channels = format.channels;
    engine.formatInfo.sampleRate = static_cast<std::int32_t>(format.sampleRate);
    engine.formatInfo.bitrate = format.bitrateKbps;
    engine.source = std::move(source);
    return 1;
}

int VorbisDecodeLoop(PlayerEngine& engine) {
    VorbisSource* source = SourceOf<VorbisSource>(engine);
    if (source == nullptr) return kDecodeFailed;
    VorbisFile& file = *source->file;
    // Every block is filled to its last whole frame, since handing a block over costs far more
    // than a read. Each read offers all the room left, so Tremor hands over a whole packet per
    // call and only the packet that straddles the end of a block takes two.
    const auto frameBytes = static_cast<std::uint32_t>(kOutputBits / 8 * engine.formatInfo.channels);
    while (!engine.stopRequested) {
        if (engine.currentBlock != nullptr && engine.freeBytes < frameBytes) {
            DeliverBlock(engine, engine.currentBlock, engine.blockSize - engine.freeBytes);
        }
        if (engine.currentBlock == nullptr) {
            if (engine.trailingCut) return kDecodeEnd;
            if (TakeFreeBlock(engine) == nullptr) return engine.stopRequested ? kDecodeStopped : kDecodeFailed;
            // The seek handling below runs first.
            if (engine.seekPending) continue;
        }
        long produced = 0;
        {
            ce::ScopedLock decodeGuard(engine.decodeLock);
            if (engine.seekPending) {
                HandlePendingSeek(engine);
                continue;
            }
            char* free = engine.currentBlock->data + (engine.blockSize - engine.freeBytes);
            produced = file.Read(free, engine.freeBytes);
            if (produced > 0) {
                ApplyPreamp(engine, free, static_cast<std::uint32_t>(produced));
                engine.freeBytes -= static_cast<std::uint32_t>(produced);
            }
        }
        if (produced < 0) return kDecodeFailed;
        if (produced == 0) return kDecodeEnd;
    }
    return kDecodeStopped;
}

BOOL VorbisSeek(PlayerEngine& engine, std::int32_t ms) {
    VorbisSource* source = SourceOf<VorbisSource>(engine);
    if (source == nullptr) return 0;
    const std::int64_t target = static_cast<std::int64_t>(engine.formatInfo.sampleRate) * ms / 1000;
    if (!source->file->Seek(target)) return 0;
    engine.seekPending = 1;
    engine.seekBase = static_cast<std::uint32_t>(source->file->Position());
    engine.output.Reset();
    return 1;
}

void VorbisRewind(PlayerEngine& engine) {
    if (VorbisSource* source = SourceOf<VorbisSource>(engine)) source->file->Seek(0);
}

BOOL VorbisTagInfo(PlayerEngine& engine, MapTagInfo* tags) {
    // The decode thread moves the current link while it reads.
    ce::ScopedLock decodeGuard(engine.decodeLock);
    VorbisSource* source = SourceOf<VorbisSource>(engine);
    if (source == nullptr) return 0;
    VorbisTagsToTagInfo(source->file->Comments(), tags);
    return 1;
}

BOOL VorbisFileTagInfo(PlayerEngine&, const char16_t* path, MapTagInfo* tags) {
    const std::unique_ptr<VorbisFile> file = VorbisFile::Open(path);
    if (!file) return 0;
    VorbisTagsToTagInfo(file->Comments(), tags);
    return 1;
}
