// The station source against the loopback test station: requests, redirects, headers, titles,
// the end and the loss of a connection, and stops that must not wait for network time-outs.
#include "engine/stream/stream_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <random>

#include "tests/engine/stream/test_station.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Plays whole station sessions through StreamSource against scripted servers on loopback. A test
// sets up a StationScript, hands the station's URL to AcceptUrl, calls Connect and then reads,
// while the source's network thread fills the buffer blocks that Read empties. StopNetworkThread
// ends a connection but keeps the URL for another Connect, whereas Close forgets it. The fixture's
// stop flag is shared with the source and must break off waits early, which the timing and
// thread-count checks confirm.
std::u16string Wide(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::string RandomBytes(std::size_t length, unsigned seed) {
    // The same seed gives the same bytes, and the random values include zeros and line breaks, so
    // audio that is mistaken for text or metadata changes the result.
    std::mt19937 random(seed);
    std::string bytes(length, 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

int ThreadCount() {
    int count = 0;
    // Linux lists one entry here for each thread of the process.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// True when the process is back to at most count threads within a second.
bool ThreadsBackTo(int count) {
    // The entry of a thread that has just ended can linger for a moment, so the count is polled
    // instead of taken once.
    const auto end = Clock::now() + std::chrono::seconds(1);
    while (ThreadCount() > count && Clock::now() < end) std::this_thread::sleep_for(milliseconds(10));
    return ThreadCount() <= count;
}

class StreamSourceTest : public ::testing::Test {
protected:
    void SetUp() override { source.SetStopFlag(&stop); }

    bool Open(const std::string& url) { return source.AcceptUrl(Wide(url).c_str()) != 0; }

    void SetAgentAndProxy(const char16_t* agent, const char16_t* proxy) {
        MapStreamingOptions options = {};
        // The present options are read first so that the block counts go back unchanged with the
        // new texts.
        source.GetOptions(&options);
        // The copies stop one short of the array, which leaves its last element for the
        // terminating zero.
        std::u16string(agent).copy(options.userAgent, kMapPathLength - 1);
        std::u16string(proxy).copy(options.proxy, kMapPathLength - 1);
        options.useProxy = proxy[0] != 0;
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // nothing; a failure here ends the helper, not the calling test.
        ASSERT_TRUE(source.SetOptions(options));
    }

    // Reads until the source has no more to give (or limit bytes).
    std::string ReadAll(std::size_t limit = 1u << 24) {
        std::string received;
        char buffer[1500];
        // The limit is needed for stations that repeat their body without end.
        while (received.size() < limit) {
            std::uint32_t done = 0;
            const BOOL full = source.Read(
                buffer, static_cast<std::uint32_t>(std::min(sizeof(buffer), limit - received.size())), &done);
            // Read can return false and still have delivered bytes, the rest before the stream
            // ended. They are appended before the result is looked at, or the tail would be lost.
            // The 1500-byte buffer does not divide a 2048-byte block, so reads also cross block
            // borders.
            received.append(buffer, done);
            if (!full) break;
        }
        return received;
    }

    // The source holds a pointer to this flag. Members are destroyed in reverse order, so
    // declaring the flag first keeps it alive until the source is gone.
    std::atomic<std::int32_t> stop{0};
    StreamSource source;
};

TEST_F(StreamSourceTest, RequestAsksForThePathOfTheUrl) {
    const std::pair<const char*, const char*> cases[] = {{"/stream", "/stream"}, {"", "/"}, {"/a/b?c=1", "/a/b?c=1"}};
    SetAgentAndProxy(u"Tavorin (WindowsCE)", u"");
    for (const auto& [path, requested] : cases) {
        StationScript script;
        script.body = "audio";
        const TestStation station(script);
        ASSERT_TRUE(Open(station.Url(path)));
        ASSERT_TRUE(source.Connect());
        // One source serves all three paths, so its connection is ended before the next URL is
        // set.
        source.StopNetworkThread();
        ASSERT_EQ(station.Requests().size(), 1u);
        // The Host line carries no port although the station listens on one of its own.
        EXPECT_EQ(station.Requests()[0], "GET " + std::string(requested) +
                                             " HTTP/1.0\r\nHost: 127.0.0.1\r\nAccept: */*\r\nIcy-MetaData:1\r\n"
                                             "User-Agent: Tavorin (WindowsCE)\r\n\r\n");
    }
}

TEST_F(StreamSourceTest, ProxyIsAskedForTheWholeUrl) {
    StationScript script;
    script.body = "audio";
    const TestStation proxy(script);
    SetAgentAndProxy(u"Unknown", Wide("127.0.0.1:" + std::to_string(proxy.Port())).c_str());
    ASSERT_TRUE(Open("http://radio.example:8000/stream"));
    ASSERT_TRUE(source.Connect());
    EXPECT_EQ(ReadAll(), "audio");
    ASSERT_EQ(proxy.Requests().size(), 1u);
    // The request line keeps the whole URL with its port, while Host names the proxy, since that
    // is the server being connected to.
    EXPECT_EQ(proxy.Requests()[0],
              "GET http://radio.example:8000/stream HTTP/1.0\r\nHost: 127.0.0.1\r\nAccept: */*\r\nIcy-MetaData:1\r\n"
              "User-Agent: Unknown\r\n\r\n");
}

TEST_F(StreamSourceTest, ServerWithoutMetaIntervalPassesEveryByteAndEnds) {
    StationScript script;
    script.statusLine = "HTTP/1.0 200 OK";
    // The body is larger than the 32 * 2048 = 65536 bytes of buffer, so blocks must be reused
    // while reading. It is also no multiple of a block: 73 full ones take 149504 bytes and the
    // last holds 496.
    script.body = RandomBytes(150000, 7);
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url("/file")));
    ASSERT_TRUE(source.Connect());
    std::int32_t total = 0, filled = 0;
    source.GetBufferInfo(&total, &filled);
    EXPECT_EQ(total, 32 * 2048);
    EXPECT_EQ(ReadAll(), script.body);
    EXPECT_TRUE(source.Ended());
    EXPECT_FALSE(source.IcyStation());
    EXPECT_FALSE(source.HasSocket());
    source.GetBufferInfo(&total, &filled);
    // Once the stream has ended and been read out, no buffer is reported any more.
    EXPECT_EQ(total, 0);
}

TEST_F(StreamSourceTest, StationTextsAndTitlesReachTheWindow) {
    const std::string longTitle(4000, 'L');
    StationScript script;
    script.headers = {"icy-name:Loop Radio", "icy-genre:Test", "icy-url:http://loop.example/"};
    script.body = RandomBytes(9000, 8);
    script.metaInterval = 1000;
    script.titles = {"A - B", "", longTitle};
    const TestStation station(script);
    const ce::HWND window = ce::CreateMessageWindow(nullptr);
    // The window is set before connecting because titles are posted as their blocks arrive, from
    // the first receive on.
    source.SetNotifyWindow(window);
    ASSERT_TRUE(Open(station.Url()));
    ASSERT_TRUE(source.Connect());
    EXPECT_TRUE(source.IcyStation());
    EXPECT_EQ(ReadAll(), script.body);

    std::vector<std::u16string> posted;
    ce::MSG message;
    while (ce::PeekMessage(&message, window, WM_MAP_STREAM_TITLE, WM_MAP_STREAM_TITLE, ce::PM_REMOVE)) {
        // wParam points to the title text. The three messages are fetched only after the whole
        // stream was read, so each must have a text of its own that later titles do not overwrite.
        posted.emplace_back(reinterpret_cast<const char16_t*>(message.wParam));
    }
    // An empty title is posted like the others, and the 4000-character one is cut to leave room
    // for the terminating zero.
    EXPECT_EQ(posted, (std::vector<std::u16string>{u"A - B", u"", Wide(longTitle.substr(0, kMapPathLength - 1))}));

    char16_t title[kMapPathLength] = {};
    ASSERT_TRUE(source.GetCurrentTitle(title));
    EXPECT_EQ(std::u16string(title), Wide(longTitle.substr(0, kMapPathLength - 1)));
    char16_t name[kMapPathLength] = {}, genre[kMapPathLength] = {}, url[kMapPathLength] = {};
    ASSERT_TRUE(source.GetStationInfo(name, genre, url));
    EXPECT_EQ(std::u16string(name), u"Loop Radio");
    EXPECT_EQ(std::u16string(genre), u"Test");
    EXPECT_EQ(std::u16string(url), u"http://loop.example/");

    source.Close();
    // Close drops the station texts, the title and the URL together, so the queries fail instead
    // of showing the last station.
    EXPECT_FALSE(source.GetStationInfo(name, genre, url));
    EXPECT_FALSE(source.GetCurrentTitle(title));
    EXPECT_FALSE(source.Connect());  // the URL went with the close
    ce::DestroyWindow(window);
}

TEST_F(StreamSourceTest, SlowServerIsReadWhole) {
    StationScript script;
    script.body = RandomBytes(300, 9);
    script.metaInterval = 64;
    script.titles = {"Slow"};
    // Single bytes spread the response header and the metadata over many receives, so both have to
    // be put together from pieces. The 300 bytes of audio do not fill one block and must be handed
    // over when the stream ends.
    script.chunkBytes = 1;
    script.chunkDelayMs = 1;
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url()));
    ASSERT_TRUE(source.Connect());
    EXPECT_EQ(ReadAll(), script.body);
    char16_t title[kMapPathLength] = {};
    ASSERT_TRUE(source.GetCurrentTitle(title));
    EXPECT_EQ(std::u16string(title), u"Slow");
}

