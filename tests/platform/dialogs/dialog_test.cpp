// Dialogs from templates: modal runs and their results, the order of creation and WM_INITDIALOG,
// the owner's state around a modal loop, WM_QUIT and owner destruction ending a loop, dialog
// units of a real template, and the dialog keyboard (Tab, arrows, Enter, Escape, WM_CLOSE).
#include <array>

#include "platform/res/resources.h"
#include "resources/built_in_resources.h"
#include "resources/dialog_ids.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace {

using dialogtest::events;
using dialogtest::hook;
using Strings = std::vector<std::string>;

// Drives the dialog manager with small in-memory templates and checks the outcome through window
// state, return values and a list of recorded events. A test sets the shared hook before it
// creates a dialog, because WM_INITDIALOG already passes through it during creation. Modal tests
// post kStep from WM_INITDIALOG: the call that opens the dialog returns after the dialog has
// ended, so checks on the running dialog must come from inside its loop. Keyboard tests keep a
// modeless dialog open instead, queue key presses, pump them through the dialog and then compare
// the focus or the events.
constexpr ce::UINT kStep = ce::WM_USER + 50;  // posted from WM_INITDIALOG: runs inside the modal loop
// Without WS_TABSTOP a control can hold the focus, but Tab passes it by.
constexpr std::uint32_t kShown = ce::WS_CHILD | ce::WS_VISIBLE;
constexpr std::uint32_t kTab = kShown | ce::WS_TABSTOP;

// The ids 1 and 2 are IDOK and IDCANCEL, which Enter, Escape and WM_CLOSE turn into commands. OK
// comes first, so it also gets the initial focus.
constexpr ce::DialogItem kOkCancel[] = {
    {dialogtest::kPushButton, u"OK", 1, 4, 4, 40, 14, kTab | ce::BS_DEFPUSHBUTTON},
    {dialogtest::kPushButton, u"Cancel", 2, 50, 4, 40, 14, kTab},
};
// WS_VISIBLE is left out on purpose: the modeless test needs a dialog that stays hidden, while a
// modal run still becomes the active window.
constexpr ce::DialogTemplate kModal{1, u"Modal", ce::WS_POPUP, 0, 0, 0, 100, 40, {}, kOkCancel};

class Dialog : public dialogtest::DialogTest {
protected:
    // Runs a modal dialog of kModal whose loop calls step once it is running; every command ends
    // the dialog with its id.
    ce::INT_PTR RunModal(ce::HWND owner, std::function<void(ce::HWND)> step, ce::LPARAM param = 0) {
        // The hook stays set after RunModal returns, so it holds its own copy of step and not a
        // reference to the parameter.
        hook = [step](ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) -> ce::INT_PTR {
            if (message == ce::WM_INITDIALOG) {
                // WM_INITDIALOG is sent while the dialog is still being created. The posted
                // message waits in the queue until the modal loop fetches it, so step meets a
                // running dialog.
                ce::PostMessage(dialog, kStep, 0, 0);
                // A nonzero answer lets the dialog manager set the focus to the first control
                // itself.
                return 1;
            }
            if (message == kStep) {
                step(dialog);
                return 1;
            }
            if (message == ce::WM_COMMAND) {
                // The low word of wParam is the control's id and the high word a notification
                // code. Enter, for example, arrives as command 1, and the modal call then returns
                // 1.
                ce::EndDialog(dialog, ce::LOWORD(wParam));
                return 1;
            }
            return 0;
        };
        return ce::DialogBoxIndirectParam(nullptr, &kModal, owner, dialogtest::RecordingDialogProcedure, param);
    }
};

