// Replacing a file's whole content so that a failed or interrupted write never loses the old one:
// a new file with a unique name beside the target, flushed, renamed over it, the folder flushed.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/file.h"

namespace ce {

class FileReplacement {
public:
    FileReplacement() = default;
    // Removes the temporary file unless Commit succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the target's folders and a new temporary file beside it, open for writing. The
    // target is followed through links (the link stays). The temporary file takes the target's
    // mode when the target exists, else mode less the umask.
    bool Begin(std::u16string_view target, unsigned mode = 0644);
    // The open temporary file. Another writer may close it and write TemporaryPath() itself.
    File& Output() { return output_; }
    const std::u16string& TemporaryPath() const { return temporary_; }
    // The file finally replaced (the target with links followed).
    const std::u16string& Target() const { return target_; }

    // Makes the temporary file durable and renames it over the target. False (last error set):
    // the target is as it was and the temporary file is gone.
    bool Commit();

private:
    void Discard();

    File output_;
    std::u16string target_;
    std::u16string temporary_;
};

// The whole content at once.
bool ReplaceFile(std::u16string_view target, std::string_view bytes, unsigned mode = 0644);

}  // namespace ce
