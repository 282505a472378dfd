// Window handles and the message calls: posting from any thread, reading the calling thread's
// queue with filters, and calling window procedures. A handle is checked against the table of
// live windows before use, so a stale one fails instead of touching freed memory.
#include "platform/ui/message_queue.h"

#include <unordered_set>

#include "platform/ui/window_data.h"

namespace ce {
namespace {

struct WindowTable {
    std::mutex mutex;  // taken before a queue's own lock
    std::unordered_set<WindowData*> windows;
};

WindowTable& Windows() {
    static WindowTable* table = new WindowTable;
    return *table;
}

// The procedure of a window of the calling thread, or null (also for a window of another thread).
WNDPROC OwnProcedure(HWND window) {
    WindowTable& table = Windows();
    std::lock_guard lock(table.mutex);
    if (!table.windows.contains(window) || window->thread != CurrentThreadId()) {
        return nullptr;
    }
    return window->procedure;
}

}  // namespace

void EnsureThreadQueue() { CurrentQueue(); }

HWND CreateMessageWindow(WNDPROC procedure) {
    auto* window = new WindowData;
    window->procedure = procedure;
    window->thread = CurrentThreadId();
    window->queue = CurrentQueue();
    WindowTable& table = Windows();
    std::lock_guard lock(table.mutex);
    table.windows.insert(window);
    return window;
}

bool DestroyWindow(HWND window) {
    WindowTable& table = Windows();
    {
        std::lock_guard lock(table.mutex);
        // Only the owning thread destroys a window; a second call from its WM_DESTROY is refused.
        if (!table.windows.contains(window) || window->thread != CurrentThreadId() || window->destroying) {
            return false;
        }
        window->destroying = true;
    }
    // The window is still valid while it handles WM_DESTROY.
    SendMessage(window, WM_DESTROY, 0, 0);
    {
        std::lock_guard lock(table.mutex);
        table.windows.erase(window);
    }
    window->queue->RemoveWindow(window);
    delete window;
    return true;
}

bool IsWindow(HWND window) {
    WindowTable& table = Windows();
    std::lock_guard lock(table.mutex);
    return table.windows.contains(window);
}

ThreadId GetWindowThreadId(HWND window) {
    WindowTable& table = Windows();
    std::lock_guard lock(table.mutex);
    return table.windows.contains(window) ? window->thread : 0;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == nullptr) {
        return CurrentQueue()->Post(MSG{nullptr, message, wParam, lParam, 0});
    }
    WindowTable& table = Windows();
    std::lock_guard lock(table.mutex);
    if (!table.windows.contains(window)) {
        return false;
    }
    return window->queue->Post(MSG{window, message, wParam, lParam, 0});
}

bool PostThreadMessage(ThreadId thread, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::shared_ptr<ThreadQueue> queue = QueueOfThread(thread);
    return queue != nullptr && queue->Post(MSG{nullptr, message, wParam, lParam, 0});
}

void PostQuitMessage(int exitCode) { CurrentQueue()->PostQuit(exitCode); }

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // FIXME: a send to a window of another thread returns 0 until cross-thread sends exist.
    const WNDPROC procedure = OwnProcedure(window);
    return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

bool GetMessage(MSG* message, HWND window, UINT first, UINT last) {
    CurrentQueue()->Get(message, window, first, last);
    return message->message != WM_QUIT;
}

bool PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT flags) {
    return CurrentQueue()->Peek(message, window, first, last, (flags & PM_REMOVE) != 0);
}

bool WaitMessage(std::uint32_t timeoutMs) { return CurrentQueue()->Wait(timeoutMs); }

LRESULT DispatchMessage(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr) {
        return 0;
    }
    return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

}  // namespace ce
