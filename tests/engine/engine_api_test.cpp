// The engine's settings and information API: output options, equalizer gain, streams before the
// stream source exists, tags and playability of files.
#include <sys/stat.h>

#include "engine/player_engine.h"
#include "engine_test_support.h"
#include "platform/base/last_error.h"

namespace engine_test {
namespace {

// Drives the engine through its map functions and checks return values, stored settings and the
// reasons left behind by failures. A test starts with a new engine, a temporary folder and the
// capture output; those that need media create it in the folder with command line tools. Settings
// and file queries answer at once, but playback reports through a Listener, so a test has to wait
// for a state before relying on it. Output parameters are often filled with marker values first,
// to tell a written zero from an untouched field.
class EngineApi : public ::testing::Test {
protected:
    void SetUp() override {
        capture_ = UseCapture(folder_);
        engine_ = mapCreate();
    }
    // Runs before the members are destroyed, so the temporary folder still exists while the engine
    // shuts down.
    void TearDown() override { mapDestroy(engine_); }

    TemporaryFolder folder_;
    // The path of the capture file, kept so that a test can select another driver and come back to
    // this one.
    std::string capture_;
    PlayerEngine* engine_ = nullptr;
};

TEST_F(EngineApi, OutputOptionsRefusedWhilePlayingOrWithTooSmallBuffer) {
    MapOutputOptions stored;
    mapGetOutputOptions(engine_, &stored);
    EXPECT_EQ(stored.bufferLenMs, 500);
    EXPECT_EQ(stored.threadPriority, 2);
    EXPECT_EQ(stored.prebufferPercent, 10);

    MapOutputOptions tiny = stored;
    tiny.bufferLenMs = 5;
    // A valid change inside a record that is refused for its buffer length. It must not be stored
    // either, as a refused record changes nothing.
    tiny.suppressZeroSamples = 1;
    EXPECT_EQ(mapSetOutputOptions(engine_, &tiny), 0);
    MapOutputOptions badPercent = stored;
    badPercent.prebufferPercent = 101;
    EXPECT_EQ(mapSetOutputOptions(engine_, &badPercent), 0);
    MapOutputOptions after;
    mapGetOutputOptions(engine_, &after);
    EXPECT_EQ(after.bufferLenMs, 500);
    EXPECT_EQ(after.suppressZeroSamples, 0);
    EXPECT_EQ(after.prebufferPercent, 10);

    ce::waveOutSelectDriver("null");
    const std::string track = MakeMp3(folder_, "medium", 3.0);
    Listener listener(engine_);
    ASSERT_TRUE(mapOpen(engine_, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine_));
    // The refusal below depends on the engine really playing, and a successful mapPlay alone does
    // not show that.
    ASSERT_TRUE(listener.WaitForState(MAP_PLAYING));
    MapOutputOptions longer = stored;
    longer.bufferLenMs = 1000;
    EXPECT_EQ(mapSetOutputOptions(engine_, &longer), 0);
    mapStop(engine_);
    // The record refused during playback is accepted unchanged once the engine has stopped.
    EXPECT_EQ(mapSetOutputOptions(engine_, &longer), 1);
    mapGetOutputOptions(engine_, &after);
    EXPECT_EQ(after.bufferLenMs, 1000);
}

TEST_F(EngineApi, PreampGainFromTheEqualizer) {
    struct Case {
        std::int32_t preamp;
        std::int32_t gain;
    };
    // The gains fit 256 × 10^((31 - preamp) / 31), cut to an integer: 31 gives 256, 62 gives 25.6
    // and so 25, and 15 gives 840. The bands stay at 31, so only the preamp varies.
    for (const Case& item : {Case{0, 2560}, Case{31, 256}, Case{62, 25}, Case{15, 840}}) {
        MapEqualizer equalizer = {1, item.preamp, {31, 31, 31, 31, 31, 31, 31, 31, 31, 31}};
        mapSetEqualizer(engine_, &equalizer);
        // The gain is read straight from the engine's field, while mapGetEqualizer below must
        // return the preamp as it was set.
        EXPECT_EQ(engine_->preampGain, item.gain) << "preamp " << item.preamp;
        MapEqualizer stored;
        mapGetEqualizer(engine_, &stored);
        EXPECT_EQ(stored.preamp, item.preamp);
        EXPECT_EQ(stored.enabled, 1);
    }
}

TEST_F(EngineApi, StreamUrlIsAcceptedWithoutConnecting) {
    Listener listener(engine_);
    // The scheme must be lower-case http. A refused address leaves the engine without a source.
    EXPECT_EQ(mapOpenUrl(engine_, u"HTTP://radio.example/stream"), 0);
    EXPECT_EQ(mapOpenUrl(engine_, u"ftp://radio.example/stream"), 0);
    EXPECT_EQ(mapGetSourceType(engine_), SOURCE_NONE);

    ASSERT_EQ(mapOpenUrl(engine_, u"http://radio.example/stream"), 1);
    EXPECT_EQ(mapGetSourceType(engine_), SOURCE_STREAM);
    EXPECT_EQ(mapGetStreamingState(engine_), STREAMING_ACCEPTED);
    // No sample rate yet: nothing divides by it.
    EXPECT_EQ(mapGetDuration(engine_), 0);
    EXPECT_EQ(mapGetPosition(engine_), 0);
    // Filled with nines, so the zeros checked below must have been written by the call.
    MapStreamInfo info = {9, 9, 9, 9, 9, 9};
    mapGetStreamInfo(engine_, &info);
    EXPECT_EQ(info.sampleRate, 0);
    EXPECT_EQ(info.durationMs, 0);
    // A stream without a known format cannot be positioned, not even to its start.
    EXPECT_EQ(mapSeek(engine_, 0), 0);

    // Playing a stream is covered against a loopback station (tests/engine/stream); a pause
    // never applies to one.
    mapPause(engine_);
    listener.Pump(50);
    EXPECT_TRUE(listener.states.empty());
    EXPECT_EQ(mapGetState(engine_), MAP_STOPPED);
    EXPECT_EQ(mapGetStreamingBufferCount(engine_), 0);
    // Starts with old text, because the call has to empty the title even though it returns 0.
    char16_t title[kMapPathLength] = u"old";
    EXPECT_EQ(mapGetStreamingTitle(engine_, title), 0);
    EXPECT_EQ(title[0], 0);
    // The three output pointers are null here, and the call must cope with that.
    EXPECT_EQ(mapGetStreamingInfo(engine_, nullptr, nullptr, nullptr), 0);

    mapClose(engine_);
    EXPECT_EQ(mapGetStreamingState(engine_), STREAMING_NONE);
    EXPECT_EQ(mapGetSourceType(engine_), SOURCE_NONE);
}

TEST_F(EngineApi, TagsAndPlayabilityOfFiles) {
    const std::string wave = folder_.File("tagged.wav");
    const std::string track = folder_.File("tagged.mp3");
    ASSERT_TRUE(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + wave + " synth 1 sine 440"));
    // The MP3 is made from the wave file, so the two commands must run in this order.
    ASSERT_TRUE(RunCommand("lame --quiet --id3v1-only --tt Title --ta Artist --tl Album --ty 1999 --tn 7 --tg Rock " +
                           wave + " " + track));
    // Carries an MP3 name but holds plain text, so the refusals below show that the content
    // decides and not the extension.
    const std::string text = WriteText(folder_, "notes.mp3", "not audio at all, only text\n");

