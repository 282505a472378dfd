// The MPEG source inside the engine: opening, both seek modes, a seek that finds nothing, and
// whole decode runs into the capture driver compared with mpg123.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/mpeg/mpeg_source.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/mpeg_test_files.h"

namespace {

using namespace mpeg_test;

// Tests opening, seeking and decoding on one shared fixture: a 300,000-byte ID3v2 tag followed by
// 20 seconds of constant-bit-rate audio. The seek tests call MpegOpen and MpegSeek directly, then
// compare the file position with offsets that FrameOffsets walks independently. The decode tests
// go through Play, which drives the engine by its map functions and reads back what the capture
// driver wrote. The fixture is built on first use and reused by path, so a test that needs damaged
// data changes a copy and writes it under another name.
std::string TaggedCbr() {
    const std::string path = TempPath("seek_tagged.mp3");
    if (access(path.c_str(), R_OK) == 0) return path;
    std::vector<std::uint8_t> data(300000, 0);
    // The four size bytes carry seven bits each: 0x12 * 16384 + 0x27 * 128 + 0x56 = 294912 + 4992
    // + 86 = 299990. The length is given explicitly because the literal contains zero bytes.
    std::memcpy(data.data(), "ID3\x03\x00\x00\x00\x12\x27\x56", 10);  // 300,000 - 10 bytes, sync-safe
    const std::vector<std::uint8_t> audio =
        ReadAll(MakeEncoded("seek_cbr.mp3", 44100, 2, 20, "sine 440 vol 0.4", "lame -S -t --cbr -b 128"));
    data.insert(data.end(), audio.begin(), audio.end());
    WriteAll(path, data);
    return path;
}

// Offsets of the first count frames, walked from the first frame.
std::vector<std::int64_t> FrameOffsets(const std::vector<std::uint8_t>& data, std::int64_t first, int count) {
    std::vector<std::int64_t> offsets;
    FormatInfo header;
    for (std::int64_t at = first;
         static_cast<int>(offsets.size()) < count && ParseMpegHeader(MpegWord(&data[at]), &header);
         at += header.frameBytes)
        offsets.push_back(at);
    return offsets;
}

std::int64_t Position(PlayerEngine& engine) {
    return SourceOf<MpegSource>(engine)->file.Seek(0, ce::SeekMethod::Current);
}

TEST(MpegSeek, QuickModeLandsOnAFrameAfterTheTag) {
    PlayerEngine engine;
    ASSERT_EQ(MpegOpen(engine, Wide(TaggedCbr()).c_str()), 1);
    EXPECT_EQ(engine.sourceType, SOURCE_MPEG);
    EXPECT_EQ(SourceOf<MpegSource>(engine)->firstFrame, 300000);
    EXPECT_EQ(Position(engine), 300000);  // a run starts at the first frame

    ASSERT_EQ(MpegSeek(engine, 10000), 1);
    EXPECT_EQ(engine.seekPending, 1);
    EXPECT_EQ(engine.seekBase, 441000u);
    const std::vector<std::uint8_t> data = ReadAll(TaggedCbr());
    // Decoding starts four frames early (the bit reservoir of 417-byte frames and the overlap),
    // their sound dropped: at frame 378.
    const std::int64_t estimate = 300000 + (441000 / 1152 - 4) * 417;
    const std::int64_t landed = Position(engine);
    EXPECT_GE(landed, estimate);
    EXPECT_LT(landed, estimate + 418);
    FormatInfo header;
    EXPECT_TRUE(ParseMpegHeader(MpegWord(&data[landed]), &header));
    // The true frame 378 lies within a frame or two of the estimate, not 300 KB (8.2 s) away.
    EXPECT_NEAR(static_cast<double>(landed), static_cast<double>(FrameOffsets(data, 300000, 379).back()), 2 * 418);
}

TEST(MpegSeek, CompleteModeCountsFrames) {
    PlayerEngine engine;
    engine.outputOptions.scanCompletely = 1;
    ASSERT_EQ(MpegOpen(engine, Wide(TaggedCbr()).c_str()), 1);
    const std::vector<std::int64_t> offsets = FrameOffsets(ReadAll(TaggedCbr()), 300000, 383);
    ASSERT_EQ(MpegSeek(engine, 0), 1);
    EXPECT_EQ(Position(engine), offsets.front());
    ASSERT_EQ(MpegSeek(engine, 10000), 1);
    // Frame 382 is the target; decoding starts four frames before it.
    EXPECT_EQ(Position(engine), offsets[offsets.size() - 5]);
}

TEST(MpegSeek, FindingNoFrameChangesNothing) {
    // Frames for 2 s, then zeros the constant-bit-rate estimate takes for audio.
    std::vector<std::uint8_t> data =
        ReadAll(MakeEncoded("seek_short.mp3", 44100, 2, 2, "sine 440 vol 0.4", "lame -S -t --cbr -b 128"));
    data.resize(data.size() + 400000, 0);
    const std::string path = TempPath("seek_zeros.mp3");
    WriteAll(path, data);
    for (int complete : {0, 1}) {
        PlayerEngine engine;
        engine.outputOptions.scanCompletely = complete;
        ASSERT_EQ(MpegOpen(engine, Wide(path).c_str()), 1);
        SourceOf<MpegSource>(engine)->file.Seek(1234, ce::SeekMethod::Begin);
        EXPECT_EQ(MpegSeek(engine, complete ? 5000 : 20000), 0) << complete;
        EXPECT_EQ(Position(engine), 1234) << complete;
        EXPECT_EQ(engine.seekPending, 0) << complete;
        EXPECT_EQ(engine.seekBase, 0u) << complete;
    }
}

TEST(MpegOpen, RefusesWhatIsNotMpegAndLeavesNothingOpen) {
    const std::string free = MakeEncoded("free.mp3", 44100, 2, 1, "sine 440 vol 0.4", "lame -S --freeformat -b 320");
    const std::string empty = TempPath("open_empty.mp3");
    WriteAll(empty, {});
    const std::string tagOnly = TempPath("open_tag_only.mp3");
    WriteAll(tagOnly, {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0});
    for (const std::string& path : {free, empty, tagOnly}) {
        PlayerEngine engine;
        EXPECT_EQ(MpegOpen(engine, Wide(path).c_str()), 0) << path;
        EXPECT_FALSE(engine.source) << path;
        EXPECT_EQ(engine.sourceType, SOURCE_NONE) << path;
    }
}

// Plays path to its end through the capture driver and returns the 16-bit samples written.
std::vector<std::int16_t> Play(const std::string& path, const std::string& name) {
    return engine_test::PlayInTurn({path}, TempPath(name + ".capture.wav"));
}

TEST(MpegDecodeLoop, PlaysTheWholeFileLikeMpg123) {
    const std::string path = TaggedCbr();
    const std::vector<std::int16_t> ours = Play(path, "whole");
    const std::vector<std::int16_t> reference = ReferenceDecode(path);
    ASSERT_EQ(ours.size(), reference.size());  // every frame, the last one included
    EXPECT_GT(engine_test::SnrDb(reference, ours), 60.0);
}

TEST(MpegDecodeLoop, SkipsFramesOfAnotherSampleRate) {
    const std::string first = MakeEncoded("rate_44k.mp3", 44100, 2, 1, "sine 440 vol 0.4", "lame -S -t --cbr -b 128");
    const std::string second = MakeEncoded("rate_48k.mp3", 48000, 2, 1, "sine 440 vol 0.4", "lame -S -t --cbr -b 128");
    std::vector<std::uint8_t> joined = ReadAll(first);
    const std::vector<std::uint8_t> tail = ReadAll(second);
    joined.insert(joined.end(), tail.begin(), tail.end());
    const std::string path = TempPath("rate_change.mp3");
    WriteAll(path, joined);
    // The 48 kHz half must add no samples, so the length equals that of the first file alone.
    EXPECT_EQ(Play(path, "rate_change").size(), ReferenceDecode(first).size());
}

TEST(MpegDecodeLoop, DamagedFilesEndCleanly) {
    std::vector<std::uint8_t> cut = ReadAll(TaggedCbr());
    // Leaves 41 whole frames and part of the next. A stereo frame gives 1152 * 2 = 2304 samples,
    // and the bounds allow up to two frames to be lost at the cut.
    cut.resize(300000 + 41 * 417 + 200);
    const std::string cutPath = TempPath("play_cut.mp3");
    WriteAll(cutPath, cut);
    const std::vector<std::int16_t> samples = Play(cutPath, "cut");
    EXPECT_GE(samples.size(), 39u * 2304);
    EXPECT_LE(samples.size(), 41u * 2304);
}

}  // namespace
