// Why a file call refused a path, in the calling thread's last error.
#include "engine/refusal_reason.h"

#include "platform/base/file.h"
#include "platform/base/wide_string.h"

bool AcceptFilePath(const char16_t* path) {
    if (path == nullptr || path[0] == 0) {
        ce::SetLastError(ENOENT);
        return false;
    }
    if (ce::WideLength(path) >= static_cast<std::size_t>(kMapPathLength)) {
        ce::SetLastError(ENAMETOOLONG);
        return false;
    }
    return true;
}

// The types have each opened the file by now, and plug-ins may have set any error of their own:
// the reason is asked of the file layer once more rather than taken from what is left.
BOOL RefuseFile(const char16_t* path) {
    ce::File file;
    ce::SetLastError(file.OpenRead(path) ? ce::kErrorUnknownFormat : ce::GetLastError());
    return 0;
}
