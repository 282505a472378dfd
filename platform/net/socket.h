// TCP client sockets for the streaming source: name resolution, a non-blocking connect and
// bounded waits, so that a caller can poll its own stop flag between short waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <sys/socket.h>

namespace ce {

using Socket = int;
inline constexpr Socket kInvalidSocket = -1;

struct SocketAddress {
    sockaddr_storage storage;
    socklen_t length;
};

// True when this process can create TCP sockets at all.
bool StartSocketLayer();

// Resolves host for port: a dotted IPv4 address first, else a name lookup (IPv4 preferred).
// The lookup itself cannot be interrupted, so it runs apart and the caller waits in steps of
// stepMs, asking cancelled() after each; a cancelled or failed lookup returns false.
bool ResolveHost(const char* host, int port, SocketAddress* address, std::uint32_t stepMs,
                 const std::function<bool()>& cancelled);

// A non-blocking TCP socket for the address's family, or kInvalidSocket.
Socket OpenTcpSocket(const SocketAddress& address);

// Starts connecting; false when the attempt failed at once. Completion is seen by waiting for
// kWritable: a refused or unreachable connection is reported as kError, never as ready.
bool StartConnect(Socket socket, const SocketAddress& address);

enum class SocketDirection { kReadable, kWritable };
enum class SocketWait { kReady, kTimeout, kError };

// Waits at most timeoutMs for the socket to become ready in the direction. A pending socket
// error (failed connect, reset) is kError. Works for any descriptor number.
SocketWait WaitSocket(Socket socket, SocketDirection direction, std::uint32_t timeoutMs);

// Sends at most length bytes without raising SIGPIPE: the count sent, 0 when the socket cannot
// take any now, -1 on an error.
long SendSome(Socket socket, const void* data, std::size_t length);

// Receives at most length bytes: the count, 0 when the peer closed the connection, -1 on an
// error or when nothing is there (call after a kReadable wait).
long Receive(Socket socket, void* buffer, std::size_t length);

void CloseSocket(Socket socket);

}  // namespace ce
