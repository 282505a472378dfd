// The LRC reader (time tags, offset tag, text with its compare part) and the plain text reader.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "lyrics/lrc_reader.h"
#include "platform/base/wide_string.h"

namespace {

constexpr double kPlainTextLineSeconds = 3.0;
constexpr std::u16string_view kOffsetKey = u"offset:";
constexpr std::size_t kOffsetValueStart = 7;
constexpr char16_t kCompareSeparator = u'`';

bool IsDelimiter(char16_t character) {
    return character == u'[' || character == u']' || character == u'\r' || character == u'\n';
}

// The first piece of the text between backquotes is the line, the second its compare text; runs
// of backquotes count as one and leading ones are skipped. No piece at all gives one space. The
// line keeps the word tags found in its own piece, timed from lineSeconds.
LyricLine MakeLine(std::u16string_view text, const std::vector<TimedPlace>& places, double lineSeconds) {
    const std::size_t start = text.find_first_not_of(kCompareSeparator);
    if (start == std::u16string_view::npos) return {u" ", std::nullopt, {}};
    const std::size_t end = std::min(text.find(kCompareSeparator, start), text.size());
    LyricLine line{std::u16string(text.substr(start, end - start)), std::nullopt, {}};
    for (const TimedPlace& place : places) {
        if (place.start >= start && place.start <= end)
            line.words.push_back({static_cast<std::uint32_t>(place.start - start), place.seconds - lineSeconds});
    }
    const std::size_t compareStart = text.find_first_not_of(kCompareSeparator, end);
    if (compareStart != std::u16string_view::npos) {
        const std::size_t compareEnd = std::min(text.find(kCompareSeparator, compareStart), text.size());
        line.compareText = std::u16string(text.substr(compareStart, compareEnd - compareStart));
    }
    return line;
}

// The seconds the file gives when the tag is a time tag, which then is inserted for the line about
// to be stored.
std::optional<double> ReadTag(std::u16string_view tag, LyricsContent& content) {
    const std::u16string lower = ce::WideToLower(tag);
    if (lower.find(kOffsetKey) != std::u16string::npos) {
        const double offset = ce::WideToDouble(std::u16string_view(lower).substr(kOffsetValueStart)) * 0.001;
        // An infinite offset would turn every later time into an infinity.
        if (std::isfinite(offset)) content.offset = offset;
        return std::nullopt;
    }
    const double seconds = ParseTimeTag(lower);
    if (seconds == -1) return std::nullopt;
    const double time = seconds - content.offset;
    if (!std::isfinite(time)) return std::nullopt;
    AppendTag(content.tags, {static_cast<std::uint32_t>(content.lines.size()), time});
    return seconds;
}

void ReadLrcLine(std::u16string_view line, LyricsContent& content) {
    std::u16string text;
    // Word times count from the line's first time tag, so a line sung twice fills both times.
    std::optional<double> lineSeconds;
    std::size_t start = 0;
    while (start < line.size()) {
        if (IsDelimiter(line[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < line.size() && !IsDelimiter(line[end])) ++end;
        const std::u16string_view token = line.substr(start, end - start);
        const bool isTag = start > 0 && line[start - 1] == u'[' && end < line.size() && line[end] == u']';
        if (isTag) {
            const std::optional<double> seconds = ReadTag(token, content);
            if (!lineSeconds) lineSeconds = seconds;
        } else {
            text += token;
        }
        start = end;
    }
    if (!lineSeconds) return;
    std::vector<TimedPlace> places;
    const std::u16string shown = StripWordTags(text, places);
    content.lines.push_back(MakeLine(shown, places, *lineSeconds));
}

}  // namespace

void AppendTag(std::vector<LyricTag>& tags, const LyricTag& tag) {
    tags.insert(tags.empty() ? tags.end() : tags.end() - 1, tag);
}

void ReadLrc(const std::vector<std::u16string>& units, LyricsContent& content) {
    for (const std::u16string& unit : units) ReadLrcLine(unit, content);
    // Sorting once keeps a file in descending order from costing a shift of the list per tag.
    std::vector<LyricTag>& tags = content.tags;
    std::stable_sort(tags.begin(), tags.empty() ? tags.end() : tags.end() - 1,
                     [](const LyricTag& left, const LyricTag& right) { return left.time < right.time; });
}

void ReadPlainText(const std::vector<std::u16string>& units, LyricsContent& content) {
    for (const std::u16string& unit : units) {
        const double time = kPlainTextLineSeconds * static_cast<double>(content.lines.size());
        AppendTag(content.tags, {static_cast<std::uint32_t>(content.lines.size()), time});
        content.lines.push_back({unit.empty() ? u" " : unit, std::nullopt, {}});
    }
}
