// The player as the desktop's opener of a file type: the default application of each MIME type
// in $XDG_CONFIG_HOME/mimeapps.list is our desktop file while associated; the opener it had is
// kept in the settings store (one value per MIME type) and given back when the type is unticked.
#pragma once

#include <string>
#include <string_view>

#include "prefs/associations/file_type_rows.h"

inline constexpr std::string_view kDesktopId = "tavorin.desktop";
inline constexpr std::u16string_view kAssociationBackupKey = u"Software\\Brellin\\Tavorin\\MP3\\Association Backup";

// $XDG_CONFIG_HOME/mimeapps.list (empty when no home is known).
std::u16string MimeAppsListPath();

// Every MIME type of the row has our desktop file as its default.
bool IsAssociated(const FileTypeRow& row);
// For each type: unless it is ours already, its present default (possibly none) is backed up;
// then ours is set. False when mimeapps.list could not be written (nothing changed).
bool Associate(const FileTypeRow& row);
// For each type: when the default is still ours, the backup is put back (no backup: no
// default); another program's choice made since is left alone. The backup goes in every case.
bool Unassociate(const FileTypeRow& row);
