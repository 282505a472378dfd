// The playback engine's flat API: one engine object reached through map* functions that take the
// engine first and return a BOOL (1 or 0) or a value, plain records, and the messages the engine
// posts to its notify window. Call every function from the window's thread.
#pragma once

#include <cstdint>

#include "platform/ui/message_queue.h"

struct PlayerEngine;
struct DecoderPlugin;

using BOOL = std::int32_t;

enum MapState : std::int32_t { MAP_STOPPED = 0, MAP_PLAYING = 1, MAP_PAUSED = 2, MAP_STARTING = 3 };

enum SourceType : std::int32_t {
    SOURCE_NONE = 0,
    SOURCE_MPEG = 1,
    SOURCE_VORBIS = 2,
    SOURCE_WAVE = 3,
    SOURCE_PLUGIN = 4,
    SOURCE_STREAM = 5,
};

enum StreamingState : std::int32_t {
    STREAMING_NONE = 0,
    STREAMING_ACCEPTED = 1,
    STREAMING_CONNECTING = 2,
    STREAMING_BUFFERING = 3,
    STREAMING_PLAYING = 4,
};

// wParam: the new MapState; lParam: for state 0, 1 when the run ended by a failure, else 0.
inline constexpr ce::UINT WM_MAP_STATE = ce::WM_USER + 10001;
// wParam, lParam: left and right output peaks, 0 to 100.
inline constexpr ce::UINT WM_MAP_LEVEL = ce::WM_USER + 10002;
// wParam: const char16_t* owned by the engine, valid until the next such message.
inline constexpr ce::UINT WM_MAP_STREAM_TITLE = ce::WM_USER + 20001;

inline constexpr int kMapTagTextLength = 255;
inline constexpr int kMapPathLength = 260;

struct MapStreamInfo {
    std::int32_t mpegVersion;
    std::int32_t layer;
    std::int32_t channels;
    std::int32_t sampleRate;
    std::int32_t bitrate;
    std::int32_t durationMs;
};

struct MapTagInfo {
    char16_t title[kMapTagTextLength];
    char16_t artist[kMapTagTextLength];
    char16_t album[kMapTagTextLength];
    char16_t comment[kMapTagTextLength];
    char16_t genre[kMapTagTextLength];
    std::int32_t year;
    std::int32_t track;
};
static_assert(sizeof(MapTagInfo) == 2560);

// Values 0 to 63: 31 is 0 dB, 0 is +20 dB, 63 is -20 dB.
struct MapEqualizer {
    std::int32_t enabled;
    std::int32_t preamp;
    std::int32_t band[10];
};
static_assert(sizeof(MapEqualizer) == 48);

enum MapEffectKind : std::int32_t { MAP_REVERB = 0, MAP_ECHO = 1, MAP_SURROUND = 2, MAP_CHORUS3D = 3 };

struct MapEffect {
    std::int32_t enabled;
    std::int32_t delay;
    std::int32_t rate;
};

struct MapOutputOptions {
    std::int32_t threadPriority;  // decode thread while playing, default 2
    std::int32_t bufferLenMs;  // default 500
    std::int32_t prebufferPercent;  // default 10
    std::int32_t scanCompletely;  // default 0
    std::int32_t fade;  // default 0
    std::int32_t suppressZeroSamples;  // default 0
    std::int32_t alwaysOpenDevice;  // default 0
};
static_assert(sizeof(MapOutputOptions) == 28);

struct MapStreamingOptions {
    std::int32_t bufferBlocks;  // default 32
    std::int32_t prebufferBlocks;  // default 16
    std::int32_t useProxy;
    char16_t proxy[kMapPathLength];
    char16_t userAgent[kMapPathLength];  // default "Unknown"
};

PlayerEngine* mapCreate();
void mapDestroy(PlayerEngine* engine);
void mapSetNotifyWindow(PlayerEngine* engine, ce::HWND window);

// mapOpen, mapIsPlayable and mapGetFileTagInfo leave the reason of a failure in the calling
// thread's ce::GetLastError() (platform/base/last_error.h, errno numbers): ENOENT for a null or
// empty path, ENAMETOOLONG for one of kMapPathLength characters or more (never cut), the file
// layer's own reason when the file cannot be opened for reading (ENOENT, EACCES, EISDIR,
// ce::kErrorNotRegularFile), ce::kErrorUnknownFormat when it opened but no source type takes its
// content; mapGetFileTagInfo gives ENODATA instead when the file reads but no tags were found in
// it, whatever its content (EINVAL for a null record). A success leaves the last error as it is.
BOOL mapOpen(PlayerEngine* engine, const char16_t* path);
BOOL mapOpenUrl(PlayerEngine* engine, const char16_t* url);
void mapClose(PlayerEngine* engine);

