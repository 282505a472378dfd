// The Ogg Vorbis file source: VorbisFile, one local file decoded through Tremor's file level, and
// the source-type operations the engine dispatches to for SOURCE_VORBIS. Internal to engine/.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/map_api.h"
#include "engine/player_engine.h"
#include "engine/vorbis/vorbis_comments.h"

class VorbisFile {
public:
    struct Format {
        int channels;
        long sampleRate;
        std::int32_t bitrateKbps;  // from the header's rates, else the playable links' average
    };

    // The file opened for reading (a regular file only) and Tremor's file-level open; null when
    // either fails, with the file layer's reason in the last error when the file did not open. The file
    // is closed exactly once, when the object is destroyed.
    static std::unique_ptr<VorbisFile> Open(const char16_t* path);
    // Tremor's test-open of the first link's headers; nothing stays open afterwards.
    static bool Test(const char16_t* path);

    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // The format of the first link (the bit rate over the playable links). Reading covers the leading links of a
    // chained file that share its channels and rate: a link in another format ends the data, since the output cannot
    // change format within a run.
    Format FirstFormat() const;
    // Frames of those links, from Tremor's PCM totals.
    std::int64_t Frames() const;
    // Reading also ends at this frame when it comes first.
    void LimitFrames(std::int64_t frames);

    // Decodes 16-bit little-endian interleaved PCM into buffer (length should hold a frame).
    // Returns the bytes written, 0 at the end of the data, -1 on an error. Holes in the data
    // (damaged or missing pages) are skipped, as Tremor intends them to be.
    long Read(char* buffer, std::uint32_t length);
    // Sample-exact seek over all links; false leaves the position as it was.
    bool Seek(std::int64_t frame);
    // The frame the next Read starts at.
    std::int64_t Position() const { return position_; }

    // The comments of the current link; the record stays as it is.
    VorbisTags Comments() const;

private:
    struct State;
    explicit VorbisFile(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
    int playableLinks_ = 0;
    std::int64_t frameLimit_ = 0;
    std::int64_t position_ = 0;
    std::uint32_t frameBytes_ = 0;
};

// The state of an open Ogg Vorbis file.
struct VorbisSource final : SourceState {
    std::unique_ptr<VorbisFile> file;
};

// The source-type operations (see SourceOps for when each is called). Open refuses a file Tremor
// cannot open, one with no channels or rate or more than two channels, and one of length 0; a
// length beyond the engine's 32-bit frame count is held at 0xFFFFFFFF frames. The decode loop
// returns kDecodeEnd at the end of the data and may be called again after a seek interrupted the
// drain.
BOOL VorbisCheck(PlayerEngine& engine, const char16_t* path);
BOOL VorbisOpen(PlayerEngine& engine, const char16_t* path);
int VorbisDecodeLoop(PlayerEngine& engine);
BOOL VorbisSeek(PlayerEngine& engine, std::int32_t ms);
void VorbisRewind(PlayerEngine& engine);
// Comments of the open file's current link, and of any Ogg Vorbis file; both can be asked any
// number of times with the same result.
BOOL VorbisTagInfo(PlayerEngine& engine, MapTagInfo* tags);
BOOL VorbisFileTagInfo(PlayerEngine& engine, const char16_t* path, MapTagInfo* tags);
