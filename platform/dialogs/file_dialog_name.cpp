// Turning the typed name into the path to save, and the checks the path must pass.
#include "platform/dialogs/file_dialog_name.h"

#include <climits>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "platform/dialogs/file_dialog_folder.h"
#include "platform/dialogs/file_dialog_text.h"

namespace ce {

namespace {

// A dot after the first character: ".profile" is a name, not an extension.
// Unlike ExtensionOf, a typed trailing dot ("song.") counts: the user asked for no extension.
bool HasExtension(std::u16string_view name) {
    const std::size_t dot = name.rfind(u'.');
    return dot != std::u16string_view::npos && dot > 0;
}

}  // namespace

TypedName ResolveTypedName(std::u16string_view folder, std::u16string_view typed, std::u16string_view typeExtension,
                           const char16_t* defaultExtension) {
    const std::u16string_view name = TrimBlanks(typed);
    if (name.empty()) {
        return TypedName{{}, false};
    }
    const std::u16string_view last = FileNameOf(name);
    std::u16string path = CleanPath(name.front() == kPathSeparator ? std::u16string(name) : JoinPath(folder, name));
    if (last.empty() || last == u"." || last == u".." || IsFolder(path)) {
        return TypedName{std::move(path), true};
    }
    if (defaultExtension != nullptr && !HasExtension(FileNameOf(path))) {
        std::u16string_view extension = typeExtension;
        if (extension.empty()) {
            extension = defaultExtension;
            if (extension.starts_with(u'.')) {
                extension.remove_prefix(1);
            }
        }
        if (!extension.empty()) {
            path += u'.';
            path += extension;
        }
    }
    const bool isFolder = IsFolder(path);
    return TypedName{std::move(path), isFolder};
}

PathProblem CheckSavePath(std::u16string_view path, bool folderMustExist, std::size_t capacity) {
    if (path.size() + 1 > capacity || ToUtf8(FileNameOf(path)).size() > NAME_MAX ||
        ToUtf8(path).size() + 1 > PATH_MAX) {
        return PathProblem::kTooLong;
    }
    if (folderMustExist && !IsFolder(FolderOf(path))) {
        return PathProblem::kMissingFolder;
    }
    return PathProblem::kNone;
}

}  // namespace ce
