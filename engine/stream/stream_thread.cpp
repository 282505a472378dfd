// The stream run: connect, detect the content on the first bytes, prebuffer, then decode MPEG
// audio, Ogg Vorbis or a plug-in's format from the network buffer until the stream ends, the
// station is lost for good or a stop comes, reconnecting ICY stations that drop the connection.
#include "engine/stream/stream_thread.h"

#include <cstring>
#include <memory>

#include "engine/decode_thread.h"
#include "engine/decoder_plugin.h"
#include "engine/mpeg/mpeg_source.h"
#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "engine/stream/ogg_stream_decoder.h"
#include "platform/base/clock.h"

namespace {

// Bytes read for content detection, and the input buffer of the MPEG and plug-in loops.
constexpr std::uint32_t kDetectBytes = 4096;
// libmad decodes the last frame only with this many bytes behind it.
constexpr std::uint32_t kGuardBytes = 8;

// How a step of the run goes on: kNone continues, the others end the run that way.
enum class Ending { kNone, kDrain, kStop, kFailure };

enum class StreamKind { kMpeg, kOgg, kPlugin };

// Appends text to a terminated buffer of kMapPathLength characters, cutting what does not fit.
void AppendText(char16_t* buffer, std::size_t* used, const char16_t* text) {
    while (*text != 0 && *used < kMapPathLength - 1) buffer[(*used)++] = *text++;
    buffer[*used] = 0;
}

class StreamRun {
public:
    explicit StreamRun(PlayerEngine& engine) : engine_(engine) {}

    void Run() {
        engine_.streamingState = STREAMING_CONNECTING;
        SetPlayState(engine_, MAP_STARTING);
        const Ending ending = Play();
        Finish(engine_, ending == Ending::kDrain, ending == Ending::kFailure && !engine_.stopRequested);
    }

private:
    Ending Play() {
        if (!engine_.stream.Connect()) return Ending::kFailure;
        engine_.streamingState = STREAMING_BUFFERING;
        if (const Ending ending = Detect(ReadInput(input_, kDetectBytes)); ending != Ending::kNone) return ending;
        switch (PrepareOutput(engine_, kind_ == StreamKind::kPlugin ? pluginBits_ : 16)) {
            case Prepared::kFailed:
                return Ending::kFailure;
            case Prepared::kStopped:
                return Ending::kStop;
            case Prepared::kReady:
                break;
        }
        if (const Ending ending = WaitForPrebuffer(); ending != Ending::kNone) return ending;
        engine_.streamingState = STREAMING_PLAYING;
        SetPlayState(engine_, MAP_PLAYING);
        return kind_ == StreamKind::kOgg ? OggLoop() : BufferedLoop();
    }

    // Under controlLock, which the window thread's getters read formatInfo under; it is only
    // tried, since mapStop holds it while it waits for this thread.
    Ending Detect(std::uint32_t length) {
        while (!engine_.controlLock.TryEnter()) {
            if (engine_.stopRequested) return Ending::kStop;
            ce::Sleep(1);
        }
        ce::ScopedLock controlGuard(engine_.controlLock, ce::ScopedLock::Adopt{});
        if (engine_.stopRequested) return Ending::kStop;
        if (length == 0) return Ending::kFailure;
        inputFill_ = length;
        const FormatInfo& format = engine_.formatInfo;
        if (MpegStreamCheck(engine_, input_, length) && format.mpegVersion != 0 && format.layer != 0 &&
            format.channels != 0 && format.sampleRate != 0) {
            kind_ = StreamKind::kMpeg;
            return Ending::kNone;
        }
        engine_.formatInfo = {};
        if ((ogg_ = OggStreamDecoder::Open(input_, length))) {
            const OggStreamDecoder::Format& ogg = ogg_->StreamFormat();
            engine_.formatInfo.channels = ogg.channels;
            engine_.formatInfo.sampleRate = static_cast<std::int32_t>(ogg.sampleRate);
            engine_.formatInfo.bitrate = ogg.bitrateKbps;
            kind_ = StreamKind::kOgg;
            inputFill_ = 0;
            return Ending::kNone;
        }
        return OpenStreamPlugin(length) ? Ending::kNone : Ending::kFailure;
    }

    bool OpenStreamPlugin(std::uint32_t length) {
        for (int index = 0; index < static_cast<int>(engine_.plugins.size()); ++index) {
            const LoadedPlugin& entry = engine_.plugins[index];
            if ((entry.capabilities & DECODER_CAN_DECODE_STREAMS) == 0) continue;
            DecoderStreamInfo info = {};
            if (!entry.descriptor->openStream(input_, length, &info)) continue;
            // A format the output cannot play is a refusal.
            pluginBits_ = TakePluginFormat(engine_, info);
            if (pluginBits_ == 0) {
                entry.descriptor->closeStream();
                continue;
            }
            engine_.streamPlugin = index;
            kind_ = StreamKind::kPlugin;
            return true;
        }
        return false;
    }

