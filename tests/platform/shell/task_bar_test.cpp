// The task bar: its place, the active window's title, painting only what changed, the OK of the
// active window, full screen, the dialog set-up, the work area and a screen resize.
#include "platform/shell/activation_handlers.h"
#include "platform/shell/dialog_setup.h"
#include "platform/shell/display_host.h"
#include "platform/shell/full_screen.h"
#include "platform/shell/work_area.h"
#include "platform/ui/activation.h"
#include "tests/platform/shell/shell_fixture.h"

namespace {

using shelltest::kBar;
using shelltest::kBarColour;
using shelltest::kHeight;
using shelltest::kWidth;

// The left half of the bar. It stays clear of the clock, which the repaint test marks at x = 205,
// and of the OK, which starts at x = 210, so differing pixels here belong to the title.
constexpr ce::RECT kTitleArea{0, 0, 120, kBar};
// The OK sits at the right end, 30 design pixels wide.
constexpr ce::POINT kOkPoint{kWidth - 15, kBar / 2};
const ce::COLORREF kText = ce::GetSysColor(ce::COLOR_CAPTIONTEXT);

class TaskBar : public shelltest::ShellTest {
protected:
    // Counts the pixels that differ from the bar's colour: 0 means no title, and a wider text
    // gives a larger number.
    int TitlePixels() const { return CountFrame(kTitleArea, kBarColour, false); }
    // The OK's frame: a full column of text colour at its left edge, which the clock never makes.
    bool OkShown(int right = kWidth) const {
        // For a right edge of 240 this is the single column x = 213, rows 5 to 20. All 16 pixels
        // (26 - 10) must have the text colour. After a screen resize the caller passes the new
        // right edge.
        return CountFrame({right - 27, 5, right - 26, kBar - 5}, kText) == kBar - 10;
    }