TEST_F(Dialog, ModalDialogRunsWithItsOwnerDisabledAndReturnsTheEndDialogValue) {
    ce::HWND owner = Create("owner", ce::WS_VISIBLE, {0, 0, 200, 200});
    std::vector<std::pair<ce::WPARAM, bool>> ownerActivations;
    uitest::handler = [&](ce::HWND window, ce::UINT message, ce::WPARAM wParam,
                          ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (window == owner && message == ce::WM_ACTIVATE) {
            // Storing the enabled state with each activation exposes the order of steps: the owner
            // has to be disabled before it loses activation and enabled before it gets it back.
            ownerActivations.emplace_back(ce::LOWORD(wParam), ce::IsWindowEnabled(owner));
        }
        return std::nullopt;
    };
    bool controlsBeforeInit = false;
    ce::LPARAM initParam = 0;
    int initFocus = 0;
    bool ownerEnabledAtDestroy = false;
    const auto procedure = [&](ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) -> ce::INT_PTR {
        switch (message) {
            case ce::WM_INITDIALOG:
                // The controls must exist by now, since a dialog procedure normally fills them in
                // while handling WM_INITDIALOG.
                controlsBeforeInit = ce::GetDlgItem(dialog, 1) != nullptr && ce::GetDlgItem(dialog, 2) != nullptr;
                initParam = lParam;
                // For WM_INITDIALOG, wParam is the handle of the control about to receive the
                // focus, here OK with id 1.
                initFocus = ce::GetDlgCtrlID(reinterpret_cast<ce::HWND>(wParam));
                ce::PostMessage(dialog, kStep, 0, 0);
                return 1;
            case kStep:
                EXPECT_FALSE(ce::IsWindowEnabled(owner));
                EXPECT_EQ(ce::GetActiveWindow(), dialog);
                EXPECT_EQ(ce::GetFocus(), ce::GetDlgItem(dialog, 1));
                // 77 matches neither button id, so the returned value can have come from this call
                // alone.
                ce::EndDialog(dialog, 77);
                return 1;
            case ce::WM_DESTROY:
                // The owner has to be enabled before the dialog goes away. A disabled window
                // cannot take over the activation, which would then pass to some other window.
                ownerEnabledAtDestroy = ce::IsWindowEnabled(owner);
                return 0;
            default:
                return 0;
        }
    };
    hook = procedure;
    EXPECT_EQ(ce::DialogBoxIndirectParam(nullptr, &kModal, owner, dialogtest::RecordingDialogProcedure, 42), 77);
    EXPECT_TRUE(controlsBeforeInit);
    EXPECT_EQ(initParam, 42);
    EXPECT_EQ(initFocus, 1);
    EXPECT_TRUE(ownerEnabledAtDestroy);
    // Exactly two changes are expected: deactivated while already disabled, then activated while
    // already enabled. An extra entry would mean that the activation flickered between windows.
    EXPECT_EQ(ownerActivations,
              (std::vector<std::pair<ce::WPARAM, bool>>{{ce::WA_INACTIVE, false}, {ce::WA_ACTIVE, true}}));
    EXPECT_EQ(ce::GetActiveWindow(), owner);
}

TEST_F(Dialog, KeysAndCloseInsideTheModalLoopEndItWithTheirButton) {
    ce::HWND owner = Create("owner", ce::WS_VISIBLE, {0, 0, 200, 200});
    // Enter reaches the default button, OK, and gives 1. Escape and WM_CLOSE both become the
    // Cancel command and give 2.
    const struct {
        const char* name;
        std::function<void(ce::HWND)> step;
        ce::INT_PTR result;
    } cases[] = {
        {"enter", [](ce::HWND) { ce::HostKeyDown(ce::VK_RETURN); }, ce::IDOK},
        {"escape", [](ce::HWND) { ce::HostKeyDown(ce::VK_ESCAPE); }, ce::IDCANCEL},
        {"close", [](ce::HWND dialog) { ce::PostMessage(dialog, ce::WM_CLOSE, 0, 0); }, ce::IDCANCEL},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(RunModal(owner, test.step), test.result);
        // The steps only press their key. Both keys are released after each case, whichever was
        // used, so that none is still down when the next dialog opens.
        ce::HostKeyUp(ce::VK_RETURN);
        ce::HostKeyUp(ce::VK_ESCAPE);
        EXPECT_TRUE(ce::IsWindowEnabled(owner));
    }
}