    std::uint32_t ReadInput(std::uint8_t* buffer, std::uint32_t count) {
        std::uint32_t done = 0;
        engine_.stream.Read(buffer, count, &done);
        return done;
    }

    Ending WaitForPrebuffer() {
        StreamSource& stream = engine_.stream;
        const int wanted = stream.PrebufferBlocks();
        for (;;) {
            if (engine_.stopRequested) return Ending::kStop;
            if (stream.FilledCount() >= wanted) return Ending::kNone;
            // All the station sent is buffered by now; a short stream still plays.
            if (!stream.HasSocket()) return stream.Ended() ? Ending::kNone : Ending::kFailure;
            ce::Sleep(1);
        }
    }

    // The buffered audio ran out and the connection is gone. A station that dropped the
    // connection is connected again; a server that closed it ended the stream.
    Ending Reconnect() {
        if (engine_.stopRequested) return Ending::kStop;
        StreamSource& stream = engine_.stream;
        if (stream.Ended() || !stream.IcyStation()) return Ending::kDrain;
        const std::int32_t state = engine_.playState;
        engine_.streamingState = STREAMING_CONNECTING;
        SetPlayState(engine_, MAP_STARTING);
        stream.StopNetworkThread();
        if (!stream.Connect()) return Ending::kFailure;
        engine_.streamingState = STREAMING_BUFFERING;
        if (const Ending ending = WaitForPrebuffer(); ending != Ending::kNone) return ending;
        {
            ce::ScopedLock stateGuard(engine_.stateLock);
            engine_.output.Pause(true);
            engine_.prebuffering = 1;
        }
        engine_.streamingState = STREAMING_PLAYING;
        SetPlayState(engine_, state);
        return Ending::kNone;
    }

    // MPEG and plug-in streams: decode what is buffered, then read as much as fits.
    Ending BufferedLoop() {
        for (;;) {
            if (const Ending ending = DecodeBuffered(); ending != Ending::kNone) return ending;
            const std::uint32_t done = ReadInput(input_ + inputFill_, kDetectBytes - inputFill_);
            inputFill_ += done;
            if (done > 0) continue;
            const Ending ending = Reconnect();
            if (ending == Ending::kDrain) return DecodeRest();
            if (ending != Ending::kNone) return ending;
        }
    }

    Ending DecodeBuffered() {
        if (engine_.stopRequested) return Ending::kStop;
        if (kind_ == StreamKind::kPlugin) return DecodePlugin();
        std::uint32_t consumed = 0;
        const int step = MpegDecodeStep(engine_, mpeg_, input_, inputFill_, &consumed);
        if (engine_.stopRequested) return Ending::kStop;
        if (step != kMpegStepNeedsInput) return Ending::kFailure;
        DropInput(consumed);
        // A full buffer holds nothing decodable (no frame is that long).
        if (inputFill_ >= kDetectBytes) inputFill_ = 0;
        return Ending::kNone;
    }

    // The end of the stream: the buffered tail too.
    Ending DecodeRest() {
        if (kind_ == StreamKind::kPlugin) {
            const Ending ending = DecodePlugin();
            return ending == Ending::kNone ? Ending::kDrain : ending;
        }
        std::memset(input_ + inputFill_, 0, kGuardBytes);
        std::uint32_t consumed = 0;
        MpegDecodeStep(engine_, mpeg_, input_, inputFill_ + kGuardBytes, &consumed);
        inputFill_ = 0;
        return engine_.stopRequested ? Ending::kStop : Ending::kDrain;
    }

    // Calls the plug-in while it takes input or gives output. A plug-in is an outside peer: its
    // counts are checked before they are used.
    Ending DecodePlugin() {
        const LoadedPlugin& entry = engine_.plugins[static_cast<std::size_t>(engine_.streamPlugin)];
        const auto frameBytes = static_cast<std::uint32_t>(pluginBits_ / 8 * engine_.formatInfo.channels);
        while (inputFill_ > 0) {
            if (engine_.stopRequested) return Ending::kStop;
            if (engine_.currentBlock == nullptr && TakeFreeBlock(engine_) == nullptr) return Ending::kFailure;
            ce::WaveHeader* block = engine_.currentBlock;
            DecoderBlock view = {block->data, engine_.blockSize, 0};
            std::uint32_t consumed = 0;
            std::int32_t result;
            {
                ce::ScopedLock decodeGuard(engine_.decodeLock);
                result = entry.descriptor->decodeStream(input_, inputFill_, &consumed, &view);
            }
            if ((result != 0 && result != 1) || consumed > inputFill_ || view.produced > engine_.blockSize ||
                view.produced % frameBytes != 0)
                return Ending::kFailure;
            if (view.produced > 0) {
                if ((entry.capabilities & DECODER_OWN_EQUALIZER) == 0) ApplyPreamp(engine_, block->data, view.produced);
                DeliverBlock(engine_, block, view.produced);
            }
            if (result == 1) return Ending::kDrain;
            DropInput(consumed);
            if (consumed == 0 && view.produced == 0) break;
        }
        // A plug-in that takes nothing from a full buffer would never go on.
        return inputFill_ >= kDetectBytes ? Ending::kFailure : Ending::kNone;
    }