    EXPECT_EQ(mapIsPlayable(engine_, Wide(track).c_str()), 1);
    EXPECT_EQ(mapIsPlayable(engine_, Wide(text).c_str()), 0);
    EXPECT_EQ(mapOpen(engine_, Wide(text).c_str()), 0);

    // Reads the tag by path while nothing is open; the same file is opened further down and read
    // through the engine.
    MapTagInfo tags = {};
    ASSERT_EQ(mapGetFileTagInfo(engine_, Wide(track).c_str(), &tags), 1);
    EXPECT_EQ(ce::WideView(tags.title), u"Title");
    EXPECT_EQ(ce::WideView(tags.genre), u"Rock");
    EXPECT_EQ(tags.year, 1999);
    EXPECT_EQ(tags.track, 7);
    EXPECT_EQ(mapGetFileTagInfo(engine_, Wide(text).c_str(), &tags), 0);

    EXPECT_EQ(mapGetTagInfo(engine_, &tags), 0);  // nothing open
    ASSERT_EQ(mapOpen(engine_, Wide(track).c_str()), 1);
    MapTagInfo open = {};
    ASSERT_EQ(mapGetTagInfo(engine_, &open), 1);
    EXPECT_EQ(ce::WideView(open.artist), u"Artist");
    EXPECT_EQ(ce::WideView(open.album), u"Album");

