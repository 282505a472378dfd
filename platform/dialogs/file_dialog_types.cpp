// Reading the filter's pairs and matching names against a type's patterns.
#include "platform/dialogs/file_dialog_types.h"

#include <algorithm>

#include "platform/base/find_files.h"
#include "platform/base/wide_string.h"
#include "platform/dialogs/file_dialog_text.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"

namespace ce {

namespace {

// Turns a double-zero filter into file types, matches file names against a type, and derives the
// extension a type lends to a typed name. ReadFileTypes keeps a type just when SplitPatterns found
// a pattern for it, and ExtensionOfType relies on that when it takes the first one.
std::vector<std::u16string> SplitPatterns(std::u16string_view list) {
    std::vector<std::u16string> patterns;
    for (const std::u16string_view part : SplitText(list, u';')) {
        const std::u16string_view pattern = TrimBlanks(part);
        if (!pattern.empty()) {
            patterns.emplace_back(pattern);
        }
    }
    return patterns;
}

}  // namespace

std::vector<FileType> ReadFileTypes(const char16_t* filter) {
    std::vector<FileType> types;
    while (filter != nullptr && *filter != u'\0') {
        const std::u16string_view description(filter);
        const char16_t* patterns = filter + description.size() + 1;
        if (*patterns == u'\0') {
            break;
        }
        const std::u16string_view list(patterns);
        FileType type{std::u16string(description), SplitPatterns(list)};
        // A list such as " ; " has text but no pattern; its pair is skipped and reading goes on
        // with the next one.
        if (!type.patterns.empty()) {
            types.push_back(std::move(type));
        }
        filter = patterns + list.size() + 1;
    }
    if (types.empty()) {
        types.push_back(FileType{std::u16string(ResourceText(kStringSaveAllFiles)), {u"*.*"}});
    }
    return types;
}

bool MatchesFileType(const FileType& type, std::u16string_view name) {
    return std::any_of(type.patterns.begin(), type.patterns.end(),
                       [name](const std::u16string& pattern) { return WildcardMatch(pattern, name); });
}

std::u16string ExtensionOfType(const FileType& type) {
    const std::u16string_view pattern = type.patterns.front();
    // "*.M3U" gives "m3u"; "*.*" and "*.tar.gz" give nothing, because what follows "*." must hold
    // no wildcard and no further dot.
    if (pattern.size() < 3 || !pattern.starts_with(u"*.")) {
        return {};
    }
    const std::u16string_view extension = pattern.substr(2);
    if (extension.find_first_of(u"*?.") != std::u16string_view::npos) {
        return {};
    }
    return WideToLower(extension);
}

}  // namespace ce
