// Thread queues and window handles: cross-thread posting, filtered removal, quit, dispatch and
// stale handles.
#include "platform/ui/message_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Two distinct numbers above WM_USER, so that filters can tell the messages apart and no system
// message matches them.
constexpr ce::UINT kState = ce::WM_USER + 10001;
constexpr ce::UINT kLevel = ce::WM_USER + 10002;

// Removes and lists what is waiting without blocking. A null window takes the messages of all the
// thread's windows, and a given one leaves the others' in place.
std::vector<ce::UINT> DrainMessages(ce::HWND window = nullptr) {
    std::vector<ce::UINT> messages;
    ce::MSG message;
    while (ce::PeekMessage(&message, window, 0, 0, ce::PM_REMOVE)) {
        messages.push_back(message.message);
    }
    return messages;
}

// Four threads post 20000 messages each to a window of this thread. Senders may interleave freely,
// but each one's own messages must arrive in order.
TEST(MessageQueue, FloodsFromSeveralThreadsArriveCompleteAndInOrderPerSender) {
    ce::HWND window = ce::CreateMessageWindow(nullptr);
    constexpr int kSenders = 4;
    constexpr int kPerSender = 20000;
    std::vector<std::thread> senders;
    for (int sender = 0; sender < kSenders; ++sender) {
        senders.emplace_back([=] {
            for (int i = 0; i < kPerSender; ++i) {
                // wParam carries the sender and lParam its running number, which lets the receiver
                // check every sender separately.
                ASSERT_TRUE(ce::PostMessage(window, kLevel, static_cast<ce::WPARAM>(sender), i));
            }
        });
    }
    // The next running number expected from each sender. A lost, repeated or overtaken message
    // breaks the match at once.
    std::vector<ce::LPARAM> next(kSenders, 0);
    for (int received = 0; received < kSenders * kPerSender; ++received) {
        ce::MSG message;
        // Receiving starts while the senders are still posting. GetMessage waits when the queue is
        // empty, so the loop needs no other synchronisation.
        ASSERT_TRUE(ce::GetMessage(&message, nullptr, 0, 0));
        ASSERT_EQ(message.hwnd, window);
        ASSERT_EQ(message.message, kLevel);
        ASSERT_EQ(message.lParam, next[message.wParam]++);
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    ce::MSG message;
    // After exactly 80000 messages the queue must be empty, which rules out extra copies.
    EXPECT_FALSE(ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_NOREMOVE));
    ce::DestroyWindow(window);
}

// A filter must take its matches from anywhere in the queue and leave the rest in posting order.
TEST(MessageQueue, RangeAndWindowFiltersTakeExactlyTheMatchingMessages) {
    ce::HWND window = ce::CreateMessageWindow(nullptr);
    ce::HWND other = ce::CreateMessageWindow(nullptr);
    const ce::UINT posted[] = {kLevel, kState, ce::WM_TIMER, kState, kLevel, kState, ce::WM_CLOSE};
    for (ce::UINT number : posted) {
        ce::PostMessage(window, number, 0, 0);
    }
    ce::PostMessage(other, kState, 0, 0);

    ce::MSG message;
    // Peeking without removal leaves the message queued, which is why the loop below still finds
    // all three.
    ASSERT_TRUE(ce::PeekMessage(&message, window, kState, kState, ce::PM_NOREMOVE));
    EXPECT_EQ(message.message, kState);
    int removed = 0;
    while (ce::PeekMessage(&message, window, kState, kState, ce::PM_REMOVE)) {
        EXPECT_EQ(message.hwnd, window);
        ++removed;
    }
    EXPECT_EQ(removed, 3);
    // The message of the other window has the same number but was not taken by the loop, because
    // the window filter excluded it.
    EXPECT_EQ(DrainMessages(other), std::vector<ce::UINT>{kState});
    EXPECT_EQ(DrainMessages(), (std::vector<ce::UINT>{kLevel, ce::WM_TIMER, kLevel, ce::WM_CLOSE}));
    ce::DestroyWindow(window);
    ce::DestroyWindow(other);
}

// The quit request is made between two posts, yet it is delivered after both of them.
TEST(MessageQueue, QuitComesAfterPostedMessagesAndEndsGetMessage) {
    ce::PostMessage(nullptr, kLevel, 1, 0);
    ce::PostQuitMessage(3);
    ce::PostMessage(nullptr, kLevel, 2, 0);
    ce::MSG message;
    // A filter for WM_QUIT sees the request at once, ahead of the waiting posts, and does not use
    // it up.
    ASSERT_TRUE(ce::PeekMessage(&message, nullptr, ce::WM_QUIT, ce::WM_QUIT, ce::PM_NOREMOVE));
    EXPECT_EQ(message.message, ce::WM_QUIT);
    ASSERT_TRUE(ce::GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 1u);
    ASSERT_TRUE(ce::GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 2u);
    // GetMessage returns false for the quit and hands over the exit code 3 in wParam. The request
    // is then spent, so the last peek finds nothing.
    EXPECT_FALSE(ce::GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 3u);
    EXPECT_FALSE(ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE));
}

