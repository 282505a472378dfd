// The per-user lock and the hand-over from a second start to the running window.
#include "platform/ui/single_instance.h"

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::received;

// Passed to Listen and expected back as the wParam of a WM_COMMAND when the window has to be
// shown.
constexpr std::uint16_t kShowCommand = 40034;
constexpr char16_t kName[] = u"Lyrics Player";

class SingleInstanceTest : public uitest::WindowTest {
protected:
    // The folder is checked before its path is used. A fatal failure here makes GoogleTest skip
    // the test body, but TearDown still runs. The variable belongs to the whole process, so
    // TearDown has to remove it again.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder_.Valid());
        setenv("TAVORIN_HOME", folder_.Native().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TAVORIN_HOME");
        WindowTest::TearDown();
    }

    // Runs the second start on its own thread while this thread serves the window.
    bool HandOverWhilePumping(std::uintptr_t tag, std::vector<std::uint8_t> data) {
        // launch::async is required: a deferred call would not start, wait_for would not report
        // ready, and the loop below would not end. Tag and data are captured by value, so the
        // thread has its own copies.
        auto handed =
            std::async(std::launch::async, [tag, data] { return ce::HandOverToRunningInstance(kName, tag, data); });
        // A zero wait only polls. Blocking here would keep this thread from serving the window
        // that the sender depends on.
        while (handed.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            ce::WaitMessage(10);
            uitest::Pump();
        }
        return handed.get();
    }

    ce::testing::TemporaryFolder folder_;
};

TEST_F(SingleInstanceTest, SecondClaimFindsTheFirstAndALostLockIsFree) {
    // Held by pointer so that the test can end the first instance while the second object still
    // exists.
    auto first = std::make_unique<ce::SingleInstance>();
    ASSERT_EQ(first->Acquire(kName), ce::SingleInstance::Claim::kFirst);
    ce::SingleInstance second;
    EXPECT_EQ(second.Acquire(kName), ce::SingleInstance::Claim::kRunning);
    // The second object's failed claim must not hold the lock, or the third claim would fail too.
    first.reset();
    ce::SingleInstance third;
    EXPECT_EQ(third.Acquire(kName), ce::SingleInstance::Claim::kFirst);
}

TEST_F(SingleInstanceTest, HiddenWindowIsShownThenGetsTheDataBeforeTheSenderReturns) {
    // Created without WS_VISIBLE, so the first hand-over finds a hidden window.
    const ce::HWND window = Create("main", 0, {0, 26, 480, 588});
    std::vector<std::uint8_t> copied;
    std::uintptr_t copiedTag = 0;
    uitest::handler = [&](ce::HWND target, ce::UINT message, ce::WPARAM wParam,
                          ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_COMMAND && wParam == kShowCommand) {
            ce::ShowWindow(target, ce::SW_SHOW);
            return 0;
        }
        if (message == ce::WM_COPYDATA) {
            const auto* copy = reinterpret_cast<const ce::COPYDATASTRUCT*>(lParam);
            const auto* bytes = static_cast<const std::uint8_t*>(copy->lpData);
            // The bytes are copied out because the pointer in a WM_COPYDATA message is good only
            // while the message is handled.
            copied.assign(bytes, bytes + copy->cbData);
            copiedTag = copy->dwData;
            return 1;
        }
        return std::nullopt;
    };
    ce::SingleInstance instance;
    ASSERT_EQ(instance.Acquire(kName), ce::SingleInstance::Claim::kFirst);
    ASSERT_TRUE(instance.Listen(window, kShowCommand));

    // The text "/a" with its terminator as little-endian 16-bit units: six bytes.
    const std::vector<std::uint8_t> list = {'/', 0, 'a', 0, 0, 0};
    // The checks after this call do no more pumping, so the data must have arrived by the time the
    // hand-over is reported as done.
    EXPECT_TRUE(HandOverWhilePumping(563, list));
    EXPECT_EQ(copiedTag, 563u);
    EXPECT_EQ(copied, list);
    EXPECT_TRUE(ce::IsWindowVisible(window));

    // Visible now: no second show command.
    received.clear();
    EXPECT_TRUE(HandOverWhilePumping(563, list));
    for (const uitest::Received& entry : received) {
        EXPECT_FALSE(entry.message == ce::WM_COMMAND && entry.wParam == kShowCommand);
    }
}

TEST_F(SingleInstanceTest, HandOverFailsWithoutARunningInstanceOrWhenTooLarge) {
    // Nobody holds the lock here. The call further down has a holder but is one byte over
    // kMaxHandOverBytes.
    EXPECT_FALSE(ce::HandOverToRunningInstance(kName, 563, std::vector<std::uint8_t>{0, 0}));
    ce::SingleInstance instance;
    ASSERT_EQ(instance.Acquire(kName), ce::SingleInstance::Claim::kFirst);
    EXPECT_FALSE(ce::HandOverToRunningInstance(kName, 563, std::vector<std::uint8_t>(ce::kMaxHandOverBytes + 1)));
}

TEST_F(SingleInstanceTest, EndingWhileASenderWaitsReleasesIt) {
    const ce::HWND window = Create("main", ce::WS_VISIBLE, {0, 26, 480, 588});
    auto instance = std::make_unique<ce::SingleInstance>();
    ASSERT_EQ(instance->Acquire(kName), ce::SingleInstance::Claim::kFirst);
    ASSERT_TRUE(instance->Listen(window, kShowCommand));
    // The user-interface thread never serves the request: the sender must not hang.
    auto handed = std::async(std::launch::async, [] {
        return ce::HandOverToRunningInstance(kName, 563, std::vector<std::uint8_t>{0, 0});
    });
    // Gives the sender time to reach its wait. This thread pumps no messages meanwhile, so only
    // the end of the instance can release it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    instance.reset();
    // get() blocks until the sender has returned, so a sender that was not released would stop the
    // test here.
    EXPECT_FALSE(handed.get());
}

}  // namespace
