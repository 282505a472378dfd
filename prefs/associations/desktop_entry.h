// What names the player to the desktop: its desktop file, its icon, and the MIME types of our own
// in the per-user MIME database, all under $XDG_DATA_HOME.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prefs/associations/desktop_associations.h"
#include "prefs/associations/file_type_rows.h"

// The program path as one argument of an Exec line: quoted, with the characters the desktop
// entry format reserves escaped.
std::string DesktopExecArgument(std::string_view path);
// The desktop file opening files with the program (Exec=<program> %F) for every row's types.
std::string DesktopEntryText(std::string_view programPath, const std::vector<FileTypeRow>& rows);
// The per-user MIME package defining the rows' globs the shared database lacks; empty when none.
std::string UserMimePackageText(const std::vector<FileTypeRow>& rows);

// Writes applications/tavorin.desktop, the program's icon and, when needed, mime/packages/
// tavorin.xml (then runs update-mime-database on the per-user folder, without a shell). False
// when the desktop file could not be written.
bool InstallDesktopEntry(const std::vector<FileTypeRow>& rows);
