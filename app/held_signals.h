// SIGINT and SIGTERM kept pending while the player starts. Without this, one that comes before
// the host catches them ends the program at once, and one that comes before the window exists
// finds nothing to close; held, it is delivered once the window runs, which saves and ends.
#pragma once

#include <csignal>

class HeldTerminationSignals {
public:
    // Blocks both signals on the calling thread, before it starts other threads: they inherit
    // the mask, so the calling thread alone takes the signals once they are released.
    HeldTerminationSignals();
    ~HeldTerminationSignals() { Release(); }
    HeldTerminationSignals(const HeldTerminationSignals&) = delete;
    HeldTerminationSignals& operator=(const HeldTerminationSignals&) = delete;

    // Restores the thread's mask; a signal that came meanwhile is delivered now.
    void Release();

private:
    sigset_t previous_{};
    bool held_ = false;
};
