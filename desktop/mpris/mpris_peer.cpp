// The window thread's half of the media-player peer.
#include "desktop/mpris/mpris_peer.h"

#include <cstdlib>

namespace {

// The position timer's period and more: a position further off than this from where playing
// time would have moved it was sought.
constexpr std::int64_t kJumpUs = 1'500'000;

}  // namespace

MprisPeer::MprisPeer(ce::HWND window, MprisPlayer& player)
    : player_(player), bus_([window] { ce::PostMessage(window, kRequestsMessage, 0, 0); }) {}

MprisState MprisPeer::Current() {
    MprisState state = player_.CurrentState();
    if (state.entry != serialEntry_ || state.track.url != serialUrl_) {
        serialEntry_ = state.entry;
        serialUrl_ = state.track.url;
        ++serial_;
    }
    state.track.serial = state.entry >= 0 ? serial_ : 0;
    return state;
}

void MprisPeer::HandleRequests() {
    for (const MprisRequest& request : bus_.TakeRequests()) {
        // Each request sees what the one before it did.
        const MprisState state = Current();
        PerformRequest(request, state, player_);
    }
    Refresh();
}

void MprisPeer::NoteSeek() {
    seekNoted_ = true;
    Refresh();
}

bool MprisPeer::Jumped(const MprisState& state, Clock::time_point now) const {
    // A new track or a stop starts the position afresh; clients read it again then.
    if (!published_ || published_->track.serial != state.track.serial || state.status == MprisStatus::kStopped) {
        return false;
    }
    std::int64_t expected = published_->positionUs;
    // Played on until now, or until the pause being reported: near the sampled position moved
    // on by the time since.
    if (published_->status == MprisStatus::kPlaying) {
        expected += std::chrono::duration_cast<std::chrono::microseconds>(now - publishedAt_).count();
    }
    return std::llabs(state.positionUs - expected) > kJumpUs;
}

void MprisPeer::Refresh() {
    const MprisState state = Current();
    const Clock::time_point now = Clock::now();
    const bool seeked = seekNoted_ || Jumped(state, now);
    seekNoted_ = false;
    if (published_ == state && !seeked) return;
    // Position alone moves on while playing; the bus works it out from the time, so only
    // a change of anything else, or a jump, is worth a new state.
    if (!seeked && published_ && state.status == MprisStatus::kPlaying) {
        MprisState moved = state;
        moved.positionUs = published_->positionUs;
        if (moved == *published_) return;
    }
    published_ = state;
    publishedAt_ = now;
    bus_.Publish(state, seeked);
}
