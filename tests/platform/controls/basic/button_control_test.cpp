// Buttons driven by stylus, keys and messages: clicks only for a release on the button, check
// boxes and their states, automatic radio groups, default push buttons and the dialog codes.
#include <gtest/gtest.h>

#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/controls/basic/control_test.h"

namespace {

using controltest::Command;
using Commands = std::vector<Command>;

// The default place is 100 by 24 pixels in the parent's client coordinates, and kMiddle is its
// centre: (10 + 110) / 2 = 60 and (10 + 34) / 2 = 22. Change them together, or taps at kMiddle may
// miss the control.
constexpr ce::RECT kPlace{10, 10, 110, 34};
constexpr ce::POINT kMiddle{60, 22};

// Two routes reach a button in these tests. Input from Press, Release or HostKeyDown takes effect
// when Pump handles it, so a Pump stands before the checks; SendMessage has done its work when it
// returns. TakeCommands empties the record, so a later expectation sees only what arrived since
// the last one.
class Button : public controltest::ControlTest {
protected:
    ce::HWND MakeButton(const char16_t* text, std::uint32_t style, int id, ce::RECT place = kPlace) {
        // The id serves twice: it tells the buttons apart in the log ("button12"), and it comes
        // back as Command::id when the button notifies the parent.
        ce::HWND button = Control(ce::kButtonClass, "button" + std::to_string(id), text, style, place, id);
        // An ASSERT would not compile in a function that returns a value, so a failed creation is
        // reported here and the test goes on with the null handle.
        EXPECT_NE(button, nullptr);
        return button;
    }

    static ce::LRESULT Check(ce::HWND button) { return ce::SendMessage(button, ce::BM_GETCHECK, 0, 0); }
};

TEST_F(Button, APushButtonClicksOnlyWhenReleasedOnIt) {
    ce::HWND button = MakeButton(u"OK", ce::BS_PUSHBUTTON | ce::WS_TABSTOP, 1);
    uitest::Pump();
    Press(kMiddle);
    uitest::Pump();
    EXPECT_EQ(ce::GetCapture(), button);
    EXPECT_EQ(ce::GetFocus(), button);
    // The state is compared whole, not masked as further down: the press must set these two bits
    // and no others.
    EXPECT_EQ(ce::SendMessage(button, ce::BM_GETSTATE, 0, 0), static_cast<ce::LRESULT>(ce::BST_PUSHED | ce::BST_FOCUS));
    Release(kMiddle);
    uitest::Pump();
    EXPECT_EQ(TakeCommands(), (Commands{{1, ce::BN_CLICKED}}));
    EXPECT_EQ(ce::GetCapture(), nullptr);

    // Leaving the button un-presses it and coming back presses it again; releasing outside
    // gives no click.
    Press(kMiddle);
    uitest::Pump();  // the capture takes the moves from here on
    // The point (200, 100) is right of and below the button, which ends at (110, 34), so the
    // button can hear of this move only through its capture.
    Move({200, 100});
    uitest::Pump();
    EXPECT_EQ(ce::SendMessage(button, ce::BM_GETSTATE, 0, 0) & ce::BST_PUSHED, 0);
    Move(kMiddle);
    uitest::Pump();
    EXPECT_EQ(ce::SendMessage(button, ce::BM_GETSTATE, 0, 0) & ce::BST_PUSHED,
              static_cast<ce::LRESULT>(ce::BST_PUSHED));
    Move({200, 100});
    Release({200, 100});
    uitest::Pump();
    EXPECT_EQ(TakeCommands(), Commands{});
    EXPECT_EQ(ce::GetCapture(), nullptr);

    // The pressed face is drawn darker than the raised one.
    const ce::COLORREF raised = Pixel(kPlace.left + 5, kPlace.top + 4);
    // The same point, (15, 14), is read raised, pressed and raised again. The last read shows that
    // the release also repaints the face.
    Press(kMiddle);
    uitest::Pump();
    EXPECT_NE(Pixel(kPlace.left + 5, kPlace.top + 4), raised);
    Release(kMiddle);
    uitest::Pump();
    EXPECT_EQ(Pixel(kPlace.left + 5, kPlace.top + 4), raised);
}

TEST_F(Button, TheSpaceKeyPressesAndReleasesBMClickClicks) {
    ce::HWND button = MakeButton(u"Найти", ce::BS_PUSHBUTTON, 1046);
    // Keys go to the focused window, and no tap has given this button the focus, so the test sets
    // it by code.
    ce::SetFocus(button);
    ce::HostKeyDown(ce::VK_SPACE);
    // A held key repeats its key-down. The second one must neither click nor lift the button; the
    // click waits for the key-up.
    ce::HostKeyDown(ce::VK_SPACE);  // a repeat
    uitest::Pump();
    EXPECT_EQ(ce::SendMessage(button, ce::BM_GETSTATE, 0, 0) & ce::BST_PUSHED,
              static_cast<ce::LRESULT>(ce::BST_PUSHED));
    EXPECT_EQ(TakeCommands(), Commands{});
    ce::HostKeyUp(ce::VK_SPACE);
    uitest::Pump();
    EXPECT_EQ(TakeCommands(), (Commands{{1046, ce::BN_CLICKED}}));

    ce::SendMessage(button, ce::BM_CLICK, 0, 0);
    EXPECT_EQ(TakeCommands(), (Commands{{1046, ce::BN_CLICKED}}));
    // A disabled button also refuses a click sent by code, not only one from the stylus.
    ce::EnableWindow(button, false);
    ce::SendMessage(button, ce::BM_CLICK, 0, 0);
    EXPECT_EQ(TakeCommands(), Commands{});
}

TEST_F(Button, CheckBoxesToggleBeforeTheyNotify) {
    ce::HWND box = MakeButton(u"Жирный", ce::BS_AUTOCHECKBOX, 1003);
    // No check state is -1, so the later comparison with 1 also fails if the handler never ran.
    ce::LRESULT seenInHandler = -1;
    // The check state is read from inside the notification, while the click is still being
    // handled. A parent that asks for the new state in its WM_COMMAND handler depends on this
    // order. The handler gives no answer of its own, and the command is still recorded for
    // TakeCommands.
    uitest::handler = [&](ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_COMMAND) {
            seenInHandler = Check(box);
        }
        return std::nullopt;
    };
    uitest::Pump();
    Tap(kMiddle);
    uitest::Pump();
    EXPECT_EQ(Check(box), 1);
    EXPECT_EQ(seenInHandler, 1);
    EXPECT_EQ(TakeCommands(), (Commands{{1003, ce::BN_CLICKED}}));
    ce::SendMessage(box, ce::BM_CLICK, 0, 0);
    EXPECT_EQ(Check(box), 0);
    EXPECT_EQ(TakeCommands(), (Commands{{1003, ce::BN_CLICKED}}));

