// The icecast2 and ezstream child processes of the network tests, their generated configs, and
// plain socket reads of their mounts.
#include "tests/engine/icecast/icecast_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace icecast_test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Longer than any run of the suite; a server left behind by a crash is gone after this.
constexpr const char* kLifetimeSeconds = "180";
// Optional: ChildProcess::Start runs the command directly when this program is not there, and then
// nothing limits the lifetime of the child.
constexpr const char* kTimeout = "/usr/bin/timeout";

// The temporary stream is closed at the end of its statement, so a child started afterwards reads
// the complete text. The chmod sets the exact mode whatever the umask is.
void WriteFile(const std::string& path, const std::string& text, mode_t mode) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ::chmod(path.c_str(), mode);
}

// Escapes what matters in element text, the only place it is used for; quotes pass unchanged, so
// the result does not suit attribute values. One pass over the input means an ampersand it has
// written is never escaped again.
std::string XmlEscape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Binds to port 0, lets the kernel choose, and reads the choice back with getsockname. The probe
// is closed before returning, so another process may take the port before the server binds it;
// IcecastServer::Start therefore tries several times. Answers 0 on failure.
int FreeLoopbackPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return 0;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// Connects without blocking past the deadline. The caller owns the returned socket, which stays
// non-blocking, so reads on it must be preceded by poll; -1 means no connection.
int ConnectLoopback(int port, Clock::time_point deadline) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS) {
            ::close(socket);
            return -1;
        }
        // POLLOUT reports the end of the attempt, whether it succeeded or failed; only SO_ERROR
        // tells which.
        pollfd wait = {socket, POLLOUT, 0};
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        int error = 0;
        socklen_t length = sizeof error;
        // The check for left comes first because poll takes a negative timeout as waiting without
        // limit.
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) != 1 ||
            ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            ::close(socket);
            return -1;
        }
    }
    return socket;
}

// The server runs as root only when told whom to become; the folder must then be theirs.
std::string OwnerSection(const std::string& folder) {
    // An empty result is normal here, but as root it means failure; IcecastServer::Start tells the
    // two apart by checking the user id again.
    if (::geteuid() != 0) return "";
    const passwd* user = ::getpwnam("nobody");
    if (user == nullptr) return "";
    const group* userGroup = ::getgrgid(user->pw_gid);
    // The folder is theirs, and the private folder around it lets them pass.
    const std::string parent = folder.substr(0, folder.find_last_of('/'));
    struct stat parentStatus = {};
    // Adds only the search bit for others, so 0700 becomes 0701: the server can pass through the
    // parent but not list it. The mask drops the file type bits that st_mode also carries.
    if (::chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0 || ::stat(parent.c_str(), &parentStatus) != 0 ||
        ::chmod(parent.c_str(), (parentStatus.st_mode & 07777) | S_IXOTH) != 0)
        return "";
    std::string section = "<changeowner><user>" + std::string(user->pw_name) + "</user>";
    if (userGroup != nullptr) section += "<group>" + std::string(userGroup->gr_name) + "</group>";
    return section + "</changeowner>";
}

// Configuration, logs and pid file all live in folder, so the user named in owner must be able to
// write there. Start reads error.log from it when the server does not come up. At 128 kbit/s the
// burst of 16384 bytes is about one second of sound.
std::string IcecastConfig(const std::string& folder, int port, const std::string& owner) {
    // A small burst so that a listener starts at once without replaying many loops of the files.
    return "<icecast>\n"
           "  <location>loopback</location><admin>tests@localhost</admin>\n"
           "  <limits><clients>8</clients><sources>4</sources><queue-size>524288</queue-size>\n"
           "    <client-timeout>10</client-timeout><header-timeout>5</header-timeout>\n"
           "    <source-timeout>5</source-timeout><burst-on-connect>1</burst-on-connect>\n"
           "    <burst-size>16384</burst-size></limits>\n"
           "  <authentication><source-password>" +
           std::string(IcecastServer::kSourcePassword) +
           "</source-password>\n"
           "    <admin-user>admin</admin-user><admin-password>tavorin-admin</admin-password></authentication>\n"
           "  <hostname>127.0.0.1</hostname>\n"
           "  <listen-socket><port>" +
           std::to_string(port) +
           "</port><bind-address>127.0.0.1</bind-address></listen-socket>\n"
           "  <fileserve>0</fileserve>\n"
           "  <paths><basedir>" +
           folder + "</basedir><logdir>" + folder + "</logdir><webroot>" + folder +
           "</webroot>\n"
           "    <adminroot>" +
           folder + "</adminroot><pidfile>" + folder +
           "/icecast.pid</pidfile></paths>\n"
           "  "
           "<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog><loglevel>3</loglevel></logging>\n"
           "  <security><chroot>0</chroot>" +
           owner +
           "</security>\n"
           "</icecast>\n";
}

}  // namespace

