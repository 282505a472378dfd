// Wave-out device behaviour through the null, capture and SDL drivers: completion order and
// thread (the capture's inside the write), pause and position, reset, the busy result, and the
// captured bytes.
#include "platform/audio/wave_out.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Collects completions and the threads they ran on.
struct Recorder {
    // Guards the fields below. The callback may run on the device's thread while the test reads
    // them, so the tests take it whenever completions can still arrive.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ce::WaveHeader*> done;
    std::vector<std::thread::id> threads;
    int opens = 0;
    int closes = 0;

    // Static because the device takes a plain function pointer. The instance value carries the
    // recorder's address, put there by Open, so a recorder has to outlive its device and stay
    // where it is: even the close reports here.
    static void Callback(ce::HWAVEOUT, unsigned message, std::uintptr_t instance, ce::WaveHeader* header,
                         std::uintptr_t) {
        auto* self = reinterpret_cast<Recorder*>(instance);
        std::lock_guard lock(self->mutex);
        if (message == ce::WOM_DONE) {
            self->done.push_back(header);
            self->threads.push_back(std::this_thread::get_id());
        } else if (message == ce::WOM_OPEN) {
            ++self->opens;
        } else if (message == ce::WOM_CLOSE) {
            ++self->closes;
        }
        // Wakes WaitFor after any message. Its predicate looks at the number of completions again,
        // so an open or close message wakes it without ending the wait.
        self->changed.notify_all();
    }

    // Opens the default device with this recorder's callback.
    ce::MMRESULT Open(ce::HWAVEOUT* device, const ce::WaveFormat& format) {
        return ce::waveOutOpen(device, format, &Callback, reinterpret_cast<std::uintptr_t>(this));
    }

    // Waits until at least count blocks have completed since the recorder was made, and returns
    // false when the limit passes first. The predicate is tested before sleeping, so completions
    // that came earlier count too. The wait gives up the mutex, without which the callback could
    // not add to the list.
    bool WaitFor(std::size_t count, std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return done.size() >= count; });
    }
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return done.size();
    }
};

// Derives the two dependent fields from the other three: 2 channels of 24 bits give a block of 6
// bytes, and at 48000 frames a second 288000 bytes a second. Nothing is checked, so the tests can
// also build formats that the open must refuse.
ce::WaveFormat Format(int channels, int rate, int bits) {
    ce::WaveFormat format;
    format.channels = static_cast<std::uint16_t>(channels);
    format.samplesPerSec = static_cast<std::uint32_t>(rate);
    format.bitsPerSample = static_cast<std::uint16_t>(bits);
    format.blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
    return format;
}

// Blocks over one buffer of bytes that count up, so every block's content differs.
struct Blocks {
    // The headers point into this buffer and the device hands the headers' own addresses back, so
    // neither vector may be resized while blocks are queued.
    std::vector<char> data;
    std::vector<ce::WaveHeader> headers;
    Blocks(int count, std::uint32_t size) : data(static_cast<std::size_t>(count) * size), headers(count) {
        for (std::size_t i = 0; i < data.size(); ++i) {
            // The first term alone repeats every 256 bytes. A block of 288000 bytes is 1125 times
            // 256, so such blocks would all be alike. The second term moves the pattern on by one
            // every 251 bytes: the second of those blocks starts with 1147 mod 256 = 123 where the
            // first starts with 0.
            data[i] = static_cast<char>(i * 7 + i / 251);
        }
        for (int i = 0; i < count; ++i) {
            headers[i] = ce::WaveHeader{data.data() + static_cast<std::size_t>(i) * size, size, 0, 0, 0, 0, nullptr, 0};
        }
    }
    // With an unpaused capture driver the callback runs inside waveOutWrite on this thread, so a
    // caller must not hold the recorder's mutex here: the callback would wait for it forever. A
    // failed ASSERT leaves only this method, and the calling test goes on.
    void PrepareAndWrite(ce::HWAVEOUT device) {
        for (ce::WaveHeader& header : headers) {
            ASSERT_EQ(ce::waveOutPrepareHeader(device, &header), ce::MMSYSERR_NOERROR);
            ASSERT_EQ(ce::waveOutWrite(device, &header), ce::MMSYSERR_NOERROR);
        }
    }
    // Call this once every block has completed or the device has been reset, since a block still
    // queued is refused with WAVERR_STILLPLAYING. EXPECT lets the remaining headers be tried after
    // one fails.
    void Unprepare(ce::HWAVEOUT device) {
        for (ce::WaveHeader& header : headers) {
            EXPECT_EQ(ce::waveOutUnprepareHeader(device, &header), ce::MMSYSERR_NOERROR);
        }
    }
};

