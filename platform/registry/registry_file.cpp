// Reading, atomic writing and setting aside of the registry file with POSIX calls.
#include "platform/registry/registry_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/replace_file.h"
#include "platform/base/user_folders.h"

namespace ce {

namespace {

// Far beyond any real store; a bigger file is taken for damage rather than read into memory.
constexpr off_t kMaxFileSize = 64 * 1024 * 1024;
constexpr int kMaxDamagedCopies = 1000;

// The store's own folder is private; folders above it are made as platform/base makes them.
bool EnsureFolder(std::u16string_view folder) {
    if (folder.empty() || IsFolder(folder)) return true;
    std::u16string_view parent = FolderOf(folder);
    if (!parent.empty() && !CreateFolders(parent)) return false;
    return mkdir(NativePath(folder).c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

std::u16string DefaultRegistryFilePath() {
    const std::u16string folder = UserConfigFolder();
    // Without any home folder, the root's.
    return JoinPath(folder.empty() ? u"/.config/tavorin" : folder, u"registry.txt");
}

RegistryFileRead ReadRegistryFile(std::u16string_view path, std::string& text) {
    text.clear();
    // O_NONBLOCK: a FIFO put in the file's place must not hold the start-up; it is refused below.
    int descriptor = open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT ? RegistryFileRead::Missing : RegistryFileRead::Unreadable;
    }
    struct stat status {};
    RegistryFileRead result = RegistryFileRead::Unreadable;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxFileSize) {
        char buffer[16384];
        while (true) {
            ssize_t count = read(descriptor, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                if (count == 0) result = RegistryFileRead::Loaded;
                break;
            }
            if (text.size() + static_cast<std::size_t>(count) > kMaxFileSize) break;
            text.append(buffer, static_cast<std::size_t>(count));
        }
    }
    close(descriptor);
    if (result != RegistryFileRead::Loaded) text.clear();
    return result;
}

bool MoveRegistryFileAside(std::u16string_view path) {
    std::string native = NativePath(path);
    for (int number = 1; number <= kMaxDamagedCopies; ++number) {
        std::string aside = native + ".damaged-" + std::to_string(number);
        struct stat status {};
        if (lstat(aside.c_str(), &status) == 0) continue;
        return rename(native.c_str(), aside.c_str()) == 0;
    }
    return false;
}

bool WriteRegistryFile(std::u16string_view path, std::string_view text) {
    return EnsureFolder(FolderOf(path)) && ReplaceFile(path, text, 0600);
}

}  // namespace ce
