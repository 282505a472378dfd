// The Ogg Vorbis file source against oggdec: decode loop output, chained files and seeks across
// the join, refused and damaged files, the frame limit, file handles, and tags.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/player_engine.h"
#include "engine/vorbis/vorbis_file.h"
#include "engine_test_support.h"
#include "platform/base/wide_string.h"

namespace {

using engine_test::RunCommand;
using engine_test::TemporaryFolder;
using engine_test::Wide;

// Created at the first call and shared by the tests until the program ends. File names must
// therefore differ between tests, or one would overwrite the other's file.
const TemporaryFolder& Folder() {
    static const TemporaryFolder folder;
    return folder;
}

// A file that cannot be opened gives an empty vector.
std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces an existing file. The temporary stream is closed at the end of the statement, so the
// file is complete when the function returns.
void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A stereo or mono file from sox synth arguments, encoded with oggenc; extra are oggenc options.
std::string EncodeOgg(const std::string& name, int channels, int rate, int quality, const std::string& synth,
                      const std::string& extra = "") {
    // Both files stay in the shared folder under the given name. The name and the options go into
    // the command line unquoted, so callers quote values with spaces themselves. An empty result
    // means that a command failed.
    const std::string wave = Folder().File(name + ".wav");
    const std::string ogg = Folder().File(name + ".ogg");
    // With -n sox reads no input and the synth effect makes the signal; -D turns dithering off,
    // which would add random noise.
    if (!RunCommand("sox -D -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " -b 16 " + wave +
                    " synth " + synth)) {
        return "";
    }
    if (!RunCommand("oggenc -Q -q " + std::to_string(quality) + " " + extra + " -o " + ogg + " " + wave)) return "";
    return ogg;
}

// A sweep (and a second tone on the right channel).
std::string MakeOgg(const std::string& name, int channels, int rate, int quality, double seconds = 3,
                    const std::string& extra = "") {
    // sox gives each listed tone to the next channel, so the stereo channels differ and swapped
    // channels would show in the comparison.
    const std::string tones = channels == 2 ? " sine 200-4000 sine 500" : " sine 200-4000";
    return EncodeOgg(name, channels, rate, quality, std::to_string(seconds) + tones + " vol 0.6", extra);
}

// oggdec's 16-bit little-endian samples of a file.
std::vector<std::int16_t> ReferenceSamples(const std::string& ogg) {
    // -R writes the samples without a header, and they lie interleaved by channel. The size of the
    // result is thus frames times channels.
    const std::string raw = ogg + ".raw";
    EXPECT_TRUE(RunCommand("oggdec -Q -b 16 -R -o " + raw + " " + ogg));
    return engine_test::RawSamples(raw);
}

// Ratio of the reference's power to the power of the difference. Identical samples have no noise
// to divide by and count as 200 dB. The limit of 60 dB used by the tests allows a noise power of
// one millionth of the signal's. Both arrays must hold count samples, so callers compare the sizes
// first.
double SnrDecibels(const std::int16_t* reference, const std::int16_t* decoded, std::size_t count) {
    double signal = 0, noise = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double difference = static_cast<double>(reference[index]) - decoded[index];
        signal += static_cast<double>(reference[index]) * reference[index];
        noise += difference * difference;
    }
    return noise == 0 ? 200 : 10 * std::log10(signal / noise);
}

// One engine with a Vorbis file open and the capture driver started, so the decode loop can run
// on the test's thread as the decode thread would run it.
class LoopRun {
public:
    // The run number gives each run a capture file of its own, even when two runs play the same
    // Ogg file. The driver must be selected before the output is opened below.
    explicit LoopRun(const std::string& ogg) : capture_(ogg + "." + std::to_string(++runs_) + ".capture.wav") {
        EXPECT_TRUE(ce::waveOutSelectDriver("capture:" + capture_));
        engine_ = mapCreate();
        ce::ScopedLock controlGuard(engine_->controlLock);
        opened_ = VorbisOpen(*engine_, Wide(ogg).c_str()) == 1;
        // The output stays closed after a refused file, so tests check Opened() before they
        // decode.
        if (!opened_) return;
        engine_->sourceType = SOURCE_VORBIS;
        EXPECT_TRUE(engine_->output.Open(engine_->formatInfo.channels, engine_->formatInfo.sampleRate, 16));
        // The block size is known only once the output is open, since it depends on the format.
        engine_->blockSize = engine_->output.BlockSize();
        // As the decode thread leaves it after preparing the output: playing, held for the prebuffer.
        engine_->output.Pause(true);
        // Marks the pause above as the prebuffer's. Whoever clears this flag has to let the output
        // run, as Drain() does for short files.
        engine_->prebuffering = 1;
        engine_->playState = MAP_PLAYING;
    }
    ~LoopRun() {
        // The output is closed before the engine that owns it is destroyed.
        engine_->playState = MAP_STOPPED;
        engine_->output.Close();
        mapDestroy(engine_);
    }