// Counts frames, not bytes or single samples: one frame holds a sample for each channel. A failed
// query is reported and reads as 0.
std::uint32_t Position(ce::HWAVEOUT device) {
    std::uint32_t frames = 0;
    EXPECT_EQ(ce::waveOutGetPosition(device, &frames), ce::MMSYSERR_NOERROR);
    return frames;
}

// The position heard comes to target once the driver's own buffer has sounded, never beyond.
bool PositionReaches(ce::HWAVEOUT device, std::uint32_t target) {
    const auto limit = std::chrono::steady_clock::now() + 5s;
    std::uint32_t position = 0;
    // Ends at the target, past it, or after five seconds. The comparison after the loop is for
    // equality, so a position that overshoots fails just as one that stalls does.
    while ((position = Position(device)) < target && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(position, target);
    return position == target;
}

// Completions come on the device's thread, or on the writing one (this test's) when onWriter.
void ExpectWriteOrder(Recorder& recorder, Blocks& blocks, bool onWriter = false) {
    std::lock_guard lock(recorder.mutex);
    // Stops before the loop when the count differs, which catches a block completed twice and
    // keeps the indexing below in range.
    ASSERT_EQ(recorder.done.size(), blocks.headers.size());
    for (std::size_t i = 0; i < blocks.headers.size(); ++i) {
        EXPECT_EQ(recorder.done[i], &blocks.headers[i]) << "completion " << i;
        // Compares two booleans: with onWriter the completion must have run on this thread,
        // without it on some other one. It must therefore be called from the thread that wrote the
        // blocks.
        EXPECT_EQ(recorder.threads[i] == std::this_thread::get_id(), onWriter) << "completion " << i;
        EXPECT_TRUE(blocks.headers[i].flags & ce::WHDR_DONE);
    }
}

std::string TempPath(const char* name) {
    const char* folder = std::getenv("TMPDIR");
    // The process id keeps test processes running at the same time from writing to each other's
    // files.
    return std::string(folder != nullptr ? folder : "/tmp") + "/tavorin_" + name + "_" + std::to_string(::getpid()) +
           ".wav";
}

std::vector<char> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty, so it shows up in the size checks of the
    // callers.
    return std::vector<char>(std::istreambuf_iterator<char>(file), {});
}

// Reads a little-endian number of up to four bytes. The caller checks the file's length first, as
// nothing here does.
std::uint32_t Word(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // Without the step through unsigned char, a byte from 0x80 up could be sign-extended and
        // fill the higher bits. The rate 48000 is stored as 80 BB 00 00, and its first byte would
        // then become 0xFFFFFF80.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

TEST(WaveOut, NullDriverCompletesInWriteOrderOnItsOwnThreadAtRealTimePace) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    Recorder recorder;
    ce::HWAVEOUT device = nullptr;
    ASSERT_EQ(recorder.Open(&device, Format(2, 8000, 16)), ce::MMSYSERR_NOERROR);
    // 10 blocks of 20 ms: not done at once, all done within a few multiples of 200 ms.
    Blocks blocks(10, 8000 * 4 / 50);
    // Taken before the first write, because the driver may start on the first block while the
    // others are still being queued.
    const auto start = std::chrono::steady_clock::now();
    blocks.PrepareAndWrite(device);
    ASSERT_TRUE(recorder.WaitFor(10));
    // The bound lies below the 200 ms of sound because the last block is done when the driver
    // takes it, ahead of being heard.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
    ExpectWriteOrder(recorder, blocks);
    // A block is done when taken; it is heard over the tick that follows.
    EXPECT_TRUE(PositionReaches(device, 1600u));
    blocks.Unprepare(device);
    EXPECT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);
    // Read without the mutex once the close has returned, so the close message must have been
    // delivered by then.
    EXPECT_EQ(recorder.opens, 1);
    EXPECT_EQ(recorder.closes, 1);
}

