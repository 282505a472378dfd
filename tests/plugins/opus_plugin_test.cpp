// The Opus plug-in through its descriptor: against `opusdec` at 48 kHz, the pre-skip and the
// length, seeks, chained links, tags, and files it must refuse or play only as far as they hold.
#include <algorithm>
#include <random>

#include "plugin_fixtures.h"

namespace plugin_test {
namespace {

// Drives one loaded plug-in through its function table on files made for the test by sox and
// opusenc. Opening fills info_, starting begins the run, and DecodeRest then pulls blocks until
// the plug-in reports the end. DecodeRest takes its frame size from info_.channels, so a file has
// to be opened before anything is decoded. A decoded run leaves the file open at its end, from
// where a test can seek, stop or close. Samples are judged by count and by signal-to-noise ratio,
// because a lossy decoder need not match bit for bit.
class OpusPlugin : public ::testing::Test {
protected:
    // The library was loaded when the member was constructed, and a failed load leaves a null
    // pointer. The fatal check here keeps the test body from running and dereferencing it.
    void SetUp() override { ASSERT_NE(plugin_.get(), nullptr); }

    // Gives an empty string when either sox or the encoder failed, so one check of the result
    // covers both steps. The options go into a shell command as they are, so values with spaces or
    // non-ASCII text need their own quotes.
    std::string Encode(const std::string& wave, const std::string& name, const std::string& options = "") {
        const std::string opus = folder_.File(name + ".opus");
        return !wave.empty() && RunQuietly("opusenc --quiet " + options + " " + wave + " " + opus) ? opus : "";
    }
    // The rate is forced to 48 kHz so that sample positions compare one to one, and dither is off
    // because its noise would count as a difference.
    std::vector<std::int16_t> Reference(const std::string& opus) {
        const std::string wave = opus + ".ref.wav";
        EXPECT_TRUE(RunQuietly("opusdec --quiet --rate 48000 --no-dither " + opus + " " + wave));
        return To16Bits(ReadWave(wave));
    }
    bool Open(const std::string& path) { return plugin_->openFile(Wide(path).c_str(), &info_) == 1; }
    // Expects a file that opens; the checks do not stop the test, so callers look at the result
    // too. The file stays open afterwards.
    Decoded DecodeAll(const std::string& path) {
        EXPECT_TRUE(Open(path));
        EXPECT_EQ(plugin_->start(), 1);
        return DecodeRest(plugin_.get(), info_);
    }

