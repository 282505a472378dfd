// The playlist's order: sorting with the current entry kept, and the repeat and shuffle rules
// that pick the next and previous entries.
#include <string_view>

#include "platform/base/clock.h"
#include "platform/base/path.h"
#include "playlist/playlist.h"

namespace {

int CompareNames(const PlaylistEntry* first, const PlaylistEntry* second, void*) {
    return ce::WideCompareNoCase(ce::FileNameOf(first->path), ce::FileNameOf(second->path));
}

int ComparePaths(const PlaylistEntry* first, const PlaylistEntry* second, void*) {
    return ce::WideCompareNoCase(first->path, second->path);
}

// Code unit by code unit, case-sensitive; no artist sorts first.
int CompareArtists(const PlaylistEntry* first, const PlaylistEntry* second, void*) {
    return first->tags.artist.compare(second->tags.artist);
}

// Returns 0 for the marked entry because FindIf selects on 0, the reverse of a usual true or false
// test.
int IsMarkedCurrent(const PlaylistEntry* entry, void*) { return (entry->sortMark & kSortMarkCurrent) != 0 ? 0 : 1; }

}  // namespace

// The current entry is tagged before the reorder and looked up by its tag afterwards, since its
// index means nothing once the pointers have moved.
void Playlist::Sort(PlaylistSortKey key) {
    // Every entry's artist is needed now.
    if (key == PlaylistSortKey::Artist) ReadPendingTags(Count());
    for (int index = 0; index < Count(); ++index) {
        PlaylistEntry* entry = entries_.Get(index);
        // Only the playlist's own bit changes: a mark of 6 becomes 7 on the current entry, and a
        // stale 7 elsewhere goes back to 6.
        entry->sortMark = (entry->sortMark & ~kSortMarkCurrent) | (index == currentIndex_ ? kSortMarkCurrent : 0);
    }
    switch (key) {
        case PlaylistSortKey::Reverse:
            // Flips the order as it stands; no key is compared.
            entries_.Reverse();
            break;
        case PlaylistSortKey::Name:
            entries_.Sort(CompareNames, nullptr);
            break;
        case PlaylistSortKey::Path:
            entries_.Sort(ComparePaths, nullptr);
            break;
        case PlaylistSortKey::Artist:
            entries_.Sort(CompareArtists, nullptr);
            break;
    }
    if (currentIndex_ != -1) currentIndex_ = entries_.FindIf(IsMarkedCurrent, nullptr);
    Redraw(PlaylistRedraw::SongNumber);
    if (Count() > 1) Changed({PlaylistChangeKind::Moved, 0, Count()});
}

int Playlist::ClearPlayed() {
    int cleared = 0;
    for (int index = 0; index < Count(); ++index) {
        PlaylistEntry* entry = entries_.Get(index);
        if (entry->played != 0) ++cleared;
        entry->played = 0;
    }
    return cleared;
}

void Playlist::SetShuffle(bool enabled) {
    shuffle_ = enabled;
    if (!enabled) {
        ClearPlayed();
        return;
    }
    random_.seed(ce::GetTickCount());
    if (PlaylistEntry* current = CurrentEntry()) current->played = 1;
}

void Playlist::RestartShuffleRound() {
    if (!shuffle_) return;
    ClearPlayed();
    if (PlaylistEntry* current = CurrentEntry()) current->played = 1;
}

// With three entries, shuffle off and the last one current, a track that ended gives -1 when
// repeat is 0, while the next command gives 0.
int Playlist::NextIndex(bool atEnd, bool afterFailure) {
    if (CurrentEntry() == nullptr) return -1;
    // A failed track never wraps; one that ended wraps only with repeat; the command always does.
    const bool mayWrap = !afterFailure && !(atEnd && options_.repeat == 0);
    if (!shuffle_) {
        if (currentIndex_ + 1 < Count()) return currentIndex_ + 1;
        return mayWrap ? 0 : -1;
    }
    bool unplayedLeft = false;
    for (int index = 0; index < Count() && !unplayedLeft; ++index) unplayedLeft = entries_.Get(index)->played == 0;
    if (!unplayedLeft) {
        // Cleared even when -1 is returned, so a later call finds a fresh round. The current entry
        // loses its mark too and may be drawn again at once.
        ClearPlayed();
        if (!mayWrap) return -1;
    }
    std::uniform_int_distribution<int> pick(0, Count() - 1);
    // Draws until an unplayed entry comes up, so each of those is equally likely. This ends only
    // because at least one mark is 0 by now; the pick itself is not marked here.
    for (;;) {
        const int index = pick(random_);
        if (entries_.Get(index)->played == 0) return index;
    }
}

int Playlist::PrevIndex() const {
    if (CurrentEntry() == nullptr) return -1;
    // No history of shuffled picks is kept, so the current entry is the answer.
    if (shuffle_) return currentIndex_;
    // Wraps whatever the repeat setting: with five entries, 0 leads to 4.
    return currentIndex_ > 0 ? currentIndex_ - 1 : Count() - 1;
}