// A modal loop that takes WM_QUIT from the queue must close its dialog and post the message again,
// or the program's outer loop would never learn that it should end.
TEST_F(Dialog, QuitEndsTheModalLoopAndIsPostedAgain) {
    ce::HWND owner = Create("owner", ce::WS_VISIBLE, {0, 0, 200, 200});
    ce::HWND dialog = nullptr;
    // The result is ignored here, because no button ended the dialog. What counts is the state
    // left behind.
    RunModal(owner, [&](ce::HWND running) {
        dialog = running;
        ce::PostQuitMessage(3);
    });
    EXPECT_FALSE(ce::IsWindow(dialog));
    EXPECT_TRUE(ce::IsWindowEnabled(owner));
    ce::MSG message;
    // The quit message must be back in the queue, still carrying the exit code 3. Removing it also
    // keeps it from ending a loop that runs later.
    ASSERT_TRUE(ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE));
    EXPECT_EQ(message.message, ce::WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
}

// Destroying an owner destroys the windows it owns, so the dialog vanishes without a call to
// EndDialog. The loop must notice this and return IDCANCEL instead of waiting for more messages.
TEST_F(Dialog, DestroyingTheOwnerEndsItsModalDialog) {
    ce::HWND owner = Create("owner", ce::WS_VISIBLE, {0, 0, 200, 200});
    ce::HWND dialog = nullptr;
    EXPECT_EQ(RunModal(owner,
                       [&](ce::HWND running) {
                           dialog = running;
                           ce::DestroyWindow(owner);
                       }),
              ce::IDCANCEL);
    EXPECT_FALSE(ce::IsWindow(dialog));
    EXPECT_FALSE(ce::IsWindow(owner));
}

TEST_F(Dialog, ItsItemsAreGoneByTheDialogsLastMessage) {
    // Both flags start as true and are cleared by the hook, so the test also fails if WM_NCDESTROY
    // never arrives.
    bool itemFound = true, textWritten = true;
    // The leading z makes the write visible: text[0] is 0 at the end only if GetDlgItemText
    // emptied the buffer even though the control was gone.
    std::array<char16_t, 8> text{u'z'};
    hook = [&](ce::HWND dialog, ce::UINT message, ce::WPARAM, ce::LPARAM) -> ce::INT_PTR {
        // WM_NCDESTROY is the last message a window receives, and its child windows are destroyed
        // before it.
        if (message == ce::WM_NCDESTROY) {
            itemFound = ce::GetDlgItem(dialog, 1) != nullptr || ce::GetDlgItem(dialog, 2) != nullptr;
            textWritten = ce::SetDlgItemText(dialog, 1, u"late");
            ce::GetDlgItemText(dialog, 2, text.data(), static_cast<int>(text.size()));
        }
        return message == ce::WM_INITDIALOG;
    };
    const ce::HWND dialog =
        ce::CreateDialogIndirectParam(nullptr, &kModal, nullptr, dialogtest::RecordingDialogProcedure, 0);
    ASSERT_NE(dialog, nullptr);
    // Shows that the items were there at first, so that their absence during destruction means
    // something.
    ASSERT_NE(ce::GetDlgItem(dialog, 1), nullptr);
    ASSERT_TRUE(ce::DestroyWindow(dialog));
    EXPECT_FALSE(itemFound);
    EXPECT_FALSE(textWritten);
    EXPECT_EQ(text[0], 0);
}

TEST_F(Dialog, MissingTemplateOrControlClassFails) {
    // One control that cannot be created makes the whole dialog fail. The modal call reports this
    // as -1, which no button id equals, and the modeless call as a null handle.
    static constexpr ce::DialogItem kUnknown[] = {{u"NoSuchControlClass", u"", 5, 0, 0, 10, 10, kShown}};
    static constexpr ce::DialogTemplate kBroken{1, u"", ce::WS_POPUP, 0, 0, 0, 50, 50, {}, kUnknown};
    EXPECT_EQ(ce::DialogBoxIndirectParam(nullptr, &kBroken, nullptr, dialogtest::RecordingDialogProcedure, 0), -1);
    EXPECT_EQ(ce::CreateDialogIndirectParam(nullptr, &kBroken, nullptr, dialogtest::RecordingDialogProcedure, 0),
              nullptr);
    // No template is registered under this id, so the failure comes from the lookup, before any
    // window is made.
    EXPECT_EQ(ce::DialogBoxParam(nullptr, 0xFFFE, nullptr, dialogtest::RecordingDialogProcedure, 0), -1);
}

