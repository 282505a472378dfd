// AudioOutput over the null and capture drivers: block sizes, the block pool, reset and pause,
// fade-in, peaks, the sample utilities, always-open mode and the busy-device retry.
#include "engine/output/audio_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The process id keeps test programs running at the same time apart. Within one process the same
// name gives the same path, so a test that reuses a name must first remove the old file through
// CapturedData.
std::string CapturePath(const char* name) {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/tavorin_output_" + name + "_" +
           std::to_string(::getpid()) + ".wav";
}

// The PCM of a capture file (after its 44-byte header).
std::vector<unsigned char> CapturedData(const std::string& path) {
    // Read only after the output has been closed, by Close or by EndRun in callback mode. Reading
    // also deletes the file, so some tests call this just to clean up and drop the result. A
    // missing file, or one shorter than the header, gives an empty vector.
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::remove(path.c_str());
    return bytes.size() >= 44 ? std::vector<unsigned char>(bytes.begin() + 44, bytes.end())
                              : std::vector<unsigned char>{};
}

// index counts samples, not frames, so in stereo data the left channel has the even ones. The low
// byte comes first. There is no bounds check: 2 * index + 1 must lie inside data.
std::int16_t Sample16(const std::vector<unsigned char>& data, std::size_t index) {
    return static_cast<std::int16_t>(data[2 * index] | data[2 * index + 1] << 8);
}

// Fills the next free block with bytes and queues it.
void QueueBytes(AudioOutput& output, const std::vector<unsigned char>& bytes) {
    // May block: with the whole pool in use, NextFreeBlock waits until a block comes back. The
    // assertions here end only this helper, not the calling test.
    ce::WaveHeader* block = output.NextFreeBlock();
    ASSERT_NE(block, nullptr);
    // On a block just handed out, bufferLength is its capacity. Below it becomes the number of
    // bytes to play, which has to be set before Queue.
    ASSERT_LE(bytes.size(), block->bufferLength);
    std::memcpy(block->data, bytes.data(), bytes.size());
    block->bufferLength = static_cast<std::uint32_t>(bytes.size());
    output.Queue(block);
}

// Low byte first, the reverse of Sample16. The cast to unsigned before the shift keeps the bit
// pattern of negative values: -16 is 0xFFF0 and gives the bytes F0 FF.
std::vector<unsigned char> Samples16(std::initializer_list<std::int16_t> samples) {
    std::vector<unsigned char> bytes;
    for (std::int16_t sample : samples) {
        bytes.push_back(static_cast<unsigned char>(sample));
        bytes.push_back(static_cast<unsigned char>(static_cast<std::uint16_t>(sample) >> 8));
    }
    return bytes;
}

// Polls about once a millisecond and tests the condition before the clock, so a condition that
// already holds succeeds at once. The condition runs many times on the calling thread and may
// store what it last saw, as the always-open reset test does.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Each test gets a fresh AudioOutput, but the chosen driver lives outside that object and would
// carry over to the next test. So the null driver is selected before every test and again after
// it, once the output has been closed.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ce::waveOutSelectDriver("null")); }
    void TearDown() override {
        output.Close();
        ce::waveOutSelectDriver("null");
    }
    // Opens the output in always-open mode, paused, on 8 kHz mono into the capture file
    // name of driver ("capture:" or "paced-capture:"); returns the file's path.
    std::string OpenAlwaysOpenCapture(const std::string& driver, const char* name, int bits) {
        // The order matters: settings are refused while the output is open, so they come before
        // Open. The checks are EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        const std::string path = CapturePath(name);
        EXPECT_TRUE(ce::waveOutSelectDriver(driver + path));
        EXPECT_TRUE(output.SetDeviceSettings(500, true, false));
        EXPECT_TRUE(output.Open(1, 8000, bits));
        output.Pause(true);
        return path;
    }
    AudioOutput output;
};

