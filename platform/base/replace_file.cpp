// Temporary file beside the target, fsync, rename, fsync of the folder.
#include "platform/base/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <random>

#include "platform/base/last_error.h"
#include "platform/base/path.h"

namespace ce {

namespace {

// The file a link names, so that replacing it keeps the link; the path itself when nothing exists.
std::u16string FollowLinks(std::u16string_view path) {
    std::u16string absolute = AbsolutePath(path);
    if (char* resolved = realpath(NativePath(absolute).c_str(), nullptr)) {
        absolute = WidePath(resolved);
        std::free(resolved);
    }
    return absolute;
}

// Unique among processes (pid), threads and calls (counter), and across restarts (random).
std::string TemporaryName(std::string_view targetName) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return "." + std::string(targetName) + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(seed) + "-" +
           std::to_string(counter.fetch_add(1));
}

bool SyncFolder(std::u16string_view folder) {
    const int descriptor = open(NativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool FlushPath(std::u16string_view path) {
    const int descriptor = open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Begin(std::u16string_view target, unsigned mode) {
    Discard();
    target_ = FollowLinks(target);
    const std::u16string folder(FolderOf(target_));
    if (!folder.empty() && !CreateFolders(folder)) return false;
    struct stat status {};
    const bool exists = stat(NativePath(target_).c_str(), &status) == 0;
    const std::string name = TemporaryName(NativePath(FileNameOf(target_)));
    temporary_ = JoinPath(folder, WidePath(name));
    // O_EXCL: the name is ours alone, whatever another writer beside us does.
    const int descriptor =
        open(NativePath(temporary_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (descriptor < 0) {
        SetLastError(static_cast<unsigned>(errno));
        temporary_.clear();
        return false;
    }
    if (exists) fchmod(descriptor, status.st_mode & 07777);
    output_.Adopt(descriptor);
    return true;
}

bool FileReplacement::Commit() {
    if (temporary_.empty()) {
        SetLastError(EBADF);
        return false;
    }
    const bool flushed = output_.IsOpen() ? output_.Flush() : FlushPath(temporary_);
    if (!flushed) {
        SetLastError(static_cast<unsigned>(errno));
        Discard();
        return false;
    }
    output_.Close();
    if (rename(NativePath(temporary_).c_str(), NativePath(target_).c_str()) != 0) {
        SetLastError(static_cast<unsigned>(errno));
        Discard();
        return false;
    }
    temporary_.clear();
    // The new content is in place either way; the folder's flush makes the rename survive a crash.
    SyncFolder(FolderOf(target_));
    return true;
}

void FileReplacement::Discard() {
    output_.Close();
    if (!temporary_.empty()) unlink(NativePath(temporary_).c_str());
    temporary_.clear();
}

bool ReplaceFile(std::u16string_view target, std::string_view bytes, unsigned mode) {
    FileReplacement replacement;
    return replacement.Begin(target, mode) &&
           replacement.Output().Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) && replacement.Commit();
}

}  // namespace ce
