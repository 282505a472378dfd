// The properties each field of the published state stands behind.
#include "desktop/mpris/mpris_changes.h"

bool CanPlay(const MprisState& state) { return state.entry >= 0; }
// Streams cannot pause; the flag says a file of known length is open.
bool CanPause(const MprisState& state) { return state.entry >= 0 && state.canSeek; }
bool CanSeek(const MprisState& state) { return state.entry >= 0 && state.canSeek; }

std::vector<std::string> ChangedProperties(const MprisState& before, const MprisState& after) {
    std::vector<std::string> player;
    if (before.status != after.status) player.push_back("PlaybackStatus");
    if (before.repeat != after.repeat) player.push_back("LoopStatus");
    if (before.shuffle != after.shuffle) player.push_back("Shuffle");
    if (before.volume != after.volume) player.push_back("Volume");
    if (before.track != after.track) player.push_back("Metadata");
    if (CanPlay(before) != CanPlay(after)) {
        for (const char* name : {"CanGoNext", "CanGoPrevious", "CanPlay"}) player.push_back(name);
    }
    if (CanPause(before) != CanPause(after)) player.push_back("CanPause");
    if (CanSeek(before) != CanSeek(after)) player.push_back("CanSeek");
    return player;
}