TEST_F(AudioOutputTest, BlockSizeAndCountFollowTheFormatAndBufferLength) {
    struct Case {
        int channels, rate, bits;
        std::int32_t bufferLenMs;
        std::uint32_t blockSize, blockCount;
    };
    // In these rows a block holds 1024 frames at 8,000 and 11,025 Hz, 2048 at 22,050 Hz and 4096
    // from 44,100 Hz up. The count is the buffer length in bytes divided by the block size,
    // rounded up: 500 ms of 44.1 kHz 16-bit stereo is 88,200 bytes, and 88,200 / 16,384 = 5.4
    // gives 6.
    const Case cases[] = {
        {2, 44100, 16, 500, 16384, 6}, {2, 44100, 16, 10, 16384, 2},  // less than one block still gives two
        {1, 8000, 8, 500, 1024, 4},    {1, 11025, 16, 500, 2048, 6},
        {1, 22050, 8, 1000, 2048, 11}, {2, 48000, 8, 2000, 8192, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << "ch " << c.rate << " Hz " << c.bits << " bit " << c.bufferLenMs
                                        << " ms");
        // The previous row left the output open, and new settings would be refused in that state.
        output.Close();
        ASSERT_TRUE(output.SetDeviceSettings(c.bufferLenMs, false, false));
        ASSERT_TRUE(output.Open(c.channels, c.rate, c.bits));
        EXPECT_EQ(output.BlockSize(), c.blockSize);
        EXPECT_EQ(output.BlockCount(), c.blockCount);
        // Starting from -1 shows that BufferInfo really writes both values, as 0 is an expected
        // result.
        std::int32_t total = -1, filled = -1;
        output.BufferInfo(&total, &filled);
        EXPECT_EQ(total, static_cast<std::int32_t>(c.blockSize * c.blockCount));
        EXPECT_EQ(filled, 0);
    }
    output.Close();
    std::int32_t total = -1, filled = -1;
    output.BufferInfo(&total, &filled);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(filled, 0);
}

TEST_F(AudioOutputTest, SettingsAreRefusedWhileOpenOrBelowTenMilliseconds) {
    EXPECT_FALSE(output.SetDeviceSettings(9, false, false));
    EXPECT_TRUE(output.SetDeviceSettings(10, true, true));
    ASSERT_TRUE(output.Open(2, 44100, 16));
    EXPECT_FALSE(output.SetDeviceSettings(500, false, false));
    // The refused call must leave all three earlier settings as they were, not just return false.
    std::int32_t bufferLenMs = 0;
    bool alwaysOpen = false, fade = false;
    output.GetDeviceSettings(&bufferLenMs, &alwaysOpen, &fade);
    EXPECT_EQ(bufferLenMs, 10);
    EXPECT_TRUE(alwaysOpen);
    EXPECT_TRUE(fade);
}

TEST_F(AudioOutputTest, SameFormatReopenKeepsDeviceAndBlocksAndAnotherFormatRenews) {
    ASSERT_TRUE(output.Open(2, 44100, 16));
    // Paused, so the block queued next stays in use and the fill level can be checked without
    // racing the device.
    output.Pause(true);
    ce::WaveHeader* first = output.NextFreeBlock();
    QueueBytes(output, std::vector<unsigned char>(400, 1));
    ce::WaveHeader* second = output.NextFreeBlock();
    ASSERT_NE(first, second);

    ASSERT_TRUE(output.Open(2, 44100, 16));
    EXPECT_EQ(output.NextFreeBlock(), second);
    // 400 bytes at 4 bytes a frame are 100 frames. The count surviving shows that the second Open
    // did not reset the run.
    EXPECT_EQ(output.FramesWritten(), 100u);
    std::int32_t total = 0, filled = 0;
    output.BufferInfo(&total, &filled);
    // The fill level counts whole blocks: one block holding only 400 bytes still counts as its
    // full 16,384.
    EXPECT_EQ(filled, 16384);

    ASSERT_TRUE(output.Open(1, 22050, 16));
    EXPECT_EQ(output.FramesWritten(), 0u);
    EXPECT_EQ(output.BlockSize(), 4096u);
    output.BufferInfo(&total, &filled);
    EXPECT_EQ(filled, 0);
}

TEST_F(AudioOutputTest, QueueOfLengthZeroLeavesTheBlockFree) {
    ASSERT_TRUE(output.Open(2, 44100, 16));
    output.Pause(true);
    // One pass for each block in the pool. If an empty Queue used up a block, the pool would run
    // out and NextFreeBlock would hand out another block or wait.
    for (std::uint32_t i = 0; i < output.BlockCount(); ++i) {
        ce::WaveHeader* block = output.NextFreeBlock();
        block->bufferLength = 0;
        output.Queue(block);
        // Handed out again, with its full capacity.
        EXPECT_EQ(output.NextFreeBlock(), block);
        EXPECT_EQ(block->bufferLength, output.BlockSize());
    }
    EXPECT_EQ(output.FramesWritten(), 0u);
    EXPECT_FALSE(output.AllBlocksInUse());
}