TEST_F(StreamSourceTest, RedirectToAnotherPortIsFollowed) {
    StationScript target;
    target.body = "redirected audio";
    // The target has to listen first, because its port goes into the Location of the redirecting
    // station.
    const TestStation second(target);
    StationScript redirect;
    redirect.redirectTo = second.Url("/second");
    const TestStation first(redirect);
    ASSERT_TRUE(Open(first.Url("/first")));
    ASSERT_TRUE(source.Connect());
    EXPECT_EQ(ReadAll(), "redirected audio");
    ASSERT_EQ(first.Requests().size(), 1u);
    ASSERT_EQ(second.Requests().size(), 1u);
    EXPECT_TRUE(second.Requests()[0].starts_with("GET /second HTTP/1.0\r\n"));
}

TEST_F(StreamSourceTest, EndlessRedirectsAreGivenUp) {
    StationScript script;
    script.redirectToSelf = true;
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url()));
    EXPECT_FALSE(source.Connect());
    // The first request is no redirect yet, so it comes on top of the kMaxRedirects that are
    // followed.
    EXPECT_EQ(station.Requests().size(), static_cast<std::size_t>(StreamSource::kMaxRedirects + 1));
}

struct FailureCase {
    const char* name;
    StationScript script;
};

TEST_F(StreamSourceTest, UnusableResponsesFailTheConnect) {
    StationScript notFound;
    notFound.statusLine = "HTTP/1.0 404 Not Found";
    notFound.body = "missing";
    StationScript hugeHeader;
    hugeHeader.body = "audio";
    // The padding alone exceeds the 2048 bytes allowed for a header, so its end is not found
    // within the limit.
    hugeHeader.headerPadding = 2100;
    StationScript noStatus;
    noStatus.statusLine = "garbage";
    noStatus.body = "audio";
    StationScript emptyRedirect;
    // A redirect status without a target leaves nowhere to go, so it must count as a failure and
    // its body must not be played.
    emptyRedirect.statusLine = "HTTP/1.0 302 Found";
    emptyRedirect.body = "no location";
    const FailureCase cases[] = {{"404", notFound},
                                 {"header over 2048 bytes", hugeHeader},
                                 {"no status", noStatus},
                                 {"302 without Location", emptyRedirect}};
    for (const FailureCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const TestStation station(entry.script);
        // The same source goes through all the cases, so a failed connect must also leave it fit
        // for the next URL.
        ASSERT_TRUE(Open(station.Url()));
        EXPECT_FALSE(source.Connect());
        EXPECT_FALSE(source.HasSocket());
        // Exactly one request shows that an unusable answer is not asked for again within the same
        // Connect.
        EXPECT_EQ(station.Requests().size(), 1u);
    }
}