    // Declared before the plug-in and so destroyed after it: the library has quit before the
    // folder goes.
    TemporaryFolder folder_;
    PluginLibrary plugin_{"opus"};
    DecoderFileInfo info_ = {};
};

// The lag within ±limit frames at which decoded matches source best.
std::ptrdiff_t BestLag(const std::vector<std::int16_t>& source, const std::vector<std::int16_t>& decoded, int channels,
                       int limit) {
    std::ptrdiff_t best = 0;
    // A negative value marks that no lag has been measured yet, since a sum of squares cannot be
    // negative.
    double bestError = -1;
    for (std::ptrdiff_t lag = -limit; lag <= limit; ++lag) {
        double error = 0;
        // Keeping limit frames clear at both ends keeps at + lag inside the source's length for
        // each lag. With 72000 frames and a limit of 400, at runs from 400 to below 71600. Every
        // seventh frame is enough, and only the first channel is compared. The decoded run must be
        // as long as the source.
        for (std::ptrdiff_t at = limit; at + limit < std::ptrdiff_t(source.size() / channels); at += 7) {
            const double difference = double(decoded[(at + lag) * channels]) - source[at * channels];
            error += difference * difference;
        }
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best = lag;
        }
    }
    return best;
}

TEST_F(OpusPlugin, MatchesOpusdecWithThePreSkipHonouredAndTheLengthExact) {
    struct Case {
        int rate, channels;
    };
    // The 44.1 kHz case has 66150 source frames, which must still come out as 72000 frames at 48
    // kHz.
    for (const Case& format : {Case{48000, 2}, Case{48000, 1}, Case{44100, 2}}) {
        SCOPED_TRACE(testing::Message() << format.rate << " Hz, " << format.channels << " ch");
        const std::string wave = MakeWave(folder_, "source", format.rate, format.channels, 16, 1.5);
        const std::string opus = Encode(wave, "tone");
        ASSERT_FALSE(opus.empty());
        const std::vector<std::int16_t> reference = Reference(opus);
        EXPECT_EQ(plugin_->checkFile(Wide(opus).c_str()), 1);
        const Decoded decoded = DecodeAll(opus);
        EXPECT_FALSE(decoded.failed);
        EXPECT_EQ(info_.sampleRate, 48000);
        EXPECT_EQ(info_.channels, format.channels);
        EXPECT_EQ(info_.bitsPerSample, 16);
        EXPECT_EQ(info_.durationMs, 1500);
        // The encoder keeps the source's length, 1.5 s at 48 kHz, whatever its own rate.
        EXPECT_EQ(decoded.samples.size(), std::size_t(72000 * format.channels));
        EXPECT_EQ(decoded.samples.size(), reference.size());
        // 60 dB means the error has a millionth of the signal's power. The ratio covers just the
        // common length, which is why the sizes are compared separately.
        EXPECT_GT(SnrDb(reference, decoded.samples), 60);
        // At 44.1 kHz the source's frames do not line up with the decoded ones, so a lag between
        // them would mean nothing.
        if (format.rate == 48000) {
            // Against the source itself: no delay, so the pre-skip was dropped.
            EXPECT_EQ(BestLag(To16Bits(ReadWave(wave)), decoded.samples, format.channels, 400), 0);
        }
        // The next round writes files of the same names, so this one is released first.
        plugin_->close();
    }
}

TEST_F(OpusPlugin, SeeksToTheSampleOfTheMillisecondAndRefusesNegativeTimes) {
    const std::string opus = Encode(MakeWave(folder_, "source", 48000, 2, 16, 2.0), "seek");
    ASSERT_FALSE(opus.empty());
    const std::vector<std::int16_t> reference = Reference(opus);
    const Decoded whole = DecodeAll(opus);
    // The order jumps both forwards and back. 1999 ms leaves only 48 frames, too few for the
    // comparison below, so there the length alone is checked.
    for (std::int32_t ms : {1234, 0, 1999, 7}) {
        SCOPED_TRACE(ms);
        ASSERT_EQ(plugin_->seek(ms), ms);
        // −1 asks for the position and must not move it; the length decoded next would show a
        // move.
        EXPECT_EQ(plugin_->seek(-1), ms);
        const Decoded rest = DecodeRest(plugin_.get(), info_);
        // One millisecond is 48 frames of two samples: a seek to 1234 skips 118464 of 192000
        // samples and leaves 73536. The check is fatal because the iterators below rely on this
        // length.
        ASSERT_EQ(rest.samples.size(), reference.size() - ms * 48 * 2);
        // The decoder starts a little before the target and has converged on the straight
        // decode within 100 ms.
        constexpr std::size_t kSettled = 4800 * 2;
        if (rest.samples.size() > kSettled) {
            const std::vector<std::int16_t> settled(reference.begin() + ms * 48 * 2 + kSettled, reference.end());
            EXPECT_GT(SnrDb(settled, {rest.samples.begin() + kSettled, rest.samples.end()}), 60);
        }
    }
    ASSERT_EQ(plugin_->seek(1000), 1000);
    // Other negative times are refused, and the position stays at 1000 ms: half of the two seconds
    // is still to come.
    EXPECT_EQ(plugin_->seek(-5), -1);
    EXPECT_EQ(DecodeRest(plugin_.get(), info_).samples.size(), reference.size() / 2);
    ExpectSeeksPastTheEndEndTheRun(plugin_.get(), info_);
    plugin_->stop();
    // Stopping rewinds but keeps the file open, so the decode below gives the beginning again
    // without another open or start.
    EXPECT_EQ(plugin_->seek(-1), 0);
    EXPECT_GT(SnrDb(whole.samples, DecodeRest(plugin_.get(), info_).samples), 60);
}

TEST_F(OpusPlugin, AChainOfMonoAndStereoLinksPlaysAsStereo) {
    // The mono link comes first, so taking the channel count from the first link alone would give
    // the wrong layout.
    const std::string mono = Encode(MakeWave(folder_, "mono", 48000, 1, 16, 0.5), "mono");
    const std::string stereo = Encode(MakeWave(folder_, "stereo", 48000, 2, 16, 0.5), "stereo");
    ASSERT_FALSE(mono.empty() || stereo.empty());
    const std::string chained = folder_.File("chained.opus");
    // Ogg allows complete streams to follow one another, so joining the bytes is all a chain
    // needs.
    WriteBytes(chained, ReadBytes(mono) + ReadBytes(stereo));
    const Decoded decoded = DecodeAll(chained);
    EXPECT_EQ(info_.channels, 2);
    EXPECT_EQ(info_.durationMs, 1000);
    // Each link gives 24000 frames. Samples 2000 and 2001 below are the left and right of frame
    // 1000, well inside the first link.
    EXPECT_EQ(decoded.samples.size(), 48000u * 2);
    // The mono link comes out on both sides.
    EXPECT_EQ(decoded.samples[2000], decoded.samples[2001]);
}

TEST_F(OpusPlugin, TagsComeFromTheFirstLinksComments) {
    const std::string opus =
        Encode(MakeWave(folder_, "source", 48000, 1, 16, 0.2), "tags",
               "--title 'Привет' --artist 'Ödön' --album Album --genre Folk --date 2024-05-01 --comment TRACKNUMBER=7 "
               "--comment COMMENT=said");
    ASSERT_FALSE(opus.empty());
    // The date has to come out as its year alone.
    ExpectTags(plugin_.get(), opus, {u"Привет", u"Ödön", u"Album", u"Folk", u"said", 2024, 7});
}

TEST_F(OpusPlugin, RefusesWhatIsNotOpus) {
    const std::string opus = Encode(MakeWave(folder_, "source", 48000, 2, 16, 0.5), "whole");
    const std::string vorbis = folder_.File("vorbis.ogg");
    // Encodes the same source.wav that MakeWave left in the folder. The result is a valid Ogg
    // file, so recognising the page marker is not enough to accept it.
    ASSERT_TRUE(RunQuietly("oggenc --quiet -o " + vorbis + " " + folder_.File("source.wav")));
    const std::string bytes = ReadBytes(opus);
    std::string noise(8192, 0);
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(22);
    for (char& byte : noise) byte = static_cast<char>(random());
    // An Ogg page with one segment has a 28-byte header, so a cut at 40 falls inside the 19-byte
    // identification packet.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"noise", noise},
        {"page marker only", "OggS"},
        {"head cut", bytes.substr(0, 40)},
        {"vorbis", ReadBytes(vorbis)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder_.File("refused.opus");
        WriteBytes(path, content);
        // The quick check and the real open have to agree on refusing.
        EXPECT_EQ(plugin_->checkFile(Wide(path).c_str()), 0);
        EXPECT_FALSE(Open(path));
    }
}

TEST_F(OpusPlugin, DamagedFilesPlayWhatTheyHold) {
    // Pages of 20 ms, so a cut leaves whole pages before it.
    const std::string opus = Encode(MakeWave(folder_, "source", 48000, 2, 16, 2.0), "damaged", "--max-delay 20");
    ASSERT_FALSE(opus.empty());
    const Decoded whole = DecodeAll(opus);
    plugin_->close();
    const std::string bytes = ReadBytes(opus);
    std::string scribbled = bytes;
    // The overwritten bytes break the checksum of the pages they fall in, while the pages before
    // and after stay whole.
    std::fill_n(scribbled.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), 300, '\x5A');
    const std::pair<const char*, std::string> cases[] = {
        {"cut at a third", bytes.substr(0, bytes.size() / 3)},
        {"one byte short", bytes.substr(0, bytes.size() - 1)},
        {"scribbled middle", scribbled},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder_.File("damaged-copy.opus");
        WriteBytes(path, content);
        const Decoded decoded = DecodeAll(path);
        EXPECT_FALSE(decoded.failed);
        // The shortest case keeps a third of the bytes, so a quarter of the samples leaves a
        // margin for headers and an uneven bit rate. Fatal, because the next comparison needs that
        // much.
        ASSERT_GT(decoded.samples.size(), whole.samples.size() / 4);
        EXPECT_LE(decoded.samples.size(), whole.samples.size());
        const std::vector<std::int16_t> start(whole.samples.begin(), whole.samples.begin() + whole.samples.size() / 4);
        // The first quarter lies before the damage in all three cases, so it must sound as in the
        // whole file.
        EXPECT_GT(SnrDb(start, decoded.samples), 60);
        // The time may lie beyond what a cut file holds, so a refusal is accepted; a seek that
        // succeeds must still lead to a proper end.
        if (plugin_->seek(1900) >= 0) {
            EXPECT_FALSE(DecodeRest(plugin_.get(), info_).failed);
        }
        plugin_->close();
    }
}

}  // namespace
}  // namespace plugin_test
