// The device shell: started once by the program after its host, it puts up the task bar at the
// top of the screen (the active window's title, the notification icons, the time and the
// title-bar OK) and connects the shell's display and power calls to the host.
#pragma once

#include "platform/shell/display_host.h"
#include "platform/ui/message_queue.h"

namespace ce {

// On the user-interface thread after the host has started; false when the task bar could not
// be made or the shell already runs.
bool StartShell(DisplayHost* host);
// Takes the task bar down and lets go of the host; the host's screen saver is allowed again.
void StopShell();

// The task bar window, null while the shell is not running.
HWND GetTaskBarWindow();

}  // namespace ce
