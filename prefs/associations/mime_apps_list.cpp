/*
 * Scans the text line by line and edits it by byte offsets, so that the lines not concerned pass
 * through untouched. ForEachLine tracks the current group and hands each line's range and trimmed
 * text to a visitor. MimeAppsValue and WithMimeAppsValue both match keys through it and
 * ValueIfKey, so the line that gets changed is the one that would be read.
 */
#include "prefs/associations/mime_apps_list.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct Line {
    std::size_t begin;
    std::size_t end;  // after its newline, or the text's end
    std::string_view text;
    bool header;
};

// Calls visit(line, group) for every line, a group's header with that group; stops when visit
// returns true.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::string_view group;
    std::size_t begin = 0;
    // begin moves past each newline, so a text ending in one yields no extra empty line.
    while (begin < text.size()) {
        const std::size_t newline = text.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view trimmed = Trimmed(text.substr(begin, end - begin));
        // The size is tested first, because front and back need a character to look at.
        const bool header = trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
        if (header) group = trimmed.substr(1, trimmed.size() - 2);
        if (visit(Line{begin, end, trimmed, header}, group)) return;
        begin = end;
    }
}

std::optional<std::string_view> ValueIfKey(std::string_view line, std::string_view key) {
    if (line.empty() || line.front() == '#') return std::nullopt;
    // Splits at the first =, so further ones belong to the value.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != key) return std::nullopt;
    return Trimmed(line.substr(equals + 1));
}

}  // namespace

std::optional<std::string> MimeAppsValue(std::string_view text, std::string_view group, std::string_view key) {
    std::optional<std::string> found;
    ForEachLine(text, [&](const Line& line, std::string_view lineGroup) {
        if (lineGroup != group || line.header) return false;
        if (auto value = ValueIfKey(line.text, key)) found = std::string(*value);
        return found.has_value();
    });
    return found;
}

std::string WithMimeAppsValue(std::string_view text, std::string_view group, std::string_view key,
                              std::optional<std::string_view> value) {
    const std::string newLine = value ? std::string(key) + "=" + std::string(*value) + "\n" : std::string();
    std::optional<Line> keyLine;
    // A new line goes after the first [group]'s header or its last line that is not blank; the
    // key's line is looked for in every [group], as MimeAppsValue finds it.
    std::optional<std::size_t> groupEnd;
    int headers = 0;
    ForEachLine(text, [&](const Line& line, std::string_view lineGroup) {
        if (lineGroup != group) return false;
        if (line.header && ++headers == 1) groupEnd = line.end;
        if (line.header) return false;
        if (ValueIfKey(line.text, key)) {
            keyLine = line;
            return true;
        }
        // Blank lines do not move the place: after a 23-byte header, a 24-byte entry and a blank
        // line, groupEnd is 47 and the new line goes in before the blank one.
        if (headers == 1 && !line.text.empty()) groupEnd = line.end;
        return false;
    });

    std::string result(text);
    if (keyLine) {
        std::string replacement = newLine;
        // A last line without a newline stays without one.
        if (value && keyLine->end == text.size() && text.back() != '\n') replacement.pop_back();
        // The range takes in the line's newline, so an empty replacement removes the line whole.
        result.replace(keyLine->begin, keyLine->end - keyLine->begin, replacement);
        return result;
    }
    // Taking out a key that is not there leaves the text as it was.
    if (!value) return result;
    if (groupEnd) {
        std::size_t at = *groupEnd;
        // Without this newline the new entry would be joined to an unfinished last line.
        if (at == text.size() && !text.empty() && text.back() != '\n') {
            result += '\n';
            at = result.size();
        }
        result.insert(at, newLine);
        return result;
    }
    if (!result.empty() && result.back() != '\n') result += '\n';
    // A blank line sets the new group apart; an empty text gets none and starts with the header.
    if (!result.empty()) result += '\n';
    result += "[" + std::string(group) + "]\n" + newLine;
    return result;
}

// Without a semicolon find gives npos and the whole value is taken; ";a.desktop" gives an empty
// id.
std::string_view FirstDesktopId(std::string_view value) { return Trimmed(value.substr(0, value.find(';'))); }
