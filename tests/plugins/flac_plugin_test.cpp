// The FLAC plug-in through its descriptor: bit-exact against `flac -d` in every sample width,
// seeks, tags, and files it must refuse or play only as far as they hold good frames.
#include <sys/stat.h>

#include <algorithm>
#include <random>

#include "plugin_fixtures.h"

namespace plugin_test {
namespace {

// Checks the FLAC plug-in against the flac command-line tool. Make encodes a generated wave,
// Reference decodes it again with the tool, and the plug-in's output must equal that sample for
// sample. A decode goes through openFile, which fills info_, then start, then DecodeRest, with
// seeks in between. The folder, the loaded library and info_ belong to one test, and a later Open
// writes over info_.
class FlacPlugin : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, where plugin_ would be used through a
    // null pointer.
    void SetUp() override { ASSERT_NE(plugin_.get(), nullptr); }

    // A FLAC file of a sox sweep and its reference decode (ref.wav beside it).
    std::string Make(const std::string& name, int rate, int channels, int bits, double seconds,
                     const std::string& options = "") {
        const std::string wave = MakeWave(folder_, name, rate, channels, bits, seconds);
        const std::string flac = folder_.File(name + ".flac");
        // An empty path stands for a failed tool, which is why callers check the result before
        // they use it.
        if (wave.empty() || !RunQuietly("flac -s -f " + options + " -o " + flac + " " + wave)) return "";
        return flac;
    }
    std::vector<std::int16_t> Reference(const std::string& flac) {
        const std::string wave = flac + ".ref.wav";
        EXPECT_TRUE(RunQuietly("flac -s -d -f -o " + wave + " " + flac));
        // The tool writes the file's own sample width, so the reference is brought to 16 bits to
        // match what the plug-in delivers.
        return To16Bits(ReadWave(wave));
    }
    bool Open(const std::string& path) { return plugin_->openFile(Wide(path).c_str(), &info_) == 1; }

