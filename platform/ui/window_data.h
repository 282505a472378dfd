// The records behind window handles and thread queues. Internal to platform/ui: the window
// system grows WindowData (class, styles, geometry) and reads queues through ThreadQueue.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/ui/message_queue.h"
#include "platform/ui/message_ring.h"

namespace ce {

// The posted messages of one thread. Any thread may post; only the owner reads.
class ThreadQueue {
public:
    explicit ThreadQueue(ThreadId thread) : thread_(thread) {}

    ThreadId Thread() const { return thread_; }

    // False once the owning thread has ended.
    bool Post(const MSG& message);
    void PostQuit(int exitCode);
    // The first posted message that passes the filters, or WM_QUIT when a quit is pending and no
    // posted message passes (the quit ignores the filters). False when there is neither.
    bool Peek(MSG* message, HWND window, UINT first, UINT last, bool remove);
    // As Peek with remove, waiting until a message passes.
    void Get(MSG* message, HWND window, UINT first, UINT last);
    // True when any message is queued, waiting up to timeoutMs for one.
    bool Wait(std::uint32_t timeoutMs);
    // Drops the messages of a window that is going away.
    void RemoveWindow(HWND window);
    void Close();

private:
    bool TakeLocked(MSG* message, HWND window, UINT first, UINT last, bool remove);

    const ThreadId thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    MessageRing messages_;
    bool quitPending_ = false;
    int quitCode_ = 0;
    bool closed_ = false;
};

struct WindowData {
    WNDPROC procedure = nullptr;
    ThreadId thread = 0;
    std::shared_ptr<ThreadQueue> queue;
    bool destroying = false;
};

// The calling thread's queue, created on first use; it closes when the thread ends.
const std::shared_ptr<ThreadQueue>& CurrentQueue();
// The queue of a thread that has one, else null.
std::shared_ptr<ThreadQueue> QueueOfThread(ThreadId thread);

}  // namespace ce
