// Tells the shell when a window it keeps something for is destroyed, so nothing is kept under a
// handle that a later window may get. The window is subclassed for good: later subclassing by
// the program chains through it.
#pragma once

#include "platform/ui/message_queue.h"

namespace ce {

using WindowGone = void (*)(HWND window);

// gone is called once, at WM_NCDESTROY, before the window's own handling of it. Watching a window
// again with the same function adds nothing. False for a window that cannot be watched (gone, or
// a message window).
bool WatchForDestruction(HWND window, WindowGone gone);

}  // namespace ce
