/*
 * Sorts file extensions into rows by shared MIME type. FileTypeRows feeds AddExtension the
 * built-in extensions and then the plug-ins', and this order counts: the first mention of an
 * extension settles its types, and a later one is dropped. AddExtension picks the types, finds the
 * row through RowSharing or adds one, and records the globs the database lacks.
 */
#include "prefs/associations/file_type_rows.h"

#include <algorithm>
#include <array>

#include "platform/base/wide_string.h"
#include "prefs/associations/ascii_case.h"

namespace {

struct BuiltInType {
    std::string_view extension;
    bool playlist;
    // Empty: ask the database. mpa is MPEG audio the database does not name; Ogg is opened as the
    // two types the player plays, not as Speex or FLAC in Ogg.
    std::array<std::string_view, 2> types;
};

constexpr BuiltInType kBuiltInTypes[] = {
    {"rmp", false, {}},
    {"mp3", false, {"audio/mpeg"}},
    {"mp2", false, {}},
    {"mpa", false, {"audio/mpeg"}},
    {"ogg", false, {"audio/ogg", "audio/x-vorbis+ogg"}},
    {"wav", false, {"audio/x-wav"}},
    {"m3u", true, {"audio/x-mpegurl"}},
    {"pls", true, {"audio/x-scpls"}},
};

bool Holds(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The row a new extension with these types joins: the first that shares one of them.
FileTypeRow* RowSharing(std::vector<FileTypeRow>& rows, const std::vector<std::string>& types) {
    for (FileTypeRow& row : rows)
        for (const std::string& type : types)
            if (Holds(row.mimeTypes, type)) return &row;
    return nullptr;
}

// The types are those passed in, else the first audio type the database gives, else a made one
// such as audio/x-tavorin-rmp. With mp3 already listed, mpa shares audio/mpeg and joins its row,
// whose playlist flag stays as it was.
void AddExtension(std::vector<FileTypeRow>& rows, const MimeGlobs& globs, std::string extension, bool playlist,
                  std::vector<std::string> types) {
    for (const FileTypeRow& row : rows)
        if (Holds(row.extensions, extension)) return;
    const std::vector<std::string> known = globs.TypesOf(extension);
    if (types.empty()) {
        const auto audio =
            std::find_if(known.begin(), known.end(), [](const std::string& t) { return t.starts_with("audio/"); });
        if (audio != known.end()) types.push_back(*audio);
    }
    if (types.empty()) types.push_back("audio/x-tavorin-" + extension);
    FileTypeRow* row = RowSharing(rows, types);
    // The pointer holds just until the next emplace_back, which may move the rows.
    if (row == nullptr) row = &rows.emplace_back(FileTypeRow{{}, {}, playlist, {}});
    // A chosen type the database does not give for this extension gets its glob defined.
    for (const std::string& type : types)
        if (!Holds(known, type)) row->definitions.push_back({type, extension});
    row->extensions.push_back(extension);
    // Moves the strings out, so it has to follow the loop above, which still reads them.
    for (std::string& type : types)
        if (!Holds(row->mimeTypes, type)) row->mimeTypes.push_back(std::move(type));
}

}  // namespace

std::vector<FileTypeRow> FileTypeRows(const std::vector<std::u16string>& pluginExtensions, const MimeGlobs& globs) {
    std::vector<FileTypeRow> rows;
    for (const BuiltInType& builtIn : kBuiltInTypes) {
        std::vector<std::string> types;
        // A place left unfilled in the table is an empty view; passed on, it would count as a
        // chosen type and keep the database from being asked.
        for (std::string_view type : builtIn.types)
            if (!type.empty()) types.emplace_back(type);
        AddExtension(rows, globs, std::string(builtIn.extension), builtIn.playlist, std::move(types));
    }
    for (const std::u16string& plugin : pluginExtensions) {
        // A plug-in's ".APE" ends up as "ape", so it matches a built-in or earlier extension
        // whatever its case or dot.
        std::string extension = AsciiLower(ce::ToUtf8(plugin));
        if (extension.starts_with('.')) extension.erase(0, 1);
        // These characters would act as wildcards in the glob or spoil a type name made from the
        // extension.
        if (extension.empty() || extension.find_first_of("/*?[ ") != std::string::npos) continue;
        AddExtension(rows, globs, std::move(extension), false, {});
    }
    return rows;
}

std::u16string RowLabel(const FileTypeRow& row) {
    std::string label;
    for (const std::string& extension : row.extensions) label += (label.empty() ? "" : ", ") + extension;
    std::string types;
    for (const std::string& type : row.mimeTypes) types += (types.empty() ? "" : ", ") + type;
    return ce::FromUtf8(label + " (" + types + ")");
}
