// Which properties a change of the published state touches, as a PropertiesChanged signal names
// them. Position is never among them: clients read it, and hear of jumps through Seeked.
#pragma once

#include <string>
#include <vector>

#include "desktop/mpris/mpris_state.h"

// Names on the player interface; the root interface's properties never change.
std::vector<std::string> ChangedProperties(const MprisState& before, const MprisState& after);

// What the player offers while in a state (the Can* properties).
bool CanPlay(const MprisState& state);
bool CanPause(const MprisState& state);
bool CanSeek(const MprisState& state);
