// The FLAC and Opus plug-ins as the player meets them: found by the scan, offered files before
// the built-in decoders, played through the engine's whole output path, and reported by
// tavorin-cli from its own program folder.
#include "engine/map_api.h"
#include "plugin_fixtures.h"
#include "tests/cli/run_cli.h"
#include "tests/engine/engine_test_support.h"

namespace plugin_test {
namespace {

// Runs a real engine whose output lands in a capture file, with one FLAC and one Opus song of the
// same 1.5 s source. The engine reads the plug-in folder from the environment while it is created,
// so the variables are set before that. The engine tests then go through the public map functions,
// and what was played is whatever the capture file gained. The command-line test starts its own
// process and shares only the songs and the home folder.
class PluginPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        capture_ = engine_test::UseCapture(folder_);
        setenv("TAVORIN_HOME", home_.File("").c_str(), 1);
        setenv("TAVORIN_PLUGIN_PATH", TAVORIN_PLUGIN_FOLDER, 1);
        engine_ = mapCreate();
        // The scan is over by now, and the variable should not linger for later tests in this
        // process.
        unsetenv("TAVORIN_PLUGIN_PATH");
        const std::string wave = MakeWave(folder_, "source", 48000, 2, 16, 1.5);
        flac_ = folder_.File("song.flac");
        opus_ = folder_.File("song.opus");
        // The two titles differ, so a test can tell which file's tags it was given.
        ASSERT_TRUE(RunQuietly("flac -s -f --tag=TITLE=Flac -o " + flac_ + " " + wave));
        ASSERT_TRUE(RunQuietly("opusenc --quiet --title Opus " + wave + " " + opus_));
    }
    // Runs before the members are destroyed, so the engine is gone before the folders holding its
    // capture and songs.
    void TearDown() override { mapDestroy(engine_); }

    // Plays the open track from where it stands; the samples the capture file gained.
    std::vector<std::int16_t> Play() {
        // The capture keeps growing from one run to the next, so the earlier length marks where
        // this run begins.
        const std::size_t before = engine_test::CapturedSamples(capture_).size();
        // Listening starts before playback, or the stop of a very short track could be missed.
        engine_test::Listener listener(engine_);
        EXPECT_EQ(mapPlay(engine_), 1);
        EXPECT_TRUE(listener.WaitForStop());
        std::vector<std::int16_t> samples = engine_test::CapturedSamples(capture_);
        // The smaller of the two lengths keeps the erase in range if the capture came back
        // shorter; the result is then empty.
        samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(std::min(before, samples.size())));
        return samples;
    }

    TemporaryFolder home_;
    TemporaryFolder folder_;
    PlayerEngine* engine_ = nullptr;
    std::string capture_;
    std::string flac_;
    std::string opus_;
};

TEST_F(PluginPlayback, TheScanFindsBothWithTheirFileTypes) {
    std::vector<std::u16string> extensions;
    for (int plugin = 0; plugin < mapGetPluginCount(engine_); ++plugin) {
        char16_t extension[kMapPathLength], description[kMapPathLength];
        for (int type = 0; type < mapGetPluginFileTypeCount(engine_, plugin); ++type)
            if (mapGetPluginFileType(engine_, plugin, type, extension, description)) extensions.push_back(extension);
    }
    // The exact list also fixes the order, plug-in by plug-in, and allows no further plug-in in
    // the folder.
    EXPECT_EQ(extensions, (std::vector<std::u16string>{u"flac", u"fla", u"opus"}));
}

