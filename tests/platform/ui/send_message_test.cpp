// SendMessage: nesting on the window's own thread (also during creation), across threads while
// the owner waits in its loop, two threads sending to each other, a send to a thread that ends,
// and WM_QUIT passing out of a nested loop.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::Log;
using Strings = std::vector<std::string>;

// MessageName has no entry for these numbers, so the log shows them in decimal. They must differ
// from one another, because the handlers tell the cases apart by number alone.
constexpr ce::UINT kOuter = ce::WM_USER + 1;
constexpr ce::UINT kInner = ce::WM_USER + 2;
constexpr ce::UINT kCopyData = ce::WM_USER + 3;
constexpr ce::UINT kAsk = ce::WM_USER + 4;
constexpr ce::UINT kStop = ce::WM_USER + 5;

class Send : public uitest::WindowTest {};

TEST_F(Send, SendsToYourOwnWindowNestAlsoDuringCreation) {
    // The WM_CREATE branch sends to the window while CreateWindowEx is still running. Only the
    // nested answer 563 turns into 0; any other answer gives -1, which makes creation fail, so a
    // broken nested send shows up as a null window.
    uitest::handler = [](ce::HWND window, ce::UINT message, ce::WPARAM wParam,
                         ce::LPARAM) -> std::optional<ce::LRESULT> {
        switch (message) {
            case ce::WM_CREATE:
                return ce::SendMessage(window, kCopyData, 0, 0) == 563 ? 0 : -1;
            case kCopyData:
                return 563;
            case kOuter:
                // With wParam 4 the nested send carries 5, kInner answers 5, and 5 * 10 gives the
                // 50 expected below.
                return ce::SendMessage(window, kInner, wParam + 1, 0) * 10;
            case kInner:
                return static_cast<ce::LRESULT>(wParam);
            default:
                return std::nullopt;
        }
    };
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ce::SendMessage(window, kOuter, 4, 0), 50);
    // Messages are recorded on entry, so a nested one stands right after the one that sent it.
    // kCopyData between CREATE and SIZE shows that it ran before creation went on.
    EXPECT_EQ(Log(), (Strings{"window NCCREATE", "window CREATE", "window " + std::to_string(kCopyData), "window SIZE",
                              "window MOVE", "window " + std::to_string(kOuter), "window " + std::to_string(kInner)}));
}

TEST_F(Send, ACrossThreadSendRunsOnTheOwnerAndWaitsForItsAnswer) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    // Taken on the thread that creates the window and so owns it; the handler compares its own
    // thread with this one.
    const ce::ThreadId owner = ce::CurrentThreadId();
    // A plain bool is enough, since it is read only after the other thread has been joined.
    bool onOwner = false;
    uitest::handler = [&](ce::HWND, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == kAsk) {
            onOwner = ce::CurrentThreadId() == owner;
            return static_cast<ce::LRESULT>(wParam) * 2;
        }
        return std::nullopt;
    };
    std::atomic<ce::LRESULT> answer{0};
    std::thread other([&] {
        // The send returns only when the owner has answered 21 * 2 = 42. The post comes after it,
        // so once kStop arrives the answer is already being stored or stored.
        answer = ce::SendMessage(window, kAsk, 21, 0);
        ce::PostMessage(window, kStop, 0, 0);
    });
    ce::MSG message;
    // The send is answered inside GetMessage; only the post comes out of it.
    ASSERT_TRUE(ce::GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, kStop);
    other.join();
    EXPECT_EQ(answer.load(), 42);
    EXPECT_TRUE(onOwner);
}

// A worker with a message window whose procedure sends back to the main thread's window.
std::atomic<ce::HWND> mainWindow{nullptr};

// Answers kAsk by sending kInner back to the thread that is itself waiting for the kAsk answer.
// For round 3 the main window returns 300 and this returns 301. kStop ends the worker's message
// loop.
ce::LRESULT Worker(ce::HWND, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) {
    if (message == kAsk) {
        return ce::SendMessage(mainWindow.load(), kInner, wParam, 0) + 1;
    }
    if (message == kStop) {
        ce::PostQuitMessage(0);
    }
    return 0;
}

TEST_F(Send, TwoThreadsSendingToEachOtherDoNotDeadlock) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    // Must be set before the first kAsk, because Worker reads it on its own thread as the target
    // of the send back.
    mainWindow = window;
    uitest::handler = [](ce::HWND, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == kInner) {
            return static_cast<ce::LRESULT>(wParam) * 100;
        }
        return std::nullopt;
    };
    std::atomic<ce::HWND> workerWindow{nullptr};
    std::thread worker([&] {
        // Created on the worker thread, so that thread owns the window and Worker runs there. The
        // atomic hands the handle over to the test's thread.
        workerWindow = ce::CreateMessageWindow(&Worker);
        ce::MSG message;
        while (ce::GetMessage(&message, nullptr, 0, 0)) {
            ce::DispatchMessage(&message);
        }
    });
    // The handle exists only once the worker has run that far; sending earlier would go to a null
    // window.
    while (workerWindow.load() == nullptr) {
        std::this_thread::yield();
    }
    // In each round both threads are inside SendMessage at once: this one waits for kAsk and has
    // to serve kInner meanwhile. The last round expects 50 * 100 + 1 = 5001.
    for (ce::WPARAM round = 1; round <= 50; ++round) {
        ASSERT_EQ(ce::SendMessage(workerWindow.load(), kAsk, round, 0), static_cast<ce::LRESULT>(round * 100 + 1));
    }
    // Worker turns this into a quit, GetMessage returns false and the thread function ends, so the
    // join can finish.
    ce::PostMessage(workerWindow.load(), kStop, 0, 0);
    worker.join();
    // The worker's thread has ended with its window still there: its queue is closed, so a send
    // returns at once.
    EXPECT_EQ(ce::SendMessage(workerWindow.load(), kAsk, 1, 0), 0);
}

TEST_F(Send, AQuitMetByANestedLoopEndsItAndReachesTheOuterLoop) {
    ce::HWND window = Create("window", 0, {0, 0, 1, 1});
    bool nestedEnded = false;
    uitest::handler = [&](ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == kOuter) {
            ce::MSG inner;
            while (ce::GetMessage(&inner, nullptr, 0, 0)) {
                ce::DispatchMessage(&inner);
            }
            nestedEnded = true;
            // The nested GetMessage has already taken the quit out of the queue. Without posting
            // it again, with the same code, the outer loop would go on waiting for messages.
            ce::PostQuitMessage(static_cast<int>(inner.wParam));
            return 0;
        }
        return std::nullopt;
    };
    // The outer loop fetches kOuter first and dispatches it; the nested loop inside the handler
    // then meets the quit with code 3.
    ce::PostMessage(window, kOuter, 0, 0);
    ce::PostQuitMessage(3);
    ce::MSG message;
    int dispatched = 0;
    while (ce::GetMessage(&message, nullptr, 0, 0)) {
        ce::DispatchMessage(&message);
        ++dispatched;
    }
    // One dispatch only: kOuter. The quit ends both loops without being dispatched, and its code 3
    // arrives in wParam of the outer loop's message.
    EXPECT_TRUE(nestedEnded);
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
