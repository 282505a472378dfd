// The watcher thread: poll on the descriptors, one post per arming.
#include "platform/host/wake_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace ce {

bool WakeWatcher::Start(const std::vector<int>& descriptors, HWND window, UINT message) {
    if (pipe2(stopDescriptors_, O_CLOEXEC) != 0) {
        stopDescriptors_[0] = stopDescriptors_[1] = -1;
        return false;
    }
    // Armed from the start, so the first wait on the descriptors needs no Rearm.
    armed_ = true;
    stopping_ = false;
    std::vector<int> watched = descriptors;
    // The stop pipe must stay last, because Watch recognises it as polled.back().
    watched.push_back(stopDescriptors_[0]);
    thread_ = std::thread(&WakeWatcher::Watch, this, std::move(watched), window, message);
    return true;
}

void WakeWatcher::Rearm() {
    {
        std::lock_guard lock(mutex_);
        armed_ = true;
    }
    rearmed_.notify_one();
}

// Does nothing when no thread is running, so the destructor may follow an explicit Stop.
void WakeWatcher::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The thread may be waiting for Rearm or sitting in poll. The notification ends the first wait
    // and the byte ends the second, so both are sent.
    rearmed_.notify_one();
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(stopDescriptors_[1], &byte, 1);
    thread_.join();
    // Closed only after the join, since the thread polls the read end until it returns.
    close(stopDescriptors_[0]);
    close(stopDescriptors_[1]);
    stopDescriptors_[0] = stopDescriptors_[1] = -1;
}

void WakeWatcher::Watch(std::vector<int> descriptors, HWND window, UINT message) {
    std::vector<pollfd> polled;
    for (int descriptor : descriptors) {
        polled.push_back(pollfd{descriptor, POLLIN, 0});
    }
    while (true) {
        {
            std::unique_lock lock(mutex_);
            rearmed_.wait(lock, [this] { return armed_ || stopping_; });
            if (stopping_) {
                return;
            }
            // Cleared before poll, so a Rearm that arrives during the poll or just after the post
            // is kept for the next round.
            armed_ = false;
        }
        int ready;
        do {
            ready = poll(polled.data(), polled.size(), -1);
        } while (ready < 0 && errno == EINTR);  // a signal this thread caught is in its pipe
        // Anything on the stop pipe ends the thread without a post, even if other descriptors are
        // ready too.
        if (ready < 0 || polled.back().revents != 0) {
            return;
        }
        PostMessage(window, message, 0, 0);
    }
}

}  // namespace ce