TEST_F(AudioOutputTest, ResetInCallbackModeLeavesTheDevicePausedAtZero) {
    ASSERT_TRUE(output.SetDeviceSettings(500, false, false));
    ASSERT_TRUE(output.Open(1, 8000, 16));
    // 1600 bytes are 800 frames of 16-bit mono. Three such blocks last 300 ms, so the reset below
    // normally arrives while music is still queued.
    for (int i = 0; i < 3; ++i) {
        QueueBytes(output, std::vector<unsigned char>(1600, 3));  // 100 ms each
    }
    ASSERT_TRUE(WaitUntil([&] { return output.Position() > 0; }));
    output.Reset();
    EXPECT_EQ(output.Position(), 0u);
    EXPECT_EQ(output.FramesWritten(), 0u);
    std::int32_t total = 0, filled = -1;
    output.BufferInfo(&total, &filled);
    EXPECT_EQ(filled, 0);

    // Reset left the device paused, so this block must stay unheard and undrained until
    // Pause(false).
    QueueBytes(output, std::vector<unsigned char>(1600, 3));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(output.Position(), 0u);
    EXPECT_FALSE(output.Drained());
    output.Pause(false);
    ASSERT_TRUE(WaitUntil([&] { return output.Drained(); }));
    // Only the 800 frames queued after the reset count; nothing of the 2,400 before it may be left
    // in the position.
    EXPECT_EQ(output.Position(), 800u);
}

TEST_F(AudioOutputTest, ResetOnAClosedOutputOnlyClearsTheCounters) {
    // The engine seeks to 0 after every stop, when callback mode has closed the device; with fade
    // set that arms a fade at rate 0.
    ASSERT_TRUE(output.SetDeviceSettings(500, false, true));
    output.Reset();
    EXPECT_EQ(output.Position(), 0u);
    EXPECT_EQ(output.FramesWritten(), 0u);
    // A closed output returns null at once instead of waiting, as no device could ever hand a
    // block back.
    EXPECT_EQ(output.NextFreeBlock(), nullptr);
    ASSERT_TRUE(output.Open(2, 44100, 16));
    // With always-open off, EndRun closes the device, so the Reset that follows meets a closed
    // output again, this time one that had blocks.
    output.EndRun();
    EXPECT_FALSE(output.IsOpen());
    output.Reset();
    EXPECT_EQ(output.NextFreeBlock(), nullptr);
}

TEST_F(AudioOutputTest, ResetAndCloseWakeADecodeThreadWaitingForABlock) {
    ASSERT_TRUE(output.Open(1, 8000, 16));
    // While paused the device returns no blocks, so the pool stays full and the waiting thread can
    // be woken only by Reset or Close. Reset leaves the device paused, so the second round can
    // fill the pool again.
    output.Pause(true);
    for (int round = 0; round < 2; ++round) {
        while (!output.AllBlocksInUse()) {
            QueueBytes(output, std::vector<unsigned char>(16, 1));
        }
        // The destructor of a future from std::async waits for its task. If a wake-up were lost,
        // the failed assertion would therefore be followed by a hang, not by a clean end of the
        // test.
        auto waiting = std::async(std::launch::async, [&] { return output.NextFreeBlock(); });
        // The timeout is the expected result: it shows that the thread is still blocked before it
        // gets woken.
        EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
        if (round == 0) {
            output.Reset();
            ASSERT_EQ(waiting.wait_for(5s), std::future_status::ready);
            EXPECT_NE(waiting.get(), nullptr);
        } else {
            output.Close();
            ASSERT_EQ(waiting.wait_for(5s), std::future_status::ready);
            EXPECT_EQ(waiting.get(), nullptr);
        }
    }
}

