// The playlist's save form: the save dialog's record filled from the string table, handed to the
// external library's export when there is one, else to the built-in dialog.
#include "prefs/chooser/playlist_save_form.h"

#include "platform/base/dynamic_library.h"
#include "platform/base/wide_string.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/res/resources.h"
#include "resources/string_ids.h"

namespace {

using ExternalSaveDialog = int (*)(ce::OPENFILENAME*);

// Falls back to the built-in dialog when the library or its export is missing. A cancel in the
// external dialog is a final answer and does not open the second one.
bool RunSaveDialog(ce::OPENFILENAME& record) {
    const ce::ModuleHandle library = ce::LoadLibrary(kExternalSaveLibrary);
    if (library != nullptr) {
        if (const auto external =
                reinterpret_cast<ExternalSaveDialog>(ce::GetProcAddress(library, kExternalSaveExport))) {
            // The answer is stored before the library is released, because the called code lives
            // in it.
            const bool chosen = external(&record) != 0;
            ce::FreeLibrary(library);
            return chosen;
        }
        ce::FreeLibrary(library);
    }
    return ce::GetSaveFileName(&record);
}

}  // namespace

std::optional<std::u16string> AskPlaylistSaveName(ce::HWND owner, std::u16string_view startFolder) {
    char16_t title[ce::kResTextCapacity] = {};
    char16_t filter[ce::kResTextCapacity] = {};
    ce::LoadResText(kStringSavePlaylistTitle, title);
    ce::LoadResText(kStringPlaylistFilter, filter);
    // A string_view need not end in a terminator, which the record's pointer requires; this copy
    // supplies one and outlives the dialog call.
    const std::u16string initialFolder(startFolder);
    // Starts empty, so no name is suggested; the dialog writes the chosen path back into it.
    char16_t file[ce::kMaxPath] = {};
    ce::OPENFILENAME record;
    record.hwndOwner = owner;
    record.lpstrFilter = filter;
    record.lpstrFile = file;
    record.nMaxFile = ce::kMaxPath;
    // Null instead of an empty string leaves the starting folder to the dialog.
    record.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    record.lpstrTitle = title;
    record.Flags = ce::OFN_EXPLORER | ce::OFN_PATHMUSTEXIST | ce::OFN_OVERWRITEPROMPT;
    record.lpstrDefExt = u"m3u";
    if (!RunSaveDialog(record)) return std::nullopt;
    return std::u16string(ce::WideView(file));
}
