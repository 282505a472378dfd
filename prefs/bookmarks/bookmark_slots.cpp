// The bookmark slots' operations.
#include "prefs/bookmarks/bookmark_slots.h"

#include <algorithm>
#include <utility>

#include "lyrics/lyrics_document.h"
#include "playlist/playlist.h"

namespace {

// The operations that take a slot number do nothing when this is false, so a caller may pass -1.
bool IsSlot(int slot) { return slot >= 0 && slot < kBookmarkCount; }

}  // namespace

// Looks for the path before looking for a gap, so a known path is updated rather than added again.
// With slots a, empty, b, adding b returns 2 and adding c returns 1. A full set returns -1 and
// changes nothing.
int AddBookmark(AppSettings& settings, std::u16string_view path, std::int32_t position) {
    auto& slots = settings.bookmarks;
    auto found = std::find_if(slots.begin(), slots.end(), [path](const auto& slot) { return slot && *slot == path; });
    if (found == slots.end()) found = std::find(slots.begin(), slots.end(), std::nullopt);
    if (found == slots.end()) return -1;
    const auto slot = static_cast<int>(found - slots.begin());
    *found = std::u16string(path);
    // A negative position is stored as 0, the start.
    settings.bookmarkPositions[slot] = std::max(position, 0);
    return slot;
}

void SetBookmark(AppSettings& settings, int slot, std::u16string_view path) {
    if (!IsSlot(slot)) return;
    settings.bookmarks[slot] = std::u16string(path);
    settings.bookmarkPositions[slot] = 0;
}

void ClearBookmark(AppSettings& settings, int slot) {
    if (!IsSlot(slot)) return;
    settings.bookmarks[slot].reset();
    settings.bookmarkPositions[slot] = 0;
}

// Path and position are exchanged together; an empty slot swaps like a full one, so a bookmark can
// move into a gap.
void SwapBookmarks(AppSettings& settings, int first, int second) {
    if (!IsSlot(first) || !IsSlot(second)) return;
    std::swap(settings.bookmarks[first], settings.bookmarks[second]);
    std::swap(settings.bookmarkPositions[first], settings.bookmarkPositions[second]);
}

std::u16string BookmarkTitle(std::u16string_view path) {
    if (Playlist::IsUrl(path)) return std::u16string(path);
    std::u16string title = PathTitle(path).value_or(u"");
    return title.empty() ? std::u16string(path) : title;
}
