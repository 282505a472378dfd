// The wave decode loop on the engine's output, rendered by the capture driver: what it queues,
// after a seek, and when it is entered again once the data has ended.
#include "engine/player_engine.h"
#include "platform/base/clock.h"
#include "tests/engine/wave/wave_test_support.h"

namespace wave_test {
namespace {

class WaveLoopTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(RunCommand("sox -D -n -r 11025 -c 2 -b 16 " + folder_.File("source.wav") +
                               " synth 1.3 sine 200-3000 whitenoise vol 0.7"));
        path_ = folder_.File("track.wav");
        ASSERT_TRUE(RunCommand("sox -D " + folder_.File("source.wav") + " " + GetParam() + " " + path_));
        const Decoded decoded = DecodeFile(path_);
        ASSERT_TRUE(decoded.decoded);
        expected_ = decoded.output;
        ASSERT_TRUE(WaveOpen(engine_, ce::WidePath(path_).c_str()));
    }

    // Runs the loop to its end on a fresh capture and returns what was played.
    Bytes Render(const std::string& name) {
        const std::string capture = folder_.File(name);
        EXPECT_TRUE(ce::waveOutSelectDriver("capture:" + capture));
        const ce::WaveFormatEx& pcm = SourceOf<WaveSource>(engine_)->decoder.PcmFormat();
        EXPECT_EQ(WaveOutputBits(engine_), pcm.bitsPerSample);
        EXPECT_TRUE(engine_.output.Open(pcm.channels, static_cast<int>(pcm.samplesPerSec), pcm.bitsPerSample));
        engine_.blockSize = engine_.output.BlockSize();
        engine_.outputBits = pcm.bitsPerSample;
        // Playing, so that a pending seek holds the output for the prebuffer as in a real run.
        engine_.playState = MAP_PLAYING;
        EXPECT_EQ(WaveDecodeLoop(engine_), kDecodeEnd);
        // What the core's finish does with the last block.
        if (engine_.currentBlock != nullptr && engine_.freeBytes < engine_.blockSize)
            DeliverBlock(engine_, engine_.currentBlock, engine_.blockSize - engine_.freeBytes);
        if (engine_.prebuffering) {
            engine_.output.Pause(false);
            engine_.prebuffering = 0;
        }
        for (int waited = 0; !engine_.output.Drained() && waited < 5000; ++waited) ce::Sleep(1);
        engine_.output.Close();
        const Bytes file = ReadFile(capture);
        return file.size() > 44 ? Bytes(file.begin() + 44, file.end()) : Bytes{};
    }

    BOOL Seek(std::int32_t ms) {
        ce::ScopedLock control(engine_.controlLock);
        ce::ScopedLock decode(engine_.decodeLock);
        return WaveSeek(engine_, ms);
    }

    TemporaryFolder folder_;
    std::string path_;
    Bytes expected_;
    PlayerEngine engine_;
};

TEST_P(WaveLoopTest, PlaysTheWholeDecode) {
    EXPECT_EQ(engine_.sourceType, SOURCE_WAVE);
    EXPECT_EQ(engine_.formatInfo.channels, 2);
    EXPECT_EQ(engine_.formatInfo.sampleRate, 11025);
    EXPECT_EQ(engine_.totalSamples, 14332u);  // 1.3 s
    EXPECT_EQ(Render("whole.wav"), expected_);
}

TEST_P(WaveLoopTest, SeekThenEndThenSeekAgain) {
    ASSERT_TRUE(Seek(600));
    const std::uint32_t frame = engine_.seekBase;
    EXPECT_EQ(frame, 6615u);
    const Bytes tail = Render("tail.wav");
    ASSERT_FALSE(tail.empty());
    ASSERT_LE(tail.size(), expected_.size());
    // The tail is the end of the whole decode: the seek started at a block boundary.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), expected_.end() - static_cast<std::ptrdiff_t>(tail.size())));

    // Entered again after the end, as the core does when a seek interrupts its drain.
    ASSERT_TRUE(Seek(0));
    EXPECT_EQ(Render("again.wav"), expected_);

    WaveRewind(engine_);
    engine_.source.reset();
    EXPECT_EQ(SourceOf<WaveSource>(engine_), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sources, WaveLoopTest, testing::Values("-b 8", "-b 16", "-e ms-adpcm", "-e u-law"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string options = info.param;
                             return options == "-b 8"          ? std::string("Pcm8")
                                    : options == "-b 16"       ? std::string("Pcm16")
                                    : options == "-e ms-adpcm" ? std::string("MsAdpcm")
                                                               : std::string("MuLaw");
                         });

}  // namespace
}  // namespace wave_test
