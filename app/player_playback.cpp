// Playback as the window drives it: opening an entry, playing, stopping, closing, and the
// engine's notifications that end a track or report its start and its levels.
#include "app/player_window.h"
#include "app/sound_fallback/sound_fallback.h"

namespace {

// The engine's state messages still queued after a stop: handled, they would read as the end
// of a track. A quit is taken whatever the filter, so it goes back for the loop to see.
void DropQueuedStates(ce::HWND window) {
    ce::MSG message;
    while (ce::PeekMessage(&message, window, WM_MAP_STATE, WM_MAP_STATE, ce::PM_REMOVE)) {
        // Leaving at once matters: the next PeekMessage would take the reposted quit again, and
        // the loop would never end.
        if (message.message == ce::WM_QUIT) {
            ce::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
    }
}

}  // namespace

// Starts from the engine's own streaming options and replaces just the four that the settings
// govern, so the others keep the engine's values.
void PlayerWindow::PassOptionsToEngine() {
    mapSetOutputOptions(engine_, &settings_->output);
    MapStreamingOptions streaming = settings_->streaming;
    mapGetStreamingOptions(engine_, &streaming);
    const MapStreamingOptions& stored = settings_->streaming;
    streaming.bufferBlocks = stored.bufferBlocks;
    streaming.prebufferBlocks = stored.prebufferBlocks;
    streaming.useProxy = stored.useProxy;
    ce::CopyWide(streaming.proxy, ce::WideView(stored.proxy));
    mapSetStreamingOptions(engine_, &streaming);
}

// The queue is emptied after mapStop, so that state messages posted by the stop itself are dropped
// too.
void PlayerWindow::Stop() {
    mapStop(engine_);
    DropQueuedStates(hwnd_);
    ce::KillTimer(hwnd_, kTimerStreaming);
}

void PlayerWindow::Close() {
    Stop();
    mapClose(engine_);
    // The next open of the same entry must really open it again.
    lastOpenSucceeded_ = false;
}

bool PlayerWindow::CurrentIsStream() {
    const PlaylistEntry* entry = playlist_.CurrentEntry();
    return entry != nullptr && Playlist::IsUrl(entry->path);
}

// Only local files are looked up; for a URL or a missing entry the present lyrics stay as they
// are.
void PlayerWindow::LoadLyricsOf(int index) {
    const PlaylistEntry* entry = playlist_.Entry(index);
    if (entry == nullptr || Playlist::IsUrl(entry->path)) return;
    lyrics_.Load(entry->path);
    OnLyricsLoaded();
}

// Makes index the current entry without playing it. Playback stops first in any case, and each
// return after BeginWait has its own EndWait, which a new exit needs too.
bool PlayerWindow::Open(int index) {
    PlaylistEntry* entry = playlist_.Entry(index);
    if (entry == nullptr) return false;
    BeginWait();
    Stop();
    RefreshTime();
    RedrawState();
    RedrawStatusLine();
    PassOptionsToEngine();
    // The current entry is not opened twice if its last open worked; Close clears the flag to
    // force a real open.
    if (index == playlist_.CurrentIndex() && lastOpenSucceeded_) {
        EndWait();
        return true;
    }
    const bool url = Playlist::IsUrl(entry->path);
    const bool opened = (url ? mapOpenUrl(engine_, entry->path.c_str()) : mapOpen(engine_, entry->path.c_str())) != 0;
    // Has to come before LoadLyricsOf, because the implementation here clears the lyrics.
    OnRealOpen(url, opened);
    if (opened) {
        LoadLyricsOf(index);
        playlist_.TakeEngineInfo(index);
    }
    volumeShown_ = false;
    ce::KillTimer(hwnd_, kTimerVolumeShown);
    // A failed entry becomes current as well, while lastOpenSucceeded_ stays false so that the
    // next Open tries it again.
    playlist_.SetCurrentIndex(index);
    OnCurrentEntry();
    RedrawWhole();
    lastOpenSucceeded_ = opened;
    EndWait();
    return opened;
}

void PlayerWindow::OnRealOpen(bool, bool) { lyrics_.Clear(); }

// Plays index, where -1 means the current entry. The current one is played without opening it
// first; if the engine refuses, one pass through Open and a second mapPlay follow, and then it
// gives up.
bool PlayerWindow::Play(int index) {
    if (index == -1 || index == playlist_.CurrentIndex()) {
        // There may be no current entry (an empty list, a list whose entries all failed).
        if (playlist_.CurrentEntry() == nullptr) return false;
        if (lyrics_.TagCount() == 0) LoadLyricsOf(playlist_.CurrentIndex());
    } else if (!Open(index)) {
        return false;
    }
    PassOptionsToEngine();
    OnPlayStarting();
    if (mapPlay(engine_) != 0) return true;
    if (!Open(index == -1 ? playlist_.CurrentIndex() : index)) return false;
    return mapPlay(engine_) != 0;
}

bool PlayerWindow::RetryOnSilentDevice() {
    if (!FallBackToSilentDevice(engine_, "tavorin")) return false;
    PassOptionsToEngine();
    return mapPlay(engine_) != 0;
}

// Reacts to the engine's state changes; MAP_STOPPED also decides what comes next. After a failure
// an entry is opened but not played, so a list of broken tracks cannot run on by itself.
void PlayerWindow::OnEngineState(int state, bool failure) {
    switch (state) {
        case MAP_STOPPED:
            Stop();
            // Once the silent device plays, the same track goes on and the choice of a next one is
            // skipped.
            if (failure && RetryOnSilentDevice()) break;
            if (settings_->Repeat == 2) {
                if (!failure) {
                    Play(-1);
                } else {
                    const int current = playlist_.CurrentIndex();
                    // Close resets lastOpenSucceeded_; without it, Open could return early and
                    // leave the failed track as it was.
                    Close();
                    Open(current);
                }
            } else if (const int next = playlist_.NextIndex(true, failure); next == -1) {
                RefreshTime();
                RedrawState();
                RedrawStatusLine();
                // At the end of the list an entry is only made ready: the first one, or one picked
                // by shuffle.
                Open(playlist_.Shuffle() ? playlist_.NextIndex(true, false) : 0);
            } else if (failure) {
                Open(next);
            } else {
                Play(next);
            }
            RedrawState();
            break;
        case MAP_PLAYING:
            playlist_.TakeEngineInfo(playlist_.CurrentIndex());
            RedrawInfo();
            RedrawTitle();
            RedrawStatusLine();
            RedrawState();
            break;
        case MAP_STARTING:
            if (mapGetStreamingState(engine_) > STREAMING_ACCEPTED) {
                RedrawStatusLine();
                // Four ticks a second while a stream is starting; Stop ends this timer.
                ce::SetTimer(hwnd_, kTimerStreaming, 250, nullptr);
            }
            RedrawState();
            break;
        default:
            RedrawState();
            break;
    }
    ShowStateFaces();
}

void PlayerWindow::OnEngineLevel(int left, int right) {
    // Levels that arrive while the meter is off must not bring back the peaks that the toggle has
    // zeroed.
    if (settings_->DrawPeek == 0) return;
    peakLeft_ = left;
    peakRight_ = right;
    RedrawPeaks();
}

void PlayerWindow::EntriesChanged(const PlaylistChange& change) {
    // The song number shows the list's length.
    if (change.kind == PlaylistChangeKind::Added || change.kind == PlaylistChangeKind::Removed) RedrawSongNumber();
}

void PlayerWindow::Redraw(PlaylistRedraw part) {
    switch (part) {
        case PlaylistRedraw::SongNumber:
            RedrawSongNumber();
            break;
        case PlaylistRedraw::TimeAndStatus:
            RefreshTime();
            RedrawState();
            RedrawStatusLine();
            break;
        case PlaylistRedraw::Window:
            RedrawWhole();
            break;
    }
}