TEST(WaveOut, PausedWritesWaitAndThePositionFreezesUntilRestart) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    Recorder recorder;
    ce::HWAVEOUT device = nullptr;
    ASSERT_EQ(recorder.Open(&device, Format(1, 8000, 8)), ce::MMSYSERR_NOERROR);
    // Pausing before the first write means that no block can slip through to the driver.
    ASSERT_EQ(ce::waveOutPause(device), ce::MMSYSERR_NOERROR);
    Blocks blocks(4, 800);  // 100 ms each
    blocks.PrepareAndWrite(device);
    // Long enough for a running device to get through some 480 frames, so a pause without effect
    // would show in the two checks below.
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(Position(device), 0u);
    EXPECT_EQ(recorder.Count(), 0u);

    ASSERT_EQ(ce::waveOutRestart(device), ce::MMSYSERR_NOERROR);
    std::this_thread::sleep_for(120ms);
    ASSERT_EQ(ce::waveOutPause(device), ce::MMSYSERR_NOERROR);
    // What the driver took before the pause still sounds: the position stops after that.
    std::this_thread::sleep_for(60ms);
    const std::uint32_t frozen = Position(device);
    // About 120 ms were played, which is 960 frames at 8000 a second. The limits are wide to allow
    // for a busy machine: more than 50 ms must have sounded, but not all four blocks, or the pause
    // would have had nothing left to hold back.
    EXPECT_GT(frozen, 400u);
    EXPECT_LT(frozen, 3200u);
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(Position(device), frozen);

    ASSERT_EQ(ce::waveOutRestart(device), ce::MMSYSERR_NOERROR);
    // The recorder counts from the start of the test, so the four include any block that completed
    // before the second pause.
    ASSERT_TRUE(recorder.WaitFor(4));
    EXPECT_TRUE(PositionReaches(device, 3200u));
    ExpectWriteOrder(recorder, blocks);
    blocks.Unprepare(device);
    EXPECT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);
}

TEST(WaveOut, ResetReturnsEveryQueuedBlockBeforeItReturnsAndZeroesThePosition) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    // Both states matter: a paused device has all six blocks waiting, while a running one may be
    // in the middle of one when the reset comes.
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        Recorder recorder;
        ce::HWAVEOUT device = nullptr;
        ASSERT_EQ(recorder.Open(&device, Format(2, 44100, 16)), ce::MMSYSERR_NOERROR);
        if (paused) {
            ce::waveOutPause(device);
        }
        Blocks blocks(6, 17640);  // 100 ms each
        blocks.PrepareAndWrite(device);
        std::this_thread::sleep_for(30ms);
        // The refused close must leave the device open and its queue intact, as the calls below go
        // on using both.
        EXPECT_EQ(ce::waveOutClose(device), ce::WAVERR_STILLPLAYING);
        // The last of six blocks is asked for because after 30 of 600 ms it is still waiting even
        // when the device runs.
        EXPECT_EQ(ce::waveOutUnprepareHeader(device, &blocks.headers[5]), ce::WAVERR_STILLPLAYING);
        ASSERT_EQ(ce::waveOutReset(device), ce::MMSYSERR_NOERROR);
        // Checked without WaitFor on purpose: the completions must have been delivered before the
        // reset returned, not soon after.
        EXPECT_EQ(recorder.Count(), 6u);
        EXPECT_EQ(Position(device), 0u);
        // Also requires that the blocks handed back by the reset complete on a thread other than
        // the one that called it.
        ExpectWriteOrder(recorder, blocks);
        blocks.Unprepare(device);
        EXPECT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);
    }
}

