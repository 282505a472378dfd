// A real streaming peer for the network tests: Debian's icecast2 on a free loopback port with
// ezstream sources feeding it, each a child process in its own process group.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace icecast_test {

// A child process in a process group of its own. It is killed with its whole group when this
// object goes, and it cannot outlive the test by long: it runs under timeout(1), which also
// takes it down when the test process dies.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs arguments[0] (a full path) with its output in logPath.
    bool Start(const std::vector<std::string>& arguments, const std::string& logPath);
    bool Running();
    // Kills the group and reaps the child, waiting at most about 2 s.
    void Stop();

private:
    pid_t pid_ = -1;
};

// What a mount answered to a plain GET.
struct MountAnswer {
    int status = 0;
    std::string headers;  // the response head, lines with their CR LF
    std::string body;  // the first bytes after the head
};

// One GET of path on 127.0.0.1:port, reading the head and up to bodyBytes bytes of the body,
// at most timeoutMs in all. status stays 0 when nothing sensible came back.
MountAnswer ReadMount(int port, const std::string& path, std::size_t bodyBytes, std::uint32_t timeoutMs);

// Asks ReadMount again and again until the mount answers 200 with bodyBytes of body, at most
// timeoutMs; returns the last answer.
MountAnswer WaitForMount(int port, const std::string& path, std::size_t bodyBytes, std::uint32_t timeoutMs);

// An icecast2 server in folder (config, logs, pid file), listening on 127.0.0.1 only.
class IcecastServer {
public:
    static constexpr const char* kBinary = "/usr/bin/icecast2";
    static constexpr const char* kSourcePassword = "tavorin-source";

    // Picks a free port and starts the server; retries on another port when the first one was
    // taken in between. On failure, error says why (with the server's log).
    bool Start(const std::string& folder, std::string* error);
    void Stop() { process_.Stop(); }
    int Port() const { return port_; }

private:
    ChildProcess process_;
    int port_ = 0;
};

// An ezstream source looping a playlist of files into one mount, passed through as they are.
class EzstreamSource {
public:
    static constexpr const char* kBinary = "/usr/bin/ezstream";

    // format: "MP3" or "Ogg". name becomes the stream's icy-name.
    bool Start(const std::string& folder, int port, const std::string& mount, const std::string& format,
               const std::string& name, const std::vector<std::string>& files, std::string* error);
    void Stop() { process_.Stop(); }

private:
    ChildProcess process_;
};

std::string ReadTextFile(const std::string& path);

}  // namespace icecast_test
