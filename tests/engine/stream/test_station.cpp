// The loopback test station: one connection at a time, answered by the script.
#include "tests/engine/stream/test_station.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>

namespace {

// Upper limit of a single wait in the server thread. The stop flag is looked at between waits, so
// this also sets how soon the destructor can finish.
constexpr int kStepMs = 20;
// A repeating station stops by itself after this much, whoever listens.
constexpr std::size_t kRepeatLimit = 64u << 20;

// Opens a loopback listener and stores its port, or returns -1 and leaves the port as it was.
int Listen(int backlog, int* port) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) return -1;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    // The port field stays zero, so the system picks a free port; getsockname reads back which one
    // it was.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, backlog) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return listener;
}

// The bytes a station sends after its headers: audio with a metadata block after every interval.
class StationStream {
public:
    // Keeps a reference, so the script has to outlive the stream.
    explicit StationStream(const StationScript& script) : script_(script), countdown_(script.metaInterval) {}

    // Appends up to limit bytes; false once a non-repeating body has been sent whole.
    bool Next(std::string* out, std::size_t limit) {
        // Needed for a repeating script too: with an empty body the loop below would add nothing
        // and never end.
        if (script_.body.empty()) return false;
        const std::size_t start = out->size();
        while (out->size() - start < limit) {
            // A last, shorter piece still returns true, and the call after it returns false with
            // nothing added. A 24000 byte body without metadata, read with limit 16384, gives
            // 16384, then 7616, then false.
            if (!script_.repeat && position_ == script_.body.size()) return out->size() > start;
            // The end of the body is tested first, so a body that ends exactly on an interval gets
            // no block after it. A block is added whole even if it goes past the limit, and the
            // loop then ends.
            if (script_.metaInterval != 0 && countdown_ == 0) {
                const std::size_t index = blocks_++;
                // Once the titles are used up, a single zero byte is sent: a block of length zero,
                // which means no change.
                out->append(index < script_.titles.size() ? MetadataBlock(script_.titles[index])
                                                          : std::string(1, '\0'));
                countdown_ = script_.metaInterval;
                continue;
            }
            std::size_t count = std::min(limit - (out->size() - start), script_.body.size() - position_);
            // Audio stops where the next block is due. When the body repeats, the countdown
            // carries on, so the spacing stays right across the seam.
            if (script_.metaInterval != 0) count = std::min<std::size_t>(count, countdown_);
            out->append(script_.body, position_, count);
            position_ += count;
            if (script_.metaInterval != 0) countdown_ -= static_cast<std::uint32_t>(count);
            if (script_.repeat && position_ == script_.body.size()) position_ = 0;
        }
        return true;
    }

private:
    const StationScript& script_;
    std::size_t position_ = 0;
    // Audio bytes still to send before the next metadata block.
    std::uint32_t countdown_;
    std::size_t blocks_ = 0;
};

}  // namespace

// The first byte gives the length in units of 16 bytes, and zeros fill the last unit. "A - B"
// makes 33 bytes of text, so 3 units, 48 bytes after filling and 49 with the length byte. One byte
// can count up to 255 units, or 4080 bytes.
std::string MetadataBlock(std::string_view title) {
    std::string text = "StreamTitle='" + std::string(title) + "';StreamUrl='';";
    const std::size_t units = (text.size() + 15) / 16;
    text.resize(units * 16, '\0');
    return std::string(1, static_cast<char>(units)) + text;
}

