// Window handles and the message calls: posting from any thread, reading the calling thread's
// queue in priority order (sends from other threads, posted messages, paint, timers), and
// calling window procedures. A handle is checked against the table of live windows before use,
// so a stale one fails instead of touching freed memory.
#include "platform/ui/message_queue.h"

#include <algorithm>
#include <atomic>

#include "platform/base/clock.h"
#include "platform/ui/timers.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// The single slot for the host's hook, so a later SetIdleHook replaces the earlier one. The thread
// is kept because the hook runs only on the thread that set it.
struct IdleHookEntry {
    IdleHook hook = nullptr;
    void* context = nullptr;
    ThreadId thread = 0;
};
IdleHookEntry idleHook;

// Lets the host show the screen and take its input before the thread sleeps; returns how long
// the sleep may last.
std::uint32_t RunIdleHook() {
    // Another thread's wait, or a wait with no hook set, gets no limit from here and ends on an
    // arrival or a timer.
    if (idleHook.hook == nullptr || idleHook.thread != CurrentThreadId()) {
        return kInfinite;
    }
    return idleHook.hook(idleHook.context);
}

// The next message by priority; waits for one when wait is set.
bool NextMessage(MSG* message, HWND window, UINT first, UINT last, bool remove, bool wait) {
    ThreadQueue& queue = *CurrentQueue();
    for (;;) {
        // Read before any source is looked at and handed to the wait below, so something that
        // arrives after a source was found empty still counts as new and is not slept through.
        const std::uint64_t arrivals = queue.Arrivals();
        // A handled send may have posted messages or changed what needs painting, so the search
        // starts again from the top.
        if (HandleIncomingSends()) {
            continue;
        }
        if (queue.Peek(message, window, first, last, remove)) {
            return true;
        }
        const TreeHooks* tree = InstalledTreeHooks();
        if (tree != nullptr && InMessageRange(WM_PAINT, first, last)) {
            const HWND paint = tree->findWindowToPaint(window);
            // The paint message is made up here and never sits in the queue, so remove has no
            // effect on it: the window is reported again until it has nothing left to paint.
            if (paint != nullptr) {
                *message = MSG{paint, WM_PAINT, 0, 0, GetTickCount()};
                return true;
            }
        }
        if (TakeDueTimer(message, window, first, last, remove)) {
            return true;
        }
        if (!wait) {
            return false;
        }
        const std::uint32_t idleLimitMs = RunIdleHook();
        // The wait ends at the earlier of the next timer and the hook's limit. With a timer due in
        // 200 ms and a hook result of 50, it ends after 50 ms and the loop runs the hook again;
        // with neither, only an arrival ends it.
        ThreadQueue::Clock::time_point due;
        bool bounded = NextTimerDue(&due);
        if (idleLimitMs != kInfinite) {
            const auto limit = ThreadQueue::Clock::now() + std::chrono::milliseconds(idleLimitMs);
            due = bounded ? std::min(due, limit) : limit;
            bounded = true;
        }
        queue.WaitForArrival(arrivals, bounded ? &due : nullptr);
    }
}

std::atomic<const TreeHooks*> treeHooks{nullptr};

}  // namespace

void SetIdleHook(IdleHook hook, void* context) {
    idleHook = IdleHookEntry{hook, context, hook != nullptr ? CurrentThreadId() : 0};
}

void InstallTreeHooks(const TreeHooks* hooks) { treeHooks = hooks; }

const TreeHooks* InstalledTreeHooks() { return treeHooks; }

// Leaving the table comes before RemoveWindow because PostMessage checks the table and posts under
// the same lock: after the erase no new post for this window can get into the queue.
void RetireWindow(HWND window) {
    KillWindowTimers(window);
    {
        WindowTable& table = Windows();
        std::lock_guard lock(table.mutex);
        table.windows.erase(window);
    }
    // Set before the free is tried: if a procedure of the window is still running, CallProcedure
    // sees this flag on return and does the freeing.
    window->gone = true;
    window->queue->RemoveWindow(window);
    FreeWindowIfUnused(window);
}

bool DestroyWindow(HWND window) {
    WindowTable& table = Windows();
    {
        std::lock_guard lock(table.mutex);
        // Only the owning thread destroys a window; a second call while it goes is refused.
        if (!table.windows.contains(window) || window->thread != CurrentThreadId() || window->destroying) {
            return false;
        }
        if (window->windowClass == nullptr) window->destroying = true;
    }
    // Windows with a class belong to the tree and are destroyed by its hook, so the hooks must be
    // installed before such a window exists.
    if (window->windowClass != nullptr) return InstalledTreeHooks()->destroyTreeWindow(window);
    // The lock is released by now, as handlers may call functions that take it, and the window is
    // still in the table, without which CallProcedure would not deliver these messages.
    CallProcedure(window, WM_DESTROY, 0, 0);
    CallProcedure(window, WM_NCDESTROY, 0, 0);
    RetireWindow(window);
    return true;
}

