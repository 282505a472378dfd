// Playing on without a sound device: when the output device refuses to open, the null driver
// takes its place, so the lyrics still run in time. The player and tavorin-cli share it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/map_api.h"

// The user's words for an output error of mapGetOutputError.
std::string OutputErrorText(std::uint32_t error);

// After a run of engine ended with WM_MAP_STATE (0, 1): when its output device refused to open
// (mapGetOutputError), writes one line on the standard error, "<program>: the sound device
// cannot be opened (<reason>); ...", chooses the null driver and returns true, so the caller
// plays again. False for every other failure, and once the null driver has been chosen here.
bool FallBackToSilentDevice(PlayerEngine* engine, const char* program);