    void DropInput(std::uint32_t count) {
        std::memmove(input_, input_ + count, inputFill_ - count);
        inputFill_ -= count;
    }

    Ending OggLoop() {
        for (;;) {
            PostOggTitle();
            if (engine_.stopRequested) return Ending::kStop;
            if (const std::uint32_t wanted = ogg_->InputWanted(); wanted > 0) {
                const std::uint32_t done = ReadInput(ogg_->InputArea(), wanted);
                if (done == 0) {
                    if (const Ending ending = Reconnect(); ending != Ending::kNone) return ending;
                    // The new connection starts with fresh headers.
                    if (!ReopenOgg()) return Ending::kDrain;
                    continue;
                }
                ogg_->InputWritten(done);
            }
            if (engine_.currentBlock == nullptr && TakeFreeBlock(engine_) == nullptr) return Ending::kFailure;
            ce::WaveHeader* block = engine_.currentBlock;
            char* destination = block->data + (engine_.blockSize - engine_.freeBytes);
            std::uint32_t produced = 0;
            OggStreamDecoder::Result result;
            {
                ce::ScopedLock decodeGuard(engine_.decodeLock);
                result = ogg_->Decode(destination, engine_.freeBytes, &produced);
            }
            ApplyPreamp(engine_, destination, produced);
            engine_.freeBytes -= produced;
            switch (result) {
                case OggStreamDecoder::Result::kMore:
                    break;
                case OggStreamDecoder::Result::kBlockFull:
                    DeliverBlock(engine_, block, engine_.blockSize - engine_.freeBytes);
                    break;
                // The output cannot change format within a run: the playable stream ends here.
                case OggStreamDecoder::Result::kFormatChanged:
                    return Ending::kDrain;
                case OggStreamDecoder::Result::kFailed:
                    return Ending::kFailure;
            }
        }
    }

    bool ReopenOgg() {
        const std::uint32_t done = ReadInput(input_, kDetectBytes);
        std::unique_ptr<OggStreamDecoder> decoder = OggStreamDecoder::Open(input_, done);
        if (!decoder || decoder->StreamFormat().channels != engine_.formatInfo.channels ||
            decoder->StreamFormat().sampleRate != engine_.formatInfo.sampleRate)
            return false;
        ogg_ = std::move(decoder);
        return true;
    }

    // Each logical stream's TITLE, as "ARTIST - TITLE" when it has an artist.
    void PostOggTitle() {
        VorbisTags tags;
        if (!ogg_->TakeNewComments(&tags) || tags.title[0] == 0) return;
        char16_t* slot = engine_.postedStreamTitles[engine_.nextPostedStreamTitle];
        engine_.nextPostedStreamTitle = (engine_.nextPostedStreamTitle + 1) % StreamSource::kTitleSlots;
        std::size_t used = 0;
        slot[0] = 0;
        if (tags.artist[0] != 0) {
            AppendText(slot, &used, tags.artist);
            AppendText(slot, &used, u" - ");
        }
        AppendText(slot, &used, tags.title);
        {
            ce::ScopedLock decodeGuard(engine_.decodeLock);
            std::memcpy(engine_.streamTitle, slot, sizeof engine_.streamTitle);
        }
        PostToWindow(engine_, WM_MAP_STREAM_TITLE, reinterpret_cast<ce::WPARAM>(slot), 0);
    }

    PlayerEngine& engine_;
    StreamKind kind_ = StreamKind::kMpeg;
    std::uint8_t input_[kDetectBytes + kGuardBytes] = {};
    std::uint32_t inputFill_ = 0;
    std::unique_ptr<OggStreamDecoder> ogg_;
    MpegRunDecoder mpeg_;
    int pluginBits_ = 0;
};

}  // namespace

void RunStream(PlayerEngine& engine) { StreamRun(engine).Run(); }

void EndStreamRun(PlayerEngine& engine) {
    engine.stream.StopNetworkThread();
    engine.streamingState = STREAMING_ACCEPTED;
    ce::ScopedLock decodeGuard(engine.decodeLock);
    engine.streamTitle[0] = 0;
    const int index = engine.streamPlugin;
    if (index >= 0 && index < static_cast<int>(engine.plugins.size())) engine.plugins[index].descriptor->closeStream();
    engine.streamPlugin = -1;
}

BOOL CurrentStreamTitle(PlayerEngine& engine, char16_t* title) {
    if (title == nullptr) return 0;
    {
        ce::ScopedLock decodeGuard(engine.decodeLock);
        if (engine.streamTitle[0] != 0) {
            std::memcpy(title, engine.streamTitle, sizeof engine.streamTitle);
            return 1;
        }
    }
    return engine.stream.GetCurrentTitle(title);
}
