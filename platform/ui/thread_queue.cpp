// Per-thread message queues (posted messages, sends from other threads, the arrival count a
// waiting thread watches) and the table that finds a thread's queue by its identifier.
#include <unordered_map>

#include "platform/base/clock.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

bool Passes(const MSG& message, HWND window, UINT first, UINT last) {
    if (window != nullptr && message.hwnd != window) {
        return false;
    }
    // Only 0 and 0 together mean no filter; 0 to 5 is an ordinary range with both ends included.
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

// The shared pointers let a sender keep a queue whose thread has just ended; posting to it then
// returns false.
struct QueueTable {
    std::mutex mutex;
    std::unordered_map<ThreadId, std::shared_ptr<ThreadQueue>> queues;
};

// Never destroyed: threads may end after static destruction has begun.
QueueTable& Table() {
    static QueueTable* table = new QueueTable;
    return *table;
}

// Registers the thread's queue on first use and closes it when the thread ends.
struct QueueHolder {
    std::shared_ptr<ThreadQueue> queue;
    ~QueueHolder() {
        if (queue != nullptr) {
            // Closed before it leaves the table, so a thread that still finds it there is refused.
            queue->Close();
            QueueTable& table = Table();
            std::lock_guard lock(table.mutex);
            // A later thread may reuse the identifier.
            auto found = table.queues.find(queue->Thread());
            if (found != table.queues.end() && found->second == queue) {
                table.queues.erase(found);
            }
        }
    }
};

}  // namespace

bool ThreadQueue::Post(const MSG& message) {
    {
        std::lock_guard lock(mutex_);
        if (closed_) {
            return false;
        }
        MSG stamped = message;
        // Replaces any time the caller put in the message.
        stamped.time = GetTickCount();
        messages_.Push(stamped);
        ++arrivals_;
    }
    arrived_.notify_one();
    return true;
}

void ThreadQueue::PostQuit(int exitCode) {
    {
        std::lock_guard lock(mutex_);
        // A flag, not a queued message: a second call before delivery just replaces the exit code.
        quitPending_ = true;
        quitCode_ = exitCode;
        ++arrivals_;
    }
    arrived_.notify_one();
}

bool ThreadQueue::PostSent(const std::shared_ptr<SentMessage>& sent) {
    {
        std::lock_guard lock(mutex_);
        // Tested under the same mutex that Close holds while it empties sent_, so a send is either
        // refused here or answered there, and its caller is not left waiting.
        if (closed_) {
            return false;
        }
        sent_.push_back(sent);
        ++arrivals_;
    }
    arrived_.notify_one();
    return true;
}

std::shared_ptr<SentMessage> ThreadQueue::TakeSent() {
    std::lock_guard lock(mutex_);
    if (sent_.empty()) {
        return nullptr;
    }
    // Moved out so that the window procedure runs without this mutex; it may well post to the same
    // queue.
    std::shared_ptr<SentMessage> sent = std::move(sent_.front());
    sent_.pop_front();
    return sent;
}

std::uint64_t ThreadQueue::Arrivals() {
    std::lock_guard lock(mutex_);
    return arrivals_;
}

void ThreadQueue::NotifyArrival() {
    {
        std::lock_guard lock(mutex_);
        ++arrivals_;
    }
    arrived_.notify_one();
}

void ThreadQueue::WaitForArrival(std::uint64_t arrivals, const Clock::time_point* deadline) {
    std::unique_lock lock(mutex_);
    // Comparing counts closes the gap between looking and sleeping. If the caller read 7 and a
    // post made it 8 before this call, the wait ends at once. Reaching the deadline is not
    // reported, so the caller must look again.
    const auto arrived = [&] { return arrivals_ != arrivals; };
    if (deadline == nullptr) {
        arrived_.wait(lock, arrived);
    } else {
        arrived_.wait_until(lock, *deadline, arrived);
    }
}

bool ThreadQueue::HasPosted() {
    std::lock_guard lock(mutex_);
    return !messages_.Empty() || quitPending_;
}

// Needs mutex_ held. Takes the oldest message that passes the filter; older ones that do not pass
// keep their places.
bool ThreadQueue::TakeLocked(MSG* message, HWND window, UINT first, UINT last, bool remove) {
    for (std::size_t index = 0; index < messages_.Size(); ++index) {
        if (Passes(messages_.At(index), window, first, last)) {
            *message = messages_.At(index);
            if (remove) {
                messages_.EraseAt(index);
            }
            return true;
        }
    }
    // WM_QUIT ignores the filter and appears only when no posted message passes it. Looking
    // without remove leaves it pending.
    if (quitPending_) {
        *message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitCode_), 0, GetTickCount()};
        if (remove) {
            quitPending_ = false;
        }
        return true;
    }
    return false;
}

bool ThreadQueue::Peek(MSG* message, HWND window, UINT first, UINT last, bool remove) {
    std::lock_guard lock(mutex_);
    return TakeLocked(message, window, first, last, remove);
}

void ThreadQueue::RemoveWindow(HWND window) {
    std::lock_guard lock(mutex_);
    messages_.EraseIf([window](const MSG& message) { return message.hwnd == window; });
}

void ThreadQueue::Close() {
    std::deque<std::shared_ptr<SentMessage>> unanswered;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        messages_.Clear();
        // The sends are moved out and answered after unlocking, because NotifyArrival locks the
        // caller's queue. Two threads closing with sends to each other would otherwise deadlock.
        unanswered.swap(sent_);
    }
    for (const std::shared_ptr<SentMessage>& sent : unanswered) {
        // Set before the notification, so the woken caller finds its wait over.
        sent->done.store(true, std::memory_order_release);
        sent->caller->NotifyArrival();
    }
}

const std::shared_ptr<ThreadQueue>& CurrentQueue() {
    thread_local QueueHolder holder;
    if (holder.queue == nullptr) {
        holder.queue = std::make_shared<ThreadQueue>(CurrentThreadId());
        QueueTable& table = Table();
        std::lock_guard lock(table.mutex);
        // Assignment also replaces an entry left under a reused identifier.
        table.queues[holder.queue->Thread()] = holder.queue;
    }
    return holder.queue;
}

std::shared_ptr<ThreadQueue> QueueOfThread(ThreadId thread) {
    QueueTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.queues.find(thread);
    // Null for a thread that has not used its queue yet or has ended.
    return found != table.queues.end() ? found->second : nullptr;
}

}  // namespace ce
