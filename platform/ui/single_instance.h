// One running player per user: a lock file held for the life of the process, and a Unix-domain
// socket beside it on which a second start hands its data over. The hand-over is synchronous:
// the second start waits until the running window has handled the data.
//
// The folder is $TAVORIN_HOME when set, else $XDG_RUNTIME_DIR/tavorin, else /tmp/tavorin-<uid>;
// it must belong to the user and be closed to others (0700), and a connecting peer must run as
// the same user, so nobody else can feed the player paths.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/sync.h"
#include "platform/ui/message_queue.h"

namespace ce {

class SingleInstance {
public:
    enum class Claim {
        kFirst,  // this process holds the lock and will take hand-overs
        kRunning,  // another process of this user holds it
        kUnavailable,  // no lock can be made here: run as a first instance without hand-overs
    };

    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock called name. As the first instance it also starts listening, so a second
    // start made while this one is still starting waits for Listen instead of being lost.
    Claim Acquire(std::u16string_view name);

    // On the user-interface thread, once the window exists. Each hand-over then, on this thread:
    // sends WM_COMMAND showCommand to the window when it is not visible, brings it to the front,
    // and sends it WM_COPYDATA with the tag and data.
    bool Listen(HWND window, std::uint16_t showCommand);

private:
    struct Request;
    void Serve();
    void Answer(int connection);
    static LRESULT RelayProcedure(HWND relay, UINT message, WPARAM wParam, LPARAM lParam);

    int lockDescriptor_ = -1;
    int listenDescriptor_ = -1;
    int stopDescriptors_[2] = {-1, -1};
    std::string socketPath_;
    HWND window_ = nullptr;
    HWND relay_ = nullptr;
    std::uint16_t showCommand_ = 0;
    std::thread server_;
    std::atomic<bool> stopping_{false};
    Event handled_{false, false};  // a relayed request was handled, or the instance is ending
};

// A second start: hands tag and data to the running instance of that name and waits until its
// window has handled them. False when none answers (it is still starting past the time-out, or
// ending) or the data is larger than a hand-over may be.
bool HandOverToRunningInstance(std::u16string_view name, std::uintptr_t tag, std::span<const std::uint8_t> data);

// The largest hand-over in bytes.
inline constexpr std::size_t kMaxHandOverBytes = 1 << 20;

}  // namespace ce
