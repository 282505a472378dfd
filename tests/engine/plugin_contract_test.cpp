// The plug-in contract end to end with the tone generator: open and info, tags, decoding into
// blocks, seeking, the equalizer hand-over, rewind and close, and the faults of a plug-in that
// the engine must catch.
#include <algorithm>
#include <cstdlib>

#include "engine/player_engine.h"
#include "engine/plugin/plugin_loader.h"
#include "plugin_test_support.h"

namespace engine_test {
namespace {

// Runs the engine against the tone generator and checks it from two sides: what the engine's calls
// and the capture file report, and what the plug-in recorded in its ToneState. Typically a test
// writes a small text file with Tone, opens it with mapOpen, plays it with PlayToEnd, then
// compares frames, states or call counts. Within a test the runs share one capture file and one
// state, so frames and counts add up from run to run. PlayToEnd needs an open source, and tone_ is
// usable only while the engine keeps the library loaded.
class PluginContract : public PluginTest {
protected:
    void SetUp() override {
        capture_ = UseCapture(folder_);
        PluginTest::SetUp();
        // State finds only a library already in the process (RTLD_NOLOAD), so the base SetUp must
        // have created the engine before this.
        tone_ = State("tone_generator");
        ASSERT_NE(tone_, nullptr);
    }
    std::u16string Tone(const std::string& name, const std::string& text) {
        return Wide(WriteText(folder_, name, text));
    }
    // Plays the open source to its end; returns the failure flag of state 0 (-1: no end).
    int PlayToEnd() {
        Listener listener(engine_);
        if (!mapPlay(engine_) || !listener.WaitForStop()) return -1;
        // Keep taking messages a little after the stop, so that a second stopped state would still
        // be seen by the count below.
        listener.Pump(50);
        const int zeros = static_cast<int>(std::count_if(listener.states.begin(), listener.states.end(),
                                                         [](const StateMessage& m) { return m.state == MAP_STOPPED; }));
        EXPECT_EQ(zeros, 1);
        return listener.states.back().failure;
    }

    std::string capture_;
    ToneState* tone_ = nullptr;
};

TEST_F(PluginContract, OpenInfoTagsAndPlayability) {
    const std::u16string path = Tone("a.tone", "TONE 440 2000");
    EXPECT_EQ(mapIsPlayable(engine_, path.c_str()), 1);
    MapTagInfo fileTags = {};
    ASSERT_EQ(mapGetFileTagInfo(engine_, path.c_str(), &fileTags), 1);
    EXPECT_EQ(ce::WideView(fileTags.title), u"Tone 440 Hz");

    ASSERT_EQ(mapOpen(engine_, path.c_str()), 1);
    EXPECT_EQ(mapGetSourceType(engine_), SOURCE_PLUGIN);
    ASSERT_NE(SourceOf<PluginSource>(*engine_), nullptr);
    EXPECT_EQ(SourceOf<PluginSource>(*engine_)->index,
              IndexOf(u"Tone generator"));  // found first, wins over the rude one
    MapStreamInfo info = {};
    mapGetStreamInfo(engine_, &info);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.sampleRate, 44100);
    // 44100 * 2 channels * 16 bits / 1000 is 1411.2, cut to 1411; 2000 ms at 44100 Hz make the
    // 88200 samples below, counted per frame and not per channel.
    EXPECT_EQ(info.bitrate, 1411);
    EXPECT_EQ(info.durationMs, 2000);
    EXPECT_EQ(info.mpegVersion, 0);
    EXPECT_EQ(mapGetTotalSamples(engine_), 88200u);

    MapTagInfo tags = {};
    ASSERT_EQ(mapGetTagInfo(engine_, &tags), 1);
    EXPECT_EQ(ce::WideView(tags.artist), u"Tavorin tests");
    EXPECT_EQ(ce::WideView(tags.genre), u"Sine");
    EXPECT_EQ(tags.year, 2024);
    // The plug-in uses the frequency modulo 100 as the track number: 440 gives 40.
    EXPECT_EQ(tags.track, 40);

