// The system's save-file dialog: a full-screen dialog with the title-bar OK where the user types
// a name, picks a type from the caller's filter and walks the folders, seeing each folder's
// subfolders and the files of the chosen type. The caller gets the full path back.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace ce {

// Flags. The dialog has one look and no read-only box, so OFN_EXPLORER and OFN_HIDEREADONLY
// describe what it always is; it never changes the process's current folder, so OFN_NOCHANGEDIR
// is what it always does.
inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x00000002;  // ask before replacing a file
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x00000004;
inline constexpr std::uint32_t OFN_NOCHANGEDIR = 0x00000008;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x00000800;  // refuse a folder that does not exist
inline constexpr std::uint32_t OFN_EXPLORER = 0x00080000;

struct OPENFILENAME {
    std::uint32_t lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;  // disabled while the dialog runs
    // Pairs of a description and its patterns ("*.m3u;*.pls"), each zero-terminated, the list
    // ending with an empty string. Null lists every file.
    const char16_t* lpstrFilter = nullptr;
    // In: the pair shown first, from 1 (0 or past the end: the first). Out: the pair chosen.
    std::uint32_t nFilterIndex = 0;
    // In: the name the dialog starts with (a path's folder becomes the start folder). Out: the
    // chosen full path. nMaxFile counts the characters with the terminator.
    char16_t* lpstrFile = nullptr;
    std::uint32_t nMaxFile = 0;
    // Where the dialog starts when the initial name has no folder; a missing folder, or none,
    // starts in the home folder (then '/').
    const char16_t* lpstrInitialDir = nullptr;
    const char16_t* lpstrTitle = nullptr;  // null: string kStringSaveAsTitle
    std::uint32_t Flags = 0;
    // Out: where the name and its extension start in lpstrFile (the extension's index is that of
    // the terminator when the name has none).
    std::uint16_t nFileOffset = 0;
    std::uint16_t nFileExtension = 0;
    // Appended (without its dot) to a name typed without an extension; a type whose first
    // pattern is "*.ext" gives its own ext instead. Null appends nothing.
    const char16_t* lpstrDefExt = nullptr;
};

// True with the chosen path in lpstrFile. False when the user cancelled (CommDlgExtendedError
// 0) and when the dialog could not run: a bad record, no buffer or one too small for any name,
// the dialog not made. The dialog refuses a path that would not fit nMaxFile, so it is never cut.
bool GetSaveFileName(OPENFILENAME* record);

// Why the last GetSaveFileName of the thread failed, 0 after success or cancel.
inline constexpr std::uint32_t CDERR_STRUCTSIZE = 0x0001;
inline constexpr std::uint32_t CDERR_INITIALIZATION = 0x0002;
inline constexpr std::uint32_t CDERR_DIALOGFAILURE = 0xFFFF;
inline constexpr std::uint32_t FNERR_BUFFERTOOSMALL = 0x3003;
std::uint32_t CommDlgExtendedError();

// The dialog's controls, for whoever drives it by hand (tests, automation).
inline constexpr int kFileDialogNameId = 1152;  // the name edit
inline constexpr int kFileDialogTypeId = 1136;  // the type combo box
inline constexpr int kFileDialogFolderId = 1088;  // the current folder's label
inline constexpr int kFileDialogListId = 1120;  // the folder's list view

}  // namespace ce
