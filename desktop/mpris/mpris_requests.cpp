// A desktop client's request as the player's own commands.
#include <algorithm>

#include "desktop/mpris/mpris_changes.h"
#include "desktop/mpris/mpris_player.h"
#include "resources/command_ids.h"

namespace {

// Carries out one client request through the commands the player's own menus and keys use.
// PerformRequest tests the request against the state it is given, which must be fresh for each
// request, because several commands are toggles and would do the opposite on an old state. What
// does not apply is dropped without a reply. The table is indexed by MprisState::repeat, so its
// order must stay none, all, one.
constexpr std::uint16_t kRepeatCommands[] = {kCommandRepeatNone, kCommandRepeatAll, kCommandRepeatOne};

std::int32_t Milliseconds(std::int64_t microseconds) { return static_cast<std::int32_t>(microseconds / 1000); }

// In a track of 240 seconds, a target of 250 runs the next command, 240 exactly still seeks, and
// -5 goes to the start.
void SeekWithinTrack(std::int64_t target, const MprisState& state, MprisPlayer& player) {
    if (!CanSeek(state)) return;
    if (state.track.lengthUs > 0 && target > state.track.lengthUs) {
        player.RunCommand(kCommandNext);
        return;
    }
    player.SeekToPosition(Milliseconds(std::max<std::int64_t>(target, 0)));
}

}  // namespace

void PerformRequest(const MprisRequest& request, const MprisState& state, MprisPlayer& player) {
    using Kind = MprisRequest::Kind;
    const bool playing = state.status == MprisStatus::kPlaying;
    switch (request.kind) {
        case Kind::kPlay:
            // Play and Pause share one toggling command; without the test on playing, a Play
            // during playback would pause it.
            if (!playing && CanPlay(state)) player.RunCommand(kCommandPlayPause);
            break;
        case Kind::kPause:
            if (playing && CanPause(state)) player.RunCommand(kCommandPlayPause);
            break;
        case Kind::kPlayPause:
            if (CanPlay(state)) player.RunCommand(kCommandPlayPause);
            break;
        case Kind::kStop:
            // A second stop would free the sound device, which the interface does not ask.
            if (state.status != MprisStatus::kStopped) player.RunCommand(kCommandStop);
            break;
        case Kind::kNext:
            if (CanPlay(state)) player.RunCommand(kCommandNext);
            break;
        case Kind::kPrevious:
            if (CanPlay(state)) player.RunCommand(kCommandPrevious);
            break;
        case Kind::kSeekBy:
            // Clamped, so an offset near the limits cannot overflow.
            SeekWithinTrack(state.positionUs + std::clamp<std::int64_t>(request.value, -(1LL << 53), 1LL << 53), state,
                            player);
            break;
        case Kind::kSetPosition:
            // Unlike a relative seek, a position past the end is ignored and does not skip to the
            // next track. A request made for serial 4 that arrives when 5 is current is dropped
            // too.
            if (request.track == state.track.serial && request.value >= 0 && request.value <= state.track.lengthUs &&
                CanSeek(state)) {
                player.SeekToPosition(Milliseconds(request.value));
            }
            break;
        case Kind::kOpenLocation:
            player.OpenLocation(request.location);
            break;
        case Kind::kSetVolume:
            player.SetVolume(request.level);
            break;
        case Kind::kSetRepeat:
            // The range test also guards the table index below.
            if (request.value >= 0 && request.value <= 2 && request.value != state.repeat) {
                player.RunCommand(kRepeatCommands[request.value]);
            }
            break;
        case Kind::kSetShuffle:
            // Shuffle is a toggle as well, so it runs only when the wanted setting differs from
            // the present one.
            if ((request.value != 0) != state.shuffle) player.RunCommand(kCommandShuffle);
            break;
        case Kind::kRaise:
            player.Raise();
            break;
        case Kind::kQuit:
            player.RunCommand(kCommandExit);
            break;
    }
}
