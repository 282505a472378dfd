/*
 * Writes what lets the desktop start the player for its file types: the desktop entry, the icon
 * and a MIME package. InstallDesktopEntry writes the entry first, and a failure there ends the
 * work with false; trouble with the icon or the package does not change the result. The text
 * builders touch no files. The package is compared with the one on disk, so update-mime-database
 * runs only after a different one has been written.
 */
#include "prefs/associations/desktop_entry.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/replace_file.h"
#include "platform/base/wide_string.h"
#include "platform/base/user_folders.h"
#include "platform/gfx/gdi.h"
#include "platform/gfx/picture.h"
#include "platform/res/resources.h"
#include "resources/icon_ids.h"

// POSIX leaves this declaration to the program; it passes our environment on to the child.
extern char** environ;

namespace {

constexpr std::u16string_view kIconName = u"tavorin";

std::vector<std::string> AllTypes(const std::vector<FileTypeRow>& rows) {
    std::vector<std::string> types;
    for (const FileTypeRow& row : rows)
        for (const std::string& type : row.mimeTypes)
            if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    return types;
}

// The largest image of the program's icon as a PNG file the icon theme finds by name.
void InstallIcon(const std::u16string& dataHome) {
    const ce::IconResource* icon = ce::FindIcon(kIconProgram);
    if (icon == nullptr || icon->images.empty()) return;
    // The last image is taken as the largest; a size of 48 puts it in icons/hicolor/48x48/apps.
    const ce::IconImage& image = icon->images.back();
    ce::HBITMAP picture = ce::LoadPicture(image.bytes);
    if (!picture) return;
    const std::u16string folder = ce::JoinPath(
        dataHome,
        u"icons/hicolor/" + ce::FromUtf8(std::to_string(image.size) + "x" + std::to_string(image.size)) + u"/apps");
    if (ce::CreateFolders(folder))
        ce::SavePngKeyed(picture, ce::kMagenta, ce::JoinPath(folder, std::u16string(kIconName) + u".png"));
    ce::DeleteObject(picture);
}

void UpdateUserMimeDatabase(const std::u16string& mimeFolder) {
    const std::string folder = ce::NativePath(mimeFolder);
    char program[] = "update-mime-database";
    // With no shell between, a folder name with spaces stays one argument. The null pointer ends
    // the list, as posix_spawnp requires.
    char* argv[] = {program, const_cast<char*>(folder.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) return;
    int status = 0;
    // Waiting reaps the child, and a signal can interrupt the wait, hence the retry on EINTR. The
    // exit status is not looked at.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

// Escapes in two passes, since the second must also double the backslashes the first adds:
// /opt/a$b becomes "/opt/a\$b" and then "/opt/a\\$b", and a backslash in the path ends up as four.
std::string DesktopExecArgument(std::string_view path) {
    // Inside the quotes ", `, $ and \ take a backslash; then the string value's own escape
    // doubles every backslash, and a literal % is written %%.
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        if (c == '%') escaped += '%';
        escaped += c;
    }
    return escaped;
}

// The %F is joined on after the path is escaped; inside DesktopExecArgument its % would be doubled
// and no longer stand for the opened files.
std::string DesktopEntryText(std::string_view programPath, const std::vector<FileTypeRow>& rows) {
    std::string types;
    for (const std::string& type : AllTypes(rows)) types += type + ";";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tavorin\n"
           "Comment=Music player showing the lyrics in time with the music\n"
           "Exec=" +
           DesktopExecArgument(programPath) +
           " %F\n"
           "Icon=" +
           ce::ToUtf8(kIconName) +
           "\n"
           "Terminal=false\n"
           "Categories=AudioVideo;Audio;Player;\n"
           "MimeType=" +
           types + "\n";
}

// A definition of audio/mpeg for mpa gives a mime-type element with the glob *.mpa. With no
// definitions the text is empty, and InstallDesktopEntry then leaves the package on disk alone.
std::string UserMimePackageText(const std::vector<FileTypeRow>& rows) {
    std::string types;
    for (const FileTypeRow& row : rows)
        for (const MimeGlobDefinition& definition : row.definitions)
            types += "  <mime-type type=\"" + definition.type + "\">\n    <glob pattern=\"*." + definition.extension +
                     "\"/>\n  </mime-type>\n";
    if (types.empty()) return {};
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n" +
           types + "</mime-info>\n";
}

bool InstallDesktopEntry(const std::vector<FileTypeRow>& rows) {
    const std::u16string dataHome = ce::XdgDataHome();
    if (dataHome.empty()) return false;
    const std::string entry = DesktopEntryText(ce::NativePath(ce::ModulePath()), rows);
    if (!ce::ReplaceFile(ce::JoinPath(dataHome, u"applications/" + ce::FromUtf8(kDesktopId)), entry)) return false;
    InstallIcon(dataHome);
    const std::string package = UserMimePackageText(rows);
    const std::u16string mimeFolder = ce::JoinPath(dataHome, u"mime");
    const std::u16string packagePath = ce::JoinPath(mimeFolder, u"packages/tavorin.xml");
    std::string present;
    // A package that is absent or cannot be read counts as different and is written.
    const bool known = ce::ReadWholeFile(packagePath, present) && present == package;
    if (!package.empty() && !known && ce::ReplaceFile(packagePath, package)) UpdateUserMimeDatabase(mimeFolder);
    return true;
}