// Stops any earlier child first, so one object holds at most one process group. True means that
// the fork succeeded, not that the program runs: a failed execv ends the child with status 127,
// which shows only in Running.
bool ChildProcess::Start(const std::vector<std::string>& arguments, const std::string& logPath) {
    Stop();
    std::vector<std::string> command;
    if (::access(kTimeout, X_OK) == 0) command = {kTimeout, "-s", "KILL", kLifetimeSeconds};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of command, so command must be complete before this
    // loop and unchanged until the fork.
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The descriptor itself closes on exec, while the copies that dup2 puts on stdout and stderr
    // do not inherit that flag and stay open in the program.
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) return false;
    // Servers left by a killed timeout(1) become ours to reap, so Stop sees them gone.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t pid = ::fork();
    // The child makes only plain system calls from here to execv, and leaves with _exit so that
    // the buffers and exit handlers of the test process are not run twice.
    if (pid == 0) {
        ::setpgid(0, 0);
        // timeout(1) passes this on to the server when the test process dies.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(log);
    if (pid < 0) return false;
    // Set on both sides so that a kill right after the fork already reaches the group.
    ::setpgid(pid, pid);
    // Also the id of the process group, which is why Stop can signal and reap with the negated
    // value.
    pid_ = pid;
    return true;
}

bool ChildProcess::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // Zero means the child has not changed state. Any other answer means it has been reaped or
    // cannot be waited for, and Stop then clears away what is left of its group.
    if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
    Stop();
    return false;
}

// Does nothing when no child is held, so repeated calls are harmless. After the kill it waits at
// most about two seconds for the group to disappear.
void ChildProcess::Stop() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    // Reaps every process of the group; -1 (no child left in it) ends the wait.
    int status = 0;
    while (Clock::now() < deadline) {
        // A positive answer loops again at once to collect the next process of the group; only
        // zero, still alive, sleeps.
        const pid_t reaped = ::waitpid(-pid_, &status, WNOHANG);
        if (reaped < 0) break;
        if (reaped == 0) std::this_thread::sleep_for(milliseconds(10));
    }
    // Forgets the id even when the wait ran out, so that a later call cannot signal a group that
    // has since been given the same number.
    pid_ = -1;
}

// Fetches the head and up to bodyBytes of the body within timeoutMs. A mount streams without end,
// so the byte count and the deadline end the read, not the close of the connection. Without a
// complete head the answer keeps its initial values; a short body is returned as far as it came.
MountAnswer ReadMount(int port, const std::string& path, std::size_t bodyBytes, std::uint32_t timeoutMs) {
    const auto deadline = Clock::now() + milliseconds(timeoutMs);
    MountAnswer answer;
    const int socket = ConnectLoopback(port, deadline);
    if (socket < 0) return answer;
    // HTTP/1.0 keeps chunk framing out of the reply, so the bytes after the head are the stream
    // itself.
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nUser-Agent: tavorin-tests\r\n\r\n";
    std::string received;
    // A short send counts as failure; the loop below is then skipped and the answer stays empty.
    bool sent = ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    std::size_t headEnd = std::string::npos;
    while (sent) {
        // The 4 steps over the blank line that ends the head. With bodyBytes 0 the read stops as
        // soon as the head is complete.
        if (headEnd != std::string::npos && received.size() >= headEnd + 4 + bodyBytes) break;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        pollfd wait = {socket, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) != 1) break;
        char buffer[4096];
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        received.append(buffer, static_cast<std::size_t>(count));
        // Searches everything received so far, so a separator split between two reads is still
        // found.
        if (headEnd == std::string::npos) headEnd = received.find("\r\n\r\n");
    }
    ::close(socket);
    if (headEnd == std::string::npos) return answer;
    // Keeps the line break of the last header, so every header line ends the same way.
    answer.headers = received.substr(0, headEnd + 2);
    answer.body = received.substr(headEnd + 4, bodyBytes);
    const std::size_t space = answer.headers.find(' ');
    // In "HTTP/1.0 200 OK" the first space is at index 8; atoi starts at 9 and stops after 200.
    if (space != std::string::npos) answer.status = std::atoi(answer.headers.c_str() + space + 1);
    return answer;
}

