// tavorin-cli play: real-time playback of one file or "http://" stream, one JSON line per state
// change and one per second with the position (a stream: its buffer fill, station and titles),
// with --lyrics one per lyrics line as it is sung, until the track ends or Ctrl+C stops it.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "app/sound_fallback/sound_fallback.h"
#include "cli/commands.h"
#include "cli/failure.h"
#include "cli/json_line.h"
#include "cli/open_track.h"
#include "cli/track_lyrics.h"
#include "engine/map_api.h"
#include "platform/audio/wave_out.h"
#include "platform/base/clock.h"
#include "platform/base/wide_string.h"

namespace {

constexpr std::uint32_t kPositionPeriodMs = 1000;
constexpr std::uint32_t kPollMs = 50;
// Often enough that a lyrics line comes out well within 100 ms of its time tag.
constexpr std::uint32_t kLyricsPollMs = 20;

// Set by the signal handler; the main thread stops the engine, which is not signal-safe.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) { interrupted = true; }

void InstallInterruptHandler() {
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void PrintState(const ce::MSG& message) {
    JsonLine line;
    line.Add("state", static_cast<std::int64_t>(message.wParam)).Add("failed", message.lParam != 0);
    line.Print();
}

// Every run ends with this line, also one that failed before the engine started.
void PrintStopped(const char* path, const std::optional<std::string>& failure) {
    JsonLine line;
    line.Add("state", static_cast<std::int64_t>(MAP_STOPPED)).Add("failed", failure.has_value());
    if (failure) ReportFailure(&line, path, *failure);
    line.Print();
}

constexpr std::int32_t kNetworkBlockBytes = 2048;

void PrintPosition(PlayerEngine* engine) {
    JsonLine line;
    line.Add("positionMs", mapGetPosition(engine)).Add("durationMs", mapGetDuration(engine));
    line.Print();
}

void PrintBufferFill(PlayerEngine* engine) {
    std::int32_t total = 0;
    std::int32_t filled = 0;
    mapGetBufferInfo(engine, nullptr, nullptr, &total, &filled);
    JsonLine line;
    line.Add("bufferedBlocks", filled / kNetworkBlockBytes).Add("totalBlocks", total / kNetworkBlockBytes);
    line.Print();
}

// Once the station's headers were read.
void PrintStation(PlayerEngine* engine) {
    char16_t name[kMapPathLength] = {};
    char16_t genre[kMapPathLength] = {};
    char16_t url[kMapPathLength] = {};
    mapGetStreamingInfo(engine, name, genre, url);
    JsonLine line;
    line.Add("station", ce::ToUtf8(name)).Add("genre", ce::ToUtf8(genre)).Add("url", ce::ToUtf8(url));
    line.Print();
}

void PrintTitle(const ce::MSG& message) {
    JsonLine line;
    line.Add("title", ce::ToUtf8(reinterpret_cast<const char16_t*>(message.wParam)));
    line.Print();
}

// Prints a lyrics line each time the tag current at the engine's position changes. A tag counts
// only once its time is reached: the full lookup lets the first tag cover the time before it.
class LyricsFollower {
public:
    explicit LyricsFollower(TrackLyrics& lyrics) : lyrics_(lyrics) {}

    void Follow(PlayerEngine* engine) {
        const std::int32_t positionMs = mapGetPosition(engine);
        const double position = positionMs / 1000.0;
        const std::optional<LyricSlot> current = lyrics_.CurrentSlot(position);
        if (!current || current->time > position) return;
        if (shown_ && shown_->line == current->line && shown_->time == current->time) return;
        shown_ = current;
        JsonLine line;
        line.Add("lyric", static_cast<std::int64_t>(lyrics_.LineIndex(*current->line)))
            .Add("text", DisplayText(current->line->text))
            .Add("atMs", positionMs);
        line.Print();
    }

private:
    TrackLyrics& lyrics_;
    std::optional<LyricSlot> shown_;
};

// Runs until WM_MAP_STATE 0, which the caller prints; returns whether the run ended by a failure.
// lyrics may be null.
bool RunUntilStopped(PlayerEngine* engine, ce::HWND window, bool stream, LyricsFollower* lyrics) {
    bool stationShown = false;
    bool stopping = false;
    std::uint32_t lastPosition = ce::GetTickCount();
    for (;;) {
        if (interrupted && !stopping) {
            stopping = true;
            mapStop(engine);
        }
        ce::WaitMessage(lyrics != nullptr ? kLyricsPollMs : kPollMs);
        ce::MSG message;
        // Levels are not reported here; they only leave the queue.
        while (ce::PeekMessage(&message, window, 0, 0, ce::PM_REMOVE)) {
            if (message.message == WM_MAP_STREAM_TITLE) PrintTitle(message);
            if (message.message != WM_MAP_STATE) continue;
            if (message.wParam == MAP_STOPPED) return message.lParam != 0;
            PrintState(message);
            if (stream && message.wParam == MAP_PLAYING && !stationShown) {
                stationShown = true;
                PrintStation(engine);
            }
        }
        if (ce::GetTickCount() - lastPosition >= kPositionPeriodMs) {
            lastPosition += kPositionPeriodMs;
            if (stream) {
                PrintBufferFill(engine);
            } else {
                PrintPosition(engine);
            }
        }
        if (lyrics != nullptr) lyrics->Follow(engine);
    }
}

// Opens a file or a station; the reason when it does not open.
std::optional<std::string> OpenPath(PlayerEngine* engine, const char* path, bool stream) {
    if (stream) {
        if (mapOpenUrl(engine, ce::FromUtf8(path).c_str()) != 0) return std::nullopt;
        return "not an address the player can connect to";
    }
    unsigned reason = 0;
    if (OpenTrack(engine, ArgumentPath(path), &reason)) return std::nullopt;
    return ReasonText(reason);
}

}  // namespace

ExitStatus RunPlay(int count, char** arguments) {
    const char* device = nullptr;  // TAVORIN_AUDIO's driver
    const char* path = nullptr;
    const char* lyricsTrack = nullptr;
    for (int index = 0; index < count; ++index) {
        if (std::strcmp(arguments[index], "--device") == 0 && index + 1 < count) {
            device = arguments[++index];
            if (std::strcmp(device, "sdl") != 0 && std::strcmp(device, "null") != 0) return PrintUsage();
        } else if (std::strcmp(arguments[index], "--lyrics") == 0 && index + 1 < count) {
            lyricsTrack = arguments[++index];
        } else if (arguments[index][0] != '-' && path == nullptr) {
            path = arguments[index];
        } else {
            return PrintUsage();
        }
    }
    if (path == nullptr) return PrintUsage();
    std::optional<TrackLyrics> lyrics;
    std::optional<LyricsFollower> follower;
    if (lyricsTrack != nullptr) {
        lyrics.emplace(lyricsTrack);
        // Asked-for lyrics that are missing fail before any sound, not silently.
        if (!lyrics->WasRead()) {
            PrintStopped(lyricsTrack, lyrics->MissingReason());
            return ExitStatus::kFailed;
        }
        follower.emplace(*lyrics);
    }
    // A device asked for by name must be there; the chosen driver's device may fall back to
    // the silent one when it refuses to open.
    if (device != nullptr && (!ce::waveOutSelectDriver(device) || ce::waveOutGetNumDevs() == 0)) {
        PrintStopped(path, std::string("no sound output device (") + device + " driver)");
        return ExitStatus::kFailed;
    }
    InstallInterruptHandler();

    PlayerEngine* engine = mapCreate();
    ce::HWND window = ce::CreateMessageWindow(nullptr);
    mapSetNotifyWindow(engine, window);
    const bool stream = std::strncmp(path, "http://", 7) == 0;
    std::optional<std::string> failure = OpenPath(engine, path, stream);
    if (!failure && !mapPlay(engine)) failure = "the playback could not start";
    if (!failure) {
        bool failed = RunUntilStopped(engine, window, stream, follower ? &*follower : nullptr);
        if (failed && device == nullptr && FallBackToSilentDevice(engine, "tavorin-cli") && mapPlay(engine)) {
            failed = RunUntilStopped(engine, window, stream, follower ? &*follower : nullptr);
        }
        if (failed) failure = "the playback stopped on an error";
    }
    mapSetNotifyWindow(engine, nullptr);
    mapDestroy(engine);
    ce::DestroyWindow(window);
    PrintStopped(path, failure);
    return failure ? ExitStatus::kFailed : ExitStatus::kDone;
}