TEST(WaveOut, SecondOpenIsBusyAndAClosedHandleIsRefused) {
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    ce::HWAVEOUT first = nullptr;
    ASSERT_EQ(ce::waveOutOpen(&first, Format(2, 44100, 16), nullptr, 0), ce::MMSYSERR_NOERROR);
    ce::HWAVEOUT second = nullptr;
    EXPECT_EQ(ce::waveOutOpen(&second, Format(2, 44100, 16), nullptr, 0), ce::MMSYSERR_ALLOCATED);
    EXPECT_EQ(second, nullptr);
    // The driver cannot be changed while a device is open, not even to the one already selected.
    EXPECT_FALSE(ce::waveOutSelectDriver("null"));
    EXPECT_EQ(ce::waveOutClose(first), ce::MMSYSERR_NOERROR);

    std::uint32_t frames = 0;
    // The variable still holds the old handle value. The device must recognise it as closed and
    // answer with an error, for a query as well as for a second close.
    EXPECT_EQ(ce::waveOutGetPosition(first, &frames), ce::MMSYSERR_INVALHANDLE);
    EXPECT_EQ(ce::waveOutClose(first), ce::MMSYSERR_INVALHANDLE);
    // The close freed the only place, so an open succeeds again, here with another format.
    ASSERT_EQ(ce::waveOutOpen(&second, Format(1, 22050, 8), nullptr, 0), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(ce::waveOutClose(second), ce::MMSYSERR_NOERROR);
}

TEST(WaveOut, RefusesBadFormatsUnknownDriversAndUnpreparedBlocks) {
    // One refusal for each kind of mistake: a name that does not exist, a capture without a path,
    // and an argument for a driver that takes none.
    EXPECT_FALSE(ce::waveOutSelectDriver("speaker"));
    EXPECT_FALSE(ce::waveOutSelectDriver("capture:"));
    EXPECT_FALSE(ce::waveOutSelectDriver("null:x"));
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    ce::HWAVEOUT device = nullptr;
    // Each format breaks one rule only: three channels, 12 bits a sample, and a rate of zero.
    for (const ce::WaveFormat& format : {Format(3, 44100, 16), Format(2, 44100, 12), Format(2, 0, 16)}) {
        EXPECT_EQ(ce::waveOutOpen(&device, format, nullptr, 0), ce::WAVERR_BADFORMAT);
    }
    ASSERT_EQ(ce::waveOutOpen(&device, Format(2, 44100, 16), nullptr, 0), ce::MMSYSERR_NOERROR);
    char data[4] = {};
    ce::WaveHeader header{data, 4, 0, 0, 0, 0, nullptr, 0};
    // The refused block must not be queued. The close right after it would otherwise report
    // WAVERR_STILLPLAYING.
    EXPECT_EQ(ce::waveOutWrite(device, &header), ce::WAVERR_UNPREPARED);
    EXPECT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);
}

TEST(WaveOut, VolumeIsKeptWithNoDeviceOpen) {
    std::uint32_t volume = 0;
    ASSERT_EQ(ce::waveOutGetVolume(nullptr, &volume), ce::MMSYSERR_NOERROR);
    // Full volume on both sides is the starting value. The volume outlives devices and tests, so a
    // test that changes it has to put it back, as the last line here does.
    EXPECT_EQ(volume, 0xFFFFFFFFu);
    // The low 16 bits are the left side and the high 16 bits the right, so this sets left to
    // 0x4000 and right to 0x8000.
    ASSERT_EQ(ce::waveOutSetVolume(nullptr, 0x80004000u), ce::MMSYSERR_NOERROR);
    ASSERT_EQ(ce::waveOutGetVolume(nullptr, &volume), ce::MMSYSERR_NOERROR);
    EXPECT_EQ(volume, 0x80004000u);
    ce::waveOutSetVolume(nullptr, 0xFFFFFFFFu);
}

