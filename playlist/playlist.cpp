// The playlist's entries: adding, moving and deleting them while the current entry stays put,
// the duplicate test and the display names.
#include "playlist/playlist.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/path.h"
#include "playlist/path_text.h"

// Owns the entries and keeps the current index on the same entry while others are swapped or
// deleted around it. Two tallies must change along with the entries: lowerPaths_ counts each
// lower-cased path for the duplicate test, and pendingTags_ counts entries whose tags are still
// unread. Notices pass through Changed, which tells the host at once or, inside a batch, merges
// them until EndBatch. Engine and host are not owned, and code here allows for either being null.
Playlist::Playlist(PlayerEngine* engine, PlaylistHost* host) : engine_(engine), host_(host) {}

Playlist::~Playlist() {
    for (int index = 0; index < entries_.Count(); ++index) delete entries_.Get(index);
}

bool Playlist::IsUrl(std::u16string_view path) { return path.starts_with(u"http://"); }

bool Playlist::IsAddable(std::u16string_view path) {
    // An address is accepted without trying to reach it.
    if (IsUrl(path)) return true;
    struct stat status {};
    // Only a regular file: a pipe or a device would hold the tag read (and the player) forever.
    return !path.empty() && stat(ce::NativePath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Playlist::IsDuplicate(std::u16string_view path) const {
    return !options_.addExisting && lowerPaths_.contains(ce::WideToLower(path));
}

bool Playlist::AddFile(std::u16string_view path, std::u16string_view title) {
    // A path that does not fit the record, or that a zero would cut short, is not that path.
    if (engine_ == nullptr || !FitsRecord(path) || path.find(u'\0') != std::u16string_view::npos) return false;
    if (IsDuplicate(path) || !IsAddable(path)) return false;
    PlaylistChangeBatch batch(*this);  // the opening of a first entry is told with its adding
    auto* entry = new PlaylistEntry();
    entry->path = path;
    // A title from the caller spares the tag read altogether, even when tags are deferred.
    // Otherwise the entry is marked for ReadPendingTags or its tags are read now.
    if (!title.empty()) {
        entry->playlistTitle = RecordText(title);
    } else if (deferTags_) {
        entry->tagsPending = true;
        ++pendingTags_;
    } else if (MapTagInfo tags{}; mapGetFileTagInfo(engine_, entry->path.c_str(), &tags) != 0) {
        entry->tags = PlaylistTags(tags);
    }
    const int index = entries_.Add(entry);
    // A count rather than a set, because addExisting lets one path in twice: deleting one copy
    // must leave the other known.
    ++lowerPaths_[ce::WideToLower(path)];
    Changed({PlaylistChangeKind::Added, index, 1});
    EnsureCurrent();
    return true;
}

// Takes back what AddFile tallied for the entry, so it must run before the entry is deleted. A
// path counted 2 stays with 1; one counted 1 is erased, as IsDuplicate tests mere presence.
void Playlist::ForgetPath(const PlaylistEntry& entry) {
    const auto found = lowerPaths_.find(ce::WideToLower(entry.path));
    if (found != lowerPaths_.end() && --found->second == 0) lowerPaths_.erase(found);
    if (entry.tagsPending) --pendingTags_;
}

// Reads at most count entries and returns how many still wait, so a caller can work in small
// portions until it gets 0.
int Playlist::ReadPendingTags(int count) {
    PlaylistChangeBatch batch(*this);
    for (int index = 0; index < Count() && pendingTags_ > 0 && count > 0; ++index) {
        PlaylistEntry* entry = entries_.Get(index);
        if (!entry->tagsPending) continue;
        if (MapTagInfo tags{}; mapGetFileTagInfo(engine_, entry->path.c_str(), &tags) != 0) {
            entry->tags = PlaylistTags(tags);
        }
        // Cleared even when the read failed, so that a file without readable tags is not tried
        // again on every call.
        entry->tagsPending = false;
        --pendingTags_;
        --count;
        Changed({PlaylistChangeKind::Replaced, index, 1});
    }
    return pendingTags_;
}

void Playlist::Redraw(PlaylistRedraw part) {
    if (host_ != nullptr) host_->Redraw(part);
}

namespace {

// Folds change into last when both are of one kind and their entries meet.
bool Merge(PlaylistChange& last, const PlaylistChange& change) {
    if (change.kind != last.kind) return false;
    switch (change.kind) {
        case PlaylistChangeKind::Added:
            // Joins only additions that follow on directly: {3, 2} and then {5, 1} become {3, 3}.
            if (change.first != last.first + last.count) return false;
            last.count += change.count;
            return true;
        case PlaylistChangeKind::Removed:
            // The same place again (deleting downwards) or just before it (deleting upwards).
            if (change.first != last.first && change.first + change.count != last.first) return false;
            // Removing 4 and again 4 gives {4, 2}; removing 4 and then 3 gives {3, 2}.
            last.first = std::min(last.first, change.first);
            last.count += change.count;
            return true;
        case PlaylistChangeKind::Moved:
        case PlaylistChangeKind::Replaced: {
            // The end is taken before last.first moves. Overlapping or touching ranges become
            // their union: {2, 2} and {3, 2} cover 2 to 4, so {2, 3}.
            const int end = std::max(last.first + last.count, change.first + change.count);
            if (change.first > last.first + last.count || last.first > change.first + change.count) return false;
            last.first = std::min(last.first, change.first);
            last.count = end - last.first;
            return true;
        }
    }
    return false;
}

}  // namespace

// Without a host nothing is gathered, so EndBatch has no notices to send through a null pointer.
// Only the latest notice is tried for merging, since positions hold only in the order of the
// changes.
void Playlist::Changed(PlaylistChange change) {
    if (host_ == nullptr || change.count <= 0) return;
    if (batchDepth_ == 0) {
        host_->EntriesChanged(change);
    } else if (batched_.empty() || !Merge(batched_.back(), change)) {
        batched_.push_back(change);
    }
}

void Playlist::EndBatch() {
    // Batches nest, and only the end of the outermost one tells the host.
    if (--batchDepth_ > 0) return;
    // What the host does on a notice may change the list again: that is told at once.
    const std::vector<PlaylistChange> changes = std::move(batched_);
    batched_.clear();
    for (const PlaylistChange& change : changes) host_->EntriesChanged(change);
}

void Playlist::Open(int index) {
    if (host_ != nullptr) {
        host_->OpenEntry(index);
    } else {
        SetCurrentIndex(index);
    }
}

// An index without an entry leaves no entry current. While shuffling, becoming current marks the
// entry as played.
void Playlist::SetCurrentIndex(int index) {
    PlaylistEntry* entry = entries_.Get(index);
    currentIndex_ = entry != nullptr ? index : -1;
    if (entry != nullptr && shuffle_) entry->played = 1;
}

void Playlist::EnsureCurrent() {
    if (currentIndex_ == -1 && autoOpen_ && !entries_.IsEmpty()) Open(0);
}

bool Playlist::TakeEngineInfo(int index) {
    PlaylistEntry* entry = entries_.Get(index);
    if (entry == nullptr || engine_ == nullptr) return false;
    mapGetStreamInfo(engine_, &entry->streamInfo);
    if (MapTagInfo tags = {}; mapGetTagInfo(engine_, &tags) != 0) {
        entry->tags = PlaylistTags(tags);
        // The engine has supplied the tags, so the entry leaves the tally and ReadPendingTags will
        // skip it.
        if (entry->tagsPending) --pendingTags_;
        entry->tagsPending = false;
    }
    Changed({PlaylistChangeKind::Replaced, index, 1});
    return true;
}

bool Playlist::Swap(int first, int second) {
    PlaylistEntry* firstEntry = entries_.Get(first);
    PlaylistEntry* secondEntry = entries_.Get(second);
    if (firstEntry == nullptr || secondEntry == nullptr) return false;
    entries_.Set(first, secondEntry);
    entries_.Set(second, firstEntry);
    // The current index follows its entry to the new place, so what is playing does not change.
    if (currentIndex_ == first) {
        currentIndex_ = second;
    } else if (currentIndex_ == second) {
        currentIndex_ = first;
    }
    Redraw(PlaylistRedraw::SongNumber);
    // The range spans both places and all between them: swapping 2 and 5 reports first 2, count 4.
    Changed({PlaylistChangeKind::Moved, std::min(first, second), std::abs(second - first) + 1});
    return true;
}

bool Playlist::MoveUp(int index) { return index > 0 && Swap(index - 1, index); }

bool Playlist::MoveDown(int index) { return index < Count() - 1 && Swap(index, index + 1); }

bool Playlist::Delete(int index) {
    PlaylistEntry* entry = entries_.RemoveAt(index);
    if (entry == nullptr) return false;
    ForgetPath(*entry);
    delete entry;
    PlaylistChangeBatch batch(*this);  // told once the entry that takes its place is open
    Changed({PlaylistChangeKind::Removed, index, 1});
    if (entries_.IsEmpty()) {
        if (host_ != nullptr) host_->CloseSource();
        currentIndex_ = -1;
        Redraw(PlaylistRedraw::Window);
        if (host_ != nullptr) host_->ClearLyrics();
    } else if (index == currentIndex_) {
        if (host_ != nullptr) host_->StopPlayback();
        Redraw(PlaylistRedraw::TimeAndStatus);
        currentIndex_ = -1;
        // The following entry has moved into this index. After deleting index 1 of 5, index 1 is
        // opened; after deleting the last, index 4, the count is 4 and opening wraps to 0.
        Open(index < Count() ? index : 0);
    } else if (index < currentIndex_) {
        // The entries behind the deleted one moved down: with 3 current, deleting 1 makes it 2.
        --currentIndex_;
        Redraw(PlaylistRedraw::SongNumber);
    }
    return true;
}

void Playlist::DeleteAll() {
    if (host_ != nullptr) host_->CloseSource();
    currentIndex_ = -1;
    // Kept for the notice, as the list is empty by then. With a count of 0 Changed sends nothing.
    const int count = entries_.Count();
    for (int index = 0; index < count; ++index) delete entries_.Get(index);
    entries_.Clear();
    // With every entry gone both tallies are reset in one go instead of through ForgetPath.
    lowerPaths_.clear();
    pendingTags_ = 0;
    Redraw(PlaylistRedraw::Window);
    Changed({PlaylistChangeKind::Removed, 0, count});
}

// Besides giving the name it may store one in the entry, so it is not a pure query. Addresses show
// a station name, a stored title or the address; files show their tags, then a stored title, then
// the file name's stem.
bool Playlist::DisplayName(int index, std::u16string& name) {
    PlaylistEntry* entry = entries_.Get(index);
    if (entry == nullptr) return false;
    const std::u16string_view path = entry->path;
    if (IsUrl(path)) {
        char16_t station[kMapPathLength] = {};
        char16_t genre[kMapPathLength] = {};
        char16_t url[kMapPathLength] = {};
        // The engine knows only the stream it is playing, so the station name is asked for just
        // for the current entry.
        if (index == currentIndex_ && engine_ != nullptr && mapGetStreamingInfo(engine_, station, genre, url) != 0 &&
            station[0] != 0) {
            // Stores and reports the station only when it differs, so repeated calls during
            // drawing do not send a notice each time.
            if (const std::u16string_view known = RecordText(ce::WideView(station)); entry->playlistTitle != known) {
                entry->playlistTitle = known;
                Changed({PlaylistChangeKind::Replaced, index, 1});
            }
            name = entry->playlistTitle;
        } else {
            name = entry->playlistTitle.empty() ? path : entry->playlistTitle;
        }
        return true;
    }
    const std::u16string& title = entry->tags.title;
    const std::u16string& artist = entry->tags.artist;
    if (title.empty()) {
        // The stem is worked out once and kept as the entry's title; tags that arrive later still
        // take precedence.
        if (entry->playlistTitle.empty()) entry->playlistTitle = StemOf(path);
        name = entry->playlistTitle;
        return true;
    }
    name = title;
    // "artist - title" only when it fits a title record; the title alone always does.
    if (!artist.empty() && artist.size() + 3 + title.size() < ce::kMaxPath) name = artist + u" - " + title;
    return true;
}
