// The player's playlist: entries in play order, the current entry, the add, move, delete and sort
// operations that keep the current entry in place, and the repeat and shuffle rules.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/map_api.h"
#include "playlist/playlist_entry.h"
#include "playlist/playlist_host.h"
#include "playlist/pointer_array.h"

enum class PlaylistSortKey : int { Name = 0, Path = 1, Artist = 3, Reverse = 100 };

// The settings the playlist follows; the window copies them in from its settings object.
struct PlaylistOptions {
    bool addExisting = false;  // a path already in the list may be added again
    bool searchSubFolders = false;  // AddFolder descends into subfolders
    int repeat = 0;  // 0 off; any other value wraps at the end of the list
};

class Playlist {
public:
    // engine may be null: nothing can be added then. host may be null: opening an entry then only
    // makes it current, and stop, close, redraw and the wait cursor do nothing.
    explicit Playlist(PlayerEngine* engine, PlaylistHost* host = nullptr);
    virtual ~Playlist();
    Playlist(const Playlist&) = delete;
    Playlist& operator=(const Playlist&) = delete;

    PlaylistOptions& Options() { return options_; }
    PlayerEngine* Engine() const { return engine_; }
    PlaylistHost* Host() const { return host_; }

    // Appends one entry; an empty title means none, and the file's tags are read instead.
    // Refused without an engine, for a duplicate, for a path that is not addable, and for a path
    // that does not fit an entry's record. The first entry of an empty list is opened.
    virtual bool AddFile(std::u16string_view path, std::u16string_view title = {});
    // Appends the playable files of a folder, sorted by path, then those of its subfolders when
    // searchSubFolders is on. Only regular files are taken (never opened otherwise); a folder
    // reached again through a link is not searched twice.
    virtual void AddFolder(std::u16string_view folder);
    virtual bool MoveUp(int index);
    virtual bool MoveDown(int index);
    virtual bool Delete(int index);
    virtual void DeleteAll();
    virtual void Sort(PlaylistSortKey key);

    int Count() const { return entries_.Count(); }
    // Null when there is no entry at index.
    PlaylistEntry* Entry(int index) const { return entries_.Get(index); }
    // -1 when no entry is current.
    int CurrentIndex() const { return currentIndex_; }
    // Null when the list is empty or no entry is current.
    PlaylistEntry* CurrentEntry() const { return entries_.Get(currentIndex_); }
    // Called by the window's Open for the entry it opened; -1 or an invalid index makes none
    // current. With shuffle on the entry counts as played.
    void SetCurrentIndex(int index);
    // While off, adding to an empty list opens nothing (the window reads its default playlist so).
    void SetAutoOpen(bool enabled) { autoOpen_ = enabled; }
    // While on, files added without a title get their tags later, from ReadPendingTags: reading
    // every entry's tags would hold a long playlist from showing.
    void SetDeferredTags(bool deferred) { deferTags_ = deferred; }
    // Reads the tags of up to count entries that wait for theirs, in list order, each told as
    // replaced; how many still wait.
    int ReadPendingTags(int count);
    // Opens entry 0 when no entry is current.
    void EnsureCurrent();
    // Copies the engine's stream information, and its tags when it has any, into the entry: the
    // window calls it when it has opened the entry and when playback starts. False without one.
    bool TakeEngineInfo(int index);

    // The name shown for an entry, at most kMaxPath - 1 characters; false when there is no entry.
    bool DisplayName(int index, std::u16string& name);

    // The entry to play after the current one: atEnd when a track ended (not the next-track
    // command), afterFailure when it ended by an error. -1 for none.
    int NextIndex(bool atEnd, bool afterFailure);
    int PrevIndex() const;
    // Returns how many marks were cleared.
    int ClearPlayed();
    bool Shuffle() const { return shuffle_; }
    // On: seeds the generator and marks the current entry played. Off: clears every mark.
    void SetShuffle(bool enabled);
    // The stop command: with shuffle on a new round starts from the current entry.
    void RestartShuffleRound();

    bool IsDuplicate(std::u16string_view path) const;
    static bool IsAddable(std::u16string_view path);
    static bool IsUrl(std::u16string_view path);

private:
    friend class PlaylistChangeBatch;

    // Tells the host now, or keeps the change for the end of the batch.
    void Changed(PlaylistChange change);
    void EndBatch();
    void Open(int index);
    void ForgetPath(const PlaylistEntry& entry);
    void Redraw(PlaylistRedraw part);
    bool Swap(int first, int second);

    PlayerEngine* engine_;
    PlaylistHost* host_;
    PlaylistOptions options_;
    PointerArray<PlaylistEntry> entries_;
    int currentIndex_ = -1;
    bool autoOpen_ = true;
    bool deferTags_ = false;
    int pendingTags_ = 0;
    bool shuffle_ = false;
    std::minstd_rand random_;
    // Lower-cased path -> entries with it, in step with every add and removal.
    std::unordered_map<std::u16string, int> lowerPaths_;
    int batchDepth_ = 0;
    std::vector<PlaylistChange> batched_;
};

// Holds the playlist's change notices for its scope and gives them to the host at its end.
// Batches nest; the outermost one tells.
class PlaylistChangeBatch {
public:
    explicit PlaylistChangeBatch(Playlist& playlist) : playlist_(playlist) { ++playlist_.batchDepth_; }
    ~PlaylistChangeBatch() { playlist_.EndBatch(); }
    PlaylistChangeBatch(const PlaylistChangeBatch&) = delete;
    PlaylistChangeBatch& operator=(const PlaylistChangeBatch&) = delete;

private:
    Playlist& playlist_;
};