TEST(WaveOut, CaptureWritesWhatIsPlayedByteForByteWithCorrectSizes) {
    const std::string path = TempPath("capture");
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + path));
    Recorder recorder;
    ce::HWAVEOUT device = nullptr;
    ASSERT_EQ(recorder.Open(&device, Format(2, 48000, 24)), ce::MMSYSERR_NOERROR);
    // 20 blocks of one second each complete without real-time pacing, each inside its own write.
    Blocks blocks(20, 48000 * 6);
    blocks.PrepareAndWrite(device);
    // No wait comes first: every callback must already have run by the time its write returned.
    EXPECT_EQ(recorder.Count(), 20u);
    ExpectWriteOrder(recorder, blocks, true);
    EXPECT_EQ(Position(device), 20u * 48000);
    blocks.Unprepare(device);
    ASSERT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);

    const std::vector<char> file = ReadFile(path);
    ASSERT_EQ(file.size(), 44 + blocks.data.size());
    EXPECT_EQ(std::string(file.data(), 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file, so of the 44-byte header 36 bytes
    // are counted along with the data.
    EXPECT_EQ(Word(file, 4, 4), 36 + blocks.data.size());
    EXPECT_EQ(std::string(file.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(Word(file, 16, 4), 16u);
    EXPECT_EQ(Word(file, 20, 2), 1u);
    EXPECT_EQ(Word(file, 22, 2), 2u);
    EXPECT_EQ(Word(file, 24, 4), 48000u);
    EXPECT_EQ(Word(file, 28, 4), 48000u * 6);
    EXPECT_EQ(Word(file, 32, 2), 6u);
    EXPECT_EQ(Word(file, 34, 2), 24u);
    EXPECT_EQ(std::string(file.data() + 36, 4), "data");
    EXPECT_EQ(Word(file, 40, 4), blocks.data.size());
    EXPECT_TRUE(std::equal(blocks.data.begin(), blocks.data.end(), file.begin() + 44));

    // A later open with the same format adds to the recording; another format starts it anew.
    struct Case {
        ce::WaveFormat format;
        std::size_t expectedData;
    };
    const std::size_t before = blocks.data.size();
    // The order matters: the first step extends the 5760000 bytes recorded above to 5760600, and
    // the second, in another format, leaves only its own 600.
    for (const Case& step : {Case{Format(2, 48000, 24), before + 600}, Case{Format(1, 8000, 8), 600}}) {
        ASSERT_EQ(ce::waveOutOpen(&device, step.format, nullptr, 0), ce::MMSYSERR_NOERROR);
        Blocks more(1, 600);
        more.PrepareAndWrite(device);
        // The same 600 bytes are 100 frames in the first step, at 6 bytes a frame, and 600 frames
        // in the second.
        while (Position(device) < 600 / step.format.blockAlign) {
            std::this_thread::sleep_for(1ms);
        }
        more.Unprepare(device);
        ASSERT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);
        const std::vector<char> grown = ReadFile(path);
        ASSERT_EQ(grown.size(), 44 + step.expectedData);
        EXPECT_EQ(Word(grown, 40, 4), step.expectedData);
        // Compares the end of the file, because in the first step the new block lies behind the
        // earlier recording.
        EXPECT_TRUE(std::equal(more.data.begin(), more.data.end(), grown.end() - 600));
    }
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    std::remove(path.c_str());
}

TEST(WaveOut, CaptureKeepsPausedWritesUntilRestartThenCompletesThemOnTheDeviceThread) {
    const std::string path = TempPath("capture_paused");
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + path));
    Recorder recorder;
    ce::HWAVEOUT device = nullptr;
    ASSERT_EQ(recorder.Open(&device, Format(1, 8000, 8)), ce::MMSYSERR_NOERROR);
    ASSERT_EQ(ce::waveOutPause(device), ce::MMSYSERR_NOERROR);
    Blocks blocks(3, 800);
    blocks.PrepareAndWrite(device);
    EXPECT_EQ(recorder.Count(), 0u);
    EXPECT_EQ(Position(device), 0u);
    ASSERT_EQ(ce::waveOutRestart(device), ce::MMSYSERR_NOERROR);
    // The writes returned long before, so there is no writing thread to complete on. The device's
    // thread does it, and the test has to wait.
    ASSERT_TRUE(recorder.WaitFor(3));
    ExpectWriteOrder(recorder, blocks);
    // Three blocks of 800 one-byte frames. The position is expected to be level as soon as the
    // last block has completed.
    EXPECT_EQ(Position(device), 2400u);
    blocks.Unprepare(device);
    ASSERT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);
    const std::vector<char> file = ReadFile(path);
    ASSERT_EQ(file.size(), 44 + blocks.data.size());
    EXPECT_TRUE(std::equal(blocks.data.begin(), blocks.data.end(), file.begin() + 44));
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    std::remove(path.c_str());
}

