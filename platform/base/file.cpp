// File handles over POSIX descriptors, and the attribute and folder calls beside them.
#include "platform/base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/base/last_error.h"
#include "platform/base/path.h"

namespace ce {

namespace {

bool Fail() {
    SetLastError(static_cast<unsigned>(errno));
    return false;
}

bool StatOf(std::u16string_view path, struct stat& status) {
    return stat(NativePath(path).c_str(), &status) == 0 || Fail();
}

}  // namespace

File::~File() { Close(); }

File::File(File&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = other.descriptor_;
        other.descriptor_ = -1;
    }
    return *this;
}

bool File::OpenRead(std::u16string_view path) {
    Close();
    // O_NONBLOCK: a FIFO would otherwise wait in open() for a writer that never comes. Only regular
    // files stay open, on which the flag has no effect, so it is not cleared again.
    const int descriptor = open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return Fail();
    struct stat status;
    const int error = fstat(descriptor, &status) != 0 ? errno
                      : S_ISDIR(status.st_mode)       ? EISDIR
                      : !S_ISREG(status.st_mode)      ? static_cast<int>(kErrorNotRegularFile)
                                                      : 0;
    if (error != 0) {
        close(descriptor);
        SetLastError(static_cast<unsigned>(error));
        return false;
    }
    descriptor_ = descriptor;
    return true;
}

bool File::Create(std::u16string_view path, unsigned mode) {
    Close();
    const int descriptor =
        open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (descriptor < 0) return Fail();
    descriptor_ = descriptor;
    return true;
}

void File::Adopt(int descriptor) {
    Close();
    descriptor_ = descriptor;
}

void File::Close() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
}

bool File::Read(void* buffer, std::uint32_t count, std::uint32_t& done) {
    done = 0;
    auto* bytes = static_cast<char*>(buffer);
    // Fill the whole request as a file read does; stop early only at the end or on an error.
    while (done < count) {
        const ssize_t result = read(descriptor_, bytes + done, count - done);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) {
            // Data already read is delivered; the error comes back on the next call.
            return done > 0 || Fail();
        }
        if (result == 0) break;
        done += static_cast<std::uint32_t>(result);
    }
    return true;
}

bool File::Write(const void* buffer, std::uint32_t count) {
    const auto* bytes = static_cast<const char*>(buffer);
    std::uint32_t written = 0;
    while (written < count) {
        const ssize_t result = write(descriptor_, bytes + written, count - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return Fail();
        written += static_cast<std::uint32_t>(result);
    }
    return true;
}

bool File::Flush() { return fsync(descriptor_) == 0 || Fail(); }

std::int64_t File::Seek(std::int64_t distance, SeekMethod method) {
    const int whence = method == SeekMethod::Begin ? SEEK_SET : method == SeekMethod::Current ? SEEK_CUR : SEEK_END;
    const off_t position = lseek(descriptor_, static_cast<off_t>(distance), whence);
    if (position < 0) {
        Fail();
        return -1;
    }
    return position;
}

std::int64_t File::Size() const {
    struct stat status;
    if (fstat(descriptor_, &status) != 0) {
        Fail();
        return -1;
    }
    return status.st_size;
}

bool ReadWholeFile(std::u16string_view path, std::string& content) {
    File file;
    if (!file.OpenRead(path)) return false;
    char buffer[64 * 1024];
    for (;;) {
        std::uint32_t done = 0;
        if (!file.Read(buffer, sizeof buffer, done)) return false;
        if (done == 0) return true;
        content.append(buffer, done);
    }
}

bool PathExists(std::u16string_view path) {
    struct stat status;
    return StatOf(path, status);
}

bool IsFolder(std::u16string_view path) {
    struct stat status;
    return StatOf(path, status) && S_ISDIR(status.st_mode);
}

bool DeleteFile(std::u16string_view path) { return unlink(NativePath(path).c_str()) == 0 || Fail(); }

bool CreateFolder(std::u16string_view path) {
    if (mkdir(NativePath(path).c_str(), 0755) == 0) return true;
    if (errno != EEXIST) return Fail();
    // Something is there: only a folder counts as success.
    if (IsFolder(path)) return true;
    SetLastError(EEXIST);
    return false;
}

bool CreateFolders(std::u16string_view path) {
    if (path.empty()) {
        SetLastError(ENOENT);
        return false;
    }
    // Create each prefix that ends before a separator, then the whole path.
    for (std::size_t end = path.find(kPathSeparator, 1); end != std::u16string_view::npos;
         end = path.find(kPathSeparator, end + 1)) {
        if (path[end - 1] != kPathSeparator && !CreateFolder(path.substr(0, end))) return false;
    }
    return path.back() == kPathSeparator || CreateFolder(path);
}

}  // namespace ce
