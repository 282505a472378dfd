// Loading, locating, shifting and re-timing the lyrics of the playing track.
#include "lyrics/lyrics_document.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lyrics/lrc_reader.h"
#include "platform/base/file.h"

namespace {

// Finds a track's lyrics, keeps them as tags and lines, fills the slots for a play position and
// passes the real tags to Write. Loading starts with an end marker, which gives the last real tag
// an upper bound; shifting, editing, sorting and saving leave it out through TagCount. Lookups
// scan the tags in time order, so times changed by SetTagTime need SortTagsByTime before the next
// lookup. Slots point into the loaded lines but copy the times, so a shift shows in them only
// after a new lookup.
constexpr std::u16string_view kPlainTextExtension = u"txt";

}  // namespace

bool LyricsDocument::Load(std::u16string_view trackPath) {
    Clear();
    content_.tags.push_back({0, kEndMarkerTime});
    std::u16string path = LyricsPathFor(settings_, trackPath);
    ce::File file;
    bool plainText = false;
    if (!file.OpenRead(path)) {
        // Overwrites the last three characters, so "Song.lrc" becomes "Song.txt"; this relies on
        // LyricsPathFor ending the path in an extension of that length.
        path.replace(path.size() - kPlainTextExtension.size(), kPlainTextExtension.size(), kPlainTextExtension);
        plainText = true;
        if (!file.OpenRead(path)) {
            if (ReadEmbedded(trackPath, content_)) {
                // Never the audio file: edits and shifts go to the lyrics file beside it.
                path_ = LyricsPathFor(settings_, trackPath);
                source_ = Source::kEmbedded;
                loaded_ = true;
                return true;
            }
            // The end marker points at line 0, so there always is one.
            content_.lines.push_back({});
            return false;
        }
    }
    const std::vector<std::u16string> units = ReadTextUnits(file, settings_.lyricsEncode);
    if (plainText) {
        ReadPlainText(units, content_);
    } else {
        ReadLrc(units, content_);
    }
    path_ = std::move(path);
    source_ = Source::kFile;
    loaded_ = true;
    return true;
}

void LyricsDocument::Clear() {
    content_ = {};
    loaded_ = false;
    source_ = Source::kNone;
    path_.clear();
    // The slots point into the lines just dropped, so they must be emptied along with them.
    window_.fill({});
}

std::optional<std::size_t> LyricsDocument::FindCurrentTag(double position) const {
    const std::vector<LyricTag>& tags = content_.tags;
    if (!loaded_ || tags.size() < 2) return std::nullopt;
    // Starts at the second tag, so a position before the first one still yields index 0. With tags
    // at 10, 20 and 20 plus the end marker, 5 and 12 give index 0, and 20 gives index 2, the last
    // of the equal times.
    for (std::size_t index = 1; index < tags.size(); ++index) {
        if (position < tags[index].time) return index - 1;
    }
    return std::nullopt;
}

bool LyricsDocument::IsBeforeFirstTag(double position) const {
    return loaded_ && content_.tags.size() >= 2 && position < content_.tags.front().time;
}

LyricSlot LyricsDocument::SlotOf(std::size_t tagIndex) const {
    const LyricTag& tag = content_.tags[tagIndex];
    const LyricLine* line = tag.lineIndex < content_.lines.size() ? &content_.lines[tag.lineIndex] : nullptr;
    return {line, tag.time};
}

bool LyricsDocument::LocateLine(double position, bool incremental) {
    if (incremental && IsBeforeFirstTag(position)) return true;
    const std::optional<std::size_t> current = FindCurrentTag(position);
    if (!current) return false;
    window_[kCurrentSlot] = SlotOf(*current);
    window_[kCurrentSlot + 1].time = content_.tags[*current + 1].time;
    return true;
}

bool LyricsDocument::LocateWindow(double position, bool incremental) {
    if (incremental && IsBeforeFirstTag(position)) return true;
    const std::optional<std::size_t> current = FindCurrentTag(position);
    if (!current) return false;
    window_.fill({});
    const std::size_t realTags = TagCount();
    for (std::size_t distance = 0; distance <= kCurrentSlot; ++distance) {
        if (distance <= *current) window_[kCurrentSlot - distance] = SlotOf(*current - distance);
        // The end marker gets no slot here, unlike in LocateLine. With index 2 of four real tags
        // current, slots 3 to 5 hold tags 0 to 2, slot 6 holds tag 3 and the others stay empty.
        if (distance > 0 && *current + distance < realTags)
            window_[kCurrentSlot + distance] = SlotOf(*current + distance);
    }
    return true;
}

void LyricsDocument::ShiftTimes(double delta) {
    if (!loaded_ || !std::isfinite(delta)) return;
    for (std::size_t index = 0; index < TagCount(); ++index) content_.tags[index].time += delta;
}

// After Clear there is not even a marker, and subtracting one from zero would wrap to a huge
// count.
std::size_t LyricsDocument::TagCount() const { return content_.tags.empty() ? 0 : content_.tags.size() - 1; }

bool LyricsDocument::SetTagTime(std::size_t index, double time) {
    // A NaN would leave the sort without an order.
    if (index >= TagCount() || !std::isfinite(time)) return false;
    content_.tags[index].time = time;
    return true;
}

void LyricsDocument::SortTagsByTime() {
    // Stable, so tags with the same time keep their order; the range stops before the end marker.
    std::stable_sort(content_.tags.begin(), content_.tags.begin() + static_cast<std::ptrdiff_t>(TagCount()),
                     [](const LyricTag& left, const LyricTag& right) { return left.time < right.time; });
}

bool LyricsDocument::Save(std::u16string_view trackPath) const {
    return Write(LyricsPathFor(settings_, trackPath), std::span(content_.tags.data(), TagCount()));
}

bool LyricsDocument::SaveOverLoadedFile() const {
    return !path_.empty() && Write(path_, std::span(content_.tags.data(), TagCount()));
}
