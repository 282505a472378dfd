// ReadAheadFile: the file layer read in large pieces for Tremor, which asks for 1 KB at a time,
// so a decode costs one system call per 64 KB instead of one per kilobyte. Internal to engine/.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/file.h"

class ReadAheadFile {
public:
    bool OpenRead(const char16_t* path) { return file_.OpenRead(path); }
    // As fread: bytes until count is reached or the file ends; 0 after a read error.
    std::size_t Read(void* destination, std::size_t count);
    // As the file layer's Seek, from the position Read reached; the piece read ahead is dropped.
    std::int64_t Seek(std::int64_t distance, ce::SeekMethod method);
    std::int64_t Tell();

private:
    static constexpr std::uint32_t kPieceBytes = 64 * 1024;
    std::uint32_t Unread() const { return end_ - next_; }

    ce::File file_;
    std::unique_ptr<char[]> piece_;
    // The unread bytes are piece_[next_, end_).
    std::uint32_t next_ = 0;
    std::uint32_t end_ = 0;
};