TEST_F(Dialog, ModelessDialogIsShownOnlyWithVisibleStyleAndTakesNoFocusWhileHidden) {
    ce::HWND owner = Create("owner", ce::WS_VISIBLE, {0, 0, 200, 200});
    ASSERT_EQ(ce::GetFocus(), owner);
    hook = [](ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) -> ce::INT_PTR {
        return message == ce::WM_INITDIALOG;
    };
    ce::HWND hidden = Modeless(kModal, owner);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(ce::IsWindowVisible(hidden));
    EXPECT_EQ(ce::GetFocus(), owner);
    EXPECT_EQ(ce::GetActiveWindow(), owner);

    // Showing the dialog does what creation held back: it becomes active and its first control
    // takes the focus from the owner.
    ce::ShowWindow(hidden, ce::SW_SHOW);
    EXPECT_EQ(ce::GetActiveWindow(), hidden);
    EXPECT_EQ(ce::GetFocus(), ce::GetDlgItem(hidden, 1));
}

TEST_F(Dialog, OnlyAModalFrameDialogDrawsItsOutline) {
    // In dialog units this one spans 10 to 70 across and the plain one starts at 80, so neither
    // covers the pixels read from the other.
    static constexpr ce::DialogTemplate kFramed{
        1, u"", ce::WS_POPUP | ce::WS_VISIBLE | ce::DS_MODALFRAME, 0, 10, 10, 60, 30, {}, {}};
    static constexpr ce::DialogTemplate kPlain{1, u"", ce::WS_POPUP | ce::WS_VISIBLE, 0, 80, 10, 60, 30, {}, {}};
    ce::HWND owner = Create("owner", ce::WS_VISIBLE, {0, 0, 480, 300});
    ce::HWND framed = ce::CreateDialogIndirectParam(nullptr, &kFramed, owner, dialogtest::RecordingDialogProcedure, 0);
    ce::HWND plain = ce::CreateDialogIndirectParam(nullptr, &kPlain, owner, dialogtest::RecordingDialogProcedure, 0);
    ASSERT_TRUE(framed != nullptr && plain != nullptr);
    uitest::Pump();
    const ce::COLORREF frame = ce::GetSysColor(ce::COLOR_WINDOWFRAME);
    for (ce::HWND dialog : {framed, plain}) {
        ce::RECT rect;
        ce::GetWindowRect(dialog, &rect);
        const bool outlined = dialog == framed;
        EXPECT_EQ(uitest::ScreenPixel(rect.left, rect.top) == frame, outlined);
        // The right edge of a rectangle is exclusive, so the last column of the dialog is right -
        // 1.
        EXPECT_EQ(uitest::ScreenPixel(rect.right - 1, (rect.top + rect.bottom) / 2) == frame, outlined);
        // The centre must differ from the frame colour in both dialogs. Otherwise a dialog filled
        // with that colour would pass as outlined.
        EXPECT_NE(uitest::ScreenPixel((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2), frame);
    }
}

// The sleep-timer template: small, centred, with the real control class names.
TEST_F(Dialog, ResourceTemplateMakesItsControlsAtTheirDialogUnitRectangles) {
    RegisterBuiltInResources();
    const ce::DialogTemplate* sleepTimer = ce::FindDialog(kDialogSleepTimer);
    ASSERT_NE(sleepTimer, nullptr);
    std::vector<std::u16string> standIns;
    for (const ce::DialogItem& item : sleepTimer->items) {
        std::u16string name(item.className);
        ce::WNDCLASS info;
        if (!ce::GetClassInfo(nullptr, name.c_str(), &info)) {
            standIns.push_back(name);
            info = ce::WNDCLASS{};
            info.procedure = ce::DefWindowProc;
            info.className = standIns.back().c_str();
            ASSERT_NE(ce::RegisterClass(&info), 0);
        }
    }
    ce::HWND owner = Create("owner", ce::WS_VISIBLE, {40, 60, 440, 560});
    ce::HWND dialog = ce::CreateDialogParam(nullptr, kDialogSleepTimer, owner, dialogtest::RecordingDialogProcedure, 0);
    ASSERT_NE(dialog, nullptr);

    // A horizontal unit is a quarter of the average character width and a vertical one an eighth
    // of the character height, so mapping 4 by 8 units yields the base units themselves.
    ce::RECT baseUnits{0, 0, 4, 8};
    ASSERT_TRUE(ce::MapDialogRect(dialog, &baseUnits));
    const ce::HDC dc = ce::CreateCompatibleDC(nullptr);
    // Measuring with the dialog's own font gives a height that does not depend on MapDialogRect.
    ce::SelectObject(dc, reinterpret_cast<ce::HGDIOBJ>(ce::SendMessage(dialog, ce::WM_GETFONT, 0, 0)));
    ce::TEXTMETRICW metrics{};
    ce::GetTextMetrics(dc, &metrics);
    ce::DeleteDC(dc);
    EXPECT_EQ(baseUnits.bottom, metrics.height);
    EXPECT_GT(baseUnits.right, 2);
    EXPECT_LT(baseUnits.right, metrics.height);

    ce::RECT dialogRect;
    ce::GetWindowRect(dialog, &dialogRect);
    ce::RECT size{0, 0, sleepTimer->width, sleepTimer->height};
    ce::MapDialogRect(dialog, &size);
    EXPECT_EQ(dialogRect.right - dialogRect.left, size.right);
    EXPECT_EQ(dialogRect.bottom - dialogRect.top, size.bottom);
    // Left plus right is twice the centre: the owner spans 40 to 440, so the sum should be 480.
    // The tolerance of 1 covers an odd leftover pixel.
    EXPECT_NEAR(dialogRect.left + dialogRect.right, 40 + 440, 1);  // centred on the owner
    EXPECT_NEAR(dialogRect.top + dialogRect.bottom, 60 + 560, 1);

    for (const ce::DialogItem& item : sleepTimer->items) {
        // Controls that share the "no id" value cannot be told apart by GetDlgItem.
        if (item.id == ce::kNoControlId) {
            continue;
        }
        SCOPED_TRACE(item.id);
        ce::HWND control = ce::GetDlgItem(dialog, item.id);
        ASSERT_NE(control, nullptr);
        ce::RECT expected{item.x, item.y, item.x + item.width, item.y + item.height};
        ce::MapDialogRect(dialog, &expected);
        ce::RECT actual;
        ce::GetWindowRect(control, &actual);
        // A RECT is two points in memory, so a count of 2 converts both corners from screen to
        // dialog coordinates.
        ce::MapWindowPoints(nullptr, dialog, reinterpret_cast<ce::POINT*>(&actual), 2);
        EXPECT_TRUE(ce::EqualRect(&actual, &expected));
    }
    ce::DestroyWindow(dialog);
    for (const std::u16string& name : standIns) {
        ce::UnregisterClass(name.c_str(), nullptr);
    }
}

// Tab order: 10, (11 disabled), (12 hidden), 14, 1 OK; 13 wants all keys; then a radio group
// 20-22 and 30.
constexpr ce::DialogItem kKeyboardItems[] = {
    {dialogtest::kPushButton, u"A", 10, 0, 0, 10, 10, kTab},
    {dialogtest::kPushButton, u"B", 11, 0, 0, 10, 10, kTab | ce::WS_DISABLED},
    {dialogtest::kPushButton, u"C", 12, 0, 0, 10, 10, ce::WS_CHILD | ce::WS_TABSTOP},
    {dialogtest::kAllKeysList, u"", 13, 0, 0, 10, 10, kShown},
    {dialogtest::kPushButton, u"D", 14, 0, 0, 10, 10, kTab},
    {dialogtest::kPushButton, u"OK", 1, 0, 0, 10, 10, kTab | ce::BS_DEFPUSHBUTTON},
    {dialogtest::kRadioButton, u"R1", 20, 0, 0, 10, 10, kShown | ce::WS_GROUP | dialogtest::BS_AUTORADIOBUTTON},
    {dialogtest::kRadioButton, u"R2", 21, 0, 0, 10, 10, kShown | dialogtest::BS_AUTORADIOBUTTON},
    {dialogtest::kRadioButton, u"R3", 22, 0, 0, 10, 10, kShown | ce::WS_DISABLED | dialogtest::BS_AUTORADIOBUTTON},
    {dialogtest::kPushButton, u"X", 30, 0, 0, 10, 10, kShown | ce::WS_GROUP},
};
// Visible from the start, so the dialog takes the focus on creation and the tests begin on control
// 10.
constexpr ce::DialogTemplate kKeyboard{1,  u"Keys",       ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, 0, 100, 100,
                                       {}, kKeyboardItems};

class Keyboard : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        hook = [](ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) -> ce::INT_PTR {
            return message == ce::WM_INITDIALOG;
        };
        dialog_ = Modeless(kKeyboard);
        ASSERT_NE(dialog_, nullptr);
        // Creation records events of its own. Dropping them leaves each test with just what it
        // caused.
        events.clear();
    }

    int FocusId() const { return ce::GetDlgCtrlID(ce::GetFocus()); }

    // Focus on the first radio button through the dialog, which gives OK its default look back.
    void FocusRadio() {
        // With a nonzero lParam, wParam is the control to focus. Unlike a bare SetFocus, this
        // message also moves the default button style.
        ce::SendMessage(dialog_, ce::WM_NEXTDLGCTL, reinterpret_cast<ce::WPARAM>(ce::GetDlgItem(dialog_, 20)), 1);
        events.clear();
    }

    ce::HWND dialog_ = nullptr;
};