TEST_F(AudioOutputTest, BlocksInUseStayWithinThePoolWhileTheCaptureHandsThemBackInsideTheWrite) {
    // The unpaced capture plays each block inside waveOutWrite, on the writing thread: the count a
    // reader sees must never go below 0 nor above the pool, also across resets.
    const std::string path = CapturePath("count_bounds");
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + path));
    ASSERT_TRUE(output.Open(1, 8000, 16));
    output.Pause(false);
    std::atomic<bool> writing{true};
    // Plain variables are enough: only the reader writes them while it runs, and this thread reads
    // them after join.
    std::int32_t lowest = 0, highest = 0, total = 0;
    std::thread reader([&] {
        while (writing) {
            std::int32_t filled = 0;
            output.BufferInfo(&total, &filled);
            lowest = std::min(lowest, filled);
            highest = std::max(highest, filled);
        }
    });
    for (int block = 0; block < 20000; ++block) {
        QueueBytes(output, Samples16({1, 2}));
        // Resets after blocks 999, 1999 and so on. Each one leaves the device paused, so it has to
        // be started again or the pool would fill up and QueueBytes would wait for good.
        if (block % 1000 == 999) {
            output.Reset();
            output.Pause(false);
        }
    }
    writing = false;
    reader.join();
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, total);
    std::int32_t filled = -1;
    // No waiting is needed here: each block was handed back before its write returned.
    output.BufferInfo(&total, &filled);
    EXPECT_EQ(filled, 0) << "every block came back";
    EXPECT_TRUE(output.Drained());
    output.Close();
    CapturedData(path);
}

TEST_F(AudioOutputTest, FadeInRisesFromSilenceOverThreeQuartersOfASecond) {
    for (int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        const std::string path = CapturePath("fade");
        ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + path));
        ASSERT_TRUE(output.SetDeviceSettings(500, false, true));
        ASSERT_TRUE(output.Open(1, 8000, bits));
        const std::uint32_t bytesPerSample = static_cast<std::uint32_t>(bits / 8);
        const std::uint32_t blockSize = output.BlockSize();
        // Constant loud samples, so each output value shows the gain directly. 0xC0 is 64 above
        // the 8-bit midpoint of 128; two bytes of 0x40 make the 16-bit sample 0x4040.
        const std::vector<unsigned char> loud(output.BlockSize(), bits == 8 ? 0xC0 : 0x40);
        // One second, then a reset (which arms the fade again) and 0.1 s more.
        for (std::uint32_t queued = 0; queued < 8000 * bytesPerSample; queued += output.BlockSize()) {
            QueueBytes(output, loud);
        }
        ASSERT_TRUE(WaitUntil([&] { return output.Drained(); }));
        // The device stays paused after a reset, so it is started again before the next block can
        // drain.
        output.Reset();
        output.Pause(false);
        QueueBytes(output, std::vector<unsigned char>(800 * bytesPerSample, loud[0]));
        ASSERT_TRUE(WaitUntil([&] { return output.Drained(); }));
        // Callback mode closes the device here, which has to happen before the capture is read and
        // another driver is chosen.
        output.EndRun();

        const std::vector<unsigned char> data = CapturedData(path);
        // Frames: 6,000 of fade; the step is 1 + 65536 / 6000 = 11, so the gain passes 0xFFFF
        // after 5,958 frames and the fade ends there.
        const auto value = [&](std::size_t frame) {
            return bits == 8 ? static_cast<int>(data[frame]) - 128 : Sample16(data, frame);
        };
        const int full = bits == 8 ? 0x40 : 0x4040;
        // The file holds both runs back to back, the second being 800 frames. The first was queued
        // in whole blocks: 8,000 frames need 7.8 blocks of 1024, so 8 went out, or 8,192 frames.
        const std::size_t runFrames = (data.size() / bytesPerSample) - 800;
        ASSERT_EQ(runFrames, 8u * blockSize / bytesPerSample);
        // The gain at a frame is 11 times its number, out of 65,536. At frame 3000 that is 33,000,
        // so 8-bit full level 64 becomes 64 * 33,000 >> 16 = 32. Frame 5957 is the last one faded,
        // with gain 65,527.
        for (std::size_t frame : {0u, 1u, 100u, 3000u, 5957u}) {
            EXPECT_EQ(value(frame), (full * static_cast<int>(11 * frame)) >> 16) << frame;
        }
        EXPECT_EQ(value(5958), full);
        EXPECT_EQ(value(runFrames - 1), full);
        for (std::size_t frame : {0u, 1u, 799u}) {
            EXPECT_EQ(value(runFrames + frame), (full * static_cast<int>(11 * frame)) >> 16) << frame;
        }
        ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    }
}