    mapClose(engine_);
    EXPECT_EQ(tone_->closeCalls, 1);
    EXPECT_EQ(SourceOf<PluginSource>(*engine_), nullptr);
    EXPECT_EQ(mapGetTagInfo(engine_, &tags), 0);
}

TEST_F(PluginContract, DecodesTheWholeFileAndRewindsForAReplay) {
    ASSERT_EQ(mapOpen(engine_, Tone("a.tone", "TONE 440 2000").c_str()), 1);
    EXPECT_EQ(PlayToEnd(), 0);
    EXPECT_EQ(CapturedFrames(capture_), 88200);
    EXPECT_EQ(tone_->startCalls, 1);
    EXPECT_EQ(tone_->stopCalls, 1);
    EXPECT_EQ(mapGetPosition(engine_), 0);

    EXPECT_EQ(PlayToEnd(), 0);
    // The capture file goes on growing over both runs. A full second 88200 shows that the stop
    // took the plug-in back to frame 0 without closing it.
    EXPECT_EQ(CapturedFrames(capture_), 2 * 88200);
    EXPECT_EQ(tone_->startCalls, 2);
}

TEST_F(PluginContract, SeekGoesThroughThePlugin) {
    ASSERT_EQ(mapOpen(engine_, Tone("a.tone", "TONE 440 2000").c_str()), 1);
    ASSERT_EQ(mapSeek(engine_, 1500), 1);
    EXPECT_EQ(tone_->lastSeekMs, 1500);
    EXPECT_EQ(mapGetPosition(engine_), 1500);
    EXPECT_EQ(PlayToEnd(), 0);
    // 1500 of 2000 ms are skipped: the plug-in goes to frame 66150, which leaves 22050 of 88200.
    EXPECT_EQ(CapturedFrames(capture_), 88200 / 4);
}

TEST_F(PluginContract, OwnEqualizerGetsTheRecordAndNoPreamp) {
    const MapEqualizer equalizer = {1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    mapSetEqualizer(engine_, &equalizer);
    // No file is open yet, so the record must reach the plug-in as soon as it is set, not at the
    // next open.
    EXPECT_EQ(tone_->equalizerCalls, 1);
    EXPECT_EQ(tone_->equalizer.enabled, 1);
    EXPECT_EQ(tone_->equalizer.preamp, 0);
    EXPECT_EQ(tone_->equalizer.band[9], 10);

    // +20 dB of preamp would clip the half-scale tone; a plug-in with its own equalizer gets none.
    ASSERT_EQ(mapOpen(engine_, Tone("a.tone", "TONE 440 500").c_str()), 1);
    EXPECT_EQ(PlayToEnd(), 0);
    const std::vector<std::int16_t> samples = CapturedSamples(capture_);
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // The tone's amplitude is 0.5 * 16000 = 8000. Tenfold gain would push it to the 16-bit limit,
    // far outside the tolerance.
    EXPECT_NEAR(peak, 8000, 10);
}

TEST_F(PluginContract, EmptyLastBlockEndsNormally) {
    ASSERT_EQ(mapOpen(engine_, Tone("empty.tone", "TONE 440 0").c_str()), 1);
    EXPECT_EQ(mapGetDuration(engine_), 0);
    // With no frames at all, the first Decode reports the end together with an empty block; that
    // must count as a normal end, not as a failure.
    EXPECT_EQ(PlayToEnd(), 0);
    EXPECT_EQ(CapturedFrames(capture_), 0);
}

TEST_F(PluginContract, FaultyDecodeEndsTheRunWithFailure) {
    for (const char* mode : {"mode=overflow", "mode=partial", "mode=fail"}) {
        ASSERT_EQ(mapOpen(engine_, Tone("bad.tone", std::string("TONE 440 2000 ") + mode).c_str()), 1) << mode;
        // 1 is a stop with the failure flag, whereas -1 would mean that playing never started or
        // never stopped. The bad block must therefore end the run, not hang it.
        EXPECT_EQ(PlayToEnd(), 1) << mode;
        EXPECT_EQ(mapGetState(engine_), MAP_STOPPED);
    }
}

TEST_F(PluginContract, UnusableFormatsAreRefusedAtOpen) {
    int closes = tone_->closeCalls;
    // The plug-in checks none of these numbers and reports a successful open, so the refusal has
    // to come from the engine.
    for (const char* format : {"rate=0", "channels=0", "channels=3", "bits=0", "bits=12", "rate=-8000"}) {
        EXPECT_EQ(mapOpen(engine_, Tone("odd.tone", std::string("TONE 440 1000 ") + format).c_str()), 0) << format;
        EXPECT_EQ(mapGetSourceType(engine_), SOURCE_NONE);
        EXPECT_EQ(mapGetDuration(engine_), 0);
        // Each refused open must add exactly one close, or the plug-in would be left holding a
        // file the engine no longer knows.
        EXPECT_EQ(tone_->closeCalls, ++closes) << "the refused plug-in is closed again";
    }
    ASSERT_EQ(mapOpen(engine_, Tone("mono8.tone", "TONE 440 1000 rate=8000 channels=1 bits=8").c_str()), 1);
    EXPECT_EQ(PlayToEnd(), 0);
    // One second at 8000 Hz: an unusual but valid format still opens after the refusals and keeps
    // its own frame count.
    EXPECT_EQ(CapturedFrames(capture_), 8000);
}

TEST_F(PluginContract, TagTextsAreTerminatedWhateverThePluginWrote) {
    const std::u16string path = Tone("rude.tone", "RUDE 440 500");
    MapTagInfo tags;
    // Fill the record with non-zero bytes, so that a terminator found later was written by the
    // call and not left from before.
    std::memset(&tags, 0x55, sizeof tags);
    ASSERT_EQ(mapGetFileTagInfo(engine_, path.c_str(), &tags), 1);
    for (const char16_t* text : {tags.title, tags.artist, tags.album, tags.comment, tags.genre}) {
        // The plug-in fills its buffers without a zero, so the text must run to the last place but
        // one, with the terminator in the last.
        EXPECT_EQ(ce::WideLength(text), static_cast<std::size_t>(kMapTagTextLength - 1));
    }
    ASSERT_EQ(mapOpen(engine_, path.c_str()), 1);
    ASSERT_EQ(mapGetTagInfo(engine_, &tags), 1);
    EXPECT_EQ(tags.title[kMapTagTextLength - 1], 0);
}

TEST_F(PluginContract, LeadingSilenceIsSkippedWithItsFramesCounted) {
    MapOutputOptions options = DefaultOptions();
    options.suppressZeroSamples = 1;
    ASSERT_TRUE(mapSetOutputOptions(engine_, &options));
    ASSERT_EQ(mapOpen(engine_, Tone("lead.tone", "TONE 440 1000 lead=3000").c_str()), 1);
    EXPECT_EQ(PlayToEnd(), 0);
    // The 3000 ms of silence (132300 frames) are gone and the one-second tone is left. The
    // tolerance allows for zero frames at the tone's edges, such as its first, sin(0).
    EXPECT_NEAR(CapturedFrames(capture_), 44100, 2);
}

TEST_F(PluginContract, TrailingSilenceIsCutAndAReplayPlaysItAllAgain) {
    MapOutputOptions options = DefaultOptions();
    options.suppressZeroSamples = 1;
    ASSERT_TRUE(mapSetOutputOptions(engine_, &options));
    ASSERT_EQ(mapOpen(engine_, Tone("trail.tone", "TONE 440 12000 trail=3000").c_str()), 1);
    EXPECT_EQ(PlayToEnd(), 0);
    const std::int64_t first = CapturedFrames(capture_);
    // 12 s of tone remain of the 15 s file.
    EXPECT_NEAR(first, 12 * 44100, 2);
    EXPECT_EQ(PlayToEnd(), 0);
    // The second run must add as many frames as the first; trimming that carried over from the
    // first run would change the number.
    EXPECT_EQ(CapturedFrames(capture_) - first, first);
}

TEST_F(PluginContract, ShortTracksKeepTheirTrailingSilence) {
    MapOutputOptions options = DefaultOptions();
    options.suppressZeroSamples = 1;
    ASSERT_TRUE(mapSetOutputOptions(engine_, &options));
    ASSERT_EQ(mapOpen(engine_, Tone("short.tone", "TONE 440 5000 trail=3000").c_str()), 1);
    EXPECT_EQ(PlayToEnd(), 0);
    // Only the tone's first frame (a zero crossing) goes as leading silence.
    EXPECT_EQ(CapturedFrames(capture_), 8 * 44100 - 1);
}

}  // namespace
}  // namespace engine_test
