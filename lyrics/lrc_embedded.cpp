// Lyrics from the track's own tags, for a track without a lyrics file.
#include <algorithm>

#include "lyrics/lrc_reader.h"
#include "tags/embedded_lyrics.h"

// Fills content from the track's tags, preferring timed lines; otherwise tries the text as LRC,
// then as plain text if that added no time tag.
bool ReadEmbedded(std::u16string_view trackPath, LyricsContent& content) {
    const std::optional<tags::EmbeddedLyrics> embedded = tags::ReadEmbeddedLyrics(trackPath);
    if (!embedded) return false;
    if (!embedded->timed.empty()) {
        for (const tags::TimedLyricLine& line : embedded->timed) {
            const auto index = static_cast<std::uint32_t>(content.lines.size());
            content.lines.push_back({line.text.empty() ? std::u16string(u" ") : line.text, std::nullopt, {}});
            AppendTag(content.tags, {index, line.time});
        }
        // The end marker is last and stays out of the sort, which keeps lines with equal times in
        // order.
        std::stable_sort(content.tags.begin(), content.tags.end() - 1,
                         [](const LyricTag& a, const LyricTag& b) { return a.time < b.time; });
        return true;
    }
    const std::vector<std::u16string> units = SplitTextUnits(embedded->text);
    ReadLrc(units, content);
    if (content.tags.size() > 1) return true;
    // The LRC attempt may have set an offset, so content is cleared; AppendTag then needs the end
    // marker back.
    content = {};
    content.tags.push_back({0, kEndMarkerTime});
    ReadPlainText(units, content);
    return true;
}
