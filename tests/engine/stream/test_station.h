// A loopback HTTP/ICY station for the stream tests: serves a body as a station on an ephemeral
// port of 127.0.0.1, with scripted metadata titles and the misbehaviours the source must survive.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct StationScript {
    std::string statusLine = "ICY 200 OK";
    std::vector<std::string> headers;  // extra header lines without their line break
    std::string body;  // the audio bytes the station plays
    std::uint32_t metaInterval = 0;  // 0: no "icy-metaint" header and no metadata
    std::vector<std::string> titles;  // one per metadata block; later blocks are empty
    bool repeat = false;  // play the body again and again until the client leaves
    std::string redirectTo;  // answer 302 with this Location instead
    bool redirectToSelf = false;  // answer 302 with a Location on this station
    std::size_t headerPadding = 0;  // bytes of a filler header line
    std::uint32_t silenceMs = 0;  // accept, then answer nothing for this long
    std::size_t chunkBytes = 0;  // send the response in pieces of this size (0: at once)
    std::uint32_t chunkDelayMs = 0;  // pause after each piece
    std::size_t dropAfter = 0;  // first connection only: reset after this many stream bytes
};

// The metadata block the station sends for a title: length byte and zero-padded text.
std::string MetadataBlock(std::string_view title);

class TestStation {
public:
    explicit TestStation(StationScript script);
    // Stops serving within about 50 ms, even in a silence or a slow send.
    ~TestStation();
    TestStation(const TestStation&) = delete;
    TestStation& operator=(const TestStation&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view path = "/") const;
    // The requests received so far, one per connection.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Answer(int client, bool firstConnection);
    bool SendAll(int client, std::string_view data);
    bool Pause(std::uint32_t milliseconds);

    const StationScript script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port of 127.0.0.1 whose listener never accepts and whose queue is full: a connect to it
// neither completes nor fails.
class UnansweringPort {
public:
    UnansweringPort();
    ~UnansweringPort();
    UnansweringPort(const UnansweringPort&) = delete;
    UnansweringPort& operator=(const UnansweringPort&) = delete;

    int Port() const { return port_; }
    bool Ready() const { return ready_; }

private:
    int listener_ = -1;
    int port_ = 0;
    bool ready_ = false;
    std::vector<int> fillers_;
};