    bool Opened() const { return opened_; }
    PlayerEngine& Engine() { return *engine_; }

    // Runs on the calling thread and returns when the loop does. The last, partly filled block is
    // then still with the engine, so Drain() has to follow before samples are compared.
    int Decode() { return VorbisDecodeLoop(*engine_); }

    // As mapSeek calls it.
    BOOL Seek(std::int32_t ms) {
        // The control lock is taken before the decode lock; code that takes both must keep to one
        // order or risk a deadlock.
        ce::ScopedLock controlGuard(engine_->controlLock);
        ce::ScopedLock decodeGuard(engine_->decodeLock);
        return VorbisSeek(*engine_, ms);
    }

    // Delivers the partly filled block as the drain does, waits until the device has it all and
    // returns every sample captured so far.
    std::vector<std::int16_t> Drain() {
        // freeBytes counts what is still unfilled, so block size minus freeBytes is the amount to
        // deliver. When the two are equal the block is empty and nothing is sent.
        if (engine_->currentBlock != nullptr && engine_->freeBytes < engine_->blockSize) {
            DeliverBlock(*engine_, engine_->currentBlock, engine_->blockSize - engine_->freeBytes);
        }
        // A file shorter than the prebuffer has not started the output yet.
        if (engine_->prebuffering.exchange(0)) engine_->output.Pause(false);
        // Waits about five seconds at the least before giving up. After that the samples captured
        // so far are returned, and the callers' size checks report the shortfall.
        for (int wait = 0; wait < 5000 && !engine_->output.Drained(); ++wait) ce::Sleep(1);
        return engine_test::CapturedSamples(capture_);
    }

private:
    // Shared by all runs of the program, as the numbers must not repeat between tests.
    static inline int runs_ = 0;
    std::string capture_;
    PlayerEngine* engine_ = nullptr;
    bool opened_ = false;
};

// The quality is oggenc's -q value, which goes from -1 to 10.
struct EncodeCase {
    int channels;
    int rate;
    int quality;
};

class VorbisDecodeMatchesOggdec : public ::testing::TestWithParam<EncodeCase> {};

// 8 kHz mono has output blocks smaller than 4,096 bytes.
INSTANTIATE_TEST_SUITE_P(Encodings, VorbisDecodeMatchesOggdec,
                         ::testing::Values(EncodeCase{1, 44100, 0}, EncodeCase{2, 44100, 5}, EncodeCase{2, 48000, 10},
                                           EncodeCase{1, 48000, 3}, EncodeCase{2, 44100, -1}, EncodeCase{1, 8000, 2}));