// Allocated once and never deleted, so the table stays usable while the process shuts down.
WindowTable& Windows() {
    static WindowTable* table = new WindowTable;
    return *table;
}

bool IsOwnWindow(HWND window) {
    WindowTable& table = Windows();
    std::lock_guard lock(table.mutex);
    // The table is searched by pointer value first; window is dereferenced only once it is known
    // to be live.
    return table.windows.contains(window) && window->thread == CurrentThreadId();
}

void FreeWindowIfUnused(HWND window) {
    if (window->activeCalls == 0) {
        delete window;
    }
}

// The call count keeps a window alive while its procedure runs. If a procedure destroys its own
// window, the count is 1, goes to 2 and back for WM_DESTROY, and RetireWindow finds 1 and leaves
// the memory; when the outer call returns the count is 0 and the window is deleted.
LRESULT CallProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsOwnWindow(window) || window->procedure == nullptr) {
        return 0;
    }
    ++window->activeCalls;
    const LRESULT result = window->procedure(window, message, wParam, lParam);
    --window->activeCalls;
    if (window->gone) {
        FreeWindowIfUnused(window);
    }
    return result;
}

void EnsureThreadQueue() { CurrentQueue(); }

HWND CreateMessageWindow(WNDPROC procedure) {
    auto* window = new WindowData;
    window->procedure = procedure;
    window->thread = CurrentThreadId();
    window->queue = CurrentQueue();
    WindowTable& table = Windows();
    std::lock_guard lock(table.mutex);
    // Inserted last, so other threads can find the window only when its fields are filled in.
    table.windows.insert(window);
    return window;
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
    // Held through the post, so the window cannot be retired between the check and the use of its
    // queue.
    std::lock_guard lock(table.mutex);
    if (!table.windows.contains(window)) {
        return false;
    }
    return window->queue->Post(MSG{window, message, wParam, lParam, 0});
}

bool PostThreadMessage(ThreadId thread, UINT message, WPARAM wParam, LPARAM lParam) {
    // The shared pointer keeps the queue alive during the post even if its thread ends meanwhile.
    const std::shared_ptr<ThreadQueue> queue = QueueOfThread(thread);
    return queue != nullptr && queue->Post(MSG{nullptr, message, wParam, lParam, 0});
}

void PostQuitMessage(int exitCode) { CurrentQueue()->PostQuit(exitCode); }

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (GetWindowThreadId(window) == CurrentThreadId()) {
        return CallProcedure(window, message, wParam, lParam);
    }
    return SendAcrossThreads(window, message, wParam, lParam);
}

bool GetMessage(MSG* message, HWND window, UINT first, UINT last) {
    // With wait set this returns only once it has a message, so the result needs no check.
    NextMessage(message, window, first, last, true, true);
    return message->message != WM_QUIT;
}

bool PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT flags) {
    // Without wait, NextMessage returns before the idle hook and the sleep.
    return NextMessage(message, window, first, last, (flags & PM_REMOVE) != 0, false);
}

bool WaitMessage(std::uint32_t timeoutMs) {
    using Clock = ThreadQueue::Clock;
    ThreadQueue& queue = *CurrentQueue();
    // Also computed for kInfinite, but then no test below uses it.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::uint64_t arrivals = queue.Arrivals();
        if (HandleIncomingSends()) {
            continue;
        }
        Clock::time_point due;
        const bool timer = NextTimerDue(&due);
        const TreeHooks* tree = InstalledTreeHooks();
        // Checked before the deadline, so a time-out of 0 still reports what is already there.
        if (queue.HasPosted() || (tree != nullptr && tree->findWindowToPaint(nullptr) != nullptr) ||
            (timer && due <= Clock::now())) {
            return true;
        }
        if (timeoutMs != kInfinite && Clock::now() >= deadline) {
            return false;
        }
        // With a time-out of 100 ms, a timer due in 30 ends the sleep first and the next round
        // returns true; one due in 200 gives way to the deadline and the result is false.
        if (timeoutMs != kInfinite && (!timer || deadline < due)) {
            due = deadline;
        }
        queue.WaitForArrival(arrivals, timer || timeoutMs != kInfinite ? &due : nullptr);
    }
}

LRESULT DispatchMessage(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr) {
        return 0;
    }
    // A timer with a callback carries it in lParam; the callback runs in place of the window's
    // procedure.
    if (message->message == WM_TIMER && message->lParam != 0) {
        reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
        return 0;
    }
    return CallProcedure(message->hwnd, message->message, message->wParam, message->lParam);
}

}  // namespace ce
