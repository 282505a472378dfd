// Fuzz target: an M3U or PLS playlist of arbitrary bytes read into a playlist beside a few real
// files; every entry added must be a whole, absolute (or address) path, and no duplicate.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "playlist/playlist.h"
#include "playlist/playlist_files.h"
#include "tests/support/temporary_folder.h"

namespace {

// The files a playlist in the folder can name; the seeds name them, relative and absolute.
constexpr const char* kEntryFiles[] = {"a.mp3", "b.ogg", "sub/c.wav"};
// The first byte: bit 0 PLS instead of M3U, bit 1 an ".m3u8" name, bit 2 duplicates allowed.
constexpr std::uint8_t kPls = 1;
constexpr std::uint8_t kUtf8Name = 2;
constexpr std::uint8_t kAddExisting = 4;

// One folder per process, so parallel jobs do not read each other's files.
struct Folder {
    Folder() : root(folder.Native()) {
        if (mkdir((root + "/sub").c_str(), 0700) != 0) std::abort();
        for (const char* name : kEntryFiles) {
            FILE* file = std::fopen((root + "/" + name).c_str(), "wb");
            if (file == nullptr || std::fclose(file) != 0) std::abort();
        }
    }

    ce::testing::TemporaryFolder folder;
    std::string root;
};

const Folder& TheFolder() {
    static const Folder folder;
    return folder;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckEntries(Playlist& playlist, bool addExisting) {
    std::unordered_set<std::u16string> seen;
    for (int index = 0; index < playlist.Count(); ++index) {
        const PlaylistEntry* entry = playlist.Entry(index);
        Check(entry != nullptr);
        // Both records must keep their terminator.
        Check(entry->path.size() < ce::kMaxPath && entry->playlistTitle.size() < ce::kMaxPath);
        const std::u16string_view path = entry->path;
        Check(Playlist::IsUrl(path) || path.starts_with(ce::kPathSeparator));
        Check(seen.insert(ce::WideToLower(path)).second || addExisting);
        Check(playlist.IsDuplicate(path) != addExisting);
        std::u16string name;
        Check(playlist.DisplayName(index, name));
        Check(name.size() < ce::kMaxPath);
    }
    // With no window, the first entry added becomes current.
    Check(playlist.CurrentIndex() == (playlist.Count() > 0 ? 0 : -1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string& root = TheFolder().root;
    const std::uint8_t mode = data[0];
    const bool pls = (mode & kPls) != 0;
    const std::string listPath = root + (pls ? "/list.pls" : (mode & kUtf8Name) != 0 ? "/list.m3u8" : "/list.m3u");
    FILE* file = std::fopen(listPath.c_str(), "wb");
    if (file == nullptr || std::fwrite(data + 1, 1, size - 1, file) != size - 1 || std::fclose(file) != 0) std::abort();

    // Never called through: the stubbed engine calls ignore it, and adding only needs it non-null.
    static char engineStandIn;
    Playlist playlist(reinterpret_cast<PlayerEngine*>(&engineStandIn));
    const bool addExisting = (mode & kAddExisting) != 0;
    playlist.Options().addExisting = addExisting;
    const std::u16string path = ce::WidePath(listPath);
    Check(pls ? ReadPls(playlist, path) : ReadM3u(playlist, path));
    // Each entry comes from a line (M3U) or a FileN key (PLS), so there are never more than bytes.
    Check(static_cast<std::size_t>(playlist.Count()) <= size);
    CheckEntries(playlist, addExisting);
    return 0;
}
