// A fresh folder under the system's temporary folder for one test or fuzz process, removed with
// its contents (links are removed, not followed). Without one nothing can run: it aborts.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/base/path.h"

namespace ce::testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* root = std::getenv("TMPDIR");
        std::string pattern = std::string(root != nullptr && *root != 0 ? root : "/tmp") + "/tavorin-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "no temporary folder from %s: %s\n", pattern.c_str(), std::strerror(errno));
            std::abort();
        }
        native_ = pattern;
    }
    ~TemporaryFolder() {
        if (native_.empty()) return;
        std::error_code ignored;
        // A test may have taken away its own write permission.
        std::filesystem::permissions(native_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(native_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool Valid() const { return !native_.empty(); }
    const std::string& Native() const { return native_; }
    std::u16string Path() const { return WidePath(native_); }
    std::u16string Child(std::u16string_view name) const { return JoinPath(Path(), name); }
    // The native path of a file in the folder.
    std::string File(const std::string& name) const { return native_ + "/" + name; }

private:
    std::string native_;
};

}  // namespace ce::testing
