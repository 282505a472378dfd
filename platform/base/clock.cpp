// The wrapping millisecond tick and sleep, on the monotonic clock.
#include "platform/base/clock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

namespace ce {

std::uint32_t GetTickCount() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto milliseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
    return static_cast<std::uint32_t>(milliseconds);
}

void Sleep(std::uint32_t milliseconds) {
    // Sleep(0) gives up the rest of the time slice, as the handheld's did.
    if (milliseconds == 0) {
        sched_yield();
        return;
    }
    timespec remaining{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

}  // namespace ce