TEST_F(AudioOutputTest, PeaksOfFinishedBlocks) {
    struct Case {
        int channels, bits;
        std::vector<unsigned char> block;
        int left, right;
    };
    // Peaks are percentages of the positive full scale, rounded down; samples below the midpoint
    // do not count. In the second row the left maximum 16383 of 32767 gives 49, while the right
    // channel has only negative samples and gives 0. Mono reports its one peak on both sides.
    const Case cases[] = {
        {1, 16, Samples16({100, 32767, -32768, 5}), 100, 100},
        {2, 16, Samples16({16383, -32768, -5, -1}), 49, 0},
        {2, 8, {0x80, 0xFF, 0xC0, 0x00}, 50, 100},
        {1, 8, {0x00, 0x10, 0x7F}, 0, 0},
    };
    const std::string path = CapturePath("peaks");
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + path));
    output.SetPeakMeter(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << "ch " << c.bits << " bit");
        ASSERT_TRUE(output.Open(c.channels, 44100, c.bits));
        QueueBytes(output, c.block);
        std::int32_t total = 0, filled = 0;
        // The peak comes from a block the device has finished, so wait until no block is in use
        // before reading it.
        ASSERT_TRUE(WaitUntil([&] {
            output.BufferInfo(&total, &filled);
            return filled == 0;
        }));
        EXPECT_EQ(output.PeakLeft(), c.left);
        EXPECT_EQ(output.PeakRight(), c.right);
        output.Reset();
        EXPECT_EQ(output.PeakLeft(), 0);
        output.Close();
    }
    CapturedData(path);
}

TEST_F(AudioOutputTest, CountSilenceFromStartAndEnd) {
    struct Case {
        int channels, bits;
        std::vector<unsigned char> data;
        std::uint32_t fromStart, fromEnd;
    };
    // Results are in bytes and cover whole frames. At 16 bits, values from -16 to 16 are silent
    // and 17 is not; at 8 bits only 0x80 is. In the fourth row the frames (0, 16) and (-16, 5) are
    // silent and 17 ends the run, which gives 8 bytes from the start; from the end only (0, -16)
    // counts, 4 bytes.
    const Case cases[] = {
        {1, 8, {0x80, 0x80, 0x81, 0x80}, 2, 1},
        {2, 8, {0x80, 0x80, 0x80, 0x7F, 0x80, 0x80}, 2, 2},
        {1, 8, {0x80, 0x80, 0x80}, 3, 3},
        {2, 16, Samples16({0, 16, -16, 5, 17, 0, 0, -16}), 8, 4},
        {1, 16, Samples16({3, -17, 0}), 2, 2},
        {2, 16, Samples16({1, 2, 3}), 4, 4},  // the odd sample is not a whole frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << "ch " << c.bits << " bit");
        ASSERT_TRUE(output.Open(c.channels, 44100, c.bits));
        const char* data = reinterpret_cast<const char*>(c.data.data());
        const auto length = static_cast<std::uint32_t>(c.data.size());
        EXPECT_EQ(output.CountSilence(false, data, length), c.fromStart);
        EXPECT_EQ(output.CountSilence(true, data, length), c.fromEnd);
    }
    output.Close();
    // The bytes are 8-bit silence, but a closed output has no format to judge them by and counts
    // none.
    EXPECT_EQ(output.CountSilence(false, "\x80\x80", 2), 0u);
}

