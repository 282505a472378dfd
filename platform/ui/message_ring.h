// The posted messages of a queue in order, in a ring that grows by doubling and never shrinks, so
// a steady flow of posts (a level message per output block) allocates nothing. Internal to
// platform/ui; the owner locks.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/message_queue.h"

namespace ce {

class MessageRing {
public:
    bool Empty() const { return count_ == 0; }
    std::size_t Size() const { return count_; }
    // The message at a position from the oldest (0).
    MSG& At(std::size_t index) { return slots_[(head_ + index) % slots_.size()]; }

    void Push(const MSG& message) {
        if (count_ == slots_.size()) Grow();
        slots_[(head_ + count_) % slots_.size()] = message;
        ++count_;
    }

    // Removes one message; those after it keep their order.
    void EraseAt(std::size_t index) {
        if (index == 0) {
            head_ = (head_ + 1) % slots_.size();
        } else {
            for (std::size_t next = index + 1; next < count_; ++next) At(next - 1) = At(next);
        }
        --count_;
    }

    template <typename Predicate>
    void EraseIf(Predicate predicate) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < count_; ++index) {
            if (!predicate(At(index))) At(kept++) = At(index);
        }
        count_ = kept;
    }

    void Clear() { count_ = 0; }

private:
    void Grow() {
        std::vector<MSG> larger(slots_.empty() ? 64 : slots_.size() * 2);
        for (std::size_t index = 0; index < count_; ++index) larger[index] = At(index);
        slots_.swap(larger);
        head_ = 0;
    }

    std::vector<MSG> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace ce
