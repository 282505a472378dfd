// Opening wave files: the chunk layouts a player meets (chunks before and after the format, pad
// bytes, lying sizes), the formats it must refuse, lengths with and without "fact", and seeks.
#include "engine/player_engine.h"
#include "tests/engine/wave/wave_test_support.h"

namespace wave_test {
namespace {

// At this rate a millisecond is eight frames, so 16-bit stereo takes 32,000 bytes a second and a
// seek time in milliseconds falls on a whole frame.
constexpr std::uint32_t kRate = 8000;
const Bytes kAudio = Pattern(2 * 600);  // 600 stereo frames

// A LIST chunk of odd size, as tagging tools write it.
const Bytes kOddList = Chunk("LIST", {'I', 'N', 'F', 'O', 'I', 'N', 'A', 'M', 3, 0, 0, 0, 'a', 'b', 0});

// The file member is the complete RIFF image written to disk. A layout that cuts the audio short
// lists fewer frames than the 600 in kAudio.
struct LayoutCase {
    const char* name;
    Bytes file;
    std::uint32_t frames;  // expected length and frames decoded
};

class WaveLayoutTest : public testing::TestWithParam<LayoutCase> {};

// The announced length and the decoded bytes are compared separately, since a decoder could find
// the right data chunk and still misjudge its length. WaveCheck then has to accept the same file,
// so the check and the open cannot drift apart on these layouts.
TEST_P(WaveLayoutTest, OpensAndPlaysTheAudio) {
    TemporaryFolder folder;
    const std::string path = folder.File("layout.wav");
    WriteFile(path, GetParam().file);
    const Decoded decoded = DecodeFile(path);
    ASSERT_TRUE(decoded.opened);
    ASSERT_TRUE(decoded.decoded);
    const std::uint32_t frames = GetParam().frames;
    EXPECT_EQ(decoded.frames, frames);
    // Linear 16-bit PCM comes out unchanged, so the output must equal the first frames * 4 bytes
    // of kAudio, a frame being two 16-bit samples.
    EXPECT_EQ(decoded.output, Bytes(kAudio.begin(), kAudio.begin() + frames * 4));

    PlayerEngine engine;
    EXPECT_TRUE(WaveCheck(engine, ce::WidePath(path).c_str()));
}

// Drops bytes from the end and leaves the size fields inside as they were. A cut larger than the
// input empties it, because std::min keeps the erase within the vector. It works on a whole file
// or on a bare record: an 18-byte format record cut by 2 loses just its extra-size word.
Bytes Truncated(Bytes file, std::size_t cut) {
    file.erase(file.end() - static_cast<std::ptrdiff_t>(std::min(cut, file.size())), file.end());
    return file;
}

// The audio is the same in each layout, so the answer is 600 frames except where the file is cut.
// There 401 of the 2,400 audio bytes go and 1,999 remain: 499 whole frames, and 3 bytes over that
// must not be played. OddFormatChunk has a 19-byte record plus its pad byte and a "fact" count of
// 1, yet expects 600, because the length of linear PCM follows from the data and not from "fact".
INSTANTIATE_TEST_SUITE_P(
    Layouts, WaveLayoutTest,
    testing::Values(
        LayoutCase{"Plain", Riff({Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("data", kAudio)}), 600},
        // The pad byte after an odd-sized chunk must be skipped or the walk loses its way.
        LayoutCase{"OddListBeforeFormat", Riff({kOddList, Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("data", kAudio)}),
                   600},
        LayoutCase{"ChunkBetweenFormatAndData",
                   Riff({Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("junk", Bytes(37, 0x11)), Chunk("data", kAudio)}),
                   600},
        // A text inside a chunk that reads "data" is not the data chunk.
        LayoutCase{
            "DataWordInsideAChunk",
            Riff({Chunk("fmt ", Pcm16Format(2, kRate)),
                  Chunk("LIST", {'d', 'a', 't', 'a', 8, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}), Chunk("data", kAudio)}),
            600},
        // A chunk whose size runs off the file: the byte search still finds "data".
        LayoutCase{
            "LyingChunkSize",
            Riff({Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("junk", Bytes(6, 0), 0x7FFFFFF0), Chunk("data", kAudio)}),
            600},
        LayoutCase{"EmptyDataThenData",
                   Riff({Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("data", {}), Chunk("data", kAudio)}), 600},
        // The old record without the extra-size word.
        LayoutCase{"SixteenByteFormat",
                   Riff({Chunk("fmt ", Truncated(Pcm16Format(2, kRate), 2)), Chunk("data", kAudio)}), 600},
        // An odd-sized format chunk is padded too.
        LayoutCase{"OddFormatChunk",
                   Riff({Chunk("fmt ", Format(1, 2, kRate, 32000, 4, 16, {7})), Chunk("fact", {1, 0, 0, 0}),
                         Chunk("data", kAudio)}),
                   600},
        // The data chunk claims more than the file holds, and the file ends inside a frame.
        LayoutCase{"DataLongerThanFile",
                   Truncated(Riff({Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("data", kAudio, 1000000)}), 4 * 100 + 1),
                   499}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    Bytes file;
};

class WaveRefusalTest : public testing::TestWithParam<RefusalCase> {};

// A refused file must leave the engine as if nothing had been opened, with no source object and
// SOURCE_NONE, so later calls cannot act on a half-opened track.
TEST_P(WaveRefusalTest, OpenFailsCleanly) {
    TemporaryFolder folder;
    const std::string path = folder.File("refused.wav");
    WriteFile(path, GetParam().file);
    PlayerEngine engine;
    EXPECT_FALSE(WaveOpen(engine, ce::WidePath(path).c_str()));
    EXPECT_FALSE(engine.source);
    EXPECT_EQ(engine.sourceType, SOURCE_NONE);
}

// Puts the record into an otherwise valid file, so a refusal can only come from the record.
Bytes WithFormat(const Bytes& format) { return Riff({Chunk("fmt ", format), Chunk("data", kAudio)}); }

// Overwrites four bytes in place, so the sizes and offsets around them stay valid. Offset 0 holds
// the container identifier and offset 8 the form type. The caller keeps at + 4 inside the file and
// passes at least four characters.
Bytes Renamed(Bytes file, std::size_t at, const char* id) {
    std::copy(id, id + 4, file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

// Records with one bad field keep the others plausible, so the refusal points at that field:
// ThreeChannels has matching figures of 6 bytes a frame and 48,000 bytes a second.
// BlockAlignAbove4096 uses 4,104, the next multiple of 8 past the limit in its name. FormatPastEnd
// claims 4,000 bytes where 18 are left.
INSTANTIATE_TEST_SUITE_P(
    Refusals, WaveRefusalTest,
    testing::Values(RefusalCase{"Empty", {}},
                    RefusalCase{"NotRiff", Renamed(WithFormat(Pcm16Format(2, kRate)), 0, "RIFX")},
                    RefusalCase{"NotWave", Renamed(WithFormat(Pcm16Format(2, kRate)), 8, "AVI ")},
                    RefusalCase{"NoFormat", Riff({Chunk("data", kAudio)})},
                    RefusalCase{"NoData", Riff({Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("junk", kAudio)})},
                    RefusalCase{"ShortFormat", WithFormat(Bytes(14, 1))},
                    RefusalCase{"FormatPastEnd", Riff({Chunk("fmt ", Pcm16Format(2, kRate), 4000)})},
                    RefusalCase{"ZeroChannels", WithFormat(Format(1, 0, kRate, 32000, 4, 16))},
                    RefusalCase{"ThreeChannels", WithFormat(Format(1, 3, kRate, 48000, 6, 16))},
                    RefusalCase{"ZeroRate", WithFormat(Format(1, 2, 0, 32000, 4, 16))},
                    RefusalCase{"ZeroAverageBytes", WithFormat(Format(0x11, 1, kRate, 0, 256, 4))},
                    RefusalCase{"ZeroBlockAlign", WithFormat(Format(0x11, 1, kRate, 4000, 0, 4))},
                    RefusalCase{"BlockAlignAbove4096", WithFormat(Format(0x11, 2, kRate, 4000, 4104, 4))},
                    RefusalCase{"MpegInRiff", WithFormat(Format(0x55, 2, 44100, 16000, 1, 0))}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(WaveCheck, RefusesWhatItCannotPlay) {
    TemporaryFolder folder;
    PlayerEngine engine;
    const std::string text = folder.File("text.wav");
    WriteFile(text, Bytes(100, 'x'));
    EXPECT_FALSE(WaveCheck(engine, ce::WidePath(text).c_str()));
    // Six channels with matching figures (12 bytes a frame, 96,000 a second), so the channel count
    // is the sole ground for refusal.
    const std::string surround = folder.File("surround.wav");
    WriteFile(surround, WithFormat(Format(1, 6, kRate, 96000, 12, 16)));
    EXPECT_FALSE(WaveCheck(engine, ce::WidePath(surround).c_str()));
    EXPECT_FALSE(WaveCheck(engine, ce::WidePath(folder.File("missing.wav")).c_str()));
}

// An IMA ADPCM file made by sox, with its "fact" chunk renamed so the walk passes over it.
class WaveAdpcmTest : public testing::Test {
protected:
    // The sweep lasts 2.7 s, which is not a whole number of seconds, so an exact length and one
    // rounded to seconds give different figures. If an ASSERT fails here, GoogleTest does not run
    // the test body.
    void SetUp() override {
        source_ = folder_.File("source.wav");
        adpcm_ = folder_.File("adpcm.wav");
        ASSERT_TRUE(RunCommand("sox -D -n -r 22050 -c 1 -b 16 " + source_ + " synth 2.7 sine 300-3000"));
        ASSERT_TRUE(RunCommand("sox -D " + source_ + " -e ima-adpcm " + adpcm_));
        file_ = ReadFile(adpcm_);
    }

    TemporaryFolder folder_;
    std::string source_;
    std::string adpcm_;
    Bytes file_;
};

TEST_F(WaveAdpcmTest, LengthWithoutFactIsWholeSeconds) {
    EXPECT_EQ(DecodeFile(adpcm_).frames, 59535u);  // 2.7 s at 22,050 Hz, from "fact"

    const Bytes format = FindChunk(file_, "fmt ");
    const Bytes data = FindChunk(file_, "data");
    // 16 bytes of fixed fields, the extra-size word, and one extra word with the frames per block.
    ASSERT_EQ(format.size(), 20u);
    const std::string stripped = folder_.File("stripped.wav");
    // Rebuilt from these two chunks alone, the file has no "fact", and the decoder must estimate
    // its length from the byte rate.
    WriteFile(stripped, Riff({Chunk("fmt ", format), Chunk("data", data)}));
    const std::uint32_t averageBytes = Get32(format, 8);
    const Decoded decoded = DecodeFile(stripped);
    ASSERT_TRUE(decoded.opened);
    // The division comes first and drops the part second: 2.7 s of data gives 2 seconds, so 44,100
    // frames instead of 59,535.
    EXPECT_EQ(decoded.frames, data.size() / averageBytes * 22050);
    EXPECT_EQ(decoded.frames, 2u * 22050);
}

// A block can only be decoded from its start, so the byte offset is rounded down to one while the
// reported frame stays at the time asked for. The two therefore differ by up to a block.
TEST_F(WaveAdpcmTest, SeekLandsOnABlockBoundary) {
    FileSource file;
    WaveDecoder decoder;
    ASSERT_TRUE(file.Open(ce::WidePath(adpcm_).c_str()));
    ASSERT_TRUE(decoder.Open(file));
    const Bytes format = FindChunk(file_, "fmt ");
    // Offsets into the format record: 8 is the average bytes per second, 12 the block align and 18
    // the frames per block.
    const std::uint32_t averageBytes = Get32(format, 8);
    const std::uint32_t blockAlign = format[12] | (format[13] << 8);
    const std::uint32_t framesPerBlock = format[18] | (format[19] << 8);

    std::uint32_t frame = 0;
    const std::uint32_t offset = decoder.SeekOffset(1234, &frame);
    // 27,209.7 is cut to frame 27,209, not rounded up.
    EXPECT_EQ(frame, static_cast<std::uint32_t>(22050 * 1.234));
    EXPECT_EQ(offset % blockAlign, 0u);
    // The time is turned into bytes first and then cut to whole blocks. With 256-byte blocks, for
    // example, byte 13,700 would become 53 * 256 = 13,568.
    EXPECT_EQ(offset, static_cast<std::uint32_t>(averageBytes * 1.234) / blockAlign * blockAlign);
    // Past the data (a length estimated from the byte rate): the last block boundary.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(FindChunk(file_, "data").size());
    EXPECT_EQ(decoder.SeekOffset(100000, &frame), dataSize - dataSize % blockAlign);

    // Decoding from there gives what sox decodes from the same block on.
    ASSERT_TRUE(decoder.SetDataPosition(file, offset));
    Bytes output;
    ASSERT_TRUE(DecodeAll(decoder, file, 8192, &output));
    const std::string reference = folder_.File("reference.raw");
    // Each IMA block carries its own starting predictor and step index, so decoding may begin at
    // any block. Whole blocks before the offset times frames per block gives the frame where sox
    // has to start.
    const std::uint32_t firstFrame = offset / blockAlign * framesPerBlock;
    ASSERT_TRUE(RunCommand("sox -D " + adpcm_ + " -t raw -e signed -b 16 " + reference + " trim " +
                           std::to_string(firstFrame) + "s"));
    const Bytes expected = ReadFile(reference);
    ASSERT_EQ(output.size(), expected.size());
    // The sizes are equal by now, so one index serves both streams. Samples are joined from
    // little-endian bytes and may differ by 1.
    for (std::size_t i = 0; i < output.size(); i += 2) {
        const int ours = static_cast<std::int16_t>(output[i] | (output[i + 1] << 8));
        const int theirs = static_cast<std::int16_t>(expected[i] | (expected[i + 1] << 8));
        ASSERT_LE(std::abs(ours - theirs), 1) << "at byte " << i;
    }
}

// A "fact" count at a very low rate is a length beyond the API's milliseconds: it is held at the
// largest, and never wraps to a negative figure.
TEST(WaveDuration, LongLengthsStayInTheApiRange) {
    struct Case {
        std::uint32_t rate;
        std::uint32_t factFrames;
        std::int32_t durationMs;
    };
    // The duration is frames * 1000 / rate. At 8,000 Hz, 4,294,967,295 frames make 536,870,911.875
    // ms, cut to 536,870,911. The last case lies just under the limit: 2,147,483,000 fits in 31
    // bits, and one more frame would not.
    const Case cases[] = {{1, 0xFFFFFFFF, 0x7FFFFFFF}, {8000, 0xFFFFFFFF, 536870911}, {1, 2147483, 2147483000}};
    TemporaryFolder folder;
    const std::string path = folder.File("long.wav");
    // One engine opens the files in turn with no mapClose between them, so figures left over from
    // the previous file would show up as a wrong duration.
    PlayerEngine* engine = mapCreate();
    for (const Case& entry : cases) {
        Bytes fact;
        Put32(fact, entry.factFrames);
        // Mu-law is not linear PCM, so the length comes from "fact" although the data holds just
        // 64 bytes. One byte per frame makes the byte rate equal to the sample rate.
        WriteFile(path, Riff({Chunk("fmt ", Format(ce::WAVE_FORMAT_MULAW, 1, entry.rate, entry.rate, 1, 8)),
                              Chunk("fact", fact), Chunk("data", Bytes(64, 0x7F))}));
        ASSERT_EQ(mapOpen(engine, ce::WidePath(path).c_str()), 1) << entry.rate;
        EXPECT_EQ(mapGetDuration(engine), entry.durationMs) << entry.rate;
        MapStreamInfo info = {};
        mapGetStreamInfo(engine, &info);
        EXPECT_EQ(info.durationMs, entry.durationMs) << entry.rate;
        EXPECT_EQ(mapGetPosition(engine), 0);
    }
    mapDestroy(engine);
}

// In linear PCM a frame is its own block, so the offset and the reported frame agree exactly: 37
// ms * 8 frames = frame 296, at byte 1,184. Decoding from there must give the remaining 304
// frames.
TEST(WaveSeekOffset, LinearPcmSeeksToTheExactFrame) {
    TemporaryFolder folder;
    const std::string path = folder.File("pcm.wav");
    WriteFile(path, Riff({Chunk("fmt ", Pcm16Format(2, kRate)), Chunk("data", kAudio)}));
    FileSource file;
    WaveDecoder decoder;
    ASSERT_TRUE(file.Open(ce::WidePath(path).c_str()));
    ASSERT_TRUE(decoder.Open(file));
    std::uint32_t frame = 0;
    EXPECT_EQ(decoder.SeekOffset(37, &frame), 296u * 4);
    EXPECT_EQ(frame, 296u);
    ASSERT_TRUE(decoder.SetDataPosition(file, 296 * 4));
    Bytes output;
    ASSERT_TRUE(DecodeAll(decoder, file, 8192, &output));
    EXPECT_EQ(output, Bytes(kAudio.begin() + 296 * 4, kAudio.end()));
}

}  // namespace
}  // namespace wave_test