    TemporaryFolder folder_;
    PluginLibrary plugin_{"flac"};
    DecoderFileInfo info_ = {};
};

TEST_F(FlacPlugin, DecodesEverySampleWidthAsFlacDoesIn16Bits) {
    struct Case {
        int rate, channels, bits;
    };
    for (const Case& format : {Case{44100, 2, 16}, Case{8000, 1, 16}, Case{96000, 2, 24}, Case{22050, 1, 8}}) {
        SCOPED_TRACE(testing::Message() << format.rate << " Hz, " << format.channels << " ch, " << format.bits
                                        << " bits");
        const std::string flac = Make("tone", format.rate, format.channels, format.bits, 1.3);
        ASSERT_FALSE(flac.empty());
        const std::vector<std::int16_t> reference = Reference(flac);
        EXPECT_EQ(plugin_->checkFile(Wide(flac).c_str()), 1);
        ASSERT_TRUE(Open(flac));
        EXPECT_EQ(info_.channels, format.channels);
        EXPECT_EQ(info_.sampleRate, format.rate);
        // The width reported is that of the output, 16 even for the 8-bit and 24-bit files.
        EXPECT_EQ(info_.bitsPerSample, 16);
        EXPECT_EQ(info_.durationMs, 1300);
        EXPECT_GT(info_.bitrate, 0);
        ASSERT_EQ(plugin_->start(), 1);
        const Decoded decoded = DecodeRest(plugin_.get(), info_);
        EXPECT_FALSE(decoded.failed);
        // 1.3 seconds in whole numbers: 44100 * 13 / 10 = 57330 per channel, 114660 for two.
        EXPECT_EQ(decoded.samples.size(), std::size_t(format.rate * 13 / 10 * format.channels));
        // Compared inside EXPECT_TRUE so that a mismatch does not print the vectors.
        EXPECT_TRUE(decoded.samples == reference);
        plugin_->stop();
        plugin_->close();
    }
}

TEST_F(FlacPlugin, SeeksToTheSampleOfTheMillisecondAndRefusesNegativeTimes) {
    // Small blocks and no seek table: libFLAC then searches for the frame itself.
    const std::string flac = Make("seek", 44100, 2, 16, 2.0, "--blocksize=1152 --no-seektable");
    ASSERT_FALSE(flac.empty());
    const std::vector<std::int16_t> reference = Reference(flac);
    ASSERT_TRUE(Open(flac));
    ASSERT_EQ(plugin_->start(), 1);
    auto tailFrom = [&](std::int32_t ms) {
        // At 44100 Hz a millisecond is 44.1 samples. For 1234 that is 1234 * 441 / 10 = 54419, cut
        // to a whole number before the doubling, so the offset of 108838 starts on the first
        // channel.
        return std::vector<std::int16_t>(reference.begin() + std::int64_t(ms) * 441 / 10 * 2, reference.end());
    };
    // The times jump back and forth, and 1999 leaves only 45 samples per channel of the 88200.
    for (std::int32_t ms : {1234, 0, 1999, 7}) {
        SCOPED_TRACE(ms);
        ASSERT_EQ(plugin_->seek(ms), ms);
        // Seeking to -1 asks for the position; the decode that follows shows that it moved
        // nothing.
        EXPECT_EQ(plugin_->seek(-1), ms);
        EXPECT_TRUE(DecodeRest(plugin_.get(), info_).samples == tailFrom(ms));
    }
    // A refused seek leaves the position where it was.
    ASSERT_EQ(plugin_->seek(1000), 1000);
    EXPECT_EQ(plugin_->seek(-5), -1);
    EXPECT_TRUE(DecodeRest(plugin_.get(), info_).samples == tailFrom(1000));
    ExpectSeeksPastTheEndEndTheRun(plugin_.get(), info_);
    // The end of a run rewinds.
    plugin_->stop();
    // After stop the position reads 0, and the whole file decodes again without another openFile
    // or start.
    EXPECT_EQ(plugin_->seek(-1), 0);
    EXPECT_TRUE(DecodeRest(plugin_.get(), info_).samples == reference);
}

TEST_F(FlacPlugin, TagsComeFromTheVorbisComments) {
    const std::string flac = Make("tags", 8000, 1, 16, 0.2,
                                  "--tag=TITLE=Привет --tag=artist=Ödön --tag=ALBUM=Album --tag=GENRE=Folk "
                                  "--tag=DESCRIPTION=described --tag=DATE=2024-05-01 --tag=TRACKNUMBER=3/12");
    ASSERT_FALSE(flac.empty());
    // The field name artist was written in lower case and still counts. The year is taken from the
    // front of 2024-05-01, and the track from 3/12 is 3.
    ExpectTags(plugin_.get(), flac, {u"Привет", u"Ödön", u"Album", u"Folk", u"described", 2024, 3});
}

TEST_F(FlacPlugin, TheBitRateIsTheSoundsWithoutACoverPicture) {
    const std::string plain = Make("plain", 44100, 2, 16, 1.0);
    const std::string picture = folder_.File("cover.png");
    ASSERT_TRUE(RunQuietly("sox " + folder_.File("plain.wav") + " -n spectrogram -o " + picture));
    // The picture has to be large enough to show: at over a quarter of the sound file's size,
    // counting it would lift a rate of 400 above 500, far outside the tolerance of 2.
    ASSERT_GT(ReadBytes(picture).size(), ReadBytes(plain).size() / 4);
    const std::string covered = Make("covered", 44100, 2, 16, 1.0, "--picture=" + picture);
    ASSERT_TRUE(Open(plain));
    // Copied out because the next Open overwrites info_.
    const std::int32_t plainRate = info_.bitrate;
    ASSERT_TRUE(Open(covered));
    EXPECT_NEAR(info_.bitrate, plainRate, 2);
}

TEST_F(FlacPlugin, RefusesWhatIsNotFlacWithoutBlocking) {
    const std::string flac = Make("whole", 44100, 2, 16, 0.5);
    ASSERT_FALSE(flac.empty());
    const std::string bytes = ReadBytes(flac);
    std::string noise(8192, 0);
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(22);
    for (char& byte : noise) byte = static_cast<char>(random());
    const std::string pipe = folder_.File("pipe");
    // No writer ever opens this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A valid FLAC file, refused only for its channel count.
    const std::string multichannel = Make("three", 8000, 3, 16, 0.2, "--channel-map=none");
    ASSERT_FALSE(multichannel.empty());
    struct Case {
        const char* name;
        std::string path;
    };
    auto write = [&](const char* name, const std::string& content) {
        const std::string path = folder_.File(name);
        WriteBytes(path, content);
        return Case{name, path};
    };
    // The marker, block header and STREAMINFO take 4 + 4 + 34 = 42 bytes, so 30 bytes end inside
    // STREAMINFO.
    const Case cases[] = {
        write("empty", ""),
        write("noise", noise),
        write("magic only", "fLaC"),
        write("streaminfo cut", bytes.substr(0, 30)),
        write("tag without flac", "ID3\x04\x00\x00\x00\x00\x00\x02xx" + noise),
        {"pipe", pipe},
        {"folder", folder_.File("")},
        {"missing", folder_.File("missing.flac")},
        {"three channels", multichannel},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        // checkFile, getFileTags and openFile each take the path themselves, so each has to refuse
        // it; start then has no open file to begin on.
        EXPECT_EQ(plugin_->checkFile(Wide(refused.path).c_str()), 0);
        DecoderTagInfo tags = {};
        EXPECT_EQ(plugin_->getFileTags(Wide(refused.path).c_str(), &tags), 0);
        EXPECT_FALSE(Open(refused.path));
        EXPECT_EQ(plugin_->start(), 0);
    }
}

TEST_F(FlacPlugin, DamagedFilesPlayTheirGoodFrames) {
    const std::string flac = Make("damaged", 44100, 2, 16, 2.0, "--blocksize=1152");
    ASSERT_FALSE(flac.empty());
    const std::vector<std::int16_t> reference = Reference(flac);
    const std::string bytes = ReadBytes(flac);
    std::string scribbled = bytes;
    // Overwrites 300 bytes from the middle on, leaving the headers and the first half as they
    // were.
    std::fill_n(scribbled.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), 300, '\x5A');
    struct Case {
        const char* name;
        std::string content;
        std::size_t intactSamples;  // from the start, equal to the reference
    };
    // The counts are lower bounds with room to spare, since a frame that is cut is lost whole and
    // bytes do not map evenly to samples. Of 176400 samples, the file cut at a third must give at
    // least 44100.
    const Case cases[] = {
        {"cut at a third", bytes.substr(0, bytes.size() / 3), reference.size() / 4},
        {"one byte short", bytes.substr(0, bytes.size() - 1), reference.size() * 9 / 10},
        {"scribbled middle", scribbled, reference.size() * 4 / 10},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const std::string path = folder_.File("damaged-copy.flac");
        WriteBytes(path, damaged.content);
        ASSERT_TRUE(Open(path));
        ASSERT_EQ(plugin_->start(), 1);
        const Decoded decoded = DecodeRest(plugin_.get(), info_);
        // Damage may shorten the output but must not be reported as a failed decode.
        EXPECT_FALSE(decoded.failed);
        EXPECT_LE(decoded.samples.size(), reference.size());
        // Fatal because std::equal below reads intactSamples values from decoded without checking
        // its length.
        ASSERT_GE(decoded.samples.size(), damaged.intactSamples);
        EXPECT_TRUE(std::equal(reference.begin(), reference.begin() + std::ptrdiff_t(damaged.intactSamples),
                               decoded.samples.begin()));
        // Seeking into the missing part is refused or lands on what is there; never a crash.
        if (plugin_->seek(1900) >= 0) {
            EXPECT_FALSE(DecodeRest(plugin_.get(), info_).failed);
        }
        // The next case writes its content to the same path, so the file is closed first.
        plugin_->close();
    }
}

