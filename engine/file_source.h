// The file the MPEG and wave decoders read through: one handle and its own lock, so each
// operation is atomic with respect to the others.
#pragma once

#include <cstdint>

#include "engine/map_api.h"
#include "platform/base/file.h"
#include "platform/base/sync.h"

class FileSource {
public:
    static constexpr std::int64_t kNoFile = 0x7FFFFFFFFFFFFFFF;

    // Existing file, shared read.
    BOOL Open(const char16_t* path);
    void Close();
    bool IsOpen();
    // Returns the new position, kNoFile when no file is open, -1 when the seek fails.
    std::int64_t Seek(std::int64_t distance, ce::SeekMethod method);
    // FALSE when no file is open or on a read error (the thread's last error then says which).
    BOOL Read(void* buffer, std::uint32_t count, std::uint32_t* done);
    // 0 when no file is open.
    std::int64_t Size();

private:
    ce::CriticalSection lock_;
    ce::File file_;
};
