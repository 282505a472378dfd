// The records behind window handles and thread queues, and the helpers the window-system files
// share. Internal to platform/ui.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/ui/message_ring.h"
#include "platform/ui/paint.h"
#include "platform/ui/window.h"

namespace ce {

// A message sent from another thread, answered by the window's thread.
struct SentMessage {
    MSG message;
    LRESULT result = 0;
    std::atomic<bool> done{false};
    std::shared_ptr<class ThreadQueue> caller;  // woken when done
};

// The posted and sent messages of one thread. Any thread may post or send; only the owner reads.
class ThreadQueue {
public:
    using Clock = std::chrono::steady_clock;

    explicit ThreadQueue(ThreadId thread) : thread_(thread) {}

    ThreadId Thread() const { return thread_; }

    // False once the owning thread has ended.
    bool Post(const MSG& message);
    void PostQuit(int exitCode);
    // False once the owning thread has ended; the message is then answered with 0.
    bool PostSent(const std::shared_ptr<SentMessage>& sent);
    // The oldest send waiting to be handled, or null.
    std::shared_ptr<SentMessage> TakeSent();
    // The first posted message that passes the filters, or WM_QUIT when a quit is pending and no
    // posted message passes (the quit ignores the filters). False when there is neither.
    bool Peek(MSG* message, HWND window, UINT first, UINT last, bool remove);
    // Counts everything that arrives (posts, quits, sends, answers to this thread's sends).
    std::uint64_t Arrivals();
    void NotifyArrival();
    // Waits until something arrived after the count arrivals, or until deadline when given.
    void WaitForArrival(std::uint64_t arrivals, const Clock::time_point* deadline);
    bool HasPosted();
    // Drops the messages of a window that is going away.
    void RemoveWindow(HWND window);
    // Ends the queue; sends still waiting are answered with 0.
    void Close();

private:
    bool TakeLocked(MSG* message, HWND window, UINT first, UINT last, bool remove);

    const ThreadId thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    MessageRing messages_;
    std::deque<std::shared_ptr<SentMessage>> sent_;
    std::uint64_t arrivals_ = 0;
    bool quitPending_ = false;
    int quitCode_ = 0;
    bool closed_ = false;
};

struct WindowClass {
    WNDCLASS info;
    std::u16string name;
    ATOM atom = 0;
};

// The registered class of that name, or null.
const WindowClass* FindWindowClass(const char16_t* className);

struct WindowData {
    // Read under the window table's lock from any thread.
    WNDPROC procedure = nullptr;
    ThreadId thread = 0;
    std::shared_ptr<ThreadQueue> queue;
    bool destroying = false;
    bool gone = false;  // out of the table; freed when the last procedure call returns

