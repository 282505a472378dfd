// A small HTTP/1.0 server on a free loopback port for the tests: each request's target goes to
// a handler, whose reply may come late (a slow service). Every connection has a thread of its
// own, so a slow reply blocks no other request; stopping ends every wait at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct HttpReply {
    int status = 200;
    std::string body;
    std::string location;  // a Location header when not empty
    int delayMs = 0;  // before the reply is sent
};

class LoopbackHttpServer {
public:
    using Handler = std::function<HttpReply(const std::string& target)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Valid() const { return listener_ >= 0; }
    // "http://127.0.0.1:<port>"
    std::string Base() const;
    // The targets (path and query) requested so far, in arrival order.
    std::vector<std::string> Requests();

private:
    void AcceptLoop();
    void Serve(int connection);
    // False when the server stopped during the wait.
    bool Delay(int ms);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testsupport