TEST_F(AudioOutputTest, PreampScalesAndLimits) {
    struct Case {
        int bits;
        std::int32_t gain;
        std::vector<unsigned char> in, out;
    };
    // A gain of 256 leaves samples unchanged. 8-bit samples are scaled around 0x80: 0x90 is 16
    // above it, doubled 32, giving 0xA0, while 0xF0 would pass the top and stops at 0xFF. Halving
    // rounds down, not towards zero: -3 becomes -2 and 3 becomes 1.
    const Case cases[] = {
        {8, 512, {0x90, 0xF0, 0x10, 0x80}, {0xA0, 0xFF, 0x00, 0x80}},
        {8, 128, {0x90, 0x70, 0xFF}, {0x88, 0x78, 0xBF}},
        {8, 256, {0x01, 0xFE}, {0x01, 0xFE}},
        {16, 512, Samples16({1000, 20000, -20000, -1}), Samples16({2000, 32767, -32768, -2})},
        {16, 128, Samples16({-3, 3, 32767}), Samples16({-2, 1, 16383})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bit, gain " << c.gain);
        ASSERT_TRUE(output.Open(1, 44100, c.bits));
        std::vector<unsigned char> data = c.in;
        output.ApplyPreamp(reinterpret_cast<char*>(data.data()), static_cast<std::uint32_t>(data.size()), c.gain);
        EXPECT_EQ(data, c.out);
    }
}

TEST_F(AudioOutputTest, AlwaysOpenPlaysQueuedBlocksThenSilenceAndStaysOpenAcrossEndRun) {
    ASSERT_TRUE(output.SetDeviceSettings(500, true, false));
    ASSERT_TRUE(output.Open(1, 8000, 16));
    output.Pause(true);
    QueueBytes(output, std::vector<unsigned char>(1600, 9));
    QueueBytes(output, std::vector<unsigned char>(1600, 9));
    std::this_thread::sleep_for(30ms);
    // In this mode the device runs on silence while paused, and that silence must not move the
    // position.
    EXPECT_EQ(output.Position(), 0u);
    output.Pause(false);
    ASSERT_TRUE(WaitUntil([&] { return output.Drained(); }));
    EXPECT_EQ(output.Position(), 1600u);
    std::int32_t total = 0, filled = -1;
    output.BufferInfo(&total, &filled);
    EXPECT_EQ(filled, 0);

    // Two of the four blocks have been used, so this is the third. After EndRun the write index is
    // back at the first block, which is why the two pointers differ below.
    ce::WaveHeader* block = output.NextFreeBlock();
    output.EndRun();
    EXPECT_TRUE(output.IsOpen());
    EXPECT_EQ(output.Position(), 0u);
    ASSERT_TRUE(output.Open(1, 8000, 16));
    // The same blocks, the write index back at the first one after the reset.
    EXPECT_NE(block, output.NextFreeBlock());
    output.Pause(false);
    QueueBytes(output, std::vector<unsigned char>(800, 9));
    ASSERT_TRUE(WaitUntil([&] { return output.Drained(); }));
    EXPECT_EQ(output.Position(), 400u);
}

TEST_F(AudioOutputTest, AlwaysOpenCaptureHoldsSilenceAroundTheMusic) {
    const std::string path = OpenAlwaysOpenCapture("capture:", "always_open", 8);
    // At least one block of silence reaches the file (after its 44-byte header) before the music;
    // waited for rather than slept, as a loaded machine may not run the device thread at once.
    ASSERT_TRUE(WaitUntil([&] {
        std::error_code ignored;
        // On failure file_size returns the largest possible value, which would pass the
        // comparison, so the error code is checked as well. It is read after the call because &&
        // evaluates its left side first.
        return std::filesystem::file_size(path, ignored) >= 44 + 512 && !ignored;
    }));
    std::vector<unsigned char> music(1000);
    for (std::size_t i = 0; i < music.size(); ++i) {
        // Values run from 1 to 120 and so never equal the silence byte 0x80. The first byte that
        // is not 0x80 therefore marks the exact start of the music.
        music[i] = static_cast<unsigned char>(1 + i % 120);
    }
    QueueBytes(output, music);
    output.Pause(false);
    ASSERT_TRUE(WaitUntil([&] { return output.Drained(); }));
    output.Close();

    const std::vector<unsigned char> data = CapturedData(path);
    ASSERT_GT(data.size(), music.size());
    // The device writes blocks of 512 bytes. The 1000 bytes of music fill one and 488 bytes of a
    // second, and silence has to fill the remaining 24.
    EXPECT_EQ(data.size() % 512, 0u);
    std::size_t start = 0;
    while (start < data.size() && data[start] == 0x80) {
        ++start;
    }
    // The device ran on silence (0x80, never zero bytes) before the music, which starts a block.
    ASSERT_GE(start, 512u);
    EXPECT_EQ(start % 512, 0u);
    ASSERT_LE(start + music.size(), data.size());
    EXPECT_TRUE(std::equal(music.begin(), music.end(), data.begin() + static_cast<std::ptrdiff_t>(start)));
    EXPECT_TRUE(std::all_of(data.begin() + static_cast<std::ptrdiff_t>(start + music.size()), data.end(),
                            [](unsigned char byte) { return byte == 0x80; }));
}

// The worker copies music into eight device blocks ahead of the sound; a reset (a seek, a stop)
// drops them, so what is heard after it is silence at once and the position counts only music.
TEST_F(AudioOutputTest, AlwaysOpenResetDropsTheMusicQueuedInTheDevice) {
    const std::string path = OpenAlwaysOpenCapture("paced-capture:", "always_open_reset", 16);
    // Fills the whole pool: four blocks of 2048 bytes are 4,096 frames, about half a second. The
    // reset after 800 frames then still has plenty of music to drop.
    for (std::uint32_t i = 0; i < output.BlockCount(); ++i) {
        QueueBytes(output, std::vector<unsigned char>(output.BlockSize(), 9));
    }
    const std::uint32_t music = output.FramesWritten();
    ASSERT_GE(music, 4000u);
    output.Pause(false);
    std::uint32_t heardAtReset = 0;
    // The condition also stores the position, so heardAtReset keeps the value read just before the
    // reset.
    ASSERT_TRUE(WaitUntil([&] { return (heardAtReset = output.Position()) >= 800; }));
    output.Reset();
    EXPECT_EQ(output.Position(), 0u);
    // Long enough for the dropped blocks to have sounded, had they stayed.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(output.Position(), 0u);
    output.Close();

    const std::vector<unsigned char> data = CapturedData(path);
    const auto musicFrames = static_cast<std::uint32_t>(
        std::count_if(data.begin(), data.end(), [](unsigned char byte) { return byte == 9; }) / 2);
    // The file must contain at least what the position claimed was heard. Had the dropped blocks
    // stayed, the 300 ms of sleep would have added about 2,400 frames, well over the margin of
    // 1200 below.
    EXPECT_GE(musicFrames, heardAtReset);
    // What the position said, a tick the driver held and the time the reset took to arrive.
    EXPECT_LT(musicFrames, heardAtReset + 1200);
}

TEST_F(AudioOutputTest, AlwaysOpenFormatChangesWhileTheWorkerRuns) {
    // The capture driver keeps the worker busy taking deviceLock, so a format change must end the
    // worker before it takes that lock.
    const std::string path = CapturePath("format_change");
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + path));
    ASSERT_TRUE(output.SetDeviceSettings(50, true, false));
    for (int i = 0; i < 20; ++i) {
        // Alternates between mono at 44,100 Hz and stereo at 22,050 Hz, so no Open meets its own
        // format and each one after the first has to replace a running worker.
        ASSERT_TRUE(output.Open(i % 2 + 1, i % 2 ? 22050 : 44100, 16));
        std::this_thread::sleep_for(1ms);
    }
    output.Close();
    CapturedData(path);
}

