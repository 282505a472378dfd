// Stream runs through the engine API against the loopback test station, captured by the capture
// driver: PCM against the file decode, stream ends, drops and reconnects, Ogg chains and their
// titles, refused content, and stops that must not wait for the network.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/map_api.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/stream/test_station.h"

namespace {

using engine_test::CapturedSamples;
using engine_test::Listener;
using engine_test::RunCommand;
using engine_test::TemporaryFolder;
using engine_test::Wide;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The same header serves two purposes: its presence is what makes the engine reconnect after a
// lost connection, and its value is the name expected back from mapGetStreamingInfo.
const std::string kIcyName = "icy-name:Test Radio";

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Linux lists each thread of the process as one entry in this directory, so the count includes the
// station's server thread. Take a baseline only after the station has been constructed.
int ThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// A thread that has just ended can stay listed for a moment, so the count is polled for up to a
// second before it is judged. Fewer threads than the baseline pass as well.
bool ThreadsBackTo(int count) {
    const auto end = Clock::now() + std::chrono::seconds(1);
    while (ThreadCount() > count && Clock::now() < end) std::this_thread::sleep_for(milliseconds(10));
    return ThreadCount() <= count;
}

// Each test gets its own engine and its own folder for sources and captures. The helpers generate
// audio, decode it as a local file for reference, and play it again through a station.
class StreamThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No plug-ins of the user's own take part in detection.
        setenv("TAVORIN_HOME", folder.File("home").c_str(), 1);
        // The variable is set just for the mapCreate call and removed right after it, while
        // TAVORIN_HOME stays set for the rest of the process.
        setenv("TAVORIN_PLUGIN_PATH", folder.File("no-plugins").c_str(), 1);
        engine = mapCreate();
        unsetenv("TAVORIN_PLUGIN_PATH");
    }
    // Locals of the test body, such as the station and the listener, are already destroyed here.
    // The folder is a member and so outlives the engine that may still use files in it.
    void TearDown() override { mapDestroy(engine); }

    // An MP3 of a sine without an info frame, so that file and stream decode the same frames.
    std::string MakeMp3(const std::string& name, double seconds) {
        // The lossless wave is the common source; an empty return value means a tool failed, and
        // the tests assert on that before they go on.
        const std::string wave = folder.File(name + ".wav");
        const std::string mp3 = folder.File(name + ".mp3");
        // With -D sox adds no dither. At 128 kbit/s a second of sound takes about 16000 bytes,
        // which is the figure to use when choosing drop points: 5 seconds make about 80000 bytes.
        if (!RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + wave + " synth " + std::to_string(seconds) +
                        " sine 440 vol 0.5") ||
            !RunCommand("lame --quiet -t -b 128 " + wave + " " + mp3))
            return "";
        return mp3;
    }

    std::string MakeOgg(const std::string& name, double seconds, const std::string& tags) {
        const std::string wave = folder.File(name + ".wav");
        const std::string ogg = folder.File(name + ".ogg");
        // The tags are pasted into the command line as oggenc options, so a value with a space has
        // to bring its own quotes. -a sets ARTIST and -t sets TITLE.
        if (!RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + wave + " synth " + std::to_string(seconds) +
                        " sine 330 vol 0.5") ||
            !RunCommand("oggenc -Q -q 2 " + tags + " -o " + ogg + " " + wave))
            return "";
        return ogg;
    }

    // The samples the engine plays for a local file.
    std::vector<std::int16_t> FileDecode(const std::string& path) {
        // The counter gives each run its own file, so a later capture in the same test never
        // overwrites an earlier one.
        const std::string capture = folder.File("file-" + std::to_string(++captures_) + ".wav");
        EXPECT_TRUE(ce::waveOutSelectDriver("capture:" + capture));
        // The listener exists before playback starts, so that it can see the stop that ends a
        // short file.
        Listener recorder(engine);
        EXPECT_TRUE(mapOpen(engine, Wide(path).c_str()));
        EXPECT_TRUE(mapPlay(engine));
        EXPECT_TRUE(recorder.WaitForStop());
        mapClose(engine);
        return CapturedSamples(capture);
    }

    // Plays the station's stream to its end into a fresh capture file.
    std::vector<std::int16_t> PlayStream(const TestStation& station, Listener& recorder) {
        // The URL is still open when this returns, which lets tests query the streaming state and
        // info after the end. They call mapClose themselves before the next case.
        const std::string capture = folder.File("stream-" + std::to_string(++captures_) + ".wav");
        EXPECT_TRUE(ce::waveOutSelectDriver("capture:" + capture));
        EXPECT_TRUE(mapOpenUrl(engine, Wide(station.Url("/live")).c_str()));
        // Opening by itself leaves the state at accepted; the tests look for the connecting state
        // only after mapPlay.
        EXPECT_EQ(mapGetStreamingState(engine), STREAMING_ACCEPTED);
        EXPECT_TRUE(mapPlay(engine));
        EXPECT_TRUE(recorder.WaitForStop());
        return CapturedSamples(capture);
    }

    void SetBuffer(std::int32_t blocks, std::int32_t prebuffer) {
        MapStreamingOptions options = {};
        // The current options are read first, so that the fields not set here keep their values.
        mapGetStreamingOptions(engine, &options);
        options.bufferBlocks = blocks;
        options.prebufferBlocks = prebuffer;
        mapSetStreamingOptions(engine, &options);
    }

    TemporaryFolder folder;
    PlayerEngine* engine = nullptr;
    int captures_ = 0;
};