TEST_F(StreamSourceTest, HeaderJustBelowTheLimitIsRead) {
    StationScript script;
    script.body = "audio";
    // Together with the status line and the other headers this stays under 2048 bytes, the
    // counterpart to the 2100 bytes that fail above.
    script.headerPadding = 1900;
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url()));
    ASSERT_TRUE(source.Connect());
    EXPECT_EQ(ReadAll(), "audio");
}

TEST_F(StreamSourceTest, LostConnectionIsNoEndAndReconnects) {
    StationScript script;
    script.headers = {"icy-name:Dropper"};
    script.body = RandomBytes(3000, 10);
    script.repeat = true;
    // The connection breaks inside the second copy of the 3000-byte body. The 5000 bytes make two
    // full blocks and 904 bytes of a third, and those 904 must be delivered too.
    script.dropAfter = 5000;
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url()));
    ASSERT_TRUE(source.Connect());
    // Everything before the loss is kept, the last part-filled block too.
    const std::string sent = script.body + script.body;
    EXPECT_EQ(ReadAll(), sent.substr(0, 5000));
    // Read gives no more data in either case, so Ended is what tells a finished stream from a lost
    // one, which is worth reconnecting.
    EXPECT_FALSE(source.Ended());
    EXPECT_TRUE(source.IcyStation());

    // The old network thread is stopped before the new Connect. No AcceptUrl is needed, as the URL
    // is kept, and the station starts its body from the beginning again.
    source.StopNetworkThread();
    ASSERT_TRUE(source.Connect());
    EXPECT_EQ(ReadAll(4096), sent.substr(0, 4096));
    EXPECT_EQ(station.Requests().size(), 2u);
}