    // An unknown genre number leaves the caller's buffer alone, so the marker text must survive;
    // number 0 then replaces it.
    char16_t genre[32] = u"untouched";
    mapGetGenreName(engine_, 148, genre);
    EXPECT_EQ(ce::WideView(genre), u"untouched");
    mapGetGenreName(engine_, 0, genre);
    EXPECT_EQ(ce::WideView(genre), u"Blues");
}

// Each file call that fails leaves its reason in the calling thread's last error. A pipe is
// refused at once by every source type, Ogg Vorbis included, instead of blocking.
TEST_F(EngineApi, FileCallsLeaveTheirReason) {
    const std::string text = WriteText(folder_, "notes.ogg", "not audio at all, only text\n");
    const std::string wave = folder_.File("untagged.wav");
    ASSERT_TRUE(RunCommand("sox -D -n -r 8000 -c 1 -b 16 " + wave + " synth 0.2 sine 440"));
    const std::string pipe = folder_.File("pipe.mp3");
    // Opening a pipe for reading normally waits for a writer, and this one never gets any.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The name alone has kMapPathLength characters, so the full path is longer than the limit
    // whatever the folder is called.
    const std::string tooLong = folder_.File(std::string(kMapPathLength, 'x') + ".mp3");

    struct Case {
        std::string path;
        unsigned openReason;
        unsigned tagReason;
    };
    // Opening and tag reading agree on the reason until the content matters: for the text file,
    // opening reports an unknown format while the tag call reports that there is no data.
    const Case cases[] = {
        {"", ENOENT, ENOENT},
        {folder_.File("missing.mp3"), ENOENT, ENOENT},
        {folder_.File(""), EISDIR, EISDIR},
        {pipe, ce::kErrorNotRegularFile, ce::kErrorNotRegularFile},
        {tooLong, ENAMETOOLONG, ENAMETOOLONG},
        {text, ce::kErrorUnknownFormat, ENODATA},
    };
    for (const Case& entry : cases) {
        const std::u16string path = Wide(entry.path);
        // Cleared before each call, so a reason left by the previous one cannot pass for the new
        // one.
        ce::SetLastError(0);
        EXPECT_EQ(mapOpen(engine_, path.c_str()), 0) << entry.path;
        EXPECT_EQ(ce::GetLastError(), entry.openReason) << entry.path;
        ce::SetLastError(0);
        EXPECT_EQ(mapIsPlayable(engine_, path.c_str()), 0) << entry.path;
        EXPECT_EQ(ce::GetLastError(), entry.openReason) << entry.path;
        MapTagInfo tags = {};
        ce::SetLastError(0);
        EXPECT_EQ(mapGetFileTagInfo(engine_, path.c_str(), &tags), 0) << entry.path;
        EXPECT_EQ(ce::GetLastError(), entry.tagReason) << entry.path;
    }
    MapTagInfo tags = {};
    // A proper wave file without a tag gives ENODATA as well, so this reason says that no tag was
    // found and not that the file is bad.
    EXPECT_EQ(mapGetFileTagInfo(engine_, Wide(wave).c_str(), &tags), 0);
    EXPECT_EQ(ce::GetLastError(), static_cast<unsigned>(ENODATA));
}

// A device that cannot be opened ends the run with failure and leaves the driver's code.
TEST_F(EngineApi, OutputRefusalKeepsTheDriversReason) {
    const std::string track = MakeMp3(folder_, "refused", 0.5);
    // Selecting the driver succeeds although the folder does not exist; the error appears only
    // when a run opens the device.
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + folder_.File("no-such-folder/capture.wav")));
    Listener listener(engine_);
    ASSERT_EQ(mapOpen(engine_, Wide(track).c_str()), 1);
    EXPECT_EQ(mapGetOutputError(engine_), ce::MMSYSERR_NOERROR);
    // mapPlay still returns 1, so the failure has to be read from the stop message and from
    // mapGetOutputError.
    ASSERT_EQ(mapPlay(engine_), 1);
    ASSERT_TRUE(listener.WaitForStop());
    EXPECT_EQ(listener.states.back().failure, 1);
    EXPECT_EQ(mapGetOutputError(engine_), ce::MMSYSERR_ERROR);

    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + capture_));
    // Plays again without reopening the track: a refused device must not cost the open file, and a
    // good run must clear the stored error.
    ASSERT_EQ(mapPlay(engine_), 1);
    ASSERT_TRUE(listener.WaitForStop());
    EXPECT_EQ(listener.states.back().failure, 0);
    EXPECT_EQ(mapGetOutputError(engine_), ce::MMSYSERR_NOERROR);
}

TEST_F(EngineApi, EffectRecordsAndBufferInfo) {
    const MapEffect echo = {1, 250, 40};
    mapSetEffect(engine_, MAP_ECHO, &echo);
    mapSetEffect(engine_, 7, &echo);  // ignored
    MapEffect read = {};
    mapGetEffect(engine_, MAP_ECHO, &read);
    EXPECT_EQ(read.delay, 250);
    EXPECT_EQ(read.rate, 40);
    // read still holds the echo's enabled flag of 1, so the 0 shows both that the call wrote the
    // record and that the echo settings did not reach the reverb.
    mapGetEffect(engine_, MAP_REVERB, &read);
    EXPECT_EQ(read.enabled, 0);
    mapSetBassBoost(engine_, 5);
    EXPECT_EQ(mapGetBassBoost(engine_), 5);

    // Start at -1, so the zeros expected while nothing plays must come from the call.
    std::int32_t values[4] = {-1, -1, -1, -1};
    mapGetBufferInfo(engine_, &values[0], &values[1], &values[2], &values[3]);
    for (std::int32_t value : values) EXPECT_EQ(value, 0);
    mapSetPeakMeter(engine_, 1);
    EXPECT_EQ(mapGetPeakMeter(engine_), 1);
}

}  // namespace
}  // namespace engine_test