TEST_P(VorbisDecodeMatchesOggdec, WholeFileThroughTheDecodeLoop) {
    const EncodeCase& encoding = GetParam();
    // The quality is raised by one so that -1 gives the suffix 0 and not a second minus sign.
    const std::string name = "match-" + std::to_string(encoding.channels) + "-" + std::to_string(encoding.rate) + "-" +
                             std::to_string(encoding.quality + 1);
    const std::string ogg = MakeOgg(name, encoding.channels, encoding.rate, encoding.quality);
    ASSERT_FALSE(ogg.empty());
    const std::vector<std::int16_t> reference = ReferenceSamples(ogg);

    LoopRun run(ogg);
    ASSERT_TRUE(run.Opened());
    EXPECT_EQ(run.Engine().formatInfo.channels, encoding.channels);
    EXPECT_EQ(run.Engine().formatInfo.sampleRate, encoding.rate);
    EXPECT_GT(run.Engine().formatInfo.bitrate, 0);
    // totalSamples counts frames, one sample per channel, while the reference counts single
    // samples: one second of 44,100 Hz stereo is 44,100 against 88,200.
    EXPECT_EQ(run.Engine().totalSamples * static_cast<std::size_t>(encoding.channels), reference.size());
    EXPECT_EQ(run.Decode(), kDecodeEnd);
    const std::vector<std::int16_t> decoded = run.Drain();
    // Must stop the test on a mismatch, because the comparison below reads decoded.size() samples
    // from both arrays.
    ASSERT_EQ(decoded.size(), reference.size());
    EXPECT_GT(SnrDecibels(reference.data(), decoded.data(), decoded.size()), 60);
}

// A square wave's edges make the encoder switch to short blocks, whose packets leave a block's
// tail too small for a whole long packet.
TEST(VorbisDecodeLoop, QueuesEveryBlockFullButTheLast) {
    const std::string ogg = EncodeOgg("edges", 2, 44100, 4, "3 square 7 pluck G4 vol 0.5");
    ASSERT_FALSE(ogg.empty());
    const std::vector<std::int16_t> reference = ReferenceSamples(ogg);

    LoopRun run(ogg);
    ASSERT_TRUE(run.Opened());
    EXPECT_EQ(run.Decode(), kDecodeEnd);
    PlayerEngine& engine = run.Engine();
    // A frame is 4 bytes here: two channels of 16 bits.
    const std::uint32_t blockFrames = engine.blockSize / 4;
    ASSERT_NE(engine.currentBlock, nullptr);
    // What the loop left in its current block. This has to be read before Drain(), which delivers
    // that block and would hide the difference.
    const std::uint32_t pendingFrames = (engine.blockSize - engine.freeBytes) / 4;
    // A multiple of the block length shows that no short block was queued. With blocks of 1,000
    // frames, for example, a file of 2,500 would have 2,000 written and 500 pending.
    EXPECT_EQ(engine.output.FramesWritten() % blockFrames, 0u);
    EXPECT_EQ(engine.output.FramesWritten() + pendingFrames, engine.totalSamples);
    const std::vector<std::int16_t> decoded = run.Drain();
    ASSERT_EQ(decoded.size(), reference.size());
    EXPECT_GT(SnrDecibels(reference.data(), decoded.data(), decoded.size()), 60);
}

// Ogg allows streams to follow one another in a file, so joining the bytes of two complete files
// gives a chained file with two links.
std::string MakeChain(const std::string& name, const std::string& first, const std::string& second) {
    std::vector<char> bytes = ReadBytes(first);
    const std::vector<char> tail = ReadBytes(second);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    const std::string chain = Folder().File(name + ".ogg");
    WriteBytes(chain, bytes);
    return chain;
}