// Compares sample by sample, once with plain audio and once with metadata mixed in. A single
// metadata byte that reached the decoder, or an audio byte lost with it, could break the equality.
TEST_F(StreamThreadTest, MpegStreamPlaysWhatTheFileDecodeGivesAndEndsWithTheServer) {
    const std::string mp3 = MakeMp3("tone", 1.5);
    ASSERT_FALSE(mp3.empty());
    const std::vector<std::int16_t> expected = FileDecode(mp3);
    // 1.5 seconds of 44100 Hz stereo are about 132300 samples. The bound keeps two empty or
    // truncated decodes from counting as a match.
    ASSERT_GT(expected.size(), 100000u);
    // Without "icy-metaint" every byte is audio; with it the metadata never reaches the decoder.
    const std::uint32_t intervals[] = {0, 1000};
    for (const std::uint32_t interval : intervals) {
        SCOPED_TRACE("metaint " + std::to_string(interval));
        StationScript script;
        script.headers = {kIcyName};
        script.body = ReadFile(mp3);
        script.metaInterval = interval;
        // With interval 0 the station never sends this title. With 1000 it goes out in the first
        // block, after 1000 audio bytes, and the later blocks are empty, so exactly one title is
        // expected.
        script.titles = {"A - B"};
        const TestStation station(script);
        Listener recorder(engine);
        const std::vector<std::int16_t> played = PlayStream(station, recorder);

        EXPECT_TRUE(played == expected) << played.size() << " samples, expected " << expected.size();
        EXPECT_EQ(recorder.StateValues(), (std::vector<int>{MAP_STARTING, MAP_PLAYING, MAP_STOPPED}));
        EXPECT_FALSE(recorder.Failed());
        // The server closed the connection: an end, not a loss to reconnect after.
        EXPECT_EQ(station.Requests().size(), 1u);
        EXPECT_EQ(recorder.titles,
                  interval != 0 ? std::vector<std::u16string>{u"A - B"} : std::vector<std::u16string>{});
        // The end of the stream takes the state back to accepted, and the station name can still
        // be read. Only mapClose brings the state to none.
        EXPECT_EQ(mapGetStreamingState(engine), STREAMING_ACCEPTED);
        char16_t name[kMapPathLength] = {};
        EXPECT_TRUE(mapGetStreamingInfo(engine, name, nullptr, nullptr));
        EXPECT_EQ(std::u16string(name), u"Test Radio");
        mapClose(engine);
        EXPECT_EQ(mapGetStreamingState(engine), STREAMING_NONE);
    }
}

// Both cases lose the connection at the same byte; the name header is the only difference in what
// the server sends.
TEST_F(StreamThreadTest, LostConnectionIsReconnectedOnlyForAStation) {
    const std::string mp3 = MakeMp3("long", 5.0);
    ASSERT_FALSE(mp3.empty());
    const std::size_t fileSamples = FileDecode(mp3).size();
    struct Case {
        bool station;
        std::size_t requests;
        // The second MAP_STARTING in the station case is the reconnect. Its run ends normally
        // because the station drops only its first connection.
        std::vector<int> states;
    };
    const Case cases[] = {
        {true, 2, {MAP_STARTING, MAP_PLAYING, MAP_STARTING, MAP_PLAYING, MAP_STOPPED}},
        {false, 1, {MAP_STARTING, MAP_PLAYING, MAP_STOPPED}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.station ? "station" : "plain server");
        StationScript script;
        if (test.station) script.headers = {kIcyName};
        script.body = ReadFile(mp3);
        // Past the detection bytes and the prebuffer, before the end.
        script.dropAfter = 50000;
        const TestStation station(script);
        Listener recorder(engine);
        // Just the sample counts are compared, since the cut falls at a byte position and not at a
        // frame border. 50000 of about 80000 bytes are roughly 3 seconds, so a station gives about
        // 3 + 5 seconds and a plain server about 3.
        const std::size_t played = PlayStream(station, recorder).size();

        EXPECT_EQ(station.Requests().size(), test.requests);
        EXPECT_EQ(recorder.StateValues(), test.states);
        EXPECT_FALSE(recorder.Failed());
        // A station plays what came before the drop and then the whole stream again.
        if (test.station) {
            EXPECT_GT(played, fileSamples);
        } else {
            EXPECT_LT(played, fileSamples);
        }
        mapClose(engine);
    }
}

