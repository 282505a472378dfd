// The sleep-timer dialog: whether the sleep timer runs, its minutes, and whether the machine is
// put to sleep when it ends.
#pragma once

#include "app/settings/app_settings.h"
#include "platform/ui/window.h"

// Runs the dialog modally over owner. True after OK: SleepMinutes and SleepPowerOff are set and
// sleepElapsed is 0 (the timer is to start) or -1 (it is to stop). False and nothing changed
// after Cancel. While the timer runs, the minutes and the power-off box are locked until the
// timer box is clicked, and OK does nothing.
bool ShowSleepTimer(ce::HWND owner, AppSettings& settings);
