// Blocking and releasing the termination signals of the starting player.
#include "app/held_signals.h"

#include <pthread.h>

HeldTerminationSignals::HeldTerminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    held_ = pthread_sigmask(SIG_BLOCK, &signals, &previous_) == 0;
}

void HeldTerminationSignals::Release() {
    if (!held_) return;
    held_ = false;
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}