    // Setting the check sends nothing; a two-state box takes "indeterminate" as checked.
    ce::SendMessage(box, ce::BM_SETCHECK, ce::BST_INDETERMINATE, 0);
    EXPECT_EQ(Check(box), 1);
    EXPECT_EQ(TakeCommands(), Commands{});
}

TEST_F(Button, CheckStatesOfEachKind) {
    // Each entry of afterClicks is the state expected after one more click on a new, unchecked
    // button, so the length of the list also sets how many clicks are sent. BS_AUTO3STATE goes 0,
    // 1, 2 and back to 0.
    struct Case {
        std::uint32_t style;
        std::vector<ce::LRESULT> afterClicks;
    };
    const Case cases[] = {
        {ce::BS_CHECKBOX, {0, 0}},  // the parent checks it
        {ce::BS_AUTOCHECKBOX, {1, 0, 1}},
        {ce::BS_AUTO3STATE, {1, 2, 0}},
        {ce::BS_PUSHBUTTON, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ce::HWND button = MakeButton(u"box", c.style, 7);
        for (ce::LRESULT expected : c.afterClicks) {
            ce::SendMessage(button, ce::BM_CLICK, 0, 0);
            EXPECT_EQ(Check(button), expected);
        }
        // Each click notifies the parent even when the check stays as it was: BS_CHECKBOX reads 0
        // after both clicks and still sends two commands.
        EXPECT_EQ(TakeCommands().size(), c.afterClicks.size());
        // The next case reuses the same id and place, so the old button has to go first.
        ce::DestroyWindow(button);
    }
    // The contrast to the two-state box, which turned the same BST_INDETERMINATE into 1.
    ce::HWND threeState = MakeButton(u"three", ce::BS_3STATE, 8);
    ce::SendMessage(threeState, ce::BM_SETCHECK, ce::BST_INDETERMINATE, 0);
    EXPECT_EQ(Check(threeState), 2);
}

TEST_F(Button, AnAutomaticRadioUnchecksTheOthersOfItsGroupOnly) {
    const std::uint32_t radio = ce::BS_AUTORADIOBUTTON;
    // A group runs from one WS_GROUP control up to the next in the order of creation, which
    // Control keeps by putting each new window at the bottom. A, B and C form the first group; D
    // starts the second, and E belongs to it as well.
    ce::HWND a = MakeButton(u"A", radio | ce::WS_GROUP, 11, {10, 10, 110, 24});
    ce::HWND b = MakeButton(u"B", radio, 12, {10, 30, 110, 44});
    ce::HWND c = MakeButton(u"C", radio, 13, {10, 50, 110, 64});
    ce::HWND d = MakeButton(u"D", radio | ce::WS_GROUP, 14, {10, 70, 110, 84});  // the next group
    ce::HWND manual = MakeButton(u"E", ce::BS_RADIOBUTTON, 15, {10, 90, 110, 104});
    // D and E are the witnesses: they must stay checked whatever happens in the first group. Both
    // are in one group and both end up checked, so BM_SETCHECK on E does not uncheck D.
    ce::SendMessage(d, ce::BM_SETCHECK, ce::BST_CHECKED, 0);
    ce::SendMessage(manual, ce::BM_SETCHECK, ce::BST_CHECKED, 0);
    uitest::Pump();

    // At y = 37 the tap falls on B (30 to 44), and the next one, at y = 57, on C (50 to 64).
    Tap({50, 37});
    uitest::Pump();
    EXPECT_EQ(TakeCommands(), (Commands{{12, ce::BN_CLICKED}}));
    Tap({50, 57});
    uitest::Pump();
    // The third choice in the group after B and C, so the checks below show that both earlier ones
    // were cleared, not just the neighbour.
    ce::SendMessage(a, ce::BM_CLICK, 0, 0);
    EXPECT_EQ(Check(a), 1);
    EXPECT_EQ(Check(b), 0);
    EXPECT_EQ(Check(c), 0);
    EXPECT_EQ(Check(d), 1);
    EXPECT_EQ(Check(manual), 1);

    ce::SendMessage(c, ce::BM_CLICK, 0, 0);
    EXPECT_EQ(Check(a), 0);
    EXPECT_EQ(Check(c), 1);
    ce::SendMessage(manual, ce::BM_CLICK, 0, 0);  // a plain radio button leaves checking to the parent
    EXPECT_EQ(Check(d), 1);
    EXPECT_EQ(ce::SendMessage(b, ce::WM_GETDLGCODE, 0, 0), ce::DLGC_BUTTON | ce::DLGC_RADIOBUTTON);
}

// True for WM_INITDIALOG lets the dialog place the first focus itself; zero for other messages
// leaves them to the dialog's own handling.
ce::INT_PTR QuietDialog(ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) { return message == ce::WM_INITDIALOG; }

TEST_F(Button, RadioGroupsFollowTheTemplateOrderOfADialog) {
    // The template's styles are complete in themselves, so the child and visible bits that Control
    // adds for other tests are spelled out here.
    constexpr std::uint32_t kRadio = ce::WS_CHILD | ce::WS_VISIBLE | ce::BS_AUTORADIOBUTTON;
    constexpr ce::DialogItem kItems[] = {
        {ce::kButtonClass, u"A", 11, 4, 4, 60, 10, kRadio | ce::WS_GROUP},
        {ce::kButtonClass, u"B", 12, 4, 16, 60, 10, kRadio},
        {ce::kButtonClass, u"C", 13, 4, 28, 60, 10, kRadio | ce::WS_GROUP},
    };
    const ce::DialogTemplate dialogTemplate{
        1, u"radios", ce::WS_POPUP | ce::WS_VISIBLE | ce::DS_SETFONT, 0, 0, 0, 100, 60, {8, u"Sans"}, kItems};
    ce::HWND dialog = ce::CreateDialogIndirectParam(nullptr, &dialogTemplate, nullptr, QuietDialog, 0);
    ASSERT_NE(dialog, nullptr);
    // C is checked first, as the witness from the second group. Then A and B are clicked in turn,
    // and only A may lose its check.
    ce::SendDlgItemMessage(dialog, 13, ce::BM_SETCHECK, ce::BST_CHECKED, 0);
    ce::SendDlgItemMessage(dialog, 11, ce::BM_CLICK, 0, 0);
    ce::SendDlgItemMessage(dialog, 12, ce::BM_CLICK, 0, 0);
    EXPECT_EQ(ce::IsDlgButtonChecked(dialog, 11), 0u);
    EXPECT_EQ(ce::IsDlgButtonChecked(dialog, 12), 1u);
    EXPECT_EQ(ce::IsDlgButtonChecked(dialog, 13), 1u);
    ce::DestroyWindow(dialog);
}

TEST_F(Button, DefaultPushButtonsAndTheirStyleSwitch) {
    ce::HWND ok = MakeButton(u"ОК(&O)", ce::BS_DEFPUSHBUTTON, 1);
    ce::HWND cancel = MakeButton(u"Отменить(&C)", ce::BS_PUSHBUTTON, 2, {120, 10, 220, 34});
    uitest::Pump();
    EXPECT_EQ(ce::SendMessage(ok, ce::WM_GETDLGCODE, 0, 0), ce::DLGC_BUTTON | ce::DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(ce::SendMessage(cancel, ce::WM_GETDLGCODE, 0, 0), ce::DLGC_BUTTON | ce::DLGC_UNDEFPUSHBUTTON);
    // The default button's frame is twice as thick.
    const ce::COLORREF frame = ce::GetSysColor(ce::COLOR_WINDOWFRAME);
    // One pixel in from the left edge a single frame has already ended, while a double one still
    // shows. Row 20 keeps the probe away from the corners, as both buttons span rows 10 to 34.
    EXPECT_EQ(Pixel(kPlace.left + 1, 20), frame);
    EXPECT_NE(Pixel(120 + 1, 20), frame);

    // Each button is told its new style separately, since the default mark does not move by
    // itself. The final 1 asks for a redraw, which the pixel checks below rely on.
    ce::SendMessage(ok, ce::BM_SETSTYLE, ce::BS_PUSHBUTTON, 1);
    ce::SendMessage(cancel, ce::BM_SETSTYLE, ce::BS_DEFPUSHBUTTON, 1);
    uitest::Pump();
    EXPECT_EQ(ce::SendMessage(ok, ce::WM_GETDLGCODE, 0, 0), ce::DLGC_BUTTON | ce::DLGC_UNDEFPUSHBUTTON);
    EXPECT_NE(Pixel(kPlace.left + 1, 20), frame);
    EXPECT_EQ(Pixel(120 + 1, 20), frame);
    EXPECT_NE(ce::GetWindowLongPtr(ok, ce::GWL_STYLE) & ce::WS_VISIBLE, 0);  // the high word stays
}

TEST_F(Button, DisabledButtonsTakeNoTapAndDrawGrey) {
    ce::HWND box = MakeButton(u"WWWW", ce::BS_AUTOCHECKBOX | ce::WS_DISABLED, 5);
    uitest::Pump();
    Tap(kMiddle);
    uitest::Pump();
    EXPECT_EQ(Check(box), 0);
    EXPECT_EQ(TakeCommands(), Commands{});
    // A disabled caption must have no pure black pixel at all, yet enough grey ones to prove that
    // it was drawn and not left out.
    EXPECT_EQ(CountPixels(kPlace, ce::RGB(0, 0, 0)), 0);
    EXPECT_GT(CountPixels(kPlace, ce::GetSysColor(ce::COLOR_GRAYTEXT)), 10);
    ce::EnableWindow(box, true);
    uitest::Pump();
    EXPECT_GT(CountDark(kPlace), 10);
}

TEST_F(Button, AGroupBoxLetsTapsThroughAndDrawsItsTitle) {
    ce::HWND group = MakeButton(u"Таймер сна", ce::BS_GROUPBOX, 1047, {10, 10, 200, 100});
    uitest::Pump();
    // HTTRANSPARENT hands the hit on to the window below, so controls framed by the box still get
    // their taps. The point asked about here is the screen's corner, outside the box, and the
    // answer is the same.
    EXPECT_EQ(ce::SendMessage(group, ce::WM_NCHITTEST, 0, 0), ce::HTTRANSPARENT);
    EXPECT_EQ(ce::SendMessage(group, ce::WM_GETDLGCODE, 0, 0), ce::DLGC_STATIC);
    ce::SendMessage(group, ce::BM_CLICK, 0, 0);
    EXPECT_EQ(TakeCommands(), Commands{});
    EXPECT_GT(CountDark({10, 10, 200, 26}), 10);  // the title
    // Column 10 is the box's left edge, and row 60 lies well below the title. The next probe, at x
    // = 100, shows that the inside keeps the plain background.
    EXPECT_EQ(Pixel(10, 60), ce::GetSysColor(ce::COLOR_BTNSHADOW));  // the frame's left side
    EXPECT_EQ(Pixel(100, 60), ce::GetSysColor(ce::COLOR_STATIC));
}

}  // namespace
