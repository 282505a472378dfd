// The engine's locked file handle.
#include "engine/file_source.h"

#include "platform/base/last_error.h"

// Passes each file operation on under the lock and gives a fixed answer when no file is open, so a
// decoder can still call after Close.
BOOL FileSource::Open(const char16_t* path) {
    ce::ScopedLock guard(lock_);
    return file_.OpenRead(path) ? 1 : 0;
}

void FileSource::Close() {
    ce::ScopedLock guard(lock_);
    file_.Close();
}

bool FileSource::IsOpen() {
    ce::ScopedLock guard(lock_);
    return file_.IsOpen();
}

std::int64_t FileSource::Seek(std::int64_t distance, ce::SeekMethod method) {
    ce::ScopedLock guard(lock_);
    if (!file_.IsOpen()) return kNoFile;
    return file_.Seek(distance, method);
}

BOOL FileSource::Read(void* buffer, std::uint32_t count, std::uint32_t* done) {
    ce::ScopedLock guard(lock_);
    *done = 0;
    if (!file_.IsOpen()) {
        // Clears what an earlier call left in the thread's last error; otherwise a missing file
        // would look like a read error.
        ce::SetLastError(0);
        return 0;
    }
    return file_.Read(buffer, count, *done) ? 1 : 0;
}

std::int64_t FileSource::Size() {
    ce::ScopedLock guard(lock_);
    return file_.IsOpen() ? file_.Size() : 0;
}
