// The signal handler and the pipe it writes to.
#include "platform/host/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace ce {

namespace {

// Holds the write end while a pipe is installed and -1 otherwise. A signal handler is given no
// object, so it has to find the descriptor here.
std::atomic<int> signalWriteDescriptor{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");

void OnSignal(int) {
    // write may change errno, and the interrupted code may be about to read its own value.
    const int savedError = errno;
    const char byte = 1;
    // A full pipe already holds a waiting signal; the loop reacts to one as to many.
    [[maybe_unused]] const ssize_t written = write(signalWriteDescriptor.load(), &byte, 1);
    errno = savedError;
}

}  // namespace

bool SignalPipe::Install() {
    if (descriptors_[0] >= 0) {
        return true;
    }
    // Non-blocking, so the handler cannot hang on a full pipe and the loop in Take ends once the
    // pipe is empty.
    if (pipe2(descriptors_, O_NONBLOCK | O_CLOEXEC) != 0) {
        descriptors_[0] = descriptors_[1] = -1;
        return false;
    }
    // Set before the handlers go in, so the first signal already finds the pipe.
    signalWriteDescriptor = descriptors_[1];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
    return true;
}

void SignalPipe::Remove() {
    if (descriptors_[0] < 0) {
        return;
    }
    // The handlers go first and the descriptors last, so that a late signal does not write to a
    // closed number.
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    signalWriteDescriptor = -1;
    close(descriptors_[0]);
    close(descriptors_[1]);
    descriptors_[0] = descriptors_[1] = -1;
}

bool SignalPipe::Take() {
    if (descriptors_[0] < 0) {
        return false;
    }
    bool taken = false;
    char buffer[64];
    // Several signals count as one: 70 waiting bytes are read as 64, then 6, and the next read
    // fails.
    while (read(descriptors_[0], buffer, sizeof buffer) > 0) {
        taken = true;
    }
    return taken;
}

}  // namespace ce