// The chain must sound like the separate file decodes put end to end, with no samples lost or
// added where one link meets the next.
TEST_F(StreamThreadTest, ChainedOggStreamPlaysThroughAndPostsEachTitle) {
    const std::string one = MakeOgg("one", 1.0, "-a 'Artist One' -t First");
    const std::string two = MakeOgg("two", 0.8, "-a Nobody");
    const std::string three = MakeOgg("three", 0.8, "-t Third");
    ASSERT_FALSE(one.empty() || two.empty() || three.empty());
    std::vector<std::int16_t> expected;
    for (const std::string& link : {one, two, three}) {
        const std::vector<std::int16_t> samples = FileDecode(link);
        expected.insert(expected.end(), samples.begin(), samples.end());
    }
    StationScript script;
    // Each file is a complete Ogg stream, so joining the bytes gives a valid chain. No metadata
    // interval is set, so the titles can come only from the tags inside the links.
    script.body = ReadFile(one) + ReadFile(two) + ReadFile(three);
    const TestStation station(script);
    Listener recorder(engine);
    const std::vector<std::int16_t> played = PlayStream(station, recorder);

    EXPECT_TRUE(played == expected) << played.size() << " samples, expected " << expected.size();
    EXPECT_FALSE(recorder.Failed());
    // A link without TITLE posts nothing; one without ARTIST posts the title alone.
    EXPECT_EQ(recorder.titles, (std::vector<std::u16string>{u"Artist One - First", u"Third"}));
    // The Ogg title lives as long as the run.
    char16_t title[kMapPathLength] = {};
    EXPECT_FALSE(mapGetStreamingTitle(engine, title));
}

// Whatever the reason for the refusal, the run has to go from starting to stopped without ever
// playing, and report a failure.
TEST_F(StreamThreadTest, ContentNoDecoderKnowsFailsTheRun) {
    struct Case {
        const char* name;
        std::string statusLine;
        // The lengths differ on purpose: a long body, one of 5 bytes, and none at all, where the
        // station closes right after its headers.
        std::string body;
    };
    const Case cases[] = {
        {"text", "ICY 200 OK", std::string(20000, 'x')},
        {"short text", "ICY 200 OK", "hello"},
        {"no body", "ICY 200 OK", ""},
        {"not found", "HTTP/1.0 404 Not Found", std::string(20000, 'x')},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StationScript script;
        script.statusLine = test.statusLine;
        script.body = test.body;
        const TestStation station(script);
        Listener recorder(engine);
        // Counted after the station has started its own thread, so that only threads of the run
        // can raise the number.
        const int threads = ThreadCount();
        PlayStream(station, recorder);
        EXPECT_EQ(recorder.StateValues(), (std::vector<int>{MAP_STARTING, MAP_STOPPED}));
        EXPECT_TRUE(recorder.Failed());
        EXPECT_EQ(mapGetStreamingState(engine), STREAMING_ACCEPTED);
        // Checked before mapClose: the threads of a failed run must end by themselves.
        EXPECT_TRUE(ThreadsBackTo(threads));
        mapClose(engine);
    }
}