TEST_F(PluginPlayback, TheEngineOpensAndPlaysThemLikeItsOwnFormats) {
    struct Case {
        std::string* path;
        const char16_t* title;
        bool exact;  // FLAC comes out as flac -d writes it
    };
    for (const Case& track : {Case{&flac_, u"Flac", true}, Case{&opus_, u"Opus", false}}) {
        SCOPED_TRACE(*track.path);
        const std::u16string path = Wide(*track.path);
        EXPECT_EQ(mapIsPlayable(engine_, path.c_str()), 1);
        MapTagInfo tags = {};
        // Read from the file before it is opened; the same title is asked for again from the open
        // track below.
        ASSERT_EQ(mapGetFileTagInfo(engine_, path.c_str(), &tags), 1);
        EXPECT_EQ(Text(tags.title), track.title);
        ASSERT_EQ(mapOpen(engine_, path.c_str()), 1);
        EXPECT_EQ(mapGetSourceType(engine_), SOURCE_PLUGIN);
        EXPECT_EQ(mapGetDuration(engine_), 1500);
        // Counts frames, not single values: 1.5 s at 48 kHz is 72000, while the stereo capture
        // holds twice as many.
        EXPECT_EQ(mapGetTotalSamples(engine_), 72000u);
        ASSERT_EQ(mapGetTagInfo(engine_, &tags), 1);
        EXPECT_EQ(Text(tags.title), track.title);

        const std::vector<std::int16_t> played = Play();
        EXPECT_EQ(played.size(), 72000u * 2);
        // FLAC is lossless and the source is already 48 kHz, 16-bit stereo, so the whole output
        // path must leave each sample as it was. For Opus only the length is compared.
        if (track.exact) {
            ASSERT_TRUE(RunQuietly("flac -s -d -f -o " + folder_.File("ref.wav") + " " + *track.path));
            EXPECT_TRUE(played == To16Bits(ReadWave(folder_.File("ref.wav"))));
        }
        // The engine takes −5 ms as the start and refuses the duration itself.
        EXPECT_EQ(mapSeek(engine_, -5), 1);
        EXPECT_EQ(mapGetPosition(engine_), 0);
        // A full run again proves that the seek really went back, not just that the position reads
        // zero.
        EXPECT_EQ(Play().size(), 72000u * 2);
        EXPECT_EQ(mapSeek(engine_, mapGetDuration(engine_)), 0);
        // The last accepted time, 1499 ms, leaves one millisecond: 48 stereo frames.
        ASSERT_EQ(mapSeek(engine_, mapGetDuration(engine_) - 1), 1);
        EXPECT_EQ(Play().size(), 48u * 2);
        mapClose(engine_);
    }
}

TEST_F(PluginPlayback, TavorinCliFindsThemInItsProgramFolder) {
    const std::string environment = "TAVORIN_HOME=" + clitest::Quoted(home_.File("")) + " TAVORIN_PLUGIN_PATH=";
    const clitest::CliRun info =
        clitest::RunCli("info " + clitest::Quoted(flac_) + " " + clitest::Quoted(opus_), environment);
    ASSERT_EQ(info.exitStatus, 0) << info.errors;
    // Fatal, because the lines are indexed below. They follow the order of the arguments, FLAC
    // first.
    ASSERT_EQ(info.lines.size(), 2u);
    for (const std::string& line : info.lines) {
        EXPECT_NE(line.find("\"sourceType\":4"), std::string::npos) << line;
        EXPECT_NE(line.find("\"durationMs\":1500"), std::string::npos) << line;
    }
    EXPECT_NE(info.lines[0].find("\"title\":\"Flac\""), std::string::npos);
    EXPECT_NE(info.lines[1].find("\"title\":\"Opus\""), std::string::npos);

    const std::string output = folder_.File("decoded.wav");
    const clitest::CliRun decode =
        clitest::RunCli("decode " + clitest::Quoted(opus_) + " -o " + clitest::Quoted(output), environment);
    ASSERT_EQ(decode.exitStatus, 0) << decode.errors;
    ASSERT_EQ(decode.lines.size(), 1u);
    // The frame count is that of 1.5 s at 48 kHz, so the command decoded the whole song.
    EXPECT_NE(decode.lines[0].find("\"frames\":72000,\"sampleRate\":48000"), std::string::npos) << decode.lines[0];
}

}  // namespace
}  // namespace plugin_test