TEST(VorbisChainedFile, PlaysThroughAndSeeksAcrossTheJoin) {
    const std::string first = MakeOgg("chain-a", 2, 44100, 4, 2);
    const std::string second = MakeOgg("chain-b", 2, 44100, 6, 2.5);
    const std::string chain = MakeChain("chain", first, second);
    ASSERT_FALSE(chain.empty());
    const std::vector<std::int16_t> reference = ReferenceSamples(chain);
    // The frame at which the second link begins; two samples make a stereo frame.
    const std::size_t firstFrames = ReferenceSamples(first).size() / 2;

    {
        LoopRun run(chain);
        ASSERT_TRUE(run.Opened());
        EXPECT_EQ(run.Engine().totalSamples * std::size_t{2}, reference.size());
        EXPECT_EQ(run.Decode(), kDecodeEnd);
        const std::vector<std::int16_t> decoded = run.Drain();
        ASSERT_EQ(decoded.size(), reference.size());
        EXPECT_GT(SnrDecibels(reference.data(), decoded.data(), decoded.size()), 60);
    }

    // From half a second before the join to the end, and from the second link to the first.
    std::unique_ptr<VorbisFile> file = VorbisFile::Open(Wide(chain).c_str());
    ASSERT_TRUE(file);
    // The first target lies 22,050 frames before the join and one second is decoded, so half of it
    // comes from each link. The file then stands in the second link, which makes the seek to frame
    // 1,000 a step back across the join.
    for (const std::int64_t target : {static_cast<std::int64_t>(firstFrames) - 22050, std::int64_t{1000}}) {
        ASSERT_TRUE(file->Seek(target));
        // The seek has to land on the exact frame and not merely on the page that holds it,
        // otherwise the samples below would be shifted against the reference.
        EXPECT_EQ(file->Position(), target);
        std::vector<std::int16_t> decoded(44100 * 2);
        std::size_t filled = 0;
        while (filled < decoded.size()) {
            // A read may give fewer bytes than asked for, so the loop continues at the place
            // reached. The result is in bytes, two per sample.
            const long produced = file->Read(reinterpret_cast<char*>(decoded.data() + filled),
                                             static_cast<std::uint32_t>((decoded.size() - filled) * 2));
            // Zero would mean the end and a negative value an error. Either would keep the loop
            // from ever filling the buffer.
            ASSERT_GT(produced, 0);
            filled += static_cast<std::size_t>(produced) / 2;
        }
        // The target is in frames, the reference in interleaved samples, hence the factor of two.
        EXPECT_GT(SnrDecibels(reference.data() + target * 2, decoded.data(), decoded.size()), 60) << target;
    }
}

TEST(VorbisChainedFile, SeekAfterTheEndContinuesTheNextPass) {
    const std::string ogg = MakeOgg("again", 2, 44100, 5, 2);
    const std::vector<std::int16_t> reference = ReferenceSamples(ogg);
    LoopRun run(ogg);
    ASSERT_TRUE(run.Opened());
    ASSERT_EQ(run.Decode(), kDecodeEnd);
    // Empties the current block and the device, so that the second pass starts right after the
    // first in the capture.
    ASSERT_EQ(run.Drain().size(), reference.size());
    // A seek during the drain: the core calls the loop again.
    ASSERT_EQ(run.Seek(1000), 1);
    // One second at 44,100 Hz: the base is counted in frames of the file.
    EXPECT_EQ(run.Engine().seekBase, 44100u);
    EXPECT_EQ(run.Decode(), kDecodeEnd);
    const std::vector<std::int16_t> decoded = run.Drain();
    // The samples from the seek target to the end. For the two-second file this is 176,400 -
    // 88,200 = 88,200.
    const std::size_t tail = reference.size() - 44100 * 2;
    // The capture holds both passes one after the other: the whole file, then its second half.
    ASSERT_EQ(decoded.size(), reference.size() + tail);
    EXPECT_GT(SnrDecibels(reference.data() + 44100 * 2, decoded.data() + reference.size(), tail), 60);
}

TEST(VorbisChainedFile, EndsWhereALinkChangesFormat) {
    // The links differ in channels and sample rate, and the output stays open in the format of the
    // first. Length and playback therefore both stop at the join.
    const std::string first = MakeOgg("mixed-a", 2, 44100, 4, 1.5);
    const std::string second = MakeOgg("mixed-b", 1, 22050, 4, 1.5);
    const std::string chain = MakeChain("mixed", first, second);
    const std::size_t firstSamples = ReferenceSamples(first).size();

    LoopRun run(chain);
    ASSERT_TRUE(run.Opened());
    EXPECT_EQ(run.Engine().totalSamples * std::size_t{2}, firstSamples);
    EXPECT_EQ(run.Decode(), kDecodeEnd);
    EXPECT_EQ(run.Drain().size(), firstSamples);
}

// A page has a 27-byte header whose last byte is the number of segments, then one length byte per
// segment, then the segments. One segment of 30 bytes gives 27 + 1 + 30 = 58. The casts matter
// where char is signed: a length of 255 would otherwise count as -1.
std::size_t OggPageLength(const char* page) {
    const auto segments = static_cast<std::uint8_t>(page[26]);
    std::size_t length = 27 + segments;
    for (int index = 0; index < segments; ++index) length += static_cast<std::uint8_t>(page[27 + index]);
    return length;
}

