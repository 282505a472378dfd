// What the playlist needs of the window that owns it: opening, stopping, redrawing, the wait
// cursor. The model runs without one (tests, tavorin-cli); the player window implements it.
#pragma once

enum class PlaylistRedraw { SongNumber, TimeAndStatus, Window };

class PlaylistHost {
public:
    virtual ~PlaylistHost() = default;

    // Opens entry index in the engine without playing it, fills its stream information and tags
    // and calls Playlist::SetCurrentIndex(index). index is a valid entry.
    virtual void OpenEntry(int index) = 0;
    // Stops playback; the source stays open.
    virtual void StopPlayback() = 0;
    // Stops playback and closes the engine's source.
    virtual void CloseSource() = 0;
    virtual void Redraw(PlaylistRedraw part) = 0;
    // The playlist became empty: the current track's lyrics go too.
    virtual void ClearLyrics() = 0;
    // Bracket folder scans and playlist loads, which run on the window's thread.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};

// Shows the wait cursor for one scope; a null host shows nothing.
class WaitCursor {
public:
    explicit WaitCursor(PlaylistHost* host) : host_(host) {
        if (host_ != nullptr) host_->BeginWait();
    }
    ~WaitCursor() {
        if (host_ != nullptr) host_->EndWait();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    PlaylistHost* host_;
};
