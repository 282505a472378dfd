// GetSaveFileName: the caller's record checked and read, the dialog run, the chosen path written
// back, and the thread's reason for a failure.
#include "platform/dialogs/file_dialog.h"

#include <algorithm>

#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "platform/controls/common_controls.h"
#include "platform/dialogs/file_dialog_folder.h"
#include "platform/dialogs/file_dialog_window.h"
#include "platform/res/host_strings.h"
#include "platform/res/resources.h"

namespace ce {

namespace {

thread_local std::uint32_t lastError = 0;

bool Fail(std::uint32_t error) {
    lastError = error;
    return false;
}

// The initial name, read no further than the buffer even when it lacks its terminator.
std::u16string_view InitialName(const OPENFILENAME& record) {
    const char16_t* end = std::find(record.lpstrFile, record.lpstrFile + record.nMaxFile, u'\0');
    return std::u16string_view(record.lpstrFile, static_cast<std::size_t>(end - record.lpstrFile));
}

SaveDialogRequest RequestOf(const OPENFILENAME& record) {
    SaveDialogRequest request{record.lpstrTitle != nullptr ? std::u16string(record.lpstrTitle)
                                                           : std::u16string(ResourceText(kStringSaveAsTitle)),
                              ReadFileTypes(record.lpstrFilter),
                              0,
                              {},
                              {},
                              record.lpstrDefExt,
                              record.Flags,
                              record.nMaxFile};
    if (record.nFilterIndex >= 1 && record.nFilterIndex <= request.types.size()) {
        request.typeIndex = record.nFilterIndex - 1;
    }
    const std::u16string_view initial = InitialName(record);
    std::u16string folder = record.lpstrInitialDir != nullptr ? record.lpstrInitialDir : u"";
    const std::u16string_view initialFolder = FolderOf(initial);
    if (!initialFolder.empty()) {
        folder = initial.front() == kPathSeparator ? std::u16string(initialFolder) : JoinPath(folder, initialFolder);
    }
    request.folder = StartFolder(folder);
    request.name = FileNameOf(initial);
    return request;
}

void WriteBack(const SaveDialogResult& result, OPENFILENAME* record) {
    CopyWideExact(record->lpstrFile, record->nMaxFile, result.path);
    const std::size_t nameStart = result.path.size() - FileNameOf(result.path).size();
    const std::size_t extension = result.path.size() - ExtensionOf(result.path).size();
    record->nFileOffset = static_cast<std::uint16_t>(std::min<std::size_t>(nameStart, 0xFFFF));
    record->nFileExtension = static_cast<std::uint16_t>(std::min<std::size_t>(extension, 0xFFFF));
    if (record->lpstrFilter != nullptr) {
        record->nFilterIndex = static_cast<std::uint32_t>(result.typeIndex + 1);
    }
}

}  // namespace

bool GetSaveFileName(OPENFILENAME* record) {
    lastError = 0;
    if (record == nullptr || record->lStructSize != sizeof(OPENFILENAME)) {
        return Fail(CDERR_STRUCTSIZE);
    }
    if (record->lpstrFile == nullptr) {
        return Fail(CDERR_INITIALIZATION);
    }
    // Room for a one-letter name and its terminator at least.
    if (record->nMaxFile < 2) {
        return Fail(FNERR_BUFFERTOOSMALL);
    }
    if (!InitCommonControls()) {
        return Fail(CDERR_INITIALIZATION);
    }
    const SaveDialogResult result = RunSaveDialog(record->hwndOwner, RequestOf(*record));
    if (result.answer < 0) {
        return Fail(CDERR_DIALOGFAILURE);
    }
    if (result.answer != IDOK) {
        return false;
    }
    WriteBack(result, record);
    return true;
}

std::uint32_t CommDlgExtendedError() { return lastError; }

}  // namespace ce