TEST_F(AudioOutputTest, BusyDeviceIsRetriedTenTimes) {
    for (bool releases : {true, false}) {
        SCOPED_TRACE(releases ? "released within the window" : "held");
        // A second handle occupies the device, so the first attempts of output.Open find it busy.
        ce::HWAVEOUT other = nullptr;
        ce::WaveFormat format{ce::WAVE_FORMAT_PCM, 1, 8000, 16000, 2, 16};
        ASSERT_EQ(ce::waveOutOpen(&other, format, nullptr, 0), ce::MMSYSERR_NOERROR);
        std::thread closer;
        if (releases) {
            // The handle is copied into the thread, which alone closes it in this case; in the
            // other case the test closes it at the end.
            closer = std::thread([other] {
                std::this_thread::sleep_for(350ms);
                ce::waveOutClose(other);
            });
        }
        const auto start = std::chrono::steady_clock::now();
        // EXPECT, not ASSERT: leaving the test here would destroy closer while it is still
        // joinable, which ends the whole program.
        EXPECT_EQ(output.Open(2, 44100, 16), releases);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (releases) {
            closer.join();
            // The clock starts after the closing thread, so slightly less than its 350 ms may be
            // measured; the bound leaves room for that. There is no upper bound, so a slow machine
            // does not fail on time alone.
            EXPECT_GE(elapsed, 300ms);
            EXPECT_TRUE(output.IsOpen());
        } else {
            EXPECT_GE(elapsed, 850ms);
            EXPECT_FALSE(output.IsOpen());
            // A failed Open must not leave a pool behind for a device that was never opened.
            EXPECT_EQ(output.BlockCount(), 0u);
            ce::waveOutClose(other);
        }
        output.Close();
    }
}

}  // namespace