// Two different waits are interrupted: a connect that never completes, and a server that takes the
// connection but sends no headers. Each is ended once with mapStop and once with mapClose.
TEST_F(StreamThreadTest, StopDuringConnectOrHeaderReadReturnsWithinASecond) {
    const UnansweringPort unanswering;
    ASSERT_TRUE(unanswering.Ready());
    StationScript silent;
    // Far longer than the one second allowed, so a stop that waited for the answer would fail the
    // test.
    silent.silenceMs = 30000;
    const TestStation station(silent);
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    // The station stays in its silence for the first client even after that client has gone. The
    // second run's connection therefore waits in the listen queue, which still looks like a server
    // that does not answer.
    const std::string urls[] = {"http://127.0.0.1:" + std::to_string(unanswering.Port()) + "/", station.Url()};
    for (const std::string& url : urls) {
        // After mapStop the URL stays open, so the second round also opens a URL over one that was
        // never closed.
        for (const bool close : {false, true}) {
            SCOPED_TRACE(url + (close ? " mapClose" : " mapStop"));
            const int threads = ThreadCount();
            ASSERT_TRUE(mapOpenUrl(engine, Wide(url).c_str()));
            ASSERT_TRUE(mapPlay(engine));
            // Gives the run time to get into its wait; both kinds of wait show as connecting.
            std::this_thread::sleep_for(milliseconds(300));
            EXPECT_EQ(mapGetStreamingState(engine), STREAMING_CONNECTING);
            const auto start = Clock::now();
            if (close) {
                mapClose(engine);
            } else {
                mapStop(engine);
            }
            EXPECT_LT(Clock::now() - start, milliseconds(1000));
            EXPECT_EQ(mapGetState(engine), MAP_STOPPED);
            EXPECT_TRUE(ThreadsBackTo(threads));
        }
    }
}

TEST_F(StreamThreadTest, StopDuringReconnectReturnsWithinASecond) {
    const std::string mp3 = MakeMp3("slow", 3.0);
    ASSERT_FALSE(mp3.empty());
    StationScript script;
    script.headers = {kIcyName};
    script.body = ReadFile(mp3);
    // About 25 KB/s: the prebuffer of the new connection takes a third of a second.
    script.chunkBytes = 512;
    script.chunkDelayMs = 20;
    // The drop comes in the 32nd piece: 31 pieces of 512 bytes make 15872, and 128 more reach
    // 16000. At 20 ms a piece that is a little over 0.6 seconds.
    script.dropAfter = 16000;
    const TestStation station(script);
    SetBuffer(8, 4);
    ASSERT_TRUE(ce::waveOutSelectDriver("capture:" + folder.File("reconnect.wav")));
    const int threads = ThreadCount();
    ASSERT_TRUE(mapOpenUrl(engine, Wide(station.Url()).c_str()));
    ASSERT_TRUE(mapPlay(engine));

    bool played = false;
    bool reconnecting = false;
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!reconnecting && Clock::now() < end) {
        const StreamingState state = mapGetStreamingState(engine);
        // The first start also passes through connecting and buffering, so these states count as a
        // reconnect only once playing has been seen.
        played = played || state == STREAMING_PLAYING;
        reconnecting = played && (state == STREAMING_CONNECTING || state == STREAMING_BUFFERING);
        // A short step, because the reconnect phase to be caught lasts only a fraction of a
        // second.
        std::this_thread::sleep_for(milliseconds(1));
    }
    ASSERT_TRUE(reconnecting);
    const auto start = Clock::now();
    mapStop(engine);
    EXPECT_LT(Clock::now() - start, milliseconds(1000));
    EXPECT_EQ(mapGetState(engine), MAP_STOPPED);
    EXPECT_EQ(mapGetStreamingState(engine), STREAMING_ACCEPTED);
    EXPECT_TRUE(ThreadsBackTo(threads));
}

// Run under ThreadSanitizer too: stops land in every phase of the run.
TEST_F(StreamThreadTest, ConnectStopCyclesLeaveNothingRunning) {
    const std::string mp3 = MakeMp3("cycle", 1.0);
    ASSERT_FALSE(mp3.empty());
    StationScript script;
    script.headers = {kIcyName};
    script.body = ReadFile(mp3);
    // The body starts over at its end, so that a cycle is ended by mapStop and not by the stream
    // running out.
    script.repeat = true;
    const TestStation station(script);
    ASSERT_TRUE(ce::waveOutSelectDriver("null"));
    const int threads = ThreadCount();
    ASSERT_TRUE(mapOpenUrl(engine, Wide(station.Url()).c_str()));
    for (int cycle = 0; cycle < 200; ++cycle) {
        ASSERT_TRUE(mapPlay(engine)) << "cycle " << cycle;
        // The delay runs from 0 to 12 ms and starts over every 13 cycles, so 200 cycles try each
        // delay at least 15 times.
        std::this_thread::sleep_for(milliseconds(cycle % 13));
        const auto start = Clock::now();
        mapStop(engine);
        ASSERT_LT(Clock::now() - start, milliseconds(1000)) << "cycle " << cycle;
        ASSERT_EQ(mapGetState(engine), MAP_STOPPED);
    }
    mapClose(engine);
    EXPECT_TRUE(ThreadsBackTo(threads));
}

}  // namespace
