// Window timers. WM_TIMER (wParam: the id, lParam: the procedure) comes only when no posted
// message or paint waits, at most one pending per timer and none after KillTimer; the thread's
// wait ends at the next due time. Set and killed on the window's own thread.
#pragma once

#include <cstdint>

#include "platform/ui/message_queue.h"

namespace ce {

using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR id, std::uint32_t time);

// Shorter periods are raised to this.
inline constexpr UINT kMinimumTimerPeriod = 10;

// Setting an id the window already has restarts it with the new period. With a procedure,
// DispatchMessage calls it instead of the window procedure. Returns id, or 0 without a window.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure);
bool KillTimer(HWND window, UINT_PTR id);

}  // namespace ce
