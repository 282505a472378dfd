// Playback runs through the engine core: the state sequence, the end of a track and a replay,
// pause and resume, seeking, prebuffering, the drain and the seek that interrupts it.
#include <thread>

#include "engine/player_engine.h"
#include "engine_test_support.h"

namespace engine_test {
namespace {

// Works out to 2304 + 1105 = 3409 frames, about 77 ms at 44.1 kHz. Tests that compare captured
// frames with a length known from the track use it as their tolerance.
constexpr std::int64_t kMp3Slack = 2 * 1152 + 1105;  // encoder delay and padding of lame

// Each test makes its engine with Create and leaves it to TearDown, which runs even when an ASSERT
// has left the test body early. A Listener is a local of the body, so it has already cleared the
// notify window when the engine is destroyed, and folder_ as a member outlives both.
class EnginePlayback : public ::testing::Test {
protected:
    void TearDown() override {
        if (engine_ != nullptr) mapDestroy(engine_);
    }
    // Call it once per test: a second call would overwrite engine_, and TearDown would destroy
    // only the later engine.
    PlayerEngine* Create() {
        engine_ = mapCreate();
        return engine_;
    }

    TemporaryFolder folder_;
    // Stays null when a test fails before Create, which is why TearDown checks it.
    PlayerEngine* engine_ = nullptr;
};

TEST_F(EnginePlayback, ShortTrackEndsOnceAndReplaysWhole) {
    const std::string capture = UseCapture(folder_);
    const std::string track = MakeMp3(folder_, "short", 1.0);
    ASSERT_FALSE(track.empty());
    PlayerEngine* engine = Create();
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    const std::uint32_t total = mapGetTotalSamples(engine);

    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForStop());
    // Gives a wrongly doubled MAP_STOPPED time to arrive; WaitForStop returns at the first one, so
    // the list below would otherwise miss it.
    listener.Pump(100);
    EXPECT_EQ(listener.StateValues(), (std::vector<int>{MAP_STARTING, MAP_PLAYING, MAP_STOPPED}));
    EXPECT_EQ(listener.states.back().failure, 0);
    const std::int64_t first = CapturedFrames(capture);
    EXPECT_NEAR(first, total, kMp3Slack);

    // The source stays open and rewound.
    EXPECT_EQ(mapGetState(engine), MAP_STOPPED);
    EXPECT_EQ(mapGetPosition(engine), 0);
    EXPECT_EQ(mapGetSourceType(engine), SOURCE_MPEG);

    // The listener keeps every state since it was made. With the old MAP_STOPPED still at the
    // back, WaitForStop would answer true even if the replay posted nothing.
    listener.states.clear();
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForStop());
    EXPECT_EQ(listener.StateValues(), (std::vector<int>{MAP_STARTING, MAP_PLAYING, MAP_STOPPED}));
    // The capture file goes on growing over both runs, so the second run is the total minus the
    // first. Both decode the same file, hence a tolerance of one frame instead of kMp3Slack.
    EXPECT_NEAR(CapturedFrames(capture) - first, first, 1);
}

TEST_F(EnginePlayback, PlayWithNothingOpenPostsNothing) {
    UseCapture(folder_);
    PlayerEngine* engine = Create();
    Listener listener(engine);
    EXPECT_EQ(mapPlay(engine), 0);
    // Messages are recorded only while pumping, so without this the empty list would prove
    // nothing.
    listener.Pump(50);
    EXPECT_TRUE(listener.states.empty());
    EXPECT_EQ(mapGetPosition(engine), 0);
    EXPECT_EQ(mapGetDuration(engine), 0);
}

