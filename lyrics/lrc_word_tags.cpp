// Word tags of word-timed LRC lines ("<mm:ss.xx>" before each word): taken out of the text with
// their times, written back, and the part of a line sung at a time.
#include <algorithm>

#include "lyrics/lrc_reader.h"

namespace {

constexpr char16_t kWordTagOpen = u'<';
constexpr char16_t kWordTagClose = u'>';

bool IsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }

// Digits, a colon, digits, and optionally a point and digits: anything looser is text, so "<3"
// or "<b>" in a line stays as written.
bool IsWordTime(std::u16string_view tag) {
    std::size_t index = 0;
    const auto digits = [&] {
        const std::size_t from = index;
        while (index < tag.size() && IsDigit(tag[index])) ++index;
        return index > from;
    };
    if (!digits() || index == tag.size() || tag[index++] != u':' || !digits()) return false;
    if (index == tag.size()) return true;
    return tag[index++] == u'.' && digits() && index == tag.size();
}

// The marks in text order, each up to the next one's place.
std::size_t MarksCome(const LyricLine& line, double elapsed) {
    std::size_t come = 0;
    while (come < line.words.size() && line.words[come].offset <= elapsed) ++come;
    return come;
}

std::u16string FormatWordTag(double seconds) {
    std::u16string tag = FormatTimeTag(seconds);
    tag.front() = kWordTagOpen;
    tag.back() = kWordTagClose;
    return tag;
}

}  // namespace

std::u16string StripWordTags(std::u16string_view text, std::vector<TimedPlace>& places) {
    std::u16string shown;
    shown.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const std::size_t close = text[index] == kWordTagOpen ? text.find(kWordTagClose, index) : text.npos;
        if (close != text.npos) {
            const std::u16string_view tag = text.substr(index + 1, close - index - 1);
            if (IsWordTime(tag)) {
                const double seconds = ParseTimeTag(tag);
                if (seconds >= 0) places.push_back({static_cast<std::uint32_t>(shown.size()), seconds});
                index = close + 1;
                continue;
            }
        }
        shown += text[index++];
    }
    return shown;
}

std::u16string WithWordTags(const LyricLine& line, double lineTime) {
    std::u16string text;
    std::size_t written = 0;
    for (const WordMark& mark : line.words) {
        const std::size_t start = std::clamp<std::size_t>(mark.start, written, line.text.size());
        text.append(line.text, written, start - written);
        text += FormatWordTag(lineTime + mark.offset);
        written = start;
    }
    text.append(line.text, written);
    return text;
}

std::size_t SungLength(const LyricLine& line, double elapsed) {
    if (line.words.empty()) return line.text.size();
    const std::size_t come = MarksCome(line, elapsed);
    const std::size_t end = come == 0                  ? line.words.front().start
                            : come < line.words.size() ? line.words[come].start
                                                       : line.text.size();
    return std::min<std::size_t>(end, line.text.size());
}

std::optional<double> NextWordOffset(const LyricLine& line, double elapsed) {
    const std::size_t come = MarksCome(line, elapsed);
    // The mark at the text's end only closes the last word; its time lights nothing new.
    if (come >= line.words.size() || line.words[come].start >= line.text.size()) return std::nullopt;
    return line.words[come].offset;
}
