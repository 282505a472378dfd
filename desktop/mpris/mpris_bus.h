// The session-bus side: a thread of its own connects, takes the player's bus name and serves the
// media-player object. The window thread only hands it states and takes its requests, each under
// a lock held for a copy, so it never waits on the bus. Without a session bus the thread ends at
// once and quietly: states are taken and dropped, no request ever comes.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "desktop/mpris/mpris_state.h"

class MprisBus {
public:
    // requestsWaiting runs on the bus thread after each request it queues.
    explicit MprisBus(std::function<void()> requestsWaiting);
    // Stops the thread and leaves the bus; a hung bus holds this up for at most one call's time-out.
    ~MprisBus();
    MprisBus(const MprisBus&) = delete;
    MprisBus& operator=(const MprisBus&) = delete;

    // The state as of now; seeked: the position jumped since the state before.
    void Publish(const MprisState& state, bool seeked);
    // The requests queued since the last call, oldest first.
    std::vector<MprisRequest> TakeRequests();

private:
    struct Published {
        MprisState state;
        std::chrono::steady_clock::time_point sampled;
        bool seeked = false;
    };

    void Run();
    void Queue(MprisRequest request);
    void Wake();
    std::optional<Published> TakePublished();

    std::function<void()> requestsWaiting_;
    int wake_ = -1;  // an eventfd: a new state, or the stop
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::optional<Published> published_;
    std::vector<MprisRequest> requests_;
    std::thread thread_;
};