TEST_F(Keyboard, TabVisitsVisibleEnabledTabStopsInOrderAndWraps) {
    ASSERT_EQ(FocusId(), 10);
    std::vector<int> visited;
    // From 10 the steps go to 14, past the disabled 11, the hidden 12 and 13, which is no tab
    // stop; then to 1; then round to 10, since nothing after OK is a tab stop.
    for (int step = 0; step < 3; ++step) {
        Press(ce::VK_TAB);
        PumpDialog(dialog_);
        visited.push_back(FocusId());
    }
    // Shift stays down until the Tab has been pumped. From 10 the focus goes backwards and wraps
    // to 1.
    ce::HostKeyDown(ce::VK_SHIFT);
    Press(ce::VK_TAB);
    PumpDialog(dialog_);
    ce::HostKeyUp(ce::VK_SHIFT);
    visited.push_back(FocusId());
    EXPECT_EQ(visited, (std::vector<int>{14, 1, 10, 1}));
}

TEST_F(Keyboard, ArrowsMoveWithinTheGroupAndClickAutoRadioButtons) {
    FocusRadio();
    std::vector<int> visited;
    // Down goes from 20 to 21, Right skips 22 and wraps to 20, and Up wraps backwards past 22 to
    // 21. Each arrival also clicks the button.
    for (int key : {ce::VK_DOWN, ce::VK_RIGHT, ce::VK_UP}) {
        Press(key);
        PumpDialog(dialog_);
        visited.push_back(FocusId());
    }
    EXPECT_EQ(visited, (std::vector<int>{21, 20, 21}));  // 22 is disabled, 30 starts the next group
    EXPECT_EQ(events, (Strings{"21 SETFOCUS", "21 CLICK", "20 SETFOCUS", "20 CLICK", "21 SETFOCUS", "21 CLICK"}));
}

