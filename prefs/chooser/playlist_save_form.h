// The name the playlist is saved under, asked with the system's save dialog, or with the optional
// external save-dialog library when it can be loaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

// The external library's name and export; the export takes the save dialog's record and returns
// non-zero when a name was chosen.
inline constexpr char16_t kExternalSaveLibrary[] = u"qvgetfile.dll";
inline constexpr char kExternalSaveExport[] = "qvGetSaveFileName";

// Title string 6, filter string 7, default extension "m3u", starting in startFolder, with an
// existing folder required and a question before a file is replaced. None when cancelled.
std::optional<std::u16string> AskPlaylistSaveName(ce::HWND owner, std::u16string_view startFolder);