// The capture's file is what the listener got: the position never runs ahead of it and ends
// level with it.
TEST(WaveOut, CapturePositionFollowsTheSoundInTheFile) {
    for (const char* driver : {"capture:", "paced-capture:"}) {
        SCOPED_TRACE(driver);
        const std::string path = TempPath("capture_position");
        ASSERT_TRUE(ce::waveOutSelectDriver(driver + path));
        Recorder recorder;
        ce::HWAVEOUT device = nullptr;
        ASSERT_EQ(recorder.Open(&device, Format(1, 8000, 16)), ce::MMSYSERR_NOERROR);
        // Measures the file while the device still has it open, in frames of 2 bytes behind the
        // 44-byte header. The header must be on disk before the first call, or the unsigned
        // subtraction would wrap round.
        const auto fileFrames = [&] { return (std::filesystem::file_size(path) - 44) / 2; };
        // Each block holds 800 frames, so ten of them give the 8000 that the loop and the checks
        // after it wait for.
        Blocks blocks(10, 1600);  // 50 ms each
        blocks.PrepareAndWrite(device);
        const auto limit = std::chrono::steady_clock::now() + 10s;
        std::uint32_t position = 0;
        bool ahead = false;
        while (position < 8000 && !ahead && std::chrono::steady_clock::now() < limit) {
            // The position is read before the file's size. The file may grow between the two
            // calls, so in the opposite order a correct driver could seem to be ahead.
            position = Position(device);
            ahead = position > fileFrames();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(ahead) << "at " << position;
        EXPECT_TRUE(PositionReaches(device, 8000u));
        EXPECT_EQ(fileFrames(), 8000u);
        EXPECT_TRUE(recorder.WaitFor(10));
        ce::waveOutReset(device);
        blocks.Unprepare(device);
        ASSERT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);
        std::remove(path.c_str());
    }
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
}

TEST(WaveOut, SdlWithoutAnAudioDriverFailsTheOpenAsAnErrorNotAsBusy) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_TRUE(ce::waveOutSelectDriver("sdl"));
    // SDL looks at the variable when its audio starts. If an earlier test in this process already
    // started it, the made-up driver name has no effect and the failure cannot be brought about.
    if (ce::waveOutGetNumDevs() != 0) {
        GTEST_SKIP() << "SDL audio was started earlier in this process";
    }
    ce::HWAVEOUT device = nullptr;
    const ce::MMRESULT result = ce::waveOutOpen(&device, Format(2, 44100, 16), nullptr, 0);
    EXPECT_NE(result, ce::MMSYSERR_NOERROR);
    EXPECT_NE(result, ce::MMSYSERR_ALLOCATED);
    EXPECT_EQ(device, nullptr);
    // SDL's own words come along, for the line that tells the user.
    EXPECT_NE(ce::waveOutOpenFailureText(), "");
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
}