TEST(MessageQueue, ThreadMessagesReachAWorkerThatWaitsForThem) {
    std::atomic<ce::ThreadId> workerId{0};
    std::atomic<int> received{0};
    std::thread worker([&] {
        // The queue must exist before the thread id is published, since the main thread posts as
        // soon as it sees the id.
        ce::EnsureThreadQueue();
        workerId = ce::CurrentThreadId();
        ce::MSG message;
        while (ce::GetMessage(&message, nullptr, 0, 0)) {
            received += static_cast<int>(message.wParam);
        }
    });
    // Zero stands for an id not yet published, so this loop ends only when the worker's queue is
    // ready.
    while (workerId == 0) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(ce::PostThreadMessage(workerId, kLevel, 5, 0));
    // A posted WM_QUIT makes the worker's GetMessage return false. It follows the value 5 in the
    // queue, so that is added before the loop ends.
    EXPECT_TRUE(ce::PostThreadMessage(workerId, ce::WM_QUIT, 0, 0));
    worker.join();
    EXPECT_EQ(received, 5);
    // The thread is gone, and so is its queue.
    EXPECT_FALSE(ce::PostThreadMessage(workerId, kLevel, 0, 0));
}

// An empty queue makes the wait return false after its timeout. The second timeout is only an
// upper limit, as the wait ends when the post arrives or has already arrived.
TEST(MessageQueue, WaitMessageTimesOutOrSeesAPost) {
    EXPECT_FALSE(ce::WaitMessage(20));
    ce::HWND window = ce::CreateMessageWindow(nullptr);
    std::thread poster([window] { ce::PostMessage(window, kState, 0, 0); });
    EXPECT_TRUE(ce::WaitMessage(5000));
    poster.join();
    // Waiting does not remove the message, so it is still there to be drained.
    EXPECT_EQ(DrainMessages(), std::vector<ce::UINT>{kState});
    ce::DestroyWindow(window);
}

struct Seen {
    ce::HWND window;
    ce::UINT message;
};
// Each thread has its own log, so a procedure running on another thread could not mix its entries
// into this one.
thread_local std::vector<Seen> seen;

// Logs the message before acting on it, so WM_CLOSE comes ahead of the messages its DestroyWindow
// sends from inside. The result is wParam + 1, which lets callers check that it is passed back: 41
// gives 42.
ce::LRESULT Record(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) {
    seen.push_back({window, message});
    if (message == ce::WM_CLOSE) {
        // Destroying itself from its own handler is allowed.
        ce::DestroyWindow(window);
    }
    return static_cast<ce::LRESULT>(wParam) + 1;
}

TEST(MessageQueue, DispatchAndSendCallTheProcedureAndADestroyedWindowRefusesPosts) {
    seen.clear();
    ce::HWND window = ce::CreateMessageWindow(&Record);
    EXPECT_EQ(ce::GetWindowThreadId(window), ce::CurrentThreadId());
    EXPECT_EQ(ce::SendMessage(window, kState, 41, 0), 42);
    ce::PostMessage(window, kLevel, 6, 0);
    ce::PostMessage(window, kLevel, 7, 0);
    ce::MSG message;
    ASSERT_TRUE(ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE));
    // Only the first post was taken, so its 6 gives 7. The second one stays queued for the
    // window's destruction to discard.
    EXPECT_EQ(ce::DispatchMessage(&message), 7);

    // WM_CLOSE destroys the window from inside its procedure; its queued message goes with it.
    EXPECT_EQ(ce::SendMessage(window, ce::WM_CLOSE, 0, 0), 1);
    EXPECT_FALSE(ce::IsWindow(window));
    EXPECT_FALSE(ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE));
    // The five entries are the sent kState, one dispatched kLevel, WM_CLOSE and the two
    // destruction messages. The discarded post never reached the procedure.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[2].message, ce::WM_CLOSE);
    EXPECT_EQ(seen[3].message, ce::WM_DESTROY);
    EXPECT_EQ(seen[4].message, ce::WM_NCDESTROY);

    // The old handle fails quietly in each call: posting and destroying return false, and sending
    // and the thread id return 0. Posting from another thread is refused as well.
    EXPECT_FALSE(ce::PostMessage(window, kState, 0, 0));
    EXPECT_EQ(ce::SendMessage(window, kState, 0, 0), 0);
    EXPECT_FALSE(ce::DestroyWindow(window));
    EXPECT_EQ(ce::GetWindowThreadId(window), 0u);
    std::thread other([window] { EXPECT_FALSE(ce::PostMessage(window, kState, 0, 0)); });
    other.join();
}

// The attempt from the other thread is refused and leaves the window intact, so its owner can
// still destroy it.
TEST(MessageQueue, OnlyTheOwningThreadDestroysAWindow) {
    ce::HWND window = ce::CreateMessageWindow(nullptr);
    std::thread other([window] { EXPECT_FALSE(ce::DestroyWindow(window)); });
    other.join();
    EXPECT_TRUE(ce::IsWindow(window));
    EXPECT_TRUE(ce::DestroyWindow(window));
}

}  // namespace