BOOL mapPlay(PlayerEngine* engine);
// The MMSYSERR_* or WAVERR_* code with which the output device last refused to open, 0 when the
// last open succeeded: MMSYSERR_NODRIVER when there is no device, WAVERR_BADFORMAT for a format
// the output cannot play, MMSYSERR_NOMEM when its blocks or worker could not be made, else the
// driver's own code. A run that ends at once with WM_MAP_STATE (0, 1) leaves it here; the
// output opens on the decode thread, so its thread's last error cannot carry it.
std::uint32_t mapGetOutputError(PlayerEngine* engine);
void mapPause(PlayerEngine* engine);
void mapStop(PlayerEngine* engine);
BOOL mapSeek(PlayerEngine* engine, std::int32_t ms);
BOOL mapSeekForward(PlayerEngine* engine, std::int32_t ms);
BOOL mapSeekBack(PlayerEngine* engine, std::int32_t ms);

std::int32_t mapGetPosition(PlayerEngine* engine);
std::int32_t mapGetDuration(PlayerEngine* engine);
// Length of the open source in sample frames (0 with nothing open).
std::uint32_t mapGetTotalSamples(PlayerEngine* engine);
SourceType mapGetSourceType(PlayerEngine* engine);
MapState mapGetState(PlayerEngine* engine);
void mapGetStreamInfo(PlayerEngine* engine, MapStreamInfo* info);

BOOL mapGetTagInfo(PlayerEngine* engine, MapTagInfo* tags);
BOOL mapGetFileTagInfo(PlayerEngine* engine, const char16_t* path, MapTagInfo* tags);
BOOL mapIsPlayable(PlayerEngine* engine, const char16_t* path);
// Copies genre name 0 to 147 into buffer (at least 32 characters); other indices leave it as is.
void mapGetGenreName(PlayerEngine* engine, std::int32_t index, char16_t* buffer);

void mapSetEqualizer(PlayerEngine* engine, const MapEqualizer* equalizer);
void mapGetEqualizer(PlayerEngine* engine, MapEqualizer* equalizer);
void mapSetEffect(PlayerEngine* engine, std::int32_t kind, const MapEffect* effect);
void mapGetEffect(PlayerEngine* engine, std::int32_t kind, MapEffect* effect);
void mapSetBassBoost(PlayerEngine* engine, std::int32_t level);
std::int32_t mapGetBassBoost(PlayerEngine* engine);

BOOL mapSetOutputOptions(PlayerEngine* engine, const MapOutputOptions* options);
void mapGetOutputOptions(PlayerEngine* engine, MapOutputOptions* options);
void mapSetPeakMeter(PlayerEngine* engine, BOOL enabled);
BOOL mapGetPeakMeter(PlayerEngine* engine);
void mapReleaseDevice(PlayerEngine* engine);
void mapGetBufferInfo(PlayerEngine* engine, std::int32_t* outputTotal, std::int32_t* outputFilled,
                      std::int32_t* networkTotal, std::int32_t* networkFilled);

void mapSetStreamingOptions(PlayerEngine* engine, const MapStreamingOptions* options);
void mapGetStreamingOptions(PlayerEngine* engine, MapStreamingOptions* options);
StreamingState mapGetStreamingState(PlayerEngine* engine);
std::int32_t mapGetStreamingBufferCount(PlayerEngine* engine);
BOOL mapGetStreamingInfo(PlayerEngine* engine, char16_t* name, char16_t* genre, char16_t* url);
BOOL mapGetStreamingTitle(PlayerEngine* engine, char16_t* title);

std::int32_t mapGetPluginCount(PlayerEngine* engine);
DecoderPlugin* mapGetPlugin(PlayerEngine* engine, std::int32_t index);
// A plug-in's display name and its file types (extension without the dot, description), read
// through the engine, which clears the buffers (kMapPathLength characters each) before the call
// and terminates them after it whatever the plug-in wrote. Prefer them to the descriptor's entries.
BOOL mapGetPluginName(PlayerEngine* engine, std::int32_t index, char16_t* name);
std::int32_t mapGetPluginFileTypeCount(PlayerEngine* engine, std::int32_t index);
BOOL mapGetPluginFileType(PlayerEngine* engine, std::int32_t index, std::int32_t type, char16_t* extension,
                          char16_t* description);
