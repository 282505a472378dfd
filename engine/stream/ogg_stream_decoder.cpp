// The Ogg stream decoder: pages out of the sync layer, packets into the header reader or the
// synthesis, and samples straight from the synthesis output into the caller's block.
#include "engine/stream/ogg_stream_decoder.h"

#include "engine/vorbis/vorbis_bitrate.h"

#include <tremor/ivorbiscodec.h>

#include <algorithm>
#include <cstring>

struct OggStreamDecoder::State {
    ogg_sync_state sync;
    ogg_stream_state stream;
    ogg_page page;
    ogg_packet packet;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    // The comments of the last logical stream whose headers completed.
    VorbisTags tags;
};

namespace {

constexpr int kHeaderPackets = 3;

// Tremor's synthesis output carries 9 more fraction bits than 16-bit PCM.
std::int16_t ToSample(ogg_int32_t value) {
    return static_cast<std::int16_t>(std::clamp<ogg_int32_t>(value >> 9, -32768, 32767));
}

}  // namespace

OggStreamDecoder::OggStreamDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {
    ogg_sync_init(&state_->sync);
}

OggStreamDecoder::~OggStreamDecoder() {
    EndLogicalStream();
    ogg_sync_clear(&state_->sync);
}

std::unique_ptr<OggStreamDecoder> OggStreamDecoder::Open(const std::uint8_t* data, std::uint32_t length) {
    if (data == nullptr || length == 0 || length > kInputBytes) return nullptr;
    std::unique_ptr<OggStreamDecoder> decoder(new OggStreamDecoder(std::make_unique<State>()));
    State& state = *decoder->state_;
    char* area = ogg_sync_buffer(&state.sync, kInputBytes);
    if (area == nullptr) return nullptr;
    std::memcpy(area, data, length);
    ogg_sync_wrote(&state.sync, static_cast<long>(length));

    // Each negative answer skips bytes before a page, so this ends.
    int found;
    while ((found = ogg_sync_pageout(&state.sync, &state.page)) < 0) {
    }
    if (found == 0 || !decoder->StartLogicalStream()) return nullptr;
    if (ogg_stream_packetout(&state.stream, &state.packet) != 1 ||
        vorbis_synthesis_headerin(&state.info, &state.comment, &state.packet) != 0)
        return nullptr;
    decoder->headerCount_ = 1;
    // The output plays one or two channels.
    if (state.info.channels < 1 || state.info.channels > 2 || state.info.rate <= 0) return nullptr;
    decoder->format_ = {
        state.info.channels, state.info.rate,
        VorbisBitrateKbps(state.info.bitrate_nominal, state.info.bitrate_upper, state.info.bitrate_lower, 0)};
    decoder->WantInput();
    if (decoder->inputWanted_ == 0) return nullptr;
    return decoder;
}

void OggStreamDecoder::InputWritten(std::uint32_t count) {
    ogg_sync_wrote(&state_->sync, static_cast<long>(std::min(count, inputWanted_)));
    inputWanted_ = 0;
}

OggStreamDecoder::Result OggStreamDecoder::Decode(char* destination, std::uint32_t freeBytes, std::uint32_t* produced) {
    *produced = 0;
    State& state = *state_;
    // Every pass uses up samples, a packet or a page, or returns.
    for (;;) {
        if (!CopySamples(&destination, &freeBytes, produced)) {
            inputWanted_ = 0;
            return Result::kBlockFull;
        }
        if (streamOpen_) {
            bool taken = false;
            const Result result = TakePacket(&taken);
            if (result != Result::kMore) return result;
            if (taken) continue;
            if (lastPageEnds_) {
                EndLogicalStream();
                continue;
            }
        }
        const int found = ogg_sync_pageout(&state.sync, &state.page);
        if (found == 0) {
            WantInput();
            return inputWanted_ != 0 ? Result::kMore : Result::kFailed;
        }
        if (found < 0) return Result::kFailed;
        // A station may start the next chain link without ending the last one.
        if (streamOpen_ && ogg_page_bos(&state.page)) EndLogicalStream();
        if (!streamOpen_) {
            if (!ogg_page_bos(&state.page) || !StartLogicalStream()) return Result::kFailed;
        } else if (ogg_stream_pagein(&state.stream, &state.page) != 0) {
            return Result::kFailed;
        } else {
            lastPageEnds_ = ogg_page_eos(&state.page) != 0;
        }
    }
}