// Writes the page's checksum again: CRC-32 with polynomial 0x04C11DB7, not reflected, over the
// page with its checksum field zeroed.
void MendPageCrc(char* page) {
    // The old checksum must be cleared first, since its four bytes are part of the sum.
    std::fill(page + 22, page + 26, 0);
    std::uint32_t crc = 0;
    for (std::size_t index = 0; index < OggPageLength(page); ++index) {
        // Each byte enters at the top and the register shifts left, highest bit first. The sum
        // starts at zero and is not inverted at the end.
        crc ^= std::uint32_t{static_cast<std::uint8_t>(page[index])} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    // The field is stored with its lowest byte first.
    for (int index = 0; index < 4; ++index) page[22 + index] = static_cast<char>(crc >> (8 * index));
}

// Writes the lowest bytes of the value, at most eight: 200,000 is 0x00030D40 and becomes 40 0D 03
// 00.
void PutLittleEndian(char* at, std::uint64_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) at[index] = static_cast<char>(value >> (8 * index));
}

// Sets the granule position of the file's last page.
void PatchLastGranule(std::vector<char>& bytes, std::uint64_t granule) {
    const std::string capture = "OggS";
    // The search takes the last match in the file. Audio data could hold the same four bytes by
    // chance, so the check below requires that a page starting here ends exactly at the end of the
    // file.
    const auto last = std::find_end(bytes.begin(), bytes.end(), capture.begin(), capture.end());
    ASSERT_NE(last, bytes.end());
    char* page = &*last;
    ASSERT_EQ(page + OggPageLength(page), bytes.data() + bytes.size());
    // The granule position is the 8-byte field at offset 6 of the page header.
    PutLittleEndian(page + 6, granule, 8);
    // Without a new checksum the page would be dropped as corrupt, and its granule position would
    // not be read at all.
    MendPageCrc(page);
}

// A later link whose last granule is far beyond anything its bytes could carry: the sum of the
// links' lengths would leave 64 bits. The links before it play, and seek.
TEST(VorbisChainedFile, IgnoresALinkWithADamagedGranule) {
    const std::string first = MakeOgg("granule-a", 2, 44100, 4, 2);
    const std::string second = MakeOgg("granule-b", 2, 44100, 4, 1);
    std::vector<char> bytes = ReadBytes(MakeChain("granule", first, second));
    // Only 255 below the largest signed 64-bit value, so adding the 88,200 frames of the first
    // link would overflow.
    PatchLastGranule(bytes, 0x7FFFFFFFFFFFFF00u);
    const std::string damaged = Folder().File("granule-damaged.ogg");
    WriteBytes(damaged, bytes);
    // Taken from the first link alone, because the damaged one must add nothing to length or
    // output.
    const std::vector<std::int16_t> reference = ReferenceSamples(first);

    LoopRun run(damaged);
    ASSERT_TRUE(run.Opened());
    EXPECT_EQ(run.Engine().totalSamples * std::size_t{2}, reference.size());
    EXPECT_EQ(run.Decode(), kDecodeEnd);
    EXPECT_EQ(run.Drain().size(), reference.size());
    // After the end of the pass the first link must still be seekable: 1,000 ms is frame 44,100.
    ASSERT_EQ(run.Seek(1000), 1);
    EXPECT_EQ(run.Engine().seekBase, 44100u);
}