TEST_F(EnginePlayback, TwoQuickPlaysStartOneRun) {
    UseCapture(folder_);
    const std::string track = MakeMp3(folder_, "short", 1.0);
    PlayerEngine* engine = Create();
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    EXPECT_EQ(mapPlay(engine), 1);
    // The first run is still live, so this play is refused; the state list below shows that it
    // added no second MAP_STARTING.
    EXPECT_EQ(mapPlay(engine), 0);
    ASSERT_TRUE(listener.WaitForStop());
    listener.Pump(100);
    EXPECT_EQ(listener.StateValues(), (std::vector<int>{MAP_STARTING, MAP_PLAYING, MAP_STOPPED}));
    // The finished thread is joined by the next play, which starts a fresh run.
    listener.states.clear();
    EXPECT_EQ(mapPlay(engine), 1);
    ASSERT_TRUE(listener.WaitForStop());
}

TEST_F(EnginePlayback, PauseAndResume) {
    // The null driver takes sound in real time, so the positions below can be judged against the
    // pumped milliseconds.
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const std::string track = MakeMp3(folder_, "medium", 4.0);
    PlayerEngine* engine = Create();
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForState(MAP_PLAYING));
    listener.Pump(300);

    mapPause(engine);
    EXPECT_EQ(mapGetState(engine), MAP_PAUSED);
    // What the driver took before the pause is still heard; then the position stands still.
    listener.Pump(100);
    const std::int32_t paused = mapGetPosition(engine);
    listener.Pump(200);
    EXPECT_NEAR(mapGetPosition(engine), paused, 5);

    EXPECT_EQ(mapPlay(engine), 1);  // resumes
    EXPECT_EQ(mapGetState(engine), MAP_PLAYING);
    listener.Pump(300);
    // 300 ms of pumping must move the position by more than 100 ms; the gap leaves room for a slow
    // machine.
    EXPECT_GT(mapGetPosition(engine), paused + 100);

    // A seek while paused must not hang the caller.
    mapPause(engine);
    EXPECT_EQ(mapSeek(engine, 2000), 1);
    EXPECT_NEAR(mapGetPosition(engine), 2000, 30);
    mapPlay(engine);
    listener.Pump(200);
    EXPECT_GT(mapGetPosition(engine), 2050);
    mapStop(engine);
    // The MAP_STOPPED of mapStop is not in this list because nothing has pumped since that call.
    // The Pump below fetches it, so this check has to stay ahead of it.
    EXPECT_EQ(listener.StateValues(),
              (std::vector<int>{MAP_STARTING, MAP_PLAYING, MAP_PAUSED, MAP_PLAYING, MAP_PAUSED, MAP_PLAYING}));
    listener.Pump(50);
    EXPECT_EQ(listener.states.back().state, MAP_STOPPED);
    EXPECT_EQ(listener.states.back().failure, 0);
}

// The MPEG decoder applies the equalizer as it decodes: a change decodes again from the sound
// being heard (the queue held the old settings), an unchanged record does not.
TEST_F(EnginePlayback, AnEqualizerChangeDecodesAgainFromTheSoundHeard) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const std::string track = MakeMp3(folder_, "equalized", 4.0);
    PlayerEngine* engine = Create();
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForState(MAP_PLAYING));
    listener.Pump(300);
    mapPause(engine);
    listener.Pump(100);  // what the driver took is heard; then the position stands
    const std::int32_t heard = mapGetPosition(engine);
    // At position 0 a decode from the sound heard could not be told from a decode from the start
    // of the track.
    ASSERT_GT(heard, 0);

    MapEqualizer equalizer;
    mapGetEqualizer(engine, &equalizer);
    // Hands back exactly the record just read, which must count as no change.
    mapSetEqualizer(engine, &equalizer);
    EXPECT_EQ(engine->seekPending, 0);  // the same settings: nothing to decode again

    equalizer.enabled = 1;
    equalizer.band[0] = 0;
    mapSetEqualizer(engine, &equalizer);
    // Milliseconds become frames with the fraction dropped: 250 ms gives 11025, and 251 ms gives
    // 11069 instead of 11069.1. The product fits 32 bits up to about 97 s, far beyond this 4 s
    // track.
    EXPECT_EQ(engine->seekBase, static_cast<std::uint32_t>(heard) * 44100u / 1000u);
    // Allows one millisecond because the frame count was cut: 11069 frames are 250.99 ms, which
    // may read back as 250.
    EXPECT_NEAR(mapGetPosition(engine), heard, 1);
    mapPlay(engine);
    listener.Pump(200);
    EXPECT_GT(mapGetPosition(engine), heard + 100);
}

