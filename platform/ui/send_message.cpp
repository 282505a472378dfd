// SendMessage to a window of another thread: the message waits in the owner's queue until the
// owner reads its queue or sends itself, and the caller answers its own incoming sends while
// it waits, so two threads sending to each other do not deadlock.
#include "platform/ui/window_data.h"

namespace ce {

bool HandleIncomingSends() {
    ThreadQueue& queue = *CurrentQueue();
    bool handled = false;
    while (std::shared_ptr<SentMessage> sent = queue.TakeSent()) {
        const MSG& message = sent->message;
        sent->result = CallProcedure(message.hwnd, message.message, message.wParam, message.lParam);
        sent->done.store(true, std::memory_order_release);
        sent->caller->NotifyArrival();
        handled = true;
    }
    return handled;
}

LRESULT SendAcrossThreads(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto sent = std::make_shared<SentMessage>();
    sent->message = MSG{window, message, wParam, lParam, 0};
    sent->caller = CurrentQueue();
    std::shared_ptr<ThreadQueue> owner;
    {
        WindowTable& table = Windows();
        std::lock_guard lock(table.mutex);
        if (!table.windows.contains(window)) {
            return 0;
        }
        owner = window->queue;
    }
    if (!owner->PostSent(sent)) {
        return 0;
    }
    ThreadQueue& queue = *sent->caller;
    for (;;) {
        // The count is read before the answer is checked, so an answer in between ends the wait.
        const std::uint64_t arrivals = queue.Arrivals();
        if (sent->done.load(std::memory_order_acquire)) {
            return sent->result;
        }
        if (!HandleIncomingSends()) {
            queue.WaitForArrival(arrivals, nullptr);
        }
    }
}

}  // namespace ce
