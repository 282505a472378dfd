// The player window's peer on the session bus. It lives on the window thread: it publishes the
// window's state whenever Refresh finds it changed and runs the requests the bus thread posts
// (kRequestsMessage) through the player's own commands. It never calls the engine.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "desktop/mpris/mpris_bus.h"
#include "desktop/mpris/mpris_player.h"
#include "platform/ui/message_queue.h"

class MprisPeer {
public:
    // Posted to the window when requests wait; the window calls HandleRequests.
    static constexpr ce::UINT kRequestsMessage = ce::WM_USER + 30001;

    MprisPeer(ce::HWND window, MprisPlayer& player);

    void HandleRequests();
    // After anything that may have changed the state; cheap when nothing did.
    void Refresh();
    // The window sought: clients hear of it at once.
    void NoteSeek();

private:
    using Clock = std::chrono::steady_clock;

    // The player's state with the current entry's track number.
    MprisState Current();
    // A jump of the position that no playing time and no noted seek explain.
    bool Jumped(const MprisState& state, Clock::time_point now) const;

    MprisPlayer& player_;
    std::int64_t serial_ = 0;
    int serialEntry_ = -1;
    std::string serialUrl_;
    std::optional<MprisState> published_;
    Clock::time_point publishedAt_;
    bool seekNoted_ = false;
    // Last: its thread may post to the window as soon as it runs.
    MprisBus bus_;
};
