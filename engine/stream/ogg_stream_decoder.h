// Ogg Vorbis from a network stream: Tremor's page, packet and synthesis layers fed in 4,096-byte
// steps, following chained logical streams and keeping synthesised samples that did not fit.
// Internal to engine/.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/vorbis/vorbis_comments.h"

// One thread only (the stream thread). Decoding allocates nothing of its own; Tremor's sync
// buffer grows only up to the largest page seen.
class OggStreamDecoder {
public:
    static constexpr std::uint32_t kInputBytes = 4096;

    enum class Result {
        kMore,  // all given input is used up: feed InputWanted() bytes, then call again
        kBlockFull,  // the destination took all it could; the rest waits for the next call
        kFormatChanged,  // a chained logical stream differs from the first in channels or rate
        kFailed,  // a broken page or header
    };

    struct Format {
        int channels;
        long sampleRate;
        std::int32_t bitrateKbps;  // from the header's rates; 0 when it has none
    };

    // Opens on the first bytes of a stream (at most kInputBytes), which must hold the first page
    // with the identification header of one or two channels. Null when they do not.
    static std::unique_ptr<OggStreamDecoder> Open(const std::uint8_t* data, std::uint32_t length);

    ~OggStreamDecoder();
    OggStreamDecoder(const OggStreamDecoder&) = delete;
    OggStreamDecoder& operator=(const OggStreamDecoder&) = delete;

    // The format of the first logical stream; every later one must match it.
    const Format& StreamFormat() const { return format_; }

    // Bytes the caller should read into InputArea() before the next Decode; 0 when Decode still
    // has output without new input.
    std::uint32_t InputWanted() const { return inputWanted_; }
    std::uint8_t* InputArea() const { return inputArea_; }
    // count (at most InputWanted()) bytes were written to InputArea().
    void InputWritten(std::uint32_t count);

    // Writes interleaved 16-bit little-endian samples into destination, at most freeBytes, and
    // tells in produced how many bytes.
    Result Decode(char* destination, std::uint32_t freeBytes, std::uint32_t* produced);

    // True once for each logical stream whose headers are complete, with its comments in tags.
    bool TakeNewComments(VorbisTags* tags);

private:
    struct State;
    explicit OggStreamDecoder(std::unique_ptr<State> state);

    bool StartLogicalStream();
    void EndLogicalStream();
    // Copies what fits of the synthesised samples; false when some are left over.
    bool CopySamples(char** destination, std::uint32_t* freeBytes, std::uint32_t* produced);
    Result TakePacket(bool* taken);
    void WantInput();

    std::unique_ptr<State> state_;
    Format format_ = {};
    std::uint8_t* inputArea_ = nullptr;
    std::uint32_t inputWanted_ = 0;
    // Headers read of the current logical stream (3 when complete).
    int headerCount_ = 0;
    bool streamOpen_ = false;
    bool synthesisOpen_ = false;
    // The last page put in ends the logical stream.
    bool lastPageEnds_ = false;
    bool commentsReady_ = false;
};
