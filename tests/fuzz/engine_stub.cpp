// The few engine calls the playlist model makes, answered with "nothing known", so the playlist
// readers can be fuzzed without building the engine.
#include "engine/map_api.h"

void mapGetStreamInfo(PlayerEngine*, MapStreamInfo* info) { *info = MapStreamInfo{}; }

BOOL mapGetTagInfo(PlayerEngine*, MapTagInfo*) { return 0; }

BOOL mapGetFileTagInfo(PlayerEngine*, const char16_t*, MapTagInfo*) { return 0; }

BOOL mapGetStreamingInfo(PlayerEngine*, char16_t*, char16_t*, char16_t*) { return 0; }

std::int32_t mapGetPluginCount(PlayerEngine*) { return 0; }

std::int32_t mapGetPluginFileTypeCount(PlayerEngine*, std::int32_t) { return 0; }

BOOL mapGetPluginFileType(PlayerEngine*, std::int32_t, std::int32_t, char16_t*, char16_t*) { return 0; }