TEST_F(Keyboard, EnterPressesTheDefaultButtonWhichFollowsTheFocusAmongPushButtons) {
    FocusRadio();
    // Button 30 takes the default style from OK, so Enter presses 30. Moving back to the radio
    // button below returns the style to OK, and the next Enter sends command 1.
    ce::SendMessage(dialog_, ce::WM_NEXTDLGCTL, reinterpret_cast<ce::WPARAM>(ce::GetDlgItem(dialog_, 30)), 1);
    Press(ce::VK_RETURN);
    PumpDialog(dialog_);
    EXPECT_EQ(ce::SendMessage(dialog_, ce::DM_GETDEFID, 0, 0), ce::MAKELPARAM(30, ce::DC_HASDEFID));
    ce::SendMessage(dialog_, ce::WM_NEXTDLGCTL, reinterpret_cast<ce::WPARAM>(ce::GetDlgItem(dialog_, 20)), 1);
    Press(ce::VK_RETURN);
    // The dialog has no control with id 2, yet Escape still sends that command.
    Press(ce::VK_ESCAPE);
    PumpDialog(dialog_);
    EXPECT_EQ(events, (Strings{"30 SETFOCUS", "1 SETSTYLE 0", "30 SETSTYLE 1", "dialog COMMAND 30", "20 SETFOCUS",
                               "30 SETSTYLE 0", "1 SETSTYLE 1", "dialog COMMAND 1", "dialog COMMAND 2"}));
}

