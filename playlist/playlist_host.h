// What the playlist needs of the window that owns it: opening, stopping, redrawing, the wait
// cursor, and the notice of each change to its entries. The model runs without one (tests,
// tavorin-cli); the player window implements it.
#pragma once

enum class PlaylistRedraw { SongNumber, TimeAndStatus, Window };

enum class PlaylistChangeKind {
    Added,  // count entries now stand from first on
    Removed,  // count entries that stood from first on are gone
    Moved,  // the entries from first to first + count - 1 changed places among themselves
    Replaced,  // the entries from first on kept their places, but what they show changed
};

struct PlaylistChange {
    PlaylistChangeKind kind;
    int first;
    int count;

    bool operator==(const PlaylistChange&) const = default;
};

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
    // After each change, once the entries are in their new places; a batch of changes (a folder
    // scan, a playlist file, a hand-over) is told once at its end, in order, neighbouring changes
    // of one kind as one.
    virtual void EntriesChanged(const PlaylistChange& change) = 0;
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