// Repeats ReadMount until the mount delivers, since a source may need time to connect after the
// server is up. On timeout the last answer is returned, so the caller has to check status and
// body.
MountAnswer WaitForMount(int port, const std::string& path, std::size_t bodyBytes, std::uint32_t timeoutMs) {
    const auto deadline = Clock::now() + milliseconds(timeoutMs);
    MountAnswer answer;
    for (;;) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return answer;
        answer = ReadMount(port, path, bodyBytes, static_cast<std::uint32_t>(left));
        // ReadMount cuts the body to bodyBytes, so equality means complete; a 200 with too little
        // data is tried again.
        if (answer.status == 200 && answer.body.size() == bodyBytes) return answer;
        std::this_thread::sleep_for(milliseconds(100));
    }
}

bool IcecastServer::Start(const std::string& folder, std::string* error) {
    ::mkdir(folder.c_str(), 0755);
    // Needs the folder to exist, because as root it hands the folder over to the other user.
    const std::string owner = OwnerSection(folder);
    if (::geteuid() == 0 && owner.empty()) {
        *error = "running as root and no user \"nobody\" for icecast2 to become";
        return false;
    }
    const std::string config = folder + "/icecast.xml";
    // A server that lost its port to another process exits or never answers; each further attempt
    // takes a new port and rewrites the config to match.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = FreeLoopbackPort();
        if (port_ == 0) {
            *error = "no free port on 127.0.0.1";
            return false;
        }
        WriteFile(config, IcecastConfig(folder, port_, owner), 0644);
        if (!process_.Start({kBinary, "-c", config}, folder + "/icecast.out")) {
            *error = "cannot start " + std::string(kBinary);
            return false;
        }
        // Up once it answers HTTP; a 404 for an unknown mount is an answer.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        // Running ends the wait early when the server has exited, instead of using up the five
        // seconds.
        while (process_.Running() && Clock::now() < deadline) {
            if (ReadMount(port_, "/", 0, 500).status != 0) return true;
            std::this_thread::sleep_for(milliseconds(50));
        }
        // Needed after the last attempt too: a server that is alive but silent must not outlive a
        // failed Start.
        process_.Stop();
    }
    *error =
        "icecast2 did not come up:\n" + ReadTextFile(folder + "/icecast.out") + ReadTextFile(folder + "/error.log");
    return false;
}

// Needs an existing folder and a mount that begins with a slash. True means only that the process
// was launched; whether the stream has reached the server is for WaitForMount to find out.
bool EzstreamSource::Start(const std::string& folder, int port, const std::string& mount, const std::string& format,
                           const std::string& name, const std::vector<std::string>& files, std::string* error) {
    // Drops the leading slash of the mount: "/live" gives ezstream-live. Playlist, config and log
    // share this stem, so sources on different mounts can use one folder.
    const std::string stem = folder + "/ezstream-" + mount.substr(1);
    std::string playlist;
    for (const std::string& file : files) playlist += file + "\n";
    WriteFile(stem + ".m3u", playlist, 0644);
    // Without an encoder ezstream passes the files through, sending each file's tags as its
    // metadata when the file starts. The config holds a password: ezstream wants it private.
    const std::string config =
        "<ezstream>\n"
        "  <servers><server><protocol>HTTP</protocol><hostname>127.0.0.1</hostname>"
        "<port>" +
        std::to_string(port) + "</port><user>source</user><password>" + IcecastServer::kSourcePassword +
        "</password><tls>none</tls>"
        "<reconnect_attempts>0</reconnect_attempts></server></servers>\n"
        "  <streams><stream><mountpoint>" +
        mount + "</mountpoint><format>" + format +
        "</format>"
        "<stream_name>" +
        XmlEscape(name) +
        "</stream_name></stream></streams>\n"
        "  <intakes><intake><type>playlist</type><filename>" +
        stem +
        ".m3u</filename></intake></intakes>\n"
        "</ezstream>\n";
    WriteFile(stem + ".xml", config, 0600);
    if (!process_.Start({kBinary, "-v", "-c", stem + ".xml"}, stem + ".out")) {
        *error = "cannot start " + std::string(kBinary);
        return false;
    }
    return true;
}

// A file that cannot be opened reads as an empty string, so IcecastServer::Start can put both logs
// into its message even when the server never wrote error.log.
std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace icecast_test