TEST_F(StreamSourceTest, SilentServerFailsAfterFiveSeconds) {
    StationScript script;
    script.body = "late";
    script.silenceMs = 6000;
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url()));
    const auto start = Clock::now();
    EXPECT_FALSE(source.Connect());
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, milliseconds(5000));
    // The server would answer after 6000 ms, so a return before 5900 ms proves that the source
    // gave up by itself.
    EXPECT_LT(waited, milliseconds(5900));
}

// A stop while the connect waits for a server returns within a second and leaves no thread.
TEST_F(StreamSourceTest, StopDuringConnectReturnsWithinASecond) {
    StationScript silent;
    silent.body = "late";
    silent.silenceMs = 6000;
    const TestStation station(silent);
    const UnansweringPort unanswering;
    ASSERT_TRUE(unanswering.Ready());
    // The first URL hangs while the connection is being made, the second after it, while waiting
    // for the response header. The stop has to end both waits.
    const std::string urls[] = {"http://127.0.0.1:" + std::to_string(unanswering.Port()) + "/", station.Url()};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // Counted after the station has been started, so that its own threads are not taken for
        // leftovers of the source.
        const int threadsBefore = ThreadCount();
        // The previous round left the flag at 1, which would end this connect at once.
        stop = 0;
        ASSERT_TRUE(Open(url));
        auto connect = std::async(std::launch::async, [this] { return source.Connect(); });
        // The timeout is the expected result here: it shows that Connect is really waiting when
        // the stop arrives.
        ASSERT_EQ(connect.wait_for(milliseconds(400)), std::future_status::timeout);
        const auto stopped = Clock::now();
        stop = 1;
        ASSERT_EQ(connect.wait_for(milliseconds(1000)), std::future_status::ready);
        source.StopNetworkThread();
        // The limit covers the return of Connect and the stopping of the network thread together.
        EXPECT_LT(Clock::now() - stopped, milliseconds(1000));
        EXPECT_FALSE(connect.get());
        EXPECT_TRUE(ThreadsBackTo(threadsBefore));
    }
}

TEST_F(StreamSourceTest, StopDuringPlaybackEndsTheReads) {
    StationScript script;
    script.body = RandomBytes(4096, 11);
    script.repeat = true;
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url()));
    ASSERT_TRUE(source.Connect());
    std::string block(2048, 0);
    std::uint32_t done = 0;
    ASSERT_TRUE(source.Read(block.data(), 2048, &done));
    stop = 1;
    const auto stopped = Clock::now();
    // The station would send without end, so the reads finish only because of the flag. What was
    // already buffered may still come out, at most 32 blocks of 2048 bytes.
    EXPECT_LT(ReadAll().size(), 32u * 2048 + 1);
    EXPECT_LT(Clock::now() - stopped, milliseconds(1000));
    EXPECT_FALSE(source.HasSocket());
}