// Encoders write a nominal rate of -1 (or, as oggenc at 96 kHz does, -2) for "not set": the bit
// rate then comes from the bounds, else from the file's size and length.
TEST(VorbisOpen, BitRateWithoutANominalRate) {
    const std::string high = MakeOgg("rate-96k", 2, 96000, 3, 2);
    const std::string plain = MakeOgg("rate-plain", 2, 44100, 3, 2);
    std::vector<char> bytes = ReadBytes(plain);
    // The identification packet starts the first page: upper, nominal and lower rate follow the
    // 7-byte signature, version, channels and sample rate.
    const auto withRates = [&](const std::string& name, std::int32_t upper, std::int32_t lower) {
        // The packet starts at 28, after the 27-byte page header and its single length byte.
        // Adding signature, version, channels and sample rate puts the three rates at offset 44.
        char* rates = bytes.data() + 28 + 7 + 4 + 1 + 4;
        PutLittleEndian(rates, static_cast<std::uint32_t>(upper), 4);
        // All bits set is -1 as a signed number, which marks the nominal rate as not set.
        PutLittleEndian(rates + 4, 0xFFFFFFFFu, 4);
        PutLittleEndian(rates + 8, static_cast<std::uint32_t>(lower), 4);
        // The rates lie in the first page, so only its checksum changes. The byte vector is shared
        // by the calls, and each call overwrites all three rates.
        MendPageCrc(bytes.data());
        const std::string path = Folder().File(name + ".ogg");
        WriteBytes(path, bytes);
        return path;
    };
    // With both bounds the rate is their middle, (200,000 + 100,000) / 2 = 150 kbit/s. With the
    // lower one alone it is that bound, 64 kbit/s.
    const std::string bothBounds = withRates("rate-bounds", 200000, 100000);
    const std::string lowerOnly = withRates("rate-lower", 0, 64000);
    const std::string noRates = withRates("rate-none", 0, 0);
    // bytes × 8 / seconds, in kbit/s.
    const auto average = [](const std::string& path, double seconds) {
        return static_cast<std::int32_t>(static_cast<double>(ReadBytes(path).size()) * 8 / seconds / 1000);
    };

    struct Case {
        std::string path;
        std::int32_t kbps;
    };
    const Case cases[] = {{high, average(high, 2)}, {bothBounds, 150}, {lowerOnly, 64}, {noRates, average(noRates, 2)}};
    // One engine opens the files in turn, so a rate left over from the file before would be
    // noticed.
    PlayerEngine* engine = mapCreate();
    for (const Case& entry : cases) {
        ASSERT_EQ(mapOpen(engine, Wide(entry.path).c_str()), 1) << entry.path;
        MapStreamInfo info = {};
        mapGetStreamInfo(engine, &info);
        // The tolerance of one covers the rounding to whole kbit/s.
        EXPECT_NEAR(info.bitrate, entry.kbps, 1) << entry.path;
        EXPECT_GT(info.bitrate, 0) << entry.path;
    }
    mapDestroy(engine);
}

TEST(VorbisOpen, RefusesWhatItCannotPlayAndLeavesNothingOpen) {
    const std::string good = MakeOgg("good", 2, 44100, 3, 1);
    const std::vector<char> bytes = ReadBytes(good);
    WriteBytes(Folder().File("empty.ogg"), {});
    // The first page takes 58 bytes, so 100 bytes hold the identification header but end before
    // the remaining headers are complete.
    WriteBytes(Folder().File("headers-cut.ogg"), std::vector<char>(bytes.begin(), bytes.begin() + 100));
    // Starts with a page's four signature bytes, so a check of the signature alone would accept
    // it.
    engine_test::WriteText(Folder(), "text.ogg", "OggS is not enough to be a file");
    const std::string surround = Folder().File("surround.ogg");
    // Six channels are valid Vorbis with readable headers. The test-open therefore accepts the
    // file, while the real open refuses it.
    ASSERT_TRUE(RunCommand("sox -D -n -r 44100 -c 6 -b 16 " + Folder().File("surround.wav") +
                           " synth 1 sine 300 && oggenc -Q -o " + surround + " " + Folder().File("surround.wav")));

    struct Case {
        std::string path;
        BOOL playable;  // mapIsPlayable only test-opens the first link's headers
    };
    const Case cases[] = {{"", 0},
                          {Folder().File("missing.ogg"), 0},
                          {Folder().File("empty.ogg"), 0},
                          {Folder().File("headers-cut.ogg"), 0},
                          {Folder().File("text.ogg"), 0},
                          {surround, 1}};
    PlayerEngine* engine = mapCreate();
    for (const Case& entry : cases) {
        const std::u16string path = Wide(entry.path);
        EXPECT_EQ(VorbisCheck(*engine, path.c_str()), entry.playable) << entry.path;
        EXPECT_EQ(VorbisOpen(*engine, path.c_str()), 0) << entry.path;
        // A refused open must leave the engine as it was without a file: no source, no length and
        // an empty path.
        EXPECT_FALSE(engine->source) << entry.path;
        EXPECT_EQ(engine->totalSamples, 0u);
        EXPECT_EQ(engine->path[0], 0);
    }
    // The same engine still accepts a good file after all the refusals.
    EXPECT_EQ(VorbisCheck(*engine, Wide(good).c_str()), 1);
    mapDestroy(engine);
}