bool OggStreamDecoder::TakeNewComments(VorbisTags* tags) {
    if (!commentsReady_) return false;
    *tags = state_->tags;
    commentsReady_ = false;
    return true;
}

// Starts the logical stream of the page just taken and puts that page in.
bool OggStreamDecoder::StartLogicalStream() {
    State& state = *state_;
    ogg_stream_init(&state.stream, ogg_page_serialno(&state.page));
    vorbis_info_init(&state.info);
    vorbis_comment_init(&state.comment);
    streamOpen_ = true;
    headerCount_ = 0;
    lastPageEnds_ = ogg_page_eos(&state.page) != 0;
    return ogg_stream_pagein(&state.stream, &state.page) == 0;
}

void OggStreamDecoder::EndLogicalStream() {
    State& state = *state_;
    if (synthesisOpen_) {
        vorbis_block_clear(&state.block);
        vorbis_dsp_clear(&state.dsp);
        synthesisOpen_ = false;
    }
    if (streamOpen_) {
        ogg_stream_clear(&state.stream);
        vorbis_comment_clear(&state.comment);
        vorbis_info_clear(&state.info);
        streamOpen_ = false;
    }
    headerCount_ = 0;
    lastPageEnds_ = false;
}

bool OggStreamDecoder::CopySamples(char** destination, std::uint32_t* freeBytes, std::uint32_t* produced) {
    if (!synthesisOpen_) return true;
    State& state = *state_;
    const int channels = format_.channels;
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(channels) * 2;
    ogg_int32_t** pcm = nullptr;
    int available;
    while ((available = vorbis_synthesis_pcmout(&state.dsp, &pcm)) > 0) {
        const int fit = static_cast<int>(*freeBytes / frameBytes);
        if (fit == 0) return false;
        const int count = std::min(available, fit);
        auto* out = reinterpret_cast<unsigned char*>(*destination);
        for (int frame = 0; frame < count; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                const auto sample = static_cast<std::uint16_t>(ToSample(pcm[channel][frame]));
                *out++ = static_cast<unsigned char>(sample & 0xFF);
                *out++ = static_cast<unsigned char>(sample >> 8);
            }
        }
        vorbis_synthesis_read(&state.dsp, count);
        const std::uint32_t bytes = static_cast<std::uint32_t>(count) * frameBytes;
        *destination += bytes;
        *freeBytes -= bytes;
        *produced += bytes;
    }
    return true;
}

// One packet of the current page into the header reader or the synthesis; taken tells whether
// there was one. kMore means go on.
OggStreamDecoder::Result OggStreamDecoder::TakePacket(bool* taken) {
    State& state = *state_;
    const int got = ogg_stream_packetout(&state.stream, &state.packet);
    *taken = got != 0;
    if (got < 0) {
        // A gap in the audio is skipped; one among the headers leaves nothing to decode with.
        return headerCount_ < kHeaderPackets ? Result::kFailed : Result::kMore;
    }
    if (got == 0) return Result::kMore;
    if (headerCount_ >= kHeaderPackets) {
        if (vorbis_synthesis(&state.block, &state.packet) == 0) vorbis_synthesis_blockin(&state.dsp, &state.block);
        return Result::kMore;
    }
    if (vorbis_synthesis_headerin(&state.info, &state.comment, &state.packet) != 0) return Result::kFailed;
    if (++headerCount_ < kHeaderPackets) return Result::kMore;
    // The output keeps the format it was opened with for the whole run.
    if (state.info.channels != format_.channels || state.info.rate != format_.sampleRate) {
        return Result::kFormatChanged;
    }
    if (vorbis_synthesis_init(&state.dsp, &state.info) != 0) return Result::kFailed;
    vorbis_block_init(&state.dsp, &state.block);
    synthesisOpen_ = true;
    state.tags = {};
    for (int index = 0; index < state.comment.comments; ++index) {
        const char* text = state.comment.user_comments[index];
        const int length = state.comment.comment_lengths[index];
        if (text != nullptr && length > 0) TakeVorbisComment({text, static_cast<std::size_t>(length)}, state.tags);
    }
    commentsReady_ = true;
    return Result::kMore;
}

void OggStreamDecoder::WantInput() {
    inputArea_ = reinterpret_cast<std::uint8_t*>(ogg_sync_buffer(&state_->sync, kInputBytes));
    inputWanted_ = inputArea_ != nullptr ? kInputBytes : 0;
}
