// The end of the sleep timer with power-off: the system is asked to suspend, which a desktop
// allows the user of its session without a password; elsewhere it refuses.
#pragma once

// Runs the suspend request and waits for its answer; true when the system took it. The request
// is "systemctl suspend --no-ask-password", or the command line (words split at spaces) of the
// environment variable TAVORIN_SUSPEND_COMMAND, which the tests set.
bool SuspendSystem();
