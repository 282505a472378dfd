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
// be null for a window that is only read with PeekMessage/GetMessage). The window-system layer
// grows this into classes, styles and geometry.
HWND CreateMessageWindow(WNDPROC procedure);
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);
ThreadId GetWindowThreadId(HWND window);

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts to a thread's own queue (hwnd null in the message). False when the thread has no queue.
bool PostThreadMessage(ThreadId thread, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Calls the window's procedure on this thread and returns its result (same-thread only for now).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Filters: window null takes messages of every window of the thread and thread messages; a range
// of 0, 0 takes every message, else only messages from first to last inclusive. Messages not
// taken keep their order.
// Waits for a message; false when it is WM_QUIT.
bool GetMessage(MSG* message, HWND window, UINT first, UINT last);
bool PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT flags);
// Waits until a message is in the thread's queue or the time-out passes; true when one is there.
bool WaitMessage(std::uint32_t timeoutMs = kInfinite);
LRESULT DispatchMessage(const MSG* message);

// Gives the calling thread its queue (done implicitly by CreateMessageWindow and by every read).
void EnsureThreadQueue();

}  // namespace ce
