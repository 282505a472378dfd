// The socket layer's waits: connect failures as errors, bounded waits, the end of a connection.
#include "platform/net/socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>
#include <chrono>

#include "tests/engine/stream/test_station.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drives the socket functions against loopback ports that refuse, stay silent or answer. The order
// is the same each time: resolve an address, open a socket for it, start the connect without
// blocking, then let WaitSocket tell whether the socket is ready, failed or still waiting. Data is
// exchanged only after the wait for writable has succeeded, and each test closes its own socket.
ce::SocketAddress Loopback(int port) {
    ce::SocketAddress address = {};
    EXPECT_TRUE(ce::ResolveHost("127.0.0.1", port, &address, 200, [] { return false; }));
    return address;
}

// A port of 127.0.0.1 that nothing listens on.
int ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    // The port stays 0, which makes bind choose a free one. getsockname then reads which it was,
    // and closing the probe leaves that port without a listener.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

TEST(SocketTest, RefusedConnectIsAnErrorNotWritable) {
    ASSERT_TRUE(ce::StartSocketLayer());
    const ce::SocketAddress address = Loopback(ClosedPort());
    const ce::Socket socket = ce::OpenTcpSocket(address);
    ASSERT_NE(socket, ce::kInvalidSocket);
    // A refusal may come back from StartConnect itself, and then there is nothing to wait for. If
    // it comes later, the system marks the socket writable as well as failed, so WaitSocket has to
    // report the error first.
    if (ce::StartConnect(socket, address)) {
        EXPECT_EQ(ce::WaitSocket(socket, ce::SocketDirection::kWritable, 2000), ce::SocketWait::kError);
    }
    ce::CloseSocket(socket);
}

TEST(SocketTest, WaitOnAConnectThatHangsHonoursItsTimeout) {
    const UnansweringPort port;
    ASSERT_TRUE(port.Ready());
    const ce::SocketAddress address = Loopback(port.Port());
    const ce::Socket socket = ce::OpenTcpSocket(address);
    ASSERT_TRUE(ce::StartConnect(socket, address));
    const auto start = Clock::now();
    EXPECT_EQ(ce::WaitSocket(socket, ce::SocketDirection::kWritable, 200), ce::SocketWait::kTimeout);
    const auto waited = Clock::now() - start;
    // The lower bound leaves 10 ms for timer rounding; the upper one shows that the wait ends by
    // its own limit and not by the system's much longer connect timeout.
    EXPECT_GE(waited, std::chrono::milliseconds(190));
    EXPECT_LT(waited, std::chrono::milliseconds(600));
    ce::CloseSocket(socket);
}

TEST(SocketTest, ExchangeAndEndOfConnection) {
    StationScript script;
    script.statusLine = "HTTP/1.0 200 OK";
    script.body = "0123456789";
    const TestStation station(script);
    const ce::SocketAddress address = Loopback(station.Port());
    const ce::Socket socket = ce::OpenTcpSocket(address);
    ASSERT_TRUE(ce::StartConnect(socket, address));
    ASSERT_EQ(ce::WaitSocket(socket, ce::SocketDirection::kWritable, 2000), ce::SocketWait::kReady);
    const std::string request = "GET / HTTP/1.0\r\n\r\n";
    ASSERT_EQ(ce::SendSome(socket, request.data(), request.size()), static_cast<long>(request.size()));

    std::string response;
    char buffer[256];
    // TCP may deliver the response in pieces of arbitrary size, so they are joined until Receive
    // returns 0, the orderly end of the connection. That end also makes the socket readable, so
    // the wait before it must report ready too. The step limit keeps a faulty peer from holding
    // the test forever.
    for (int step = 0; step < 50; ++step) {
        ASSERT_EQ(ce::WaitSocket(socket, ce::SocketDirection::kReadable, 2000), ce::SocketWait::kReady);
        const long received = ce::Receive(socket, buffer, sizeof(buffer));
        ASSERT_GE(received, 0);
        if (received == 0) break;
        response.append(buffer, static_cast<std::size_t>(received));
    }
    EXPECT_EQ(response, "HTTP/1.0 200 OK\r\n\r\n0123456789");
    ce::CloseSocket(socket);
}

TEST(SocketTest, NamesAreLookedUp) {
    ce::SocketAddress address = {};
    EXPECT_TRUE(ce::ResolveHost("localhost", 80, &address, 200, [] { return false; }));
    // An empty name and port 0 are refused although the other argument is usable.
    EXPECT_FALSE(ce::ResolveHost("", 80, &address, 200, [] { return false; }));
    EXPECT_FALSE(ce::ResolveHost("127.0.0.1", 0, &address, 200, [] { return false; }));
}

}  // namespace
