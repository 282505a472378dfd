// The playlist's entries: adding, moving and deleting them while the current entry stays put,
// the duplicate test and the display names.
#include "playlist/playlist.h"

#include <sys/stat.h>

#include "platform/base/path.h"
#include "playlist/path_text.h"

Playlist::Playlist(PlayerEngine* engine, PlaylistHost* host) : engine_(engine), host_(host) {}

Playlist::~Playlist() {
    for (int index = 0; index < entries_.Count(); ++index) delete entries_.Get(index);
}

bool Playlist::IsUrl(std::u16string_view path) { return path.starts_with(u"http://"); }

bool Playlist::IsAddable(std::u16string_view path) {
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
    auto* entry = new PlaylistEntry();
    ce::CopyWide(entry->path, path);
    if (!title.empty()) {
        ce::CopyWide(entry->playlistTitle, title);
    } else if (mapGetFileTagInfo(engine_, entry->path, &entry->tags) == 0) {
        entry->tags = MapTagInfo{};
    }
    entries_.Add(entry);
    ++lowerPaths_[ce::WideToLower(path)];
    EnsureCurrent();
    return true;
}

void Playlist::ForgetPath(const PlaylistEntry& entry) {
    const auto found = lowerPaths_.find(ce::WideToLower(ce::WideView(entry.path)));
    if (found != lowerPaths_.end() && --found->second == 0) lowerPaths_.erase(found);
}

void Playlist::Redraw(PlaylistRedraw part) {
    if (host_ != nullptr) host_->Redraw(part);
}

void Playlist::Open(int index) {
    if (host_ != nullptr) {
        host_->OpenEntry(index);
    } else {
        SetCurrentIndex(index);
    }
}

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
    if (MapTagInfo tags = {}; mapGetTagInfo(engine_, &tags) != 0) entry->tags = tags;
    return true;
}

bool Playlist::Swap(int first, int second) {
    PlaylistEntry* firstEntry = entries_.Get(first);
    PlaylistEntry* secondEntry = entries_.Get(second);
    if (firstEntry == nullptr || secondEntry == nullptr) return false;
    entries_.Set(first, secondEntry);
    entries_.Set(second, firstEntry);
    if (currentIndex_ == first) {
        currentIndex_ = second;
    } else if (currentIndex_ == second) {
        currentIndex_ = first;
    }
    Redraw(PlaylistRedraw::SongNumber);
    return true;
}

bool Playlist::MoveUp(int index) { return index > 0 && Swap(index - 1, index); }

bool Playlist::MoveDown(int index) { return index < Count() - 1 && Swap(index, index + 1); }

bool Playlist::Delete(int index) {
    PlaylistEntry* entry = entries_.RemoveAt(index);
    if (entry == nullptr) return false;
    ForgetPath(*entry);
    delete entry;
    if (entries_.IsEmpty()) {
        if (host_ != nullptr) host_->CloseSource();
        currentIndex_ = -1;
        Redraw(PlaylistRedraw::Window);
        if (host_ != nullptr) host_->ClearLyrics();
    } else if (index == currentIndex_) {
        if (host_ != nullptr) host_->StopPlayback();
        Redraw(PlaylistRedraw::TimeAndStatus);
        currentIndex_ = -1;
        Open(index < Count() ? index : 0);
    } else if (index < currentIndex_) {
        --currentIndex_;
        Redraw(PlaylistRedraw::SongNumber);
    }
    return true;
}

void Playlist::DeleteAll() {
    if (host_ != nullptr) host_->CloseSource();
    currentIndex_ = -1;
    for (int index = 0; index < entries_.Count(); ++index) delete entries_.Get(index);
    entries_.Clear();
    lowerPaths_.clear();
    Redraw(PlaylistRedraw::Window);
}

bool Playlist::DisplayName(int index, std::u16string& name) {
    PlaylistEntry* entry = entries_.Get(index);
    if (entry == nullptr) return false;
    const std::u16string_view path = ce::WideView(entry->path);
    const std::u16string_view playlistTitle = ce::WideView(entry->playlistTitle);
    if (IsUrl(path)) {
        char16_t station[kMapPathLength] = {};
        char16_t genre[kMapPathLength] = {};
        char16_t url[kMapPathLength] = {};
        if (index == currentIndex_ && engine_ != nullptr && mapGetStreamingInfo(engine_, station, genre, url) != 0 &&
            station[0] != 0) {
            ce::CopyWide(entry->playlistTitle, ce::WideView(station));
            name = ce::WideView(entry->playlistTitle);
        } else {
            name = playlistTitle.empty() ? path : playlistTitle;
        }
        return true;
    }
    const std::u16string_view title = ce::WideView(entry->tags.title);
    const std::u16string_view artist = ce::WideView(entry->tags.artist);
    if (title.empty()) {
        if (playlistTitle.empty()) ce::CopyWide(entry->playlistTitle, StemOf(path));
        name = ce::WideView(entry->playlistTitle);
        return true;
    }
    name = title;
    // "artist - title" only when it fits a title record; the title alone always does.
    if (!artist.empty() && artist.size() + 3 + title.size() < ce::kMaxPath) {
        name = std::u16string(artist) + u" - " + std::u16string(title);
    }
    return true;
}
