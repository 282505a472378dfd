// The takes of a real-time driver, and the bytes of them heard at a given time.
#include "platform/audio/heard_clock.h"

#include <algorithm>

namespace ce {

// Maps the bytes a driver takes onto a timeline and reads off how many have been heard. Taken
// places each take no earlier than the end of the one before it, in a ring of the last kTakes, and
// HeardBytes searches that ring. One mutex guards both, and Start must set the rate before takes
// are timed.
void HeardClock::Start(std::uint32_t bytesPerSecond, std::uint32_t blockAlign) {
    std::lock_guard lock(mutex_);
    count_ = 0;
    taken_ = 0;
    end_ = Clock::time_point::min();
    bytesPerSecond_ = std::max<std::uint32_t>(bytesPerSecond, 1);
    blockAlign_ = std::max<std::uint32_t>(blockAlign, 1);
}

void HeardClock::Taken(std::uint32_t bytes, Clock::time_point start) {
    if (bytes == 0) return;
    std::lock_guard lock(mutex_);
    Take& take = takes_[count_ % kTakes];
    take.start = std::max(start, end_);
    take.before = taken_;
    take.bytes = bytes;
    ++count_;
    taken_ += bytes;
    end_ = take.start + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(static_cast<double>(bytes) / bytesPerSecond_));
}

std::uint64_t HeardClock::HeardBytes(Clock::time_point now) const {
    std::lock_guard lock(mutex_);
    const std::size_t kept = std::min(count_, kTakes);
    // Newest first: the first take that has started holds the heard end.
    for (std::size_t back = 1; back <= kept; ++back) {
        const Take& take = takes_[(count_ - back) % kTakes];
        if (take.start > now) continue;
        const double seconds = std::chrono::duration<double>(now - take.start).count();
        const std::uint64_t played = static_cast<std::uint64_t>(seconds * bytesPerSecond_);
        // Capping at the take's length keeps a gap after it from counting as sound: with 4-byte
        // frames, 1003 bytes played give 1000, or 800 if the take held 800.
        const std::uint64_t heard = std::min<std::uint64_t>(played - played % blockAlign_, take.bytes);
        return take.before + heard;
    }
    return kept == 0 ? taken_ : takes_[(count_ - kept) % kTakes].before;
}

}  // namespace ce