// SDL's disk driver writes the float stream it is fed, so the conversion of every width and the
// volume show in the file.
TEST(WaveOut, SdlDriverConvertsEveryWidthAndAppliesTheVolume) {
    const std::string path = TempPath("sdl_disk");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    ASSERT_TRUE(ce::waveOutSelectDriver("sdl"));
    if (ce::waveOutGetNumDevs() == 0) {
        GTEST_SKIP() << "SDL audio does not start here";
    }
    // Set before any device is open, so the test also shows that the stored volume reaches devices
    // opened later.
    ce::waveOutSetVolume(nullptr, 0xFFFF8000u);  // left at half, right full
    // The left half of the volume is 0x8000 out of 0xFFFF, which makes the gain about 0.500008 and
    // not exactly one half. The tolerance below is fine enough to tell them apart.
    const float leftGain = 32768.0f / 65535.0f;
    struct Case {
        int bits;
        std::vector<std::int64_t> samples;  // left, right, left, right
    };
    // The first two samples of each width are its largest and smallest values, where a wrong sign
    // or scale shows. The first one is never zero, which the search for the start of the sound
    // relies on.
    const Case cases[] = {
        {8, {127, -128, 64, -64}},
        {16, {32767, -32768, 1000, -1000}},
        {24, {0x7FFFFF, -0x800000, 0x123456, -0x123456}},
        {32, {0x7FFFFFFF, -0x7FFFFFFF - 1, 0x12345678, -0x12345678}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const int bytes = c.bits / 8;
        const std::uint32_t frames = 441 * 4;  // 40 ms
        Blocks blocks(5, frames * 2 * bytes);
        for (std::size_t i = 0; i < blocks.data.size() / bytes; ++i) {
            // Samples of 8 bits are stored unsigned with silence at 128, so -128 becomes 0 and 127
            // becomes 255. The wider ones are stored signed.
            const std::int64_t value = c.samples[i % 4] + (c.bits == 8 ? 128 : 0);
            for (int b = 0; b < bytes; ++b) {
                // Writes the low byte first. The value is made unsigned before the shift, so a
                // negative one yields its two's complement bytes: -32768 in 16 bits becomes 00 80.
                blocks.data[i * bytes + b] = static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * b));
            }
        }
        Recorder recorder;
        ce::HWAVEOUT device = nullptr;
        ASSERT_EQ(recorder.Open(&device, Format(2, 44100, c.bits)), ce::MMSYSERR_NOERROR);
        blocks.PrepareAndWrite(device);
        ASSERT_TRUE(recorder.WaitFor(5));
        ExpectWriteOrder(recorder, blocks);
        EXPECT_TRUE(PositionReaches(device, 5 * frames));
        blocks.Unprepare(device);
        ASSERT_EQ(ce::waveOutClose(device), ce::MMSYSERR_NOERROR);

        const std::vector<char> file = ReadFile(path);
        std::vector<float> stream(file.size() / sizeof(float));
        std::memcpy(stream.data(), file.data(), stream.size() * sizeof(float));
        std::size_t start = 0;
        // Skips the silence that SDL wrote before the first block arrived. The search begins at
        // the top of the file, so each case depends on its open having started the file anew.
        while (start < stream.size() && stream[start] == 0.0f) {
            ++start;
        }
        // Five blocks of two channels give 10 * frames samples. More are allowed, as silence may
        // follow the sound.
        ASSERT_GE(stream.size(), start + 10 * frames);
        // Maps full scale to 1.0: for 8 bits the divisor is 128, so 127 becomes 0.9921875 on the
        // right and about 0.4961 on the left. The shift is done in 64 bits because 1 << 31 does
        // not fit a positive int.
        const float scale = 1.0f / static_cast<float>(std::int64_t{1} << (c.bits - 1));
        for (std::size_t i = 0; i < 10 * frames; ++i) {
            const float expected = static_cast<float>(c.samples[i % 4]) * scale * (i % 2 == 0 ? leftGain : 1.0f);
            ASSERT_NEAR(stream[start + i], expected, 1e-6) << "sample " << i;
        }
    }
    ce::waveOutSetVolume(nullptr, 0xFFFFFFFFu);
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    std::remove(path.c_str());
}

}  // namespace
