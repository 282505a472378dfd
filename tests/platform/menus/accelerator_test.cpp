// Accelerator translation: exact modifiers, the command going to the given window, and no stray
// character from a translated press.
#include "platform/ui/menus/accelerator.h"

#include "resources/command_ids.h"
#include "tests/platform/menus/menu_script.h"

namespace {

// Queues keyboard input and runs it through a message loop that offers each message to
// TranslateAccelerator before dispatching it. The checks then look at which window received what:
// a match must reach the owner as WM_COMMAND, while an unmatched key goes on to the focused list.
// Held modifiers outlast a single message, so tests press them before the key and release them
// afterwards. The last test skips the loop and passes hand-built messages to tables of its own.
constexpr ce::UINT kCommand = kCommandPlayPause;

class AcceleratorTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Focus sits on a child while commands are addressed to the owner, so the tests can tell
        // the two destinations apart.
        list_ = Create("list", ce::WS_CHILD | ce::WS_VISIBLE, ce::RECT{0, 0, 100, 100}, owner_, 2008);
        ce::SetFocus(list_);
        table_ = ce::LoadAccelerators(nullptr, 0);
    }
    void TearDown() override {
        ce::DestroyAcceleratorTable(table_);
        // Releases modifiers that a test left down, for instance after a failed assertion, so that
        // the next test starts with none held.
        for (int key : {ce::VK_SHIFT, ce::VK_CONTROL, ce::VK_MENU}) {
            ce::HostKeyUp(key);
        }
        MenuTest::TearDown();
    }

    // The program's loop: translated messages are not dispatched.
    void RunLoop() {
        ce::MSG message;
        // PeekMessage returns false on an empty queue, so this ends instead of waiting. The loop
        // makes no characters from keys; tests queue them with HostChar.
        while (ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE)) {
            if (!ce::TranslateAccelerator(owner_, table_, &message)) {
                ce::DispatchMessage(&message);
            }
        }
    }

    ce::HWND list_ = nullptr;
    ce::HACCEL table_ = nullptr;
};

TEST_F(AcceleratorTest, ModifiersMustMatchExactlyAndTheCommandGoesToTheGivenWindow) {
    struct Case {
        std::vector<int> held;
        bool translated;
    };
    // Ctrl alone matches. Adding Shift or Alt to it, holding Shift instead, or holding nothing
    // must leave the key untranslated.
    const Case cases[] = {
        {{ce::VK_CONTROL}, true},
        {{}, false},
        {{ce::VK_CONTROL, ce::VK_SHIFT}, false},
        {{ce::VK_CONTROL, ce::VK_MENU}, false},
        {{ce::VK_SHIFT}, false},
    };
    for (const Case& test : cases) {
        for (int key : test.held) {
            ce::HostKeyDown(key);
        }
        // Delivers the modifiers' own key messages first, so that clearing the list leaves only
        // what the Z press causes.
        uitest::Pump();
        uitest::received.clear();
        ce::HostKeyDown('Z');
        ce::HostKeyUp('Z');
        RunLoop();
        const auto commands = OwnerMessages(ce::WM_COMMAND);
        if (test.translated) {
            ASSERT_EQ(commands.size(), 1u);
            // The high word 1 marks a command from an accelerator, and lParam is 0 because no
            // control sent it.
            EXPECT_EQ(commands[0].wParam, ce::MAKEWPARAM(kCommand, 1));
            EXPECT_EQ(commands[0].lParam, 0);
        } else {
            EXPECT_TRUE(commands.empty()) << test.held.size();
        }
        int keyDowns = 0;
        for (const uitest::Received& entry : uitest::received) {
            // The comparison adds 0 or 1, counting the Z key-downs that reached the list. A
            // translated press must not be dispatched there as well.
            keyDowns += entry.window == list_ && entry.message == ce::WM_KEYDOWN && entry.wParam == 'Z';
        }
        EXPECT_EQ(keyDowns, test.translated ? 0 : 1);
        for (int key : test.held) {
            ce::HostKeyUp(key);
        }
    }
}

TEST_F(AcceleratorTest, ATranslatedPressLeavesNoCharacter) {
    ce::HostKeyDown(ce::VK_CONTROL);
    // The character queued behind the key, and one the command's own modal loop would deliver.
    ce::HostKeyDown('Z');
    ce::HostChar(u'z');
    // Pumping inside WM_COMMAND plays the part of a modal loop. The queued 'z' would be delivered
    // here if it were still in the queue when the command is sent.
    uitest::handler = [](ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_COMMAND) {
            uitest::Pump();
        }
        return std::nullopt;
    };
    RunLoop();
    ce::HostKeyUp('Z');
    ce::HostKeyUp(ce::VK_CONTROL);
    EXPECT_EQ(OwnerMessages(ce::WM_COMMAND).size(), 1u);
    for (const uitest::Received& entry : uitest::received) {
        EXPECT_NE(entry.message, ce::WM_CHAR);
    }
    // A character arriving after the translated key-down, before its release, is dropped too.
    uitest::handler = nullptr;
    uitest::received.clear();
    ce::HostKeyDown(ce::VK_CONTROL);
    ce::HostKeyDown('Z');
    // This time the key-down is translated while no character is queued, so dropping the 'z'
    // depends on something remembered from the press. The release ends that, and the 'a' queued
    // behind it gets through.
    RunLoop();
    ce::HostChar(u'z');
    RunLoop();
    ce::HostKeyUp('Z');
    ce::HostKeyUp(ce::VK_CONTROL);
    ce::HostChar(u'a');  // typed after the release: a character of its own
    RunLoop();
    std::vector<ce::WPARAM> characters;
    for (const uitest::Received& entry : uitest::received) {
        if (entry.message == ce::WM_CHAR) {
            characters.push_back(entry.wParam);
        }
    }
    EXPECT_EQ(characters, std::vector<ce::WPARAM>{u'a'});
}

TEST_F(AcceleratorTest, TablesFromCodeAndBadTables) {
    // The first entry matches Shift+Down by virtual key and sends command 77. The second lacks
    // FVIRTKEY, so a WM_KEYDOWN for 'Q' does not match it even with Shift held.
    const ce::ACCEL entries[] = {{ce::FVIRTKEY | ce::FSHIFT, ce::VK_DOWN, 77}, {ce::FSHIFT, 'Q', 78}};
    const ce::HACCEL table = ce::CreateAcceleratorTable(entries, 2);
    ce::HostKeyDown(ce::VK_SHIFT);
    const ce::MSG down{list_, ce::WM_KEYDOWN, ce::VK_DOWN, 1, 0};
    EXPECT_TRUE(ce::TranslateAccelerator(owner_, table, &down));
    const ce::MSG letter{list_, ce::WM_KEYDOWN, 'Q', 1, 0};
    EXPECT_FALSE(ce::TranslateAccelerator(owner_, table, &letter)) << "entries without FVIRTKEY never match";
    EXPECT_TRUE(ce::DestroyAcceleratorTable(table));
    // A destroyed handle stays harmless to pass: destroying it again fails, and translating with
    // it matches nothing.
    EXPECT_FALSE(ce::DestroyAcceleratorTable(table));
    EXPECT_FALSE(ce::TranslateAccelerator(owner_, table, &down));
    // A count of zero yields a null handle even though the entries pointer is valid.
    EXPECT_EQ(ce::CreateAcceleratorTable(entries, 0), nullptr);
}

}  // namespace
