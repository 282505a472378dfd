// AddFolder: the playable files of a folder in path order, then its subfolders, each folder
// searched once even when links lead back to it.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/find_files.h"
#include "platform/base/path.h"
#include "playlist/path_text.h"
#include "playlist/playlist.h"

namespace {

// The scan order of the built-in audio types.
constexpr std::array<std::u16string_view, 6> kBuiltInExtensions = {u"rmp", u"mp3", u"mp2", u"mpa", u"ogg", u"wav"};

bool IsBuiltInExtension(std::u16string_view extension) {
    return std::any_of(kBuiltInExtensions.begin(), kBuiltInExtensions.end(), [extension](std::u16string_view builtIn) {
        return ce::WideCompareNoCase(builtIn, extension) == 0;
    });
}

// The built-in extensions, then each plug-in's further ones in plug-in order.
std::vector<std::u16string> ScanExtensions(PlayerEngine* engine) {
    std::vector<std::u16string> extensions(kBuiltInExtensions.begin(), kBuiltInExtensions.end());
    if (engine == nullptr) return extensions;
    for (std::int32_t plugin = 0; plugin < mapGetPluginCount(engine); ++plugin) {
        for (std::int32_t type = 0; type < mapGetPluginFileTypeCount(engine, plugin); ++type) {
            char16_t extension[kMapPathLength] = {};
            char16_t description[kMapPathLength] = {};
            if (mapGetPluginFileType(engine, plugin, type, extension, description) == 0) continue;
            const std::u16string_view text = ce::WideView(extension);
            // A plug-in may name a type that is built in. Listing it again would make AddFiles
            // find the same files twice.
            if (!text.empty() && !IsBuiltInExtension(text)) extensions.emplace_back(text);
        }
    }
    return extensions;
}

using FolderIdentity = std::pair<std::uint64_t, std::uint64_t>;

class FolderScan {
public:
    // The extension list is built once and stays the same for the whole scan, however many folders
    // are entered.
    explicit FolderScan(Playlist& playlist) : playlist_(playlist), extensions_(ScanExtensions(playlist.Engine())) {}

    // Works depth first: a folder's own files are added before any subfolder is entered, and each
    // subfolder goes through the same checks. A path that cannot be examined or is no folder is
    // passed over without ending the scan.
    void Scan(std::u16string_view folder) {
        // Nothing in a folder whose own path leaves no room for a name could be added.
        if (!FitsRecord(folder)) return;
        struct stat status {};
        if (stat(ce::NativePath(folder).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
        // The device and inode numbers identify a folder whatever path led to it. If /music/loop
        // links to /music, stat follows the link and yields the same pair, the insertion fails and
        // the recursion stops there.
        if (!visited_.emplace(status.st_dev, status.st_ino).second) return;
        AddFiles(folder);
        if (!playlist_.Options().searchSubFolders) return;
        for (const ce::FindEntry& found : ce::FindFiles(ce::JoinPath(folder, u"*"))) {
            if (found.isFolder) Scan(ce::JoinPath(folder, found.name));
        }
    }

private:
    void AddFiles(std::u16string_view folder) {
        std::vector<std::u16string> paths;
        for (const std::u16string& extension : extensions_) {
            for (const ce::FindEntry& found : ce::FindFiles(ce::JoinPath(folder, u"*." + extension))) {
                // A pipe or a device would block or never end when its tags are read.
                if (found.isFile) paths.push_back(ce::JoinPath(folder, found.name));
            }
        }
        std::sort(paths.begin(), paths.end(), [](const std::u16string& first, const std::u16string& second) {
            return ce::WideCompareNoCase(first, second) < 0;
        });
        for (const std::u16string& path : paths) playlist_.AddFile(path);
    }

    Playlist& playlist_;
    const std::vector<std::u16string> extensions_;
    std::set<FolderIdentity> visited_;
};

}  // namespace

void Playlist::AddFolder(std::u16string_view folder) {
    WaitCursor wait(host_);
    PlaylistChangeBatch batch(*this);
    FolderScan(*this).Scan(folder);
}
