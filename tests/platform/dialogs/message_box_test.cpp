// The message box, driven from a timer inside its modal loop: the answer of each button by tap and
// of Enter and Escape, the owner disabled while it runs, the default caption, and its layout.
#include "platform/dialogs/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/ui/activation.h"
#include "resources/built_in_resources.h"
#include "tests/platform/controls/bars/bar_test.h"

namespace {

// Opens real message boxes and answers them from inside their modal loop. Run queues a single
// step, blocks in ce::MessageBox until that step has closed the box, and returns the answer.
// Before handing the box to the step it checks that the owner is disabled and owns the box, and
// afterwards that the owner is enabled again. A step therefore has to end its box, by a tap, a key
// or a posted command, or Run does not return.
class MessageBox : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        // The initializer of a function-local static runs once, so the resources are registered a
        // single time however many tests of this fixture run.
        static const bool registered = [] {
            RegisterBuiltInResources();
            return true;
        }();
        ASSERT_TRUE(registered);
        owner_ = MakeParent();
    }

    // Runs a box whose one step gets the box, and checks the step ran.
    int Run(const char16_t* text, const char16_t* caption, ce::UINT type, std::function<void(ce::HWND)> step) {
        bartest::Script script(owner_);
        script.Then([this, step] {
            const ce::HWND box = ce::GetActiveWindow();
            EXPECT_FALSE(ce::IsWindowEnabled(owner_));
            EXPECT_EQ(ce::GetWindow(box, ce::GW_OWNER), owner_);
            step(box);
        });
        script.Start();
        const int answer = ce::MessageBox(owner_, text, caption, type);
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(ce::IsWindowEnabled(owner_));
        return answer;
    }

    // Taps the centre of the button in the button's own client coordinates. A missing button fails
    // the test but only leaves this function, so the box would stay open.
    static void TapButton(ce::HWND box, int identifier) {
        const ce::HWND button = ce::GetDlgItem(box, identifier);
        ASSERT_NE(button, nullptr);
        ce::RECT rect;
        ce::GetClientRect(button, &rect);
        bartest::Tap(button, bartest::Centre(rect));
    }

    ce::HWND owner_ = nullptr;
};

TEST_F(MessageBox, EachButtonAnswersItsIdentifier) {
    struct Case {
        ce::UINT type;
        int tapped;
    };
    // The Yes/No/Cancel set comes twice with different taps, which shows that the answer follows
    // the button and not the set's default.
    for (const Case& entry :
         {Case{ce::MB_OK, ce::IDOK}, Case{ce::MB_OKCANCEL, ce::IDCANCEL}, Case{ce::MB_YESNOCANCEL, ce::IDNO},
          Case{ce::MB_YESNOCANCEL, ce::IDYES}, Case{ce::MB_YESNO, ce::IDNO}}) {
        const auto tap = [&entry](ce::HWND box) { TapButton(box, entry.tapped); };
        EXPECT_EQ(Run(u"Текст", u"Заголовок", entry.type, tap), entry.tapped) << entry.type << " " << entry.tapped;
    }
}

