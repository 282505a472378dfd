// TCP client sockets on POSIX: poll-based waits, connect errors read back with SO_ERROR.
#include "platform/net/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace ce {

namespace {

// A lookup shared between the waiting caller and the thread that runs getaddrinfo; whichever
// lets go last frees it, so a caller that gives up never waits for the lookup.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    // The condition the waiter tests, since a wake-up alone proves nothing. It is set under mutex
    // together with found and address, so whoever sees it true sees the complete result.
    bool finished = false;
    bool found = false;
    SocketAddress address = {};
};

struct LookupRequest {
    std::shared_ptr<Lookup> lookup;
    // A copy, because the caller's string may be gone if it gives up while the lookup still runs.
    std::string host;
    int port;
};

void* RunLookup(void* argument) {
    // Takes over the request that StartLookup released, so it is freed at the end of the thread
    // along with its share of the Lookup.
    const std::unique_ptr<LookupRequest> request(static_cast<LookupRequest*>(argument));
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* results = nullptr;
    const std::string service = std::to_string(request->port);
    bool found = false;
    SocketAddress address = {};
    // Runs without the mutex, as it can block for long and the waiter must still be able to wake
    // and ask whether to cancel.
    if (getaddrinfo(request->host.c_str(), service.c_str(), &hints, &results) == 0) {
        const addrinfo* chosen = nullptr;
        for (const addrinfo* entry = results; entry != nullptr; entry = entry->ai_next) {
            if (entry->ai_addrlen > sizeof(address.storage)) continue;
            // The first entry that fits stays chosen until the first IPv4 one replaces it: from
            // IPv6, IPv4 a, IPv4 b the result is a.
            if (chosen == nullptr || (entry->ai_family == AF_INET && chosen->ai_family != AF_INET)) chosen = entry;
        }
        if (chosen != nullptr) {
            std::memcpy(&address.storage, chosen->ai_addr, chosen->ai_addrlen);
            address.length = chosen->ai_addrlen;
            found = true;
        }
        freeaddrinfo(results);
    }
    Lookup& lookup = *request->lookup;
    // Declared after request, so it unlocks before request drops what may be the last reference to
    // the mutex's owner.
    std::lock_guard<std::mutex> lock(lookup.mutex);
    lookup.finished = true;
    lookup.found = found;
    lookup.address = address;
    lookup.done.notify_all();
    return nullptr;
}

bool StartLookup(const std::shared_ptr<Lookup>& lookup, const char* host, int port) {
    auto request = std::make_unique<LookupRequest>(LookupRequest{lookup, host, port});
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    // Nobody joins this thread, since the caller may have left before it ends.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, RunLookup, request.get()) == 0;
    pthread_attr_destroy(&attributes);
    // Only a started thread takes the request over; otherwise the unique_ptr still frees it here.
    if (started) request.release();
    return started;
}

}  // namespace

bool StartSocketLayer() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    ::close(probe);
    return true;
}

// Blocks until the name is resolved, the lookup fails or cancelled returns true. On false,
// *address is left as it was.
bool ResolveHost(const char* host, int port, SocketAddress* address, std::uint32_t stepMs,
                 const std::function<bool()>& cancelled) {
    if (host == nullptr || host[0] == 0 || port <= 0 || port > 65535) return false;
    sockaddr_in dotted = {};
    // A dotted IPv4 address needs no lookup, so it starts no thread and never asks cancelled.
    if (inet_pton(AF_INET, host, &dotted.sin_addr) == 1) {
        dotted.sin_family = AF_INET;
        dotted.sin_port = htons(static_cast<std::uint16_t>(port));
        *address = {};
        std::memcpy(&address->storage, &dotted, sizeof(dotted));
        address->length = sizeof(dotted);
        return true;
    }

    auto lookup = std::make_shared<Lookup>();
    if (!StartLookup(lookup, host, port)) return false;
    std::unique_lock<std::mutex> lock(lookup->mutex);
    while (!lookup->finished) {
        // Gives up the mutex while waiting, so RunLookup can store its result. stepMs limits each
        // wait between two calls of cancelled, not the whole lookup.
        lookup->done.wait_for(lock, std::chrono::milliseconds(stepMs));
        if (!lookup->finished && cancelled()) return false;
    }
    if (!lookup->found) return false;
    *address = lookup->address;
    return true;
}

Socket OpenTcpSocket(const SocketAddress& address) {
    const int family = reinterpret_cast<const sockaddr*>(&address.storage)->sa_family;
    // Non-blocking, so StartConnect returns at once and the waiting is left to WaitSocket.
    const Socket socket = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    return socket < 0 ? kInvalidSocket : socket;
}

bool StartConnect(Socket socket, const SocketAddress& address) {
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) return true;
    // In both cases the connection goes on being made in the background, so true means only
    // started; waiting for kWritable tells how it ended.
    return errno == EINPROGRESS || errno == EINTR;
}

SocketWait WaitSocket(Socket socket, SocketDirection direction, std::uint32_t timeoutMs) {
    pollfd entry = {};
    entry.fd = socket;
    entry.events = direction == SocketDirection::kReadable ? POLLIN : POLLOUT;
    const int result = ::poll(&entry, 1, static_cast<int>(timeoutMs));
    // A signal can end the wait early, so kTimeout does not prove that timeoutMs has passed.
    if (result == 0 || (result < 0 && errno == EINTR)) return SocketWait::kTimeout;
    if (result < 0 || (entry.revents & POLLNVAL) != 0) return SocketWait::kError;

    // A failed connect and a reset both leave a pending error; POSIX marks such a socket
    // writable (and readable), which must not pass for a working connection.
    int error = 0;
    socklen_t length = sizeof(error);
    // Reading SO_ERROR also clears it, so a pending error is reported by one call only.
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return SocketWait::kError;
    // Readable with a hang-up still has the peer's last bytes or the end of the stream to give.
    if (direction == SocketDirection::kWritable && (entry.revents & (POLLERR | POLLHUP)) != 0)
        return SocketWait::kError;
    return SocketWait::kReady;
}

long SendSome(Socket socket, const void* data, std::size_t length) {
    for (;;) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which ends the process by default. The count may be less than length, and the caller
        // sends the rest.
        const ssize_t sent = ::send(socket, data, length, MSG_NOSIGNAL);
        if (sent >= 0) return static_cast<long>(sent);
        if (errno == EINTR) continue;
        // 0 means the send buffer is full and the caller can wait for kWritable; -1 is a real
        // failure.
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
}

long Receive(Socket socket, void* buffer, std::size_t length) {
    for (;;) {
        const ssize_t received = ::recv(socket, buffer, length, 0);
        // Here 0 is the end of the stream for a non-zero length, not "try later" as in SendSome; a
        // non-blocking socket with nothing to read gives -1.
        if (received >= 0) return static_cast<long>(received);
        if (errno != EINTR) return -1;
    }
}

void CloseSocket(Socket socket) {
    if (socket != kInvalidSocket) ::close(socket);
}

}  // namespace ce
