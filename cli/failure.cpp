// Reasons of failure as the user reads them, and the check of an input path before it is opened.
#include "cli/failure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/json_line.h"
#include "platform/base/last_error.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"

std::string ReasonText(unsigned reason) {
    switch (reason) {
        case ENOENT:
            return "no such file";
        case EISDIR:
            return "is a folder";
        case ce::kErrorNotRegularFile:
            return "not a regular file";
        case EACCES:
        case EPERM:
            return "permission denied";
        case ENAMETOOLONG:
            return "path of 260 characters or more";
        case ce::kErrorUnknownFormat:
            return "unknown format";
        case ENOTDIR:
        case EEXIST:  // where a folder of an output's path was to be made
            return "a part of the path is a file, not a folder";
        case EROFS:
            return "read-only file system";
        case ENOSPC:
            return "no space left on the device";
        default:
            return std::strerror(static_cast<int>(reason));
    }
}

bool IsPathTooLong(std::u16string_view path) { return path.size() >= ce::kMaxPath; }

unsigned ReadableFileReason(std::u16string_view path) {
    if (IsPathTooLong(path)) return ENAMETOOLONG;
    if (path.empty()) return ENOENT;
    const std::string native = ce::NativePath(path);
    struct stat status {};
    if (stat(native.c_str(), &status) != 0) return static_cast<unsigned>(errno);
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return ce::kErrorNotRegularFile;
    if (access(native.c_str(), R_OK) != 0) return static_cast<unsigned>(errno);
    return 0;
}

void ReportFailure(JsonLine* line, std::string_view path, std::string_view reason) {
    if (line != nullptr) line->Add("error", reason);
    // An empty path would leave the message without a subject.
    const std::string shown = path.empty() ? std::string("\"\"") : std::string(path);
    std::fprintf(stderr, "tavorin-cli: %s: %.*s\n", shown.c_str(), static_cast<int>(reason.size()), reason.data());
}