TEST_F(FlacPlugin, OpensANameThatIsNotUtf8) {
    const std::string flac = Make("plain", 8000, 1, 16, 0.2);
    ASSERT_FALSE(flac.empty());
    // The byte E9 followed by a dot is not valid UTF-8, so the name survives only if the
    // conversion to 16-bit text and back keeps the byte.
    const std::string latin1 = folder_.File("caf\xE9.flac");
    ASSERT_EQ(std::rename(flac.c_str(), latin1.c_str()), 0);
    EXPECT_EQ(plugin_->checkFile(Wide(latin1).c_str()), 1);
    EXPECT_TRUE(Open(latin1));
}

TEST_F(FlacPlugin, NamesItsFileTypes) {
    ASSERT_EQ(plugin_->getFileTypeCount(), 2);
    char16_t extension[DECODER_TEXT_LENGTH], description[DECODER_TEXT_LENGTH];
    ASSERT_EQ(plugin_->getFileType(0, extension, description), 1);
    EXPECT_EQ(Text(extension), u"flac");
    ASSERT_EQ(plugin_->getFileType(1, extension, description), 1);
    EXPECT_EQ(Text(extension), u"fla");
    // Indexes run from 0 to 1; the count itself and negative ones are refused.
    EXPECT_EQ(plugin_->getFileType(2, extension, description), 0);
    EXPECT_EQ(plugin_->getFileType(-1, extension, description), 0);
    // The mask requires all three flags and lets the plug-in report others besides.
    EXPECT_EQ(plugin_->getCapabilities() & (DECODER_CAN_DECODE_FILES | DECODER_CAN_SEEK | DECODER_READS_TAGS),
              DECODER_CAN_DECODE_FILES | DECODER_CAN_SEEK | DECODER_READS_TAGS);
}

}  // namespace
}  // namespace plugin_test