TEST_F(MessageBox, EnterPressesTheDefaultButtonAndEscapeCancels) {
    struct Case {
        ce::UINT type;
        int key;
        int expected;
    };
    // The MB_DEFBUTTON flags count buttons from the left: the second of Yes and No is No, the
    // third of Yes, No and Cancel is Cancel. Escape gives Cancel wherever the default is.
    const Case cases[] = {
        {ce::MB_OK, ce::VK_RETURN, ce::IDOK},
        {ce::MB_OK, ce::VK_ESCAPE, ce::IDOK},  // the only button
        {ce::MB_OKCANCEL, ce::VK_RETURN, ce::IDOK},
        {ce::MB_OKCANCEL, ce::VK_ESCAPE, ce::IDCANCEL},
        {ce::MB_YESNO | ce::MB_DEFBUTTON2, ce::VK_RETURN, ce::IDNO},
        {ce::MB_YESNOCANCEL | ce::MB_DEFBUTTON3, ce::VK_RETURN, ce::IDCANCEL},
        {ce::MB_YESNOCANCEL | ce::MB_DEFBUTTON3, ce::VK_ESCAPE, ce::IDCANCEL},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(Run(u"Текст", nullptr, entry.type, [&entry](ce::HWND) { bartest::Key(entry.key); }), entry.expected)
            << entry.type << " " << entry.key;
    }
    // Escape does nothing in a box without Cancel and more than one button.
    EXPECT_EQ(Run(u"Текст", nullptr, ce::MB_YESNO,
                  [](ce::HWND box) {
                      bartest::Key(ce::VK_ESCAPE);
                      uitest::Pump();
                      EXPECT_TRUE(ce::IsWindowVisible(box));
                      ce::PostMessage(box, ce::WM_CLOSE, 0, 0);  // nor does closing it
                      // A posted message only waits in the queue; it has to be handled before the
                      // check, or the box would be visible simply because nothing had happened
                      // yet.
                      uitest::Pump();
                      EXPECT_TRUE(ce::IsWindowVisible(box));
                      // Ends the box, which Escape and closing have left open.
                      TapButton(box, ce::IDYES);
                  }),
              ce::IDYES);
}

TEST_F(MessageBox, ABoxWithoutACaptionTakesTheProgramsName) {
    std::u16string caption;
    Run(u"Текст", nullptr, ce::MB_OK, [&caption](ce::HWND box) {
        char16_t buffer[64] = {};
        ce::GetWindowText(box, buffer, 64);
        // Copied out while the box exists, since its window text cannot be read after Run.
        caption = buffer;
        ce::PostMessage(box, ce::WM_COMMAND, ce::IDOK, 0);
    });
    EXPECT_EQ(caption, u"Pocket Kesmara");
}

TEST_F(MessageBox, TheBoxIsCentredAndGrowsWithItsWrappedText) {
    const ce::SIZE screen = ce::Screen::Get().Size();
    ce::RECT small{};
    ce::RECT large{};
    // Makes a step that stores the box's screen rectangle in the given variable, checks that the
    // button lies inside it and closes the box.
    const auto measure = [](ce::RECT* rect) {
        return [rect](ce::HWND box) {
            ce::GetWindowRect(box, rect);
            ce::RECT button;
            ce::GetWindowRect(ce::GetDlgItem(box, ce::IDOK), &button);
            EXPECT_GE(button.left, rect->left);
            EXPECT_LE(button.right, rect->right);
            EXPECT_LE(button.bottom, rect->bottom);
            ce::PostMessage(box, ce::WM_COMMAND, ce::IDOK, 0);
        };
    };
    Run(u"Коротко", u"Заголовок", ce::MB_OK | ce::MB_ICONINFORMATION, measure(&small));
    std::u16string text;
    // 80 words of six characters, the space included, give 480 characters, too many for one line.
    for (int word = 0; word < 80; ++word) {
        text += u"слово ";
    }
    Run(text.c_str(), u"Заголовок", ce::MB_OK | ce::MB_ICONERROR, measure(&large));
    for (const ce::RECT& rect : {small, large}) {
        // The sum of two opposite edges is twice the centre, so it is compared with the full
        // screen size. One pixel is allowed for odd sizes: a box 101 wide on a screen of 240 may
        // run from 69 to 170, which sums to 239.
        EXPECT_LE(std::abs((rect.left + rect.right) - screen.cx), 1);
        EXPECT_LE(std::abs((rect.top + rect.bottom) - screen.cy), 1);
    }
    EXPECT_LE(large.right - large.left, screen.cx);
    EXPECT_GT(large.bottom - large.top, small.bottom - small.top + 30);  // several lines
}

TEST_F(MessageBox, ButtonSetsItDoesNotKnowFailWithoutABox) {
    // No step is queued, because the call has to return 0 without entering a modal loop, and the
    // owner must not be left disabled.
    EXPECT_EQ(ce::MessageBox(owner_, u"Текст", nullptr, 0x0002), 0);
    EXPECT_TRUE(ce::IsWindowEnabled(owner_));
}

}  // namespace