TEST_F(EnginePlayback, SeekLimits) {
    UseCapture(folder_);
    const std::string track = MakeMp3(folder_, "medium", 3.0);
    PlayerEngine* engine = Create();
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    const std::int32_t duration = mapGetDuration(engine);
    // Guarantees that the targets below, up to 2000 ms, lie inside the track, so that a refusal
    // can only come from the limit under test.
    ASSERT_GT(duration, 2900);

    // The duration itself is already out of range. A refused seek answers 0 and leaves the
    // position where it was.
    EXPECT_EQ(mapSeek(engine, duration), 0);
    EXPECT_EQ(mapSeek(engine, duration + 1000), 0);
    EXPECT_EQ(mapGetPosition(engine), 0);

    EXPECT_EQ(mapSeek(engine, 1500), 1);
    // Exact equality works because these targets are whole frames at 44.1 kHz: 1500 ms is 66150
    // frames and 2000 ms is 88200.
    EXPECT_EQ(mapGetPosition(engine), 1500);
    EXPECT_EQ(engine->atTrackStart, 0);
    EXPECT_EQ(mapSeekForward(engine, 500), 1);
    EXPECT_EQ(mapGetPosition(engine), 2000);
    EXPECT_EQ(mapSeekBack(engine, 1000), 1);
    EXPECT_EQ(mapGetPosition(engine), 1000);

    // A negative target is accepted and clamped to 0, which also sets atTrackStart again.
    EXPECT_EQ(mapSeek(engine, -5), 1);
    EXPECT_EQ(mapGetPosition(engine), 0);
    EXPECT_EQ(engine->atTrackStart, 1);
}

TEST_F(EnginePlayback, SeekBeforePlayStartsThere) {
    const std::string capture = UseCapture(folder_);
    const std::string track = MakeMp3(folder_, "medium", 3.0);
    PlayerEngine* engine = Create();
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    const std::int64_t total = mapGetTotalSamples(engine);
    ASSERT_TRUE(mapSeek(engine, 2000));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForStop());
    // The seek to 2000 ms leaves out 2 * 44100 = 88200 frames, so only the rest of the track may
    // reach the capture file.
    EXPECT_NEAR(CapturedFrames(capture), total - 2 * 44100, kMp3Slack);
}

TEST_F(EnginePlayback, TrackShorterThanPrebufferPlaysToTheEnd) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const std::string track = MakeMp3(folder_, "short", 0.5);
    PlayerEngine* engine = Create();
    MapOutputOptions options = DefaultOptions();
    // Half a second of sound can never fill a 4 s buffer to 100 percent, so the run has to start
    // on the end of the track instead of on the prebuffer level.
    options.bufferLenMs = 4000;
    options.prebufferPercent = 100;
    ASSERT_TRUE(mapSetOutputOptions(engine, &options));
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForStop(5000));
    EXPECT_EQ(listener.states.back().failure, 0);
}

