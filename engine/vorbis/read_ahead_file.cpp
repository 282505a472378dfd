// ReadAheadFile: Tremor's reads served from a piece of the file read ahead.
#include "engine/vorbis/read_ahead_file.h"

#include <algorithm>
#include <cstring>

// Serves requests of any size from a 64 KB piece and refills it when no unread byte is left. The
// file layer's own position therefore sits at the end of the piece, ahead of what the caller has
// consumed, and Seek and Tell subtract the unread bytes to bridge that gap.
std::size_t ReadAheadFile::Read(void* destination, std::size_t count) {
    auto* out = static_cast<char*>(destination);
    std::size_t copied = 0;
    while (copied < count) {
        if (Unread() == 0) {
            // Allocated at the first read, once for the file's life.
            if (!piece_) piece_ = std::make_unique<char[]>(kPieceBytes);
            std::uint32_t done = 0;
            if (!file_.Read(piece_.get(), kPieceBytes, done)) return 0;
            next_ = 0;
            end_ = done;
            if (done == 0) break;
        }
        const std::size_t taken = std::min<std::size_t>(count - copied, Unread());
        std::memcpy(out + copied, piece_.get() + next_, taken);
        next_ += static_cast<std::uint32_t>(taken);
        copied += taken;
    }
    return copied;
}

std::int64_t ReadAheadFile::Seek(std::int64_t distance, ce::SeekMethod method) {
    // With 65,536 bytes read ahead and 1,024 used, a move of +100 becomes 100 - 64,512, which
    // lands at 1,124.
    if (method == ce::SeekMethod::Current) distance -= Unread();
    next_ = end_ = 0;
    return file_.Seek(distance, method);
}

std::int64_t ReadAheadFile::Tell() { return file_.Seek(0, ce::SeekMethod::Current) - Unread(); }