    // The rest belongs to the window's thread.
    const WindowClass* windowClass = nullptr;  // null for message windows
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int identifier = 0;
    HWND parent = nullptr;  // children only
    HWND owner = nullptr;  // top-level windows only
    std::vector<HWND> children;  // topmost first
    RECT rect{0, 0, 0, 0};  // in the parent's client coordinates, or the screen's
    bool minimised = false;
    std::u16string text;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::vector<unsigned char> extra;
    HRGN update = nullptr;  // client coordinates; null or empty: nothing to paint
    HRGN shape = nullptr;  // SetWindowRgn's region in window coordinates; null: the whole rectangle
    bool eraseDue = false;
    int activeCalls = 0;  // procedure calls under way; the record outlives them
};

// Every live window; a handle is checked here before use.
struct WindowTable {
    std::mutex mutex;  // taken before a queue's own lock
    std::unordered_set<WindowData*> windows;
};
WindowTable& Windows();

// The calling thread's queue, created on first use; it closes when the thread ends.
const std::shared_ptr<ThreadQueue>& CurrentQueue();
// The queue of a thread that has one, else null.
std::shared_ptr<ThreadQueue> QueueOfThread(ThreadId thread);

// What the queue half needs of the window tree and its painting. The tree installs them with its
// first window, so a program with message windows only (the engine, tavorin-cli) links no drawing.
struct TreeHooks {
    HWND (*findWindowToPaint)(HWND filter);
    bool (*destroyTreeWindow)(HWND window);
};
void InstallTreeHooks(const TreeHooks* hooks);
// Null until the first tree window exists.
const TreeHooks* InstalledTreeHooks();
// The end of every window: out of the table and the queue, freed once no call is under way.
void RetireWindow(HWND window);
bool DestroyTreeWindow(HWND window);

// True for a live window owned by the calling thread.
bool IsOwnWindow(HWND window);
// Calls the window's procedure on its own thread; 0 when the window is gone.
LRESULT CallProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Frees a window taken out of the table unless a procedure call on it is still under way.
void FreeWindowIfUnused(HWND window);
// Answers sends from other threads waiting for this one; true when there was one.
bool HandleIncomingSends();
// Sends to a window of another thread and waits for the answer, handling this thread's own
// incoming sends meanwhile.
LRESULT SendAcrossThreads(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline bool InMessageRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

// The top-level CreateWindowEx windows, front to back.
std::vector<HWND>& TopLevelWindows();
// The list a window is in: its parent's children or the top-level windows.
std::vector<HWND>& Siblings(HWND window);
// Moves the window in its list (see SetWindowPos); top-level windows keep the top-most band, stay
// above their owner and take the windows they own along above them.
void PlaceInZOrder(HWND window, HWND insertAfter);
// True when owner owns window directly or through other owned windows.
bool IsOwnedBy(HWND window, HWND owner);
ThreadId UserInterfaceThread();
// The top-level window a window belongs to: itself, or its outermost parent.
inline HWND TopLevelOf(HWND window) {
    while (window->parent != nullptr) {
        window = window->parent;
    }
    return window;
}
// Shown and not minimised, without regard to the parents.
inline bool IsShownItself(HWND window) { return (window->style & WS_VISIBLE) != 0 && !window->minimised; }
// The deepest shown window under a screen point; with skipDisabled, a disabled child passes the
// point to its parent and a disabled top-level window gives null.
HWND DeepestWindowAt(POINT point, bool skipDisabled);
// True when the window and its parents are shown and not minimised.
bool IsDrawn(HWND window);
POINT ScreenOrigin(HWND window);
RECT ScreenRect(HWND window);
// The window's shape on the screen: its rectangle, cut to its region when it has one (caller
// deletes).
HRGN ScreenShape(HWND window);
// True when the point (the parent's client coordinates, or the screen's) is inside the window's
// rectangle and shape.
bool ShapeContains(HWND window, POINT point);
// The screen pixels the window's client area may draw (screen coordinates; caller deletes).
HRGN VisibleRegion(HWND window);
// The whole window and its drawn descendants get repainted.
void InvalidateTree(HWND window);
// Adds a client-coordinate region to a drawn window's update area.
void InvalidateClientRegion(HWND window, HRGN region, bool erase);
// Drops the update areas of the window and its descendants.
void ValidateTree(HWND window);
// A window of this thread with something to paint that passes the filter, or null.
HWND FindWindowToPaint(HWND filter);
void ForgetPaint(HWND window);

// A due timer of this thread passing the filters as WM_TIMER; with remove it starts its next
// period. False when none is due.
bool TakeDueTimer(MSG* message, HWND window, UINT first, UINT last, bool remove);
// The due time of the next timer of this thread; false when it has none.
bool NextTimerDue(ThreadQueue::Clock::time_point* due);
void KillWindowTimers(HWND window);

// Forget focus and capture held by a window that is going away.
void ForgetInput(HWND window);
// The window that last had the focus within a top-level window (itself or a descendant), or null.
HWND LastFocusWithin(HWND topLevel);

// Activation (activation.cpp) follows top-level windows as they are shown, tapped, hidden,
// minimised and destroyed; each checks that the window is a live top-level window.
void ActivateShownWindow(HWND window);
void ActivateTappedWindow(HWND window);
// The window stops being able to be active: activation passes on when it was the active one.
void PassActivationOn(HWND window);
void ForgetActivation(HWND window);

// Hot keys (hot_keys.cpp): true when the press of the key became WM_HOTKEY.
bool TakeHotKey(int virtualKey);
void ForgetHotKeys(HWND window);

}  // namespace ce
