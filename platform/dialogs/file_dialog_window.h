// The save dialog's window: what the entry point asks of it and what it answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialogs/file_dialog_types.h"
#include "platform/ui/dialogs/dialog.h"

namespace ce {

struct SaveDialogRequest {
    std::u16string title;
    std::vector<FileType> types;  // at least one
    std::size_t typeIndex;
    std::u16string folder;  // an existing folder, clean
    std::u16string name;
    const char16_t* defaultExtension;  // null: none
    std::uint32_t flags;  // OFN_*
    std::size_t capacity;  // the caller's buffer, terminator included
};

struct SaveDialogResult {
    INT_PTR answer;  // IDOK, IDCANCEL, or -1 when the dialog could not be made
    std::u16string path;  // with IDOK: fits the capacity with its terminator
    std::size_t typeIndex;
};

SaveDialogResult RunSaveDialog(HWND owner, const SaveDialogRequest& request);

}  // namespace ce