TEST_F(StreamSourceTest, ConnectStopCyclesLeaveNothingBehind) {
    StationScript script;
    script.headers = {"icy-name:Cycle"};
    script.body = RandomBytes(5000, 12);
    script.metaInterval = 700;
    script.titles = std::vector<std::string>(50, "cycling");
    script.repeat = true;
    const TestStation station(script);
    const int threadsBefore = ThreadCount();
    ASSERT_TRUE(Open(station.Url()));

    // The window thread's queries run alongside, as they do in the player.
    std::atomic<bool> done{false};
    // The results are ignored, since a title or station text may or may not exist at a given
    // moment; the calls are there to meet Connect and StopNetworkThread at changing points. The
    // round limit ends the thread even if done is not set.
    std::thread window([&] {
        char16_t text[kMapPathLength];
        for (int round = 0; round < 100000 && !done; ++round) {
            std::int32_t total = 0, filled = 0;
            source.GetBufferInfo(&total, &filled);
            source.GetCurrentTitle(text);
            source.GetStationInfo(text, nullptr, nullptr);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int cycle = 0; cycle < 200; ++cycle) {
        ASSERT_TRUE(source.Connect()) << "cycle " << cycle;
        char buffer[2048];
        std::uint32_t count = 0;
        ASSERT_TRUE(source.Read(buffer, sizeof(buffer), &count));
        // With an interval of 700, two metadata blocks lie within the first 2048 audio bytes, so a
        // match also shows that the stripping starts afresh with each connection.
        ASSERT_EQ(std::string(buffer, count), script.body.substr(0, 2048)) << "cycle " << cycle;
        source.StopNetworkThread();
    }
    done = true;
    window.join();
    // One request for each cycle: no connect was repeated or skipped.
    EXPECT_EQ(station.Requests().size(), 200u);
    // A thread left over from even a few of the 200 cycles would show in this count.
    EXPECT_TRUE(ThreadsBackTo(threadsBefore));
}

TEST(StreamSourceOptionsTest, UrlMustBeginWithHttp) {
    StreamSource source;
    EXPECT_TRUE(source.AcceptUrl(u"http://radio.example/"));
    EXPECT_FALSE(source.AcceptUrl(u"HTTP://radio.example/"));
    EXPECT_FALSE(source.AcceptUrl(u"https://radio.example/"));
    EXPECT_FALSE(source.AcceptUrl(u"http:/"));
    EXPECT_FALSE(source.AcceptUrl(nullptr));
}

TEST(StreamSourceOptionsTest, BlockCountsFollowTheirRules) {
    struct Case {
        std::int32_t buffer, prebuffer;
        BOOL accepted;
        std::int32_t expectedBuffer, expectedPrebuffer;
    };
    // Each case starts from the defaults 32 and 16.
    const Case cases[] = {
        {40, 20, 1, 40, 20},
        {8, 16, 1, 8, 8},
        {32, 1, 1, 32, 16},
        {4, 1, 1, 4, 4},
        {1, 1, 0, 32, 16},
        {2, 2, 1, 2, 2},
        {StreamSource::kMaxBufferBlocks + 1, 16, 0, 32, 16},
    };
    // A buffer needs at least 2 blocks and at most kMaxBufferBlocks, or the options are refused. A
    // prebuffer larger than the buffer is lowered to it, as 8/16 becomes 8/8. A prebuffer of 1 is
    // not used: 32/1 ends as 32/16, and 4/1 as 4/4 because the 16 is then cut to the buffer.
    for (const Case& entry : cases) {
        StreamSource source;
        MapStreamingOptions options = {entry.buffer, entry.prebuffer, 0, {}, u"Agent"};
        EXPECT_EQ(source.SetOptions(options), entry.accepted) << entry.buffer << "/" << entry.prebuffer;
        MapStreamingOptions result = {};
        source.GetOptions(&result);
        EXPECT_EQ(result.bufferBlocks, entry.expectedBuffer) << entry.buffer << "/" << entry.prebuffer;
        EXPECT_EQ(result.prebufferBlocks, entry.expectedPrebuffer) << entry.buffer << "/" << entry.prebuffer;
        // A refusal must leave the other options alone too, so the agent is still the default.
        EXPECT_EQ(std::u16string(result.userAgent), entry.accepted ? u"Agent" : u"Unknown");
    }
}

TEST_F(StreamSourceTest, OptionsAreRefusedWhileConnected) {
    StationScript script;
    script.body = RandomBytes(4096, 13);
    script.repeat = true;
    const TestStation station(script);
    ASSERT_TRUE(Open(station.Url()));
    ASSERT_TRUE(source.Connect());
    MapStreamingOptions options = {8, 4, 0, {}, u"Other"};
    EXPECT_FALSE(source.SetOptions(options));
    // Stopping the thread is enough to allow new options, the source need not be closed.
    source.StopNetworkThread();
    EXPECT_TRUE(source.SetOptions(options));
}

}  // namespace
