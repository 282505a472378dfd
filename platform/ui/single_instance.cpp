// The lock is an flock on "<name>.lock"; the hand-over a small record on "<name>.socket":
// a magic word, the tag, the byte count and the bytes, answered with one byte once the window
// has handled them. A server thread takes connections and relays each request to the
// user-interface thread through a message window, since only that thread may touch windows.
#include "platform/ui/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/base/path.h"
#include "platform/ui/notify.h"
#include "platform/ui/window.h"

namespace ce {

namespace {

// Lets a second start pass its data to the process already running and learn whether it was taken.
// Acquire comes first, as it takes the lock and opens the socket; Listen then starts the thread
// that runs Serve. Connections are handled one at a time: Answer posts a Request from its own
// stack to the relay window and sleeps on handled_ until RelayProcedure sets it.
// HandOverToRunningInstance is the sending end and needs no object. Both ends derive the paths
// from InstanceFolder and the name, so they meet only if the environment leads both to the same
// folder.
constexpr std::uint32_t kMagic = 0x4E525654;  // "TVRN"
constexpr UINT kRelayMessage = WM_USER;
// How long a second start waits for the running window, and a server for a slow sender.
constexpr int kAnswerTimeoutMs = 15000;
constexpr int kReadTimeoutMs = 5000;

// Sent as raw memory, 12 bytes in the machine's own byte order; a changed layout breaks the
// exchange between differing builds.
struct Header {
    std::uint32_t magic;
    std::uint32_t tag;
    std::uint32_t size;
};

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A folder of this user's that others cannot write into, made when missing.
bool UsableFolder(const std::string& folder) {
    // A folder that already exists goes on to the checks below.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info {};
    // lstat does not follow links, so a symbolic link in the folder's place is refused. Mode 0755
    // passes, 0775 fails on the group's write bit.
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// An unusable TAVORIN_HOME ends the search with an empty result, while an unusable runtime folder
// falls through to the one in /tmp.
std::string InstanceFolder() {
    std::string home = EnvironmentValue("TAVORIN_HOME");
    if (!home.empty()) {
        return UsableFolder(home) ? home : "";
    }
    const std::string runtime = EnvironmentValue("XDG_RUNTIME_DIR");
    if (!runtime.empty() && UsableFolder(runtime + "/tavorin")) {
        return runtime + "/tavorin";
    }
    const std::string fallback = "/tmp/tavorin-" + std::to_string(getuid());
    return UsableFolder(fallback) ? fallback : "";
}

bool SocketAddress(const std::string& path, sockaddr_un* address) {
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // Equality is refused too, because the path needs its closing zero, which the memset supplies.
    if (path.size() >= sizeof(address->sun_path)) {
        return false;
    }
    std::memcpy(address->sun_path, path.data(), path.size());
    return true;
}

// Waits for the descriptor to be ready within the time; false on time-out or error.
bool WaitFor(int descriptor, short events, int timeoutMs) {
    pollfd entry{descriptor, events, 0};
    int result;
    do {
        result = poll(&entry, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    // A hang-up counts as ready, so that the following recv can fetch remaining data or see the
    // end.
    return result > 0 && (entry.revents & (events | POLLHUP)) != 0;
}

// The time limit applies to each wait, not to the whole read. A size of 0 succeeds at once, which
// lets an empty hand-over through.
bool ReadAll(int descriptor, void* buffer, std::size_t size, int timeoutMs) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    while (size > 0) {
        if (!WaitFor(descriptor, POLLIN, timeoutMs)) {
            return false;
        }
        const ssize_t count = recv(descriptor, bytes, size, 0);
        // 0 means the other end closed before everything arrived.
        if (count <= 0) {
            if (count < 0 && errno == EINTR) continue;
            return false;
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

bool WriteAll(int descriptor, const void* buffer, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    while (size > 0) {
        // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE, which by default ends
        // the process.
        const ssize_t count = send(descriptor, bytes, size, MSG_NOSIGNAL);
        if (count <= 0) {
            if (count < 0 && errno == EINTR) continue;
            return false;
        }
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// The kernel supplies the peer's user id, so it does not depend on anything the sender writes.
bool SameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

struct SingleInstance::Request {
    std::uintptr_t tag;
    const std::vector<std::uint8_t>* data;
};

// The server may be asleep in poll or on handled_, so both are woken after stopping_ is set. The
// window and descriptors it uses are released only after the join.
SingleInstance::~SingleInstance() {
    stopping_ = true;
    if (server_.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t written = write(stopDescriptors_[1], &stop, 1);
        handled_.Set();
        server_.join();
    }
    if (relay_ != nullptr) {
        DestroyWindow(relay_);
    }
    for (int descriptor : {stopDescriptors_[0], stopDescriptors_[1], listenDescriptor_}) {
        if (descriptor >= 0) close(descriptor);
    }
    if (listenDescriptor_ >= 0) {
        unlink(socketPath_.c_str());
    }
    // Released last: if the lock went first, a new start could bind its socket and have it
    // unlinked here.
    if (lockDescriptor_ >= 0) {
        close(lockDescriptor_);
    }
}

SingleInstance::Claim SingleInstance::Acquire(std::u16string_view name) {
    const std::string folder = InstanceFolder();
    if (folder.empty() || lockDescriptor_ >= 0) {
        return Claim::kUnavailable;
    }
    const std::string base = folder + "/" + NativePath(name);
    // The lock belongs to the open descriptor and ends with the process, even after a crash, so
    // the file itself can stay. O_CLOEXEC keeps programs started from here from holding it.
    const int lock = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        return Claim::kUnavailable;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        return errno == EWOULDBLOCK ? Claim::kRunning : Claim::kUnavailable;
    }
    lockDescriptor_ = lock;
    // The lock proves any socket left here is stale.
    socketPath_ = base + ".socket";
    sockaddr_un address;
    // From here on a failure still answers kFirst, since the lock is held; only the hand-over is
    // lacking, and Listen then returns false.
    if (!SocketAddress(socketPath_, &address)) {
        return Claim::kFirst;
    }
    // bind fails on an existing path. Removing it is right only under the lock, or a running
    // instance would be cut off.
    unlink(socketPath_.c_str());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        return Claim::kFirst;
    }
    // Connections queue from here on, so a second start that comes before Listen waits instead of
    // failing.
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        chmod(socketPath_.c_str(), 0600) != 0 || listen(listener, 8) != 0) {
        close(listener);
        unlink(socketPath_.c_str());
        return Claim::kFirst;
    }
    listenDescriptor_ = listener;
    return Claim::kFirst;
}

bool SingleInstance::Listen(HWND window, std::uint16_t showCommand) {
    // The pipe is opened last, so a refused call leaves none behind.
    if (listenDescriptor_ < 0 || server_.joinable() || pipe2(stopDescriptors_, O_CLOEXEC) != 0) {
        return false;
    }
    window_ = window;
    showCommand_ = showCommand;
    // Must run on the user-interface thread, whose queue then receives the relayed requests, and
    // before the server starts, because Answer posts to this window.
    relay_ = CreateMessageWindow(&SingleInstance::RelayProcedure);
    server_ = std::thread(&SingleInstance::Serve, this);
    return true;
}

void SingleInstance::Serve() {
    while (!stopping_) {
        pollfd entries[2] = {{listenDescriptor_, POLLIN, 0}, {stopDescriptors_[0], POLLIN, 0}};
        if (poll(entries, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before accepting, so a waiting connection does not delay the stop.
        if ((entries[1].revents & POLLIN) != 0) {
            return;
        }
        const int connection = accept4(listenDescriptor_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            Answer(connection);
            close(connection);
        }
    }
}

void SingleInstance::Answer(int connection) {
    Header header{};
    // The size is checked before it is used to allocate. Each early return closes the connection
    // without the answer byte, which the sender reads as failure.
    if (!SameUser(connection) || !ReadAll(connection, &header, sizeof(header), kReadTimeoutMs) ||
        header.magic != kMagic || header.size > kMaxHandOverBytes) {
        return;
    }
    std::vector<std::uint8_t> data(header.size);
    if (!ReadAll(connection, data.data(), data.size(), kReadTimeoutMs)) {
        return;
    }
    Request request{header.tag, &data};
    // If the post fails nobody will set handled_, so waiting would not end.
    if (!PostMessage(relay_, kRelayMessage, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&request))) {
        return;
    }
    handled_.Wait();
    // The destructor also sets handled_; no byte is sent then, so a shutdown is not reported as a
    // completed hand-over.
    if (!stopping_) {
        const std::uint8_t done = 1;
        WriteAll(connection, &done, 1);
    }
}

LRESULT SingleInstance::RelayProcedure(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRelayMessage) {
        return 0;
    }
    auto* instance = reinterpret_cast<SingleInstance*>(wParam);
    const auto* request = reinterpret_cast<const Request*>(lParam);
    const HWND window = instance->window_;
    if (IsWindow(window)) {
        // A hidden window gets its show command before it is raised.
        if (!IsWindowVisible(window)) {
            SendMessage(window, WM_COMMAND, instance->showCommand_, 0);
        }
        BringWindowToTop(window);
        COPYDATASTRUCT copy{request->tag, static_cast<std::uint32_t>(request->data->size()), request->data->data()};
        SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }
    // Set even when the window is gone, or the server would keep waiting. It comes last because
    // the request and its data lie on the server's stack and vanish once it goes on.
    instance->handled_.Set();
    return 0;
}

bool HandOverToRunningInstance(std::u16string_view name, std::uintptr_t tag, std::span<const std::uint8_t> data) {
    const std::string folder = InstanceFolder();
    sockaddr_un address;
    if (folder.empty() || data.size() > kMaxHandOverBytes ||
        !SocketAddress(folder + "/" + NativePath(name) + ".socket", &address)) {
        return false;
    }
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    const Header header{kMagic, static_cast<std::uint32_t>(tag), static_cast<std::uint32_t>(data.size())};
    std::uint8_t done = 0;
    // Stops at the first failing step; with no listener that is connect. False does not prove the
    // data went unhandled, as the window may finish after the time-out.
    const bool handed = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                        WriteAll(connection, &header, sizeof(header)) &&
                        WriteAll(connection, data.data(), data.size()) &&
                        ReadAll(connection, &done, 1, kAnswerTimeoutMs) && done == 1;
    close(connection);
    return handed;
}

}  // namespace ce
