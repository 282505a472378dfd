// Gapless MP3: the encoder's delay and padding of the "Xing"/"Info" extension are trimmed, so a
// track is as long as what was encoded, to the sample, and tracks cut from one recording join
// into it again. Seeks and positions use the trimmed timeline.
#include <gtest/gtest.h>

#include "tests/engine/engine_test_support.h"
#include "tests/engine/mpeg_test_files.h"

namespace {

using namespace mpeg_test;

using engine_test::RawSamples;
using engine_test::SnrDb;

// A seek lands on the exact frame only when the frames are counted (the complete scan).
std::vector<std::int16_t> PlayCountingFrames(const std::vector<std::string>& paths, const std::string& name,
                                             std::int32_t seekMs = 0) {
    const MapOutputOptions countingFrames{2, 500, 10, 1, 0, 0, 0};
    return engine_test::PlayInTurn(paths, TempPath(name + ".capture.wav"), &countingFrames, seekMs);
}

TEST(MpegGapless, TracksCutFromOneRecordingJoinIntoItSampleForSample) {
    // 6 s of a sweep, cut at sample counts that are no multiple of a frame.
    const std::string whole = TempPath("whole.wav");
    ASSERT_TRUE(mpeg_test::Run("sox -D -n -r 44100 -c 2 -b 16 " + whole + " synth 6 sine 200-2000 vol 0.5"));
    const std::vector<std::string> cuts{"trim 0 77777s", "trim 77777s 91111s", "trim 168888s"};
    std::vector<std::string> tracks;
    std::vector<std::int16_t> reference;  // mpg123's gapless decodes, joined
    for (std::size_t index = 0; index < cuts.size(); ++index) {
        const std::string part = TempPath("part" + std::to_string(index));
        ASSERT_TRUE(mpeg_test::Run("sox " + whole + " " + part + ".wav " + cuts[index]));
        ASSERT_TRUE(mpeg_test::Run("lame -S -b 192 " + part + ".wav " + part + ".mp3"));
        ASSERT_EQ(std::system(("mpg123 -q -e s16 -s " + part + ".mp3 > " + part + ".raw").c_str()), 0);
        const std::vector<std::int16_t> decoded = RawSamples(part + ".raw");
        reference.insert(reference.end(), decoded.begin(), decoded.end());
        tracks.push_back(part + ".mp3");
    }
    const std::vector<std::int16_t> played = PlayCountingFrames(tracks, "joined");
    EXPECT_EQ(played.size(), 6u * 44100 * 2);
    EXPECT_EQ(reference.size(), played.size());
    EXPECT_GT(SnrDb(reference, played), 60.0);
}

TEST(MpegGapless, TheDemoSongLastsWhatWasEncoded) {
    PlayerEngine* engine = mapCreate();
    ASSERT_EQ(mapOpen(engine, Wide(TAVORIN_DEMO_SONG).c_str()), 1);
    EXPECT_EQ(mapGetTotalSamples(engine), 49u * 44100);
    mapDestroy(engine);
}

TEST(MpegGapless, LengthSeekAndPositionFollowTheTrimmedTimeline) {
    const std::string wav = TempPath("three.wav");
    ASSERT_TRUE(mpeg_test::Run("sox -D -n -r 44100 -c 2 -b 16 " + wav + " synth 3 sine 300-900 vol 0.5"));
    const std::string mp3 = TempPath("three.mp3");
    ASSERT_TRUE(mpeg_test::Run("lame -S -V 2 " + wav + " " + mp3));
    PlayerEngine* engine = mapCreate();
    ASSERT_EQ(mapOpen(engine, Wide(mp3).c_str()), 1);
    EXPECT_EQ(mapGetTotalSamples(engine), 3u * 44100);
    EXPECT_EQ(mapGetDuration(engine), 3000);
    mapDestroy(engine);

    // From 1 s on: the last 2 s exactly, the same samples as the whole decode has there.
    const std::vector<std::int16_t> whole = PlayCountingFrames({mp3}, "three_whole");
    const std::vector<std::int16_t> rest = PlayCountingFrames({mp3}, "three_rest", 1000);
    ASSERT_EQ(whole.size(), 3u * 44100 * 2);
    ASSERT_EQ(rest.size(), 2u * 44100 * 2);
    // The frames before the target primed the decoder: from its first sample on, the sound is
    // that of the whole decode, its first frame on its own included.
    const std::vector<std::int16_t> tail(whole.end() - static_cast<std::ptrdiff_t>(rest.size()), whole.end());
    EXPECT_GT(SnrDb(tail, rest), 60.0);
    EXPECT_GT(SnrDb({tail.begin(), tail.begin() + 2304}, {rest.begin(), rest.begin() + 2304}), 60.0);
}

}  // namespace
