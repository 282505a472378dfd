// A thread that waits for input on file descriptors while the user-interface thread sleeps in
// its message queue, and wakes it with a posted message, so neither of them polls.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ui/message_queue.h"

namespace ce {

class WakeWatcher {
public:
    ~WakeWatcher() { Stop(); }

    // When one of descriptors becomes readable, posts message to window once, then waits for
    // Rearm before it looks again (the descriptors stay readable until the loop reads them).
    bool Start(const std::vector<int>& descriptors, HWND window, UINT message);
    // From the user-interface thread once it has read all input, before it sleeps.
    void Rearm();
    void Stop();

private:
    void Watch(std::vector<int> descriptors, HWND window, UINT message);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable rearmed_;
    bool armed_ = true;
    bool stopping_ = false;
    int stopDescriptors_[2] = {-1, -1};  // written by Stop to end the thread's wait
};

}  // namespace ce
