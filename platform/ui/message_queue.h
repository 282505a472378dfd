// Windows and their message queues. Every thread that creates a window or asks for its queue
// has one; PostMessage puts a message into the queue of the window's thread from any thread,
// never blocks and has no small limit, and posted messages arrive in the order they were posted.
#pragma once

#include <cstdint>

#include "platform/base/thread.h"
#include "platform/ui/messages.h"

namespace ce {

struct WindowData;
using HWND = WindowData*;

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::uint32_t time = 0;
};

inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;

// A window owned by the calling thread that receives its messages through procedure (which may
// be null for a window that is only read with PeekMessage/GetMessage). It has no class, place or
// pixels; any thread may make one. Windows of the tree are made with CreateWindowEx (window.h).
HWND CreateMessageWindow(WNDPROC procedure);
// Only on the window's own thread; it gets WM_DESTROY and WM_NCDESTROY before the call returns.
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);
ThreadId GetWindowThreadId(HWND window);

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts to a thread's own queue (hwnd null in the message). False when the thread has no queue.
bool PostThreadMessage(ThreadId thread, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Calls the window's procedure and returns its result. For a window of another thread the caller
// waits until that thread handles it (inside its GetMessage, PeekMessage, WaitMessage or own
// SendMessage) and meanwhile handles sends made to its own windows; 0 when the window or its
// thread goes away first.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Filters: window null takes messages of every window of the thread and thread messages; a range
// of 0, 0 takes every message, else only messages from first to last inclusive. Messages not
// taken keep their order.
// Order: sends from other threads are handled first, then posted messages (WM_QUIT after them),
// then WM_PAINT for a window with an update area (never removed: painting empties the area),
// then WM_TIMER for a due timer.
// Waits for a message; false when it is WM_QUIT.
bool GetMessage(MSG* message, HWND window, UINT first, UINT last);
bool PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT flags);
// Waits until a message is in the thread's queue, a paint is due or a timer is due, or the
// time-out passes; true when one is there.
bool WaitMessage(std::uint32_t timeoutMs = kInfinite);
LRESULT DispatchMessage(const MSG* message);

// The host's part of every wait for a message on the thread that sets it: it shows what was
// drawn and turns host input into messages, then returns how long the wait may last before it
// is called again (kInfinite when host input wakes the thread by itself). Nested loops (modal
// dialogs, menus) wait through GetMessage too, so the screen stays live inside them.
using IdleHook = std::uint32_t (*)(void* context);
void SetIdleHook(IdleHook hook, void* context);

// Gives the calling thread its queue (done implicitly by CreateMessageWindow and by every read).
void EnsureThreadQueue();

}  // namespace ce
