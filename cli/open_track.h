// Opening a track file named on the command line, with the reason when it cannot be opened.
#pragma once

#include <string>

#include "engine/map_api.h"

// Opens path in engine; on failure the engine has nothing open and reason (a ReasonText code) says
// why, as the engine left it: the file's own fault, else an unknown format.
bool OpenTrack(PlayerEngine* engine, const std::u16string& path, unsigned* reason);