// The drain of a 1 s track takes about a second on the real-time driver; a seek in it must
// send the run back to decoding instead of ending it.
TEST_F(EnginePlayback, SeekDuringDrainContinuesTheRun) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const std::string track = MakeMp3(folder_, "short", 1.0);
    PlayerEngine* engine = Create();
    MapOutputOptions options = DefaultOptions();
    // Three seconds of buffer hold the whole 1 s track, so decoding finishes long before the sound
    // does.
    options.bufferLenMs = 3000;
    options.prebufferPercent = 0;
    ASSERT_TRUE(mapSetOutputOptions(engine, &options));
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForState(MAP_PLAYING));
    listener.Pump(300);  // the whole track is queued by now: the thread drains
    ASSERT_EQ(mapSeek(engine, 100), 1);
    listener.Pump(300);
    EXPECT_EQ(mapGetState(engine), MAP_PLAYING);
    const std::int32_t position = mapGetPosition(engine);
    // 300 ms after a seek to 100 ms the position should be near 400; the bounds leave room for
    // scheduling.
    EXPECT_GT(position, 150);
    EXPECT_LT(position, 700);
    ASSERT_TRUE(listener.WaitForStop(5000));
    listener.Pump(100);
    // The seek must stay inside the same run: a run ended and started anew would show a second
    // MAP_STARTING.
    EXPECT_EQ(listener.StateValues(), (std::vector<int>{MAP_STARTING, MAP_PLAYING, MAP_STOPPED}));
}

TEST_F(EnginePlayback, LeadingSilenceIsSkippedAndCounted) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const std::string track = MakeMp3(folder_, "lead", 2.0, 3.0);
    PlayerEngine* engine = Create();
    MapOutputOptions options = DefaultOptions();
    options.suppressZeroSamples = 1;
    ASSERT_TRUE(mapSetOutputOptions(engine, &options));
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForState(MAP_PLAYING));
    listener.Pump(400);
    // Position counts from the file start: the skipped 3 s are in it at once.
    const std::int32_t position = mapGetPosition(engine);
    // About 400 ms of tone have played, so the position is near 3400. Without the skip it would be
    // near 400, still inside the silence.
    EXPECT_GT(position, 3000);
    EXPECT_LT(position, 3600);
    mapStop(engine);
}

TEST_F(EnginePlayback, TrailingSilenceInTheLastTenSecondsIsCut) {
    const std::string capture = UseCapture(folder_);
    const std::string track = MakeMp3(folder_, "trail", 12.0, 0, 3.0);
    PlayerEngine* engine = Create();
    MapOutputOptions options = DefaultOptions();
    options.suppressZeroSamples = 1;
    ASSERT_TRUE(mapSetOutputOptions(engine, &options));
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForStop());
    const std::int64_t first = CapturedFrames(capture);
    // The file lasts 15 s, or 661500 frames, and 12 * 44100 = 529200 are tone. The tolerance is
    // 4096 + 3409 = 7505 frames, far less than the 132300 frames of silence, so an uncut tail
    // fails.
    EXPECT_NEAR(first, 12 * 44100, 4096 + kMp3Slack);
    // A replay plays the whole track again, not nothing.
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForStop());
    EXPECT_NEAR(CapturedFrames(capture) - first, first, 4096);
}

TEST_F(EnginePlayback, RemovedFileStillEndsCleanly) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const std::string track = MakeMp3(folder_, "medium", 3.0);
    PlayerEngine* engine = Create();
    Listener listener(engine);
    ASSERT_TRUE(mapOpen(engine, Wide(track).c_str()));
    ASSERT_TRUE(mapPlay(engine));
    ASSERT_TRUE(listener.WaitForState(MAP_PLAYING));
    // Removing the file takes away its name while the run is live; the seek and the stop below
    // must cope with that.
    ASSERT_EQ(std::remove(track.c_str()), 0);
    listener.Pump(200);
    EXPECT_TRUE(mapSeek(engine, 1000));
    mapStop(engine);
    EXPECT_EQ(mapGetState(engine), MAP_STOPPED);
    // The failed open also leaves the engine without its former source, as the next check shows.
    EXPECT_EQ(mapOpen(engine, Wide(track).c_str()), 0);
    EXPECT_EQ(mapGetSourceType(engine), SOURCE_NONE);
}

}  // namespace
}  // namespace engine_test