TEST_F(Keyboard, ControlThatWantsAllKeysGetsEnterTabAndEscape) {
    ce::SetFocus(ce::GetDlgItem(dialog_, 13));
    events.clear();
    for (int key : {ce::VK_RETURN, ce::VK_TAB, ce::VK_ESCAPE}) {
        Press(key);
    }
    PumpDialog(dialog_);
    // The first number is the control's id and the second the key code: 13 Enter, 9 Tab, 27
    // Escape. No dialog command appears, so the keys went to the control alone.
    EXPECT_EQ(events, (Strings{"13 KEYDOWN 13", "13 KEYDOWN 9", "13 KEYDOWN 27"}));
    EXPECT_EQ(FocusId(), 13);
}

TEST_F(Keyboard, DisabledDefaultButtonIsNotPressed) {
    FocusRadio();
    // Disabled after FocusRadio, which has just made OK the default again. Enter then finds a
    // default button it may not press and sends no command.
    ce::EnableWindow(ce::GetDlgItem(dialog_, 1), false);
    Press(ce::VK_RETURN);
    PumpDialog(dialog_);
    EXPECT_EQ(events, Strings{});
}

TEST_F(Keyboard, ItemHelpersReachControlsAndFailHarmlesslyForMissingOnes) {
    // The value travels as unsigned, and the last argument makes both calls treat it as signed, so
    // -42 survives the round trip.
    EXPECT_TRUE(ce::SetDlgItemInt(dialog_, 10, static_cast<ce::UINT>(-42), true));
    bool translated = false;
    EXPECT_EQ(static_cast<int>(ce::GetDlgItemInt(dialog_, 10, &translated, true)), -42);
    EXPECT_TRUE(translated);
    ce::SetDlgItemText(dialog_, 10, u"12x");
    // Text that is not wholly a number reads as 0. Only the translated flag tells this apart from
    // a real 0.
    EXPECT_EQ(ce::GetDlgItemInt(dialog_, 10, &translated, false), 0u);
    EXPECT_FALSE(translated);
    EXPECT_TRUE(ce::CheckRadioButton(dialog_, 20, 22, 21));
    EXPECT_EQ(ce::IsDlgButtonChecked(dialog_, 20), 0u);
    EXPECT_EQ(ce::IsDlgButtonChecked(dialog_, 21), 1u);
    EXPECT_FALSE(ce::SetDlgItemText(dialog_, 999, u"x"));
    EXPECT_EQ(ce::SendDlgItemMessage(dialog_, 999, dialogtest::BM_GETCHECK, 0, 0), 0);
    std::array<char16_t, 4> buffer{u'z'};
    EXPECT_EQ(ce::GetDlgItemText(dialog_, 999, buffer.data(), 4), 0);
    EXPECT_EQ(buffer[0], 0);
}

}  // namespace
