// The rows of the associations page: the player's extensions grouped by the MIME type the desktop
// opens them by, so that one MIME type has one row, one state and one backup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prefs/associations/mime_globs.h"

// A glob we add to the per-user MIME database, for a type the shared database does not give it.
struct MimeGlobDefinition {
    std::string type;
    std::string extension;
};

struct FileTypeRow {
    std::vector<std::string> extensions;  // lower case, without the dot, in the list's order
    std::vector<std::string> mimeTypes;
    bool playlist = false;
    std::vector<MimeGlobDefinition> definitions;
};

// The audio extensions, the playlist extensions and the decoder plug-ins' extensions (a leading
// dot is dropped), each mapped to its types: a fixed choice for the player's own formats where the
// database offers more than the player plays, else the database's audio type of highest weight,
// else a type of our own ("audio/x-tavorin-<ext>"). Rows sharing a type are one row.
std::vector<FileTypeRow> FileTypeRows(const std::vector<std::u16string>& pluginExtensions, const MimeGlobs& globs);

// "mp3, mpa (audio/mpeg)".
std::u16string RowLabel(const FileTypeRow& row);