    // Picks the WM_COMMAND entries for one window out of the shared log, in order of arrival.
    // Counts add up over a test unless the log is cleared.
    std::vector<uitest::Received> CommandsTo(ce::HWND window) const {
        std::vector<uitest::Received> commands;
        for (const uitest::Received& entry : uitest::received) {
            if (entry.window == window && entry.message == ce::WM_COMMAND) {
                commands.push_back(entry);
            }
        }
        return commands;
    }
};

// The bar is a visible topmost window, yet it must not become the active window, neither when the
// shell starts nor when it is tapped.
TEST_F(TaskBar, SpansTheTopAndStaysOutOfTheActivation) {
    const ce::HWND bar = ce::GetTaskBarWindow();
    ASSERT_NE(bar, nullptr);
    ce::RECT rect;
    ce::GetWindowRect(bar, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, kWidth);
    EXPECT_EQ(rect.bottom, kBar);
    EXPECT_NE(ce::GetWindowLongPtr(bar, ce::GWL_EXSTYLE) & ce::WS_EX_TOPMOST, 0);
    EXPECT_TRUE(ce::IsWindowVisible(bar));
    EXPECT_NE(ce::GetActiveWindow(), bar);
    // A second start is refused while the shell is running.
    EXPECT_FALSE(ce::StartShell(&host_));

    const ce::HWND player = CreateTitled("player", u"Player", {0, kBar, kWidth, kHeight - kBar});
    Settle();
    ASSERT_EQ(ce::GetActiveWindow(), player);
    // This point is on the title, away from the OK, so the tap has nothing to trigger and the
    // activation must stay put.
    host_.Tap({60, 10});
    Settle();
    EXPECT_EQ(ce::GetActiveWindow(), player);
}

// The width of the drawn title stands in for its text: a one-letter title gives the base count,
// and a longer one must exceed it.
TEST_F(TaskBar, ShowsTheActiveWindowsTitleAndFollowsItsChanges) {
    EXPECT_EQ(TitlePixels(), 0);
    const ce::HWND player = CreateTitled("player", u"I", {0, kBar, kWidth, kHeight - kBar});
    Settle();
    const int narrow = TitlePixels();
    EXPECT_GT(narrow, 0);

    ce::SetWindowText(player, u"WWWWWWWW");
    Settle();
    EXPECT_GT(TitlePixels(), narrow);

    // Another window taking the activation brings its own title; hiding it brings the first back.
    const ce::HWND other = CreateTitled("other", u"", {0, kBar, 100, 100});
    Settle();
    // The empty title of the new active window must wipe the previous text completely.
    EXPECT_EQ(TitlePixels(), 0);
    ce::ShowWindow(other, ce::SW_HIDE);
    Settle();
    EXPECT_GT(TitlePixels(), narrow);
}

// The title and the clock are painted separately. Marks placed in both areas show which of them a
// title change touches.
TEST_F(TaskBar, RepaintsOnlyThePartThatChanged) {
    const ce::HWND player = CreateTitled("player", u"Player", {0, kBar, kWidth, kHeight - kBar});
    Settle();
    // Marks drawn straight into the screen show whether the bar painted over them.
    std::uint32_t* screen = ce::BitmapPixels(ce::Screen::Get().Bitmap());
    const std::uint32_t mark = 0x00123456;
    // Pixels are addressed as row times width plus column, so this is 2 * 240 + 100 = 580. Row 2
    // is expected to show plain bar colour after a repaint.
    screen[2 * kWidth + 100] = mark;  // in the title
    screen[2 * kWidth + 205] = mark;  // over the clock
    // Writing to the bitmap directly records no change, so the bar's area has to be marked dirty
    // for the marks to reach the presented frame.
    ce::Screen::Get().MarkDirty(ce::RECT{0, 0, kWidth, kBar});
    Settle();
    // The marks must be in the frame first, or the checks that follow would prove nothing.
    ASSERT_EQ(ce::PixelFromColour(FramePixel(100, 2)), mark);

    Settle();  // nothing changed: nothing painted
    EXPECT_EQ(ce::PixelFromColour(FramePixel(100, 2)), mark);

    ce::SetWindowText(player, u"Player 2");
    Settle();
    // The title's mark is painted over while the clock's mark survives, so the update was limited
    // to the title.
    EXPECT_EQ(FramePixel(100, 2), kBarColour);
    EXPECT_EQ(ce::PixelFromColour(FramePixel(205, 2)), mark);
}

// A window that was never set up as a dialog gets the OK by default. Only a set-up without the
// Done button takes it away.
TEST_F(TaskBar, OkSendsIdokToTheActiveWindowUnlessSetUpWithoutDone) {
    const ce::HWND player = CreateTitled("player", u"Player", {0, kBar, kWidth, kHeight - kBar});
    Settle();
    EXPECT_TRUE(OkShown());
    host_.Tap(kOkPoint);
    Settle();
    // The log is not cleared in this test, so the player's count must stay at 1 through all the
    // later taps.
    ASSERT_EQ(CommandsTo(player).size(), 1u);
    EXPECT_EQ(CommandsTo(player)[0].wParam, static_cast<ce::WPARAM>(ce::IDOK));

    // A dialog set up with the Done button takes the OK while it is active.
    const ce::HWND dialog = CreateTitled("dialog", u"Options", {20, 60, 200, 200});
    ce::SHINITDLGINFO setup{ce::SHIDIM_FLAGS, dialog, ce::SHIDIF_DONEBUTTON | ce::SHIDIF_SIZEDLGFULLSCREEN};
    ASSERT_TRUE(ce::SHInitDialog(&setup));
    Settle();
    host_.Tap(kOkPoint);
    Settle();
    // The tap went to the active dialog alone: its count rises to 1 and the player's does not
    // move.
    EXPECT_EQ(CommandsTo(dialog).size(), 1u);
    EXPECT_EQ(CommandsTo(player).size(), 1u);

    // Without it the bar shows no OK and a tap there does nothing.
    setup.dwFlags = ce::SHIDIF_SIZEDLGFULLSCREEN;
    // Setting up the same dialog again replaces its earlier choice, so the OK disappears although
    // the first call asked for it.
    ASSERT_TRUE(ce::SHInitDialog(&setup));
    Settle();
    EXPECT_FALSE(OkShown());
    host_.Tap(kOkPoint);
    Settle();
    EXPECT_EQ(CommandsTo(dialog).size(), 1u);

    // The mark goes with the window: a new window at the same address would not inherit it.
    ce::DestroyWindow(dialog);
    Settle();
    // With the dialog gone the player is active again, and the OK returns because the player
    // itself was never marked.
    ASSERT_EQ(ce::GetActiveWindow(), player);
    EXPECT_TRUE(OkShown());
}

// Each case starts from the same rectangle, so a changed one can only come from the flags.
TEST_F(TaskBar, DialogSetUpSizesBelowTheTaskBar) {
    struct Case {
        ce::DWORD flags;
        ce::RECT expected;
    };
    // With 26-pixel bars on a 320-pixel screen, the two sizing flags give rows 26 to 294, leaving
    // the bottom bar free. The variant without a menu bar runs down to 320, and the Done button
    // alone leaves the dialog where it was.
    const Case cases[] = {
        {ce::SHIDIF_DONEBUTTON | ce::SHIDIF_SIZEDLGFULLSCREEN, {0, kBar, kWidth, kHeight - kBar}},
        {ce::SHIDIF_SIZEDLG, {0, kBar, kWidth, kHeight - kBar}},
        {ce::SHIDIF_DONEBUTTON | ce::SHIDIF_FULLSCREENNOMENUBAR, {0, kBar, kWidth, kHeight}},
        {ce::SHIDIF_DONEBUTTON, {20, 60, 200, 200}},
    };
    for (const Case& test : cases) {
        const ce::HWND dialog = CreateTitled("dialog", u"Dialog", {20, 60, 200, 200});
        // Creating the window may log a WM_SIZE of its own, so the log is emptied to leave only
        // what the set-up sends.
        uitest::received.clear();
        ce::SHINITDLGINFO setup{ce::SHIDIM_FLAGS, dialog, test.flags};
        ASSERT_TRUE(ce::SHInitDialog(&setup));
        ce::RECT rect;
        ce::GetWindowRect(dialog, &rect);
        EXPECT_TRUE(ce::EqualRect(&rect, &test.expected))
            << test.flags << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
        // WM_SIZE arrives inside the call, before the dialog could have made its controls.
        const bool sized = std::any_of(uitest::received.begin(), uitest::received.end(), [&](const auto& entry) {
            return entry.window == dialog && entry.message == ce::WM_SIZE;
        });
        // Once the rectangle matches, the first operand is false, so the size message is expected
        // for each case but the one with the Done button alone.
        EXPECT_EQ(sized, !ce::EqualRect(&test.expected, &rect) || test.flags != ce::SHIDIF_DONEBUTTON);
        ce::DestroyWindow(dialog);
    }

    const ce::HWND parent = Create("parent", ce::WS_VISIBLE, {0, kBar, kWidth, kHeight - kBar});
    const ce::HWND page = Create("page", ce::WS_CHILD | ce::WS_VISIBLE, {0, 0, 50, 50}, parent);
    // A child window, such as a page inside a dialog, is accepted but keeps its size: its client
    // width stays 50 although the flag asks for full screen.
    ce::SHINITDLGINFO setup{ce::SHIDIM_FLAGS, page, ce::SHIDIF_SIZEDLGFULLSCREEN};
    EXPECT_TRUE(ce::SHInitDialog(&setup));
    ce::RECT rect;
    ce::GetClientRect(page, &rect);
    EXPECT_EQ(rect.right, 50);
    // A mask without the flags bit is refused, as is a null structure.
    setup.dwMask = 0;
    EXPECT_FALSE(ce::SHInitDialog(&setup));
    EXPECT_FALSE(ce::SHInitDialog(nullptr));
}

// The area is 0, 26, 240, 294: the height of one bar is taken off at the top and at the bottom. It
// can be read but not set, and a null rectangle is refused.
TEST_F(TaskBar, WorkAreaLiesBetweenTheBars) {
    ce::RECT area{};
    ASSERT_TRUE(ce::SystemParametersInfo(ce::SPI_GETWORKAREA, 0, &area, 0));
    const ce::RECT expected{0, kBar, kWidth, kHeight - kBar};
    EXPECT_TRUE(ce::EqualRect(&area, &expected));
    EXPECT_FALSE(ce::SystemParametersInfo(ce::SPI_SETWORKAREA, 0, &area, 0));
    EXPECT_FALSE(ce::SystemParametersInfo(ce::SPI_GETWORKAREA, 0, nullptr, 0));
}

TEST_F(TaskBar, FullScreenHidesAndShowsIt) {
    const ce::HWND player = CreateTitled("player", u"Player", {0, kBar, kWidth, kHeight - kBar});
    Settle();
    ASSERT_TRUE(ce::SHFullScreen(player, ce::SHFS_HIDETASKBAR | ce::SHFS_HIDESIPBUTTON | ce::SHFS_HIDESTARTICON));
    // Hiding the bar does not resize the window, so the test moves it over the freed strip itself.
    ce::MoveWindow(player, 0, 0, kWidth, kHeight, true);
    Settle();
    EXPECT_FALSE(ce::IsWindowVisible(ce::GetTaskBarWindow()));
    // No pixel in the top 26 rows may differ from the window's background, which shows that
    // nothing of the bar is left on the screen.
    EXPECT_EQ(CountFrame({0, 0, kWidth, kBar}, uitest::kBackground, false), 0);

    ASSERT_TRUE(ce::SHFullScreen(player, ce::SHFS_SHOWTASKBAR | ce::SHFS_SHOWSIPBUTTON | ce::SHFS_SHOWSTARTICON));
    // MoveWindow takes a height and not a bottom edge: 320 - 2 * 26 = 268 rows from y = 26 end at
    // 294, just above the bottom bar.
    ce::MoveWindow(player, 0, kBar, kWidth, kHeight - 2 * kBar, true);
    Settle();
    EXPECT_TRUE(ce::IsWindowVisible(ce::GetTaskBarWindow()));
    EXPECT_EQ(FramePixel(kWidth / 2, 1), kBarColour);
    EXPECT_GT(TitlePixels(), 0);
    EXPECT_FALSE(ce::SHFullScreen(nullptr, ce::SHFS_HIDETASKBAR));
}

// The messages and the layout are checked before Settle, so the resize has to do both during the
// call itself. Only the painting waits for Settle.
TEST_F(TaskBar, ScreenResizeSendsSettingChangeAndTheBarFollows) {
    const ce::HWND player = CreateTitled("player", u"Player", {0, kBar, kWidth, kHeight - kBar});
    uitest::received.clear();
    host_.ResizeScreen(400, 200);
    const bool told = std::any_of(uitest::received.begin(), uitest::received.end(), [&](const auto& entry) {
        return entry.window == player && entry.message == ce::WM_SETTINGCHANGE &&
               entry.wParam == ce::SETTINGCHANGE_RESET;
    });
    EXPECT_TRUE(told);
    ce::RECT rect;
    ce::GetWindowRect(ce::GetTaskBarWindow(), &rect);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(rect.bottom, kBar);
    ce::RECT area;
    ce::SystemParametersInfo(ce::SPI_GETWORKAREA, 0, &area, 0);
    // The work area follows the new height: 200 - 26 = 174.
    EXPECT_EQ(area.bottom, 200 - kBar);
    Settle();
    // This x lies beyond the old width of 240, so the bar must have been painted across the added
    // part too.
    EXPECT_EQ(FramePixel(330, 1), kBarColour);
    EXPECT_TRUE(OkShown(400));  // at the new right end
}

// Deactivation stores the focused child in the caller's record and clears its active flag.
// Activation sets the flag again.
TEST_F(TaskBar, ActivationRecordKeepsTheFocusOfTheDeactivatedWindow) {
    const ce::HWND player = CreateTitled("player", u"Player", {0, kBar, kWidth, kHeight - kBar});
    const ce::HWND list = Create("list", ce::WS_CHILD | ce::WS_VISIBLE, {0, 0, 50, 50}, player);
    ce::SetFocus(list);
    ce::SHACTIVATEINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(ce::SHHandleWMActivate(player, ce::WA_INACTIVE, 0, &info, 0));
    EXPECT_EQ(info.hwndLastFocus, list);
    EXPECT_EQ(info.fActive, 0u);
    ASSERT_TRUE(ce::SHHandleWMActivate(player, ce::WA_CLICKACTIVE, 0, &info, 0));
    EXPECT_EQ(info.fActive, 1u);
    EXPECT_TRUE(ce::SHHandleWMSettingChange(player, ce::SETTINGCHANGE_RESET, 0, &info));
    // The record is recognised by its size, so any other value than the real one, here 4, makes
    // the call fail.
    info.cbSize = 4;
    EXPECT_FALSE(ce::SHHandleWMActivate(player, ce::WA_ACTIVE, 0, &info, 0));
}

}  // namespace