TestStation::TestStation(StationScript script) : script_(std::move(script)) {
    listener_ = Listen(16, &port_);
    // Started last, when the listener and port are set, so the thread can read both without a
    // lock.
    if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

TestStation::~TestStation() {
    // The order matters: set the flag, join the thread, and only then close the descriptor that
    // the thread polls.
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string TestStation::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> TestStation::Requests() const {
    // The server thread may be adding a request at this moment, so the caller gets a copy made
    // under the lock.
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void TestStation::Serve() {
    bool first = true;
    while (!stopping_) {
        pollfd entry = {listener_, POLLIN, 0};
        // The timeout brings the loop back to the stop flag even if nobody connects.
        if (::poll(&entry, 1, kStepMs) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client, first);
        first = false;
        ::close(client);
    }
}

void TestStation::Answer(int client, bool firstConnection) {
    // The request, up to its blank line (bounded in size and time).
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192 && !stopping_ &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd entry = {client, POLLIN, 0};
        if (::poll(&entry, 1, kStepMs) <= 0) continue;
        char buffer[1024];
        const ssize_t received = ::recv(client, buffer, sizeof(buffer), 0);
        // A client that closes early ends the reading, but whatever arrived is still recorded as a
        // request.
        if (received <= 0) break;
        request.append(buffer, static_cast<std::size_t>(received));
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any reply is sent, so a client that has seen an answer is already
        // counted.
        requests_.push_back(request);
    }
    if (!Pause(script_.silenceMs)) return;

    std::string response;
    if (!script_.redirectTo.empty() || script_.redirectToSelf) {
        // The request path is never looked at, so "/again" gets the same redirect and a client
        // that follows it goes round in a loop.
        const std::string location = script_.redirectToSelf ? Url("/again") : script_.redirectTo;
        response = "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\n\r\n";
        SendAll(client, response);
        return;
    }
    response = script_.statusLine + "\r\n";
    for (const std::string& header : script_.headers) response += header + "\r\n";
    if (script_.metaInterval != 0) response += "icy-metaint:" + std::to_string(script_.metaInterval) + "\r\n";
    if (script_.headerPadding != 0) response += "x-filler:" + std::string(script_.headerPadding, 'f') + "\r\n";
    response += "\r\n";

    if (!SendAll(client, response)) return;

    StationStream stream(script_);
    const std::size_t pieceBytes = script_.chunkBytes != 0 ? script_.chunkBytes : 16384;
    std::size_t streamed = 0;
    std::string piece;
    for (;;) {
        piece.clear();
        const bool more = stream.Next(&piece, pieceBytes);
        // Metadata counts towards the drop point as well. With dropAfter 50000 and pieces of
        // 16384, three pieces make 49152 and the fourth is cut to 848 bytes.
        if (firstConnection && script_.dropAfter != 0 && streamed + piece.size() >= script_.dropAfter) {
            SendAll(client, std::string_view(piece).substr(0, script_.dropAfter - streamed));
            // Let the bytes arrive, then reset rather than close: a lost connection, not an end.
            Pause(50);
            // Linger switched on with a time of zero makes the close in Serve send a reset.
            const linger reset = {1, 0};
            ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
            return;
        }
        if (!SendAll(client, piece)) return;
        streamed += piece.size();
        if (!more || streamed > kRepeatLimit) return;
    }
}

bool TestStation::SendAll(int client, std::string_view data) {
    // Without a chunk size, data goes out as fast as the socket takes it. With one, the response
    // headers are paced in the same way.
    const std::size_t piece = script_.chunkBytes != 0 ? script_.chunkBytes : data.size();
    while (!data.empty()) {
        if (stopping_) return false;
        pollfd entry = {client, POLLOUT, 0};
        if (::poll(&entry, 1, kStepMs) <= 0) continue;
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the test process.
        const ssize_t sent = ::send(client, data.data(), std::min(piece, data.size()), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (sent <= 0) continue;
        // A send may take only part of the data, so only the bytes really sent are removed.
        data.remove_prefix(static_cast<std::size_t>(sent));
        if (script_.chunkBytes != 0 && !Pause(script_.chunkDelayMs)) return false;
    }
    return true;
}

bool TestStation::Pause(std::uint32_t milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_) return false;
        // Sleeps in short steps so that a long silence can be cut off. False means the station is
        // stopping and the caller must give up.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<std::uint32_t>(kStepMs, milliseconds)));
    }
    return !stopping_;
}

UnansweringPort::UnansweringPort() {
    // Nothing ever accepts from this listener, so with the smallest backlog a few connections fill
    // its queue.
    listener_ = Listen(0, &port_);
    if (listener_ < 0) return;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    // Queue connections until one is left hanging: from then on the queue takes no more.
    for (int attempt = 0; attempt < 8 && !ready_; ++attempt) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (filler < 0) return;
        // Stored before connecting and kept open, since the queue stays full only while these
        // sockets live.
        fillers_.push_back(filler);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        pollfd entry = {filler, POLLOUT, 0};
        // Zero means 300 ms passed with neither a connection nor an error, so this attempt is
        // hanging and later ones will too.
        ready_ = ::poll(&entry, 1, 300) == 0;
    }
}

UnansweringPort::~UnansweringPort() {
    for (const int filler : fillers_) ::close(filler);
    if (listener_ >= 0) ::close(listener_);
}