TEST(VorbisOpen, DamagedFilesPlayWhatIsLeft) {
    const std::string good = MakeOgg("whole", 2, 44100, 5, 3);
    const std::vector<char> bytes = ReadBytes(good);
    const std::size_t wholeSamples = ReferenceSamples(good).size();

    const std::string truncated = Folder().File("truncated.ogg");
    // Keeps the first 60 percent of the bytes.
    WriteBytes(truncated, std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() * 6 / 10)));
    // One page in the middle with a broken checksum: Tremor reports a hole and reading goes on.
    std::vector<char> damaged = bytes;
    const std::string page = "OggS";
    // Finds the next page start after the middle of the file. If there is none, the index equals
    // the size and the check below stops the test.
    const std::size_t middle =
        std::search(damaged.begin() + static_cast<long>(damaged.size() / 2), damaged.end(), page.begin(), page.end()) -
        damaged.begin();
    ASSERT_LT(middle + 40, damaged.size());
    // Offset 35 is past the 27-byte page header, in the segment lengths or the data. XOR with a
    // nonzero value is certain to change the byte, and the checksum is left as it was so that it
    // no longer fits.
    damaged[middle + 35] = static_cast<char>(damaged[middle + 35] ^ 0x5A);
    const std::string holed = Folder().File("holed.ogg");
    WriteBytes(holed, damaged);

    {
        // Tremor measures the file up to its last whole page, and that much plays.
        LoopRun run(truncated);
        ASSERT_TRUE(run.Opened());
        EXPECT_EQ(run.Decode(), kDecodeEnd);
        const std::size_t decoded = run.Drain().size();
        EXPECT_EQ(decoded, run.Engine().totalSamples * std::size_t{2});
        EXPECT_LT(decoded, wholeSamples);
    }
    {
        LoopRun run(holed);
        ASSERT_TRUE(run.Opened());
        // The length comes from the granule positions, which the broken page in the middle does
        // not affect. Only the decoded amount falls short of it.
        EXPECT_EQ(run.Engine().totalSamples * std::size_t{2}, wholeSamples);
        EXPECT_EQ(run.Decode(), kDecodeEnd);
        const std::size_t decoded = run.Drain().size();
        // More than half shows that decoding went on after the hole, and fewer than all that the
        // lost page was not made up for.
        EXPECT_GT(decoded, wholeSamples / 2);
        EXPECT_LT(decoded, wholeSamples);
    }
}

// The engine counts frames in 32 bits; a longer file is held at that count, and reading stops
// there (shown here with a small limit).
TEST(VorbisFileRead, EndsAtTheFrameLimit) {
    const std::string ogg = MakeOgg("limited", 1, 44100, 2, 1);
    std::unique_ptr<VorbisFile> file = VorbisFile::Open(Wide(ogg).c_str());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Frames(), 44100);
    // The limit lowers the reported length and is also the point where reading stops.
    file->LimitFrames(1000);
    EXPECT_EQ(file->Frames(), 1000);
    // Room for 4,096 mono frames, far more than the limit, so a single read must already be cut
    // down to it.
    std::int16_t samples[4096];
    std::int64_t frames = 0;
    // Zero ends the loop; a negative error value is also true as a condition and is caught by the
    // check inside.
    while (const long produced = file->Read(reinterpret_cast<char*>(samples), sizeof samples)) {
        ASSERT_GT(produced, 0);
        frames += produced / 2;
    }
    EXPECT_EQ(frames, 1000);
    EXPECT_EQ(file->Position(), 1000);
}

// The count includes the entries "." and ".." and the descriptor of the listing itself. These are
// the same in each call, so only the difference between two counts is meaningful.
std::size_t OpenDescriptors() {
    std::size_t count = 0;
    if (DIR* folder = opendir("/proc/self/fd")) {
        while (readdir(folder) != nullptr) ++count;
        closedir(folder);
    }
    return count;
}

