// The playback run of an HTTP stream (SOURCE_STREAM) on the decode thread: connect, content
// detection, network prebuffer, the decode loop of the content kind with underruns and
// reconnects, and its share of the end of the run. Internal to engine/.
#pragma once

#include "engine/map_api.h"

struct PlayerEngine;

// The decode thread's routine for a stream: posts state 3, connects without holding engine locks
// (a stop ends the connect within about 200 ms), detects MPEG audio, then Ogg Vorbis, then the
// stream plug-ins on the first 4,096 bytes (which are decoded too), and ends through Finish
// exactly once. A stop is never reported as a failure.
void RunStream(PlayerEngine& engine);

// Finish's step for a stream: the network thread stopped, streaming state back to 1, the stream
// plug-in closed and the Ogg title forgotten.
void EndStreamRun(PlayerEngine& engine);

// The title of the current logical Ogg stream, else the last ICY title (mapGetStreamingTitle).
BOOL CurrentStreamTitle(PlayerEngine& engine, char16_t* title);
