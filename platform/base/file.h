// File handles with 64-bit positions. A failed call sets the thread's last error; end of file is
// a successful read of 0 bytes, so decoders can tell a read error from the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/last_error.h"

namespace ce {

enum class SeekMethod { Begin, Current, End };

class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Existing regular files only, never blocking on a pipe or a device: a folder fails with
    // EISDIR, anything else that is not a regular file with kErrorNotRegularFile. Other readers
    // are not shut out.
    bool OpenRead(std::u16string_view path);
    // Creates the file or truncates it, for writing (mode 0644 less the umask, or the given mode).
    bool Create(std::u16string_view path, unsigned mode = 0644);
    void Close();
    // Takes over an open descriptor.
    void Adopt(int descriptor);
    bool IsOpen() const { return descriptor_ >= 0; }

    // done receives the count read; false (with the last error set) on a read error.
    bool Read(void* buffer, std::uint32_t count, std::uint32_t& done);
    bool Write(const void* buffer, std::uint32_t count);
    // Makes the written data durable.
    bool Flush();

    // Returns the new position, or -1 on failure (closed file, position before the start).
    std::int64_t Seek(std::int64_t distance, SeekMethod method);
    // -1 when closed.
    std::int64_t Size() const;

private:
    int descriptor_ = -1;
};

// The whole content of a regular file (OpenRead's rules); false on an open or read error.
bool ReadWholeFile(std::u16string_view path, std::string& content);

bool PathExists(std::u16string_view path);
bool IsFolder(std::u16string_view path);
bool DeleteFile(std::u16string_view path);
// Creates one folder; true also when it exists already.
bool CreateFolder(std::u16string_view path);
// Creates the folder and every missing parent.
bool CreateFolders(std::u16string_view path);

}  // namespace ce