TEST(VorbisOpen, EveryPathClosesTheFileItOpened) {
    const std::string good = MakeOgg("handles", 2, 44100, 3, 1);
    const std::u16string path = Wide(good);
    const std::u16string text = Wide(engine_test::WriteText(Folder(), "handles-text.ogg", "not audio"));
    PlayerEngine* engine = mapCreate();
    // Counted after the files are made and the engine exists, so only what the calls below open
    // can change it.
    const std::size_t before = OpenDescriptors();
    for (int round = 0; round < 20; ++round) {
        MapTagInfo tags;
        EXPECT_EQ(VorbisCheck(*engine, path.c_str()), 1);
        EXPECT_EQ(VorbisCheck(*engine, text.c_str()), 0);
        EXPECT_EQ(VorbisOpen(*engine, text.c_str()), 0);
        EXPECT_EQ(VorbisFileTagInfo(*engine, path.c_str(), &tags), 1);
        EXPECT_EQ(VorbisOpen(*engine, path.c_str()), 1);
        // Of the five calls just the last open keeps a file. The failed open, both checks and the
        // tag query must have closed theirs.
        EXPECT_EQ(OpenDescriptors(), before + 1);
        // Dropping the source closes its file, so the next round starts from the same count.
        engine->source.reset();
    }
    EXPECT_EQ(OpenDescriptors(), before);
    mapDestroy(engine);
}

TEST(VorbisTags, OpenFileAndAnyFileGiveTheSameTextsEveryTime) {
    // Longer than a tag text can be, to show the cut at 254 units and the terminator after it.
    const std::string longTitle(300, 'x');
    // The comment is given twice under keys that differ in case, and the later field has to win.
    // The inner quotes keep values with spaces together in the shell.
    const std::string ogg = MakeOgg("tagged", 2, 44100, 3, 1,
                                    "-c 'title=Песня 🎵 one' -c 'artist=Группа' -c 'AlBuM=𠀀 rare' -c 'genre=Rock' "
                                    "-c 'comment=first' -c 'tracknumber=7/12' -c 'date=2003-05-01' -c 'COMMENT=" +
                                        longTitle + "'");
    ASSERT_FALSE(ogg.empty());
    const std::u16string path = Wide(ogg);
    PlayerEngine* engine = mapCreate();
    MapTagInfo byPath = {};
    ASSERT_EQ(VorbisFileTagInfo(*engine, path.c_str(), &byPath), 1);
    EXPECT_EQ(ce::WideView(byPath.title), u"Песня 🎵 one");
    EXPECT_EQ(ce::WideView(byPath.artist), u"Группа");
    EXPECT_EQ(ce::WideView(byPath.album), u"𠀀 rare");
    EXPECT_EQ(ce::WideView(byPath.genre), u"Rock");
    EXPECT_EQ(ce::WideView(byPath.comment), std::u16string(254, u'x'));
    EXPECT_EQ(byPath.comment[254], 0);
    EXPECT_EQ(byPath.year, 2003);
    EXPECT_EQ(byPath.track, 7);

    ASSERT_EQ(VorbisOpen(*engine, path.c_str()), 1);
    // Asked twice, because reading the tags must not use them up.
    for (int ask = 0; ask < 2; ++ask) {
        MapTagInfo open = {};
        ASSERT_EQ(VorbisTagInfo(*engine, &open), 1);
        // Compares the whole structure, including places the texts leave unused. Both copies are
        // therefore zeroed before they are filled.
        EXPECT_EQ(std::memcmp(&open, &byPath, sizeof open), 0) << "ask " << ask;
    }
    MapTagInfo again;
    ASSERT_EQ(VorbisFileTagInfo(*engine, path.c_str(), &again), 1);
    EXPECT_EQ(ce::WideView(again.title), ce::WideView(byPath.title));
    engine->source.reset();
    // Without an open source there are no tags to give, and the call reports 0.
    EXPECT_EQ(VorbisTagInfo(*engine, &again), 0);
    EXPECT_EQ(VorbisFileTagInfo(*engine, Wide(Folder().File("missing.ogg")).c_str(), &again), 0);
    mapDestroy(engine);
}

}  // namespace
