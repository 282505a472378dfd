/*
 * Turns globs2 text into a flat list of weight, type and extension, and answers lookups by
 * scanning it. LoadInstalled passes the text of each folder's file to Add, the user's data folder
 * before the system ones. That order is the last tie-breaker, since TypesOf sorts stably.
 */
#include "prefs/associations/mime_globs.h"

#include <algorithm>
#include <charconv>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/user_folders.h"
#include "prefs/associations/ascii_case.h"

namespace {

// Cuts line after its next colon and returns what stood before it. With no colon left it takes the
// rest and leaves line empty, so a missing field comes out empty: "50:audio/ogg:*.ogg" gives "50",
// "audio/ogg" and "*.ogg".
std::string_view NextField(std::string_view& line) {
    const std::size_t colon = line.find(':');
    const std::string_view field = line.substr(0, colon);
    line = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
    return field;
}

}  // namespace

MimeGlobs MimeGlobs::LoadInstalled() {
    MimeGlobs globs;
    std::vector<std::u16string> folders{ce::XdgDataHome()};
    for (std::u16string& folder : ce::XdgDataDirs()) folders.push_back(std::move(folder));
    for (const std::u16string& folder : folders) {
        std::string text;
        if (!folder.empty() && ce::ReadWholeFile(ce::JoinPath(folder, u"mime/globs2"), text)) globs.Add(text);
    }
    return globs;
}

void MimeGlobs::Add(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::string_view weightText = NextField(line);
        const std::string_view type = NextField(line);
        const std::string_view glob = NextField(line);
        int weight = 0;
        const auto parsed = std::from_chars(weightText.data(), weightText.data() + weightText.size(), weight);
        // Three characters are the least that "*." and an extension need.
        if (parsed.ec != std::errc() || type.empty() || glob.size() < 3 || !glob.starts_with("*.")) continue;
        const std::string_view extension = glob.substr(2);
        // TypesOf compares whole strings, so an extension with a wildcard of its own could not
        // match properly.
        if (extension.find_first_of("*?[") != std::string_view::npos) continue;
        globs_.push_back({weight, std::string(type), AsciiLower(extension)});
    }
}

std::vector<std::string> MimeGlobs::TypesOf(std::string_view extension) const {
    const std::string wanted = AsciiLower(extension);
    std::vector<const MimeGlob*> found;
    for (const MimeGlob& glob : globs_)
        if (glob.extension == wanted) found.push_back(&glob);
    // Counts a type's globs over the whole list, not just those for the wanted extension.
    auto globCount = [this](const std::string& type) {
        return std::count_if(globs_.begin(), globs_.end(), [&](const MimeGlob& glob) { return glob.type == type; });
    };
    std::stable_sort(found.begin(), found.end(), [&](const MimeGlob* a, const MimeGlob* b) {
        if (a->weight != b->weight) return a->weight > b->weight;
        return globCount(a->type) < globCount(b->type);
    });
    std::vector<std::string> types;
    // A type found in several files keeps its first, best-ranked place.
    for (const MimeGlob* glob : found)
        if (std::find(types.begin(), types.end(), glob->type) == types.end()) types.push_back(glob->type);
    return types;
}
