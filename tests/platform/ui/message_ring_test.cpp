// The ring behind every queue keeps the posting order through wrap-around, growth and removals.
#include <gtest/gtest.h>

#include <deque>

#include "platform/ui/message_ring.h"

namespace {

ce::MSG Message(ce::UINT number) {
    ce::MSG message;
    message.message = number;
    return message;
}

// Drives the ring and a deque with the same operations and compares them after each step.
TEST(MessageRing, KeepsOrderThroughWrapGrowthAndRemovals) {
    ce::MessageRing ring;
    std::deque<ce::UINT> expected;
    ce::UINT next = 0;
    const auto same = [&] {
        ASSERT_EQ(ring.Size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index) {
            ASSERT_EQ(ring.At(index).message, expected[index]) << "position " << index;
        }
    };
    for (int round = 0; round < 400; ++round) {
        for (int push = 0; push < 3; ++push) {
            ring.Push(Message(next));
            expected.push_back(next++);
        }
        // Take the oldest, then one from the middle, as a filtered peek would.
        ring.EraseAt(0);
        expected.pop_front();
        if (round % 5 == 0 && expected.size() > 2) {
            const std::size_t middle = expected.size() / 2;
            ring.EraseAt(middle);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(middle));
        }
        same();
    }
    ring.EraseIf([](const ce::MSG& message) { return message.message % 3 == 0; });
    std::erase_if(expected, [](ce::UINT number) { return number % 3 == 0; });
    same();
    ring.Clear();
    EXPECT_TRUE(ring.Empty());
}

}  // namespace
