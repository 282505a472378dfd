// Windows: the messages of creation, showing, moving, sizing and destruction in order, the
// creation parameter, destruction from a handler, owned windows, z-order with the top-most
// band, coordinates, window words, subclassing and text.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::Log;
using uitest::Pump;
using uitest::received;
using Strings = std::vector<std::string>;

// The handler that gets this destroys the window it was sent to.
constexpr ce::UINT kDestroyYourself = ce::WM_USER + 1;

class Window : public uitest::WindowTest {};

TEST_F(Window, CreationMessagesComeBeforeCreateReturnsAndPaintFollows) {
    int parameter = 0;
    void* seen = nullptr;
    bool validInCreate = false;
    uitest::handler = [&](ce::HWND window, ce::UINT message, ce::WPARAM,
                          ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_CREATE) {
            // For WM_CREATE lParam points to the creation record, whose createParams must be the
            // very pointer given to Create.
            seen = reinterpret_cast<const ce::CREATESTRUCT*>(lParam)->createParams;
            validInCreate = ce::IsWindow(window);
        }
        return std::nullopt;
    };
    // The edges 10, 20, 110, 220 mean a window of 100 by 200 at (10, 20), which the SIZE and MOVE
    // parameters below must repeat. The "6" in the log is the activation message, for which
    // MessageName has no name.
    ce::HWND main = Create("main", ce::WS_VISIBLE, {10, 20, 110, 220}, nullptr, 0, &parameter);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(seen, &parameter);
    EXPECT_TRUE(validInCreate);
    // Shown, it becomes the active window and takes the focus.
    EXPECT_EQ(Log(), (Strings{"main NCCREATE", "main CREATE", "main SIZE", "main MOVE", "main SHOWWINDOW", "main 6",
                              "main SETFOCUS"}));
    // Entries 2 and 3 are the SIZE and MOVE of the log above. The low word holds the width or x,
    // the high word the height or y.
    const uitest::Received& size = received[2];
    EXPECT_EQ(size.lParam, ce::MAKELPARAM(100, 200));
    EXPECT_EQ(received[3].lParam, ce::MAKELPARAM(10, 20));

    received.clear();
    // Creation only leaves the window in need of painting; WM_PAINT comes out of the queue here.
    // The erase follows it because it is sent while the paint is being handled.
    Pump();
    EXPECT_EQ(Log(), (Strings{"main PAINT", "main ERASEBKGND"}));
}

TEST_F(Window, DestructionTellsParentsBeforeChildrenAndOwnedWindowsGoFirst) {
    ce::HWND owner = Create("owner", 0, {0, 0, 100, 100});
    ce::HWND child = Create("child", ce::WS_CHILD, {0, 0, 10, 10}, owner, 7);
    // The child is passed as the parent of a popup. A popup can't be owned by a child, so
    // ownership moves up to the child's top-level window.
    ce::HWND owned = Create("owned", ce::WS_POPUP, {0, 0, 10, 10}, child);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(ce::GetParent(child), owner);
    EXPECT_EQ(ce::GetParent(owned), owner);  // the owner is the parent's top-level window
    EXPECT_EQ(ce::GetWindow(owned, ce::GW_OWNER), owner);
    EXPECT_EQ(ce::GetDlgItem(owner, 7), child);
    EXPECT_EQ(ce::GetDlgCtrlID(child), 7);

    received.clear();
    ASSERT_TRUE(ce::DestroyWindow(owner));
    // The owned window is finished completely before the owner hears anything. Then WM_DESTROY
    // runs from parent to child, and the owner's WM_NCDESTROY waits until the child has had its
    // own.
    EXPECT_EQ(Log(), (Strings{"owned DESTROY", "owned NCDESTROY", "owner DESTROY", "child DESTROY", "child NCDESTROY",
                              "owner NCDESTROY"}));
    EXPECT_FALSE(ce::IsWindow(owner));
    EXPECT_FALSE(ce::IsWindow(child));
    EXPECT_FALSE(ce::IsWindow(owned));
    EXPECT_FALSE(ce::PostMessage(child, ce::WM_USER, 0, 0));
}

TEST_F(Window, ChildrenAreFoundUntilTheirLastMessageAndNoWindowJoinsAParentThatGoes) {
    // The tree: the dialog holds the group (7) and the label (8), and the group holds the button
    // (9).
    ce::HWND dialog = Create("dialog", 0, {0, 0, 100, 100});
    ce::HWND group = Create("group", ce::WS_CHILD, {0, 0, 50, 50}, dialog, 7);
    Create("button", ce::WS_CHILD, {0, 0, 10, 10}, group, 9);
    ce::HWND label = Create("label", ce::WS_CHILD, {0, 60, 50, 70}, dialog, 8);
    // What a handler there finds of the tree: the items by identifier, then the first children.
    const auto found = [&] {
        std::string names;
        // Five lookups in fixed order, each giving a name or "-". The local string hides the
        // global map, so the map needs its full name here.
        for (ce::HWND window : {ce::GetDlgItem(dialog, 7), ce::GetDlgItem(dialog, 8), ce::GetDlgItem(group, 9),
                                ce::GetWindow(dialog, ce::GW_CHILD), ce::GetWindow(group, ce::GW_CHILD)}) {
            names += window != nullptr ? " " + uitest::names[window] : " -";
        }
        return names;
    };
    Strings seen;
    uitest::handler = [&](ce::HWND window, ce::UINT message, ce::WPARAM, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message != ce::WM_DESTROY && message != ce::WM_NCDESTROY) return std::nullopt;
        // The lookups run before the attempts to create, so they describe the tree as the handler
        // found it. Both attempts must return null, or an extra "created under" line spoils the
        // comparison.
        seen.push_back(uitest::names[window] + " " + uitest::MessageName(message) + found());
        // Neither a child nor an owned window may outlive a window that is going.
        if (Create("late child", ce::WS_CHILD, {0, 0, 5, 5}, window, 5) != nullptr ||
            Create("late popup", ce::WS_POPUP, {0, 0, 5, 5}, window) != nullptr) {
            seen.push_back("created under " + uitest::names[window]);
        }
        return std::nullopt;
    };

    ASSERT_TRUE(ce::DestroyWindow(label));
    // The label is the window DestroyWindow was called on: at WM_DESTROY its parent still finds
    // it, but by its WM_NCDESTROY it has left the parent's list and the second lookup gives "-".
    EXPECT_EQ(seen, (Strings{"label DESTROY group label button group button",
                             "label NCDESTROY group - button group button"}));
    seen.clear();
    // Windows that go along with their parent stay findable through their own WM_NCDESTROY: the
    // button still finds itself there, and the group's WM_NCDESTROY afterwards no longer finds the
    // button. The second lookup is "-" throughout because the label went earlier.
    ASSERT_TRUE(ce::DestroyWindow(dialog));
    // WM_DESTROY handlers still read their controls (the keys page does); once a child has had
    // WM_NCDESTROY and is freed, nobody finds it.
    EXPECT_EQ(seen,
              (Strings{"dialog DESTROY group - button group button", "group DESTROY group - button group button",
                       "button DESTROY group - button group button", "button NCDESTROY group - button group button",
                       "group NCDESTROY group - - group -", "dialog NCDESTROY - - - - -"}));
}

TEST_F(Window, CreationFailsWhenCreateRefuses) {
    // -1 from WM_CREATE makes CreateWindowEx return null, and Create then keeps neither a name nor
    // a handle for the clean-up.
    uitest::handler = [](ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_CREATE) {
            return -1;
        }
        return std::nullopt;
    };
    EXPECT_EQ(Create("refused", ce::WS_VISIBLE, {0, 0, 10, 10}), nullptr);
    EXPECT_EQ(ce::CreateWindowEx(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Create("orphan", ce::WS_CHILD, {0, 0, 1, 1}), nullptr);
}

TEST_F(Window, WindowDestroyedInsideItsOwnHandlerStaysSafe) {
    ce::HWND bubble = Create("bubble", ce::WS_VISIBLE, {0, 0, 50, 20});
    uitest::handler = [](ce::HWND window, ce::UINT message, ce::WPARAM, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == kDestroyYourself) {
            EXPECT_TRUE(ce::DestroyWindow(window));
            // The handle is stale now, also here: calls on it fail instead of touching it.
            EXPECT_FALSE(ce::IsWindow(window));
            EXPECT_EQ(ce::DefWindowProc(window, ce::WM_GETTEXTLENGTH, 0, 0), 0);
            EXPECT_FALSE(ce::DestroyWindow(window));
            // The answer must reach the sender although the window no longer exists; the send to
            // the second window below checks for this 5.
            return 5;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(ce::PostMessage(bubble, kDestroyYourself, 0, 0));
    // Drops the creation messages only. The posted message still waits in the queue and is
    // recorded when Pump dispatches it.
    received.clear();
    Pump();
    // Deactivation (6), loss of focus and both destruction messages are nested in the posted one.
    // There is no PAINT: the posted message is served first, and then no window is left to paint.
    EXPECT_EQ(Log(), (Strings{"bubble " + std::to_string(kDestroyYourself), "bubble 6", "bubble KILLFOCUS",
                              "bubble DESTROY", "bubble NCDESTROY"}));

    // The same once more through SendMessage, where the handler's answer can be seen. This window
    // was not shown, so it has no activation or focus to lose.
    ce::HWND second = Create("second", 0, {0, 0, 5, 5});
    EXPECT_EQ(ce::SendMessage(second, kDestroyYourself, 0, 0), 5);
    EXPECT_FALSE(ce::IsWindow(second));
}

TEST_F(Window, ShowMinimiseRestoreAndHide) {
    ce::HWND main = Create("main", 0, {0, 0, 40, 30});
    ce::HWND child = Create("child", ce::WS_CHILD | ce::WS_VISIBLE, {0, 0, 10, 10}, main);
    EXPECT_FALSE(ce::IsWindowVisible(child));  // its parent is hidden
    // One ShowWindow call. wasVisible is its expected return value, the state before the call.
    // sizeCode is compared only if a WM_SIZE came, so it is a plain 0 in rows without one.
    struct Step {
        int command;
        bool wasVisible;
        Strings messages;
        ce::WPARAM sizeCode;
        bool visible;
        bool iconic;
    };
    // The rows build on each other: each starts from the state the one above left, so they can't
    // be reordered on their own. Repeating SW_SHOW or SW_HIDE sends nothing.
    const Step steps[] = {
        // Activation (6) and the focus follow: shown and restored it is active, minimised or hidden not.
        {ce::SW_SHOW, false, {"main SHOWWINDOW", "main 6", "main SETFOCUS"}, 0, true, false},
        {ce::SW_SHOW, true, {}, 0, true, false},
        {ce::SW_MINIMIZE, true, {"main SIZE", "main 6", "main KILLFOCUS"}, ce::SIZE_MINIMIZED, true, true},
        {ce::SW_RESTORE, true, {"main SIZE", "main 6", "main SETFOCUS"}, ce::SIZE_RESTORED, true, false},
        {ce::SW_HIDE, true, {"main SHOWWINDOW", "main 6", "main KILLFOCUS"}, 0, false, false},
        {ce::SW_HIDE, false, {}, 0, false, false},
        {ce::SW_SHOWMINIMIZED, false, {"main SHOWWINDOW", "main SIZE"}, ce::SIZE_MINIMIZED, true, true},
        {ce::SW_SHOWNORMAL, true, {"main SIZE", "main 6", "main SETFOCUS"}, ce::SIZE_RESTORED, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        received.clear();
        EXPECT_EQ(ce::ShowWindow(main, step.command), step.wasVisible);
        EXPECT_EQ(Log(), step.messages);
        // Searches for the WM_SIZE because its place differs between rows: first when minimising a
        // visible window, second when a hidden one is shown minimised.
        const auto size = std::find_if(received.begin(), received.end(),
                                       [](const uitest::Received& entry) { return entry.message == ce::WM_SIZE; });
        if (size != received.end()) {
            EXPECT_EQ(size->wParam, step.sizeCode);
            if (step.sizeCode == ce::SIZE_RESTORED) {
                // Restoring must bring back the 40 by 30 given at creation.
                EXPECT_EQ(size->lParam, ce::MAKELPARAM(40, 30));
            }
        }
        EXPECT_EQ(ce::IsWindowVisible(main), step.visible);
        // The child has WS_VISIBLE all along, so its visibility follows the parent's. A minimised
        // parent still counts as visible, and so does the child.
        EXPECT_EQ(ce::IsWindowVisible(child), step.visible);
        EXPECT_EQ(ce::IsIconic(main), step.iconic);
    }
}

TEST_F(Window, MovingAndSizingSendOnlyWhatChanged) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {0, 0, 40, 30});
    // The right and bottom of rect are handed to SetWindowPos as width and height, not as edges;
    // expected holds real edges.
    struct Case {
        const char* what;
        ce::RECT rect;
        ce::UINT flags;
        Strings messages;
        ce::RECT expected;
    };
    // Each case starts where the last one ended. The 999 values must be ignored because of the
    // flags. "Move only" keeps 40 by 30 and so ends at (45, 36); "size only" keeps the corner (5,
    // 6) and ends at (25, 16); "both" puts 3 by 4 at (1, 2) and ends at (4, 6).
    const Case cases[] = {
        {"move only", {5, 6, 999, 999}, ce::SWP_NOSIZE | ce::SWP_NOZORDER, {"main MOVE"}, {5, 6, 45, 36}},
        {"size only", {999, 999, 20, 10}, ce::SWP_NOMOVE | ce::SWP_NOZORDER, {"main SIZE"}, {5, 6, 25, 16}},
        {"both", {1, 2, 3, 4}, ce::SWP_NOZORDER, {"main MOVE", "main SIZE"}, {1, 2, 4, 6}},
        {"neither", {1, 2, 3, 4}, ce::SWP_NOZORDER, {}, {1, 2, 4, 6}},
        {"no move, no size", {0, 0, 0, 0}, ce::SWP_NOMOVE | ce::SWP_NOSIZE, {}, {1, 2, 4, 6}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Works off the painting left by the step before and then forgets it, so the log holds
        // what SetWindowPos sends.
        Pump();
        received.clear();
        // The last case lacks SWP_NOZORDER, so null there means the front of the z-order. That
        // request must send no message either.
        ASSERT_TRUE(ce::SetWindowPos(main, nullptr, test.rect.left, test.rect.top, test.rect.right, test.rect.bottom,
                                     test.flags));
        EXPECT_EQ(Log(), test.messages);
        ce::RECT rect;
        ASSERT_TRUE(ce::GetWindowRect(main, &rect));
        EXPECT_TRUE(ce::EqualRect(&rect, &test.expected));
    }
    received.clear();
    ASSERT_TRUE(ce::MoveWindow(main, 7, 8, 9, 10, true));
    EXPECT_EQ(Log(), (Strings{"main MOVE", "main SIZE"}));
    // MoveWindow also takes a width and a height, so the SIZE entry carries 9 by 10.
    EXPECT_EQ(received[1].lParam, ce::MAKELPARAM(9, 10));
}

TEST_F(Window, CoordinatesMapBetweenWindowsAndTheScreen) {
    ce::HWND main = Create("main", ce::WS_VISIBLE, {100, 50, 300, 250});
    // A child's position counts from its parent's client area: (10, 20) in a window at (100, 50)
    // is (110, 70) on the screen, and its 50 by 50 size puts the far corner at (160, 120).
    ce::HWND child = Create("child", ce::WS_CHILD | ce::WS_VISIBLE, {10, 20, 60, 70}, main);
    ce::RECT rect;
    ASSERT_TRUE(ce::GetWindowRect(child, &rect));
    const ce::RECT expectedWindow{110, 70, 160, 120};
    EXPECT_TRUE(ce::EqualRect(&rect, &expectedWindow));
    ASSERT_TRUE(ce::GetClientRect(child, &rect));
    const ce::RECT expectedClient{0, 0, 50, 50};
    EXPECT_TRUE(ce::EqualRect(&rect, &expectedClient));

    // The child's corner is at (110, 70), so (1, 2) becomes (111, 72). Taking off the main
    // window's (100, 50) then gives (11, 22).
    ce::POINT point{1, 2};
    ASSERT_TRUE(ce::ClientToScreen(child, &point));
    EXPECT_EQ(point.x, 111);
    EXPECT_EQ(point.y, 72);
    ASSERT_TRUE(ce::ScreenToClient(main, &point));
    EXPECT_EQ(point.x, 11);
    EXPECT_EQ(point.y, 22);
    ce::POINT points[2] = {{0, 0}, {-15, -25}};
    // From the main window to the child each point moves by (-10, -20), so (-15, -25) becomes
    // (-25, -45). The shift comes back packed, x in the low word and y in the high word. Both are
    // signed 16-bit values; without the casts -10 would read as 65526.
    const int shift = ce::MapWindowPoints(main, child, points, 2);
    EXPECT_EQ(static_cast<std::int16_t>(ce::LOWORD(static_cast<std::uint32_t>(shift))), -10);
    EXPECT_EQ(static_cast<std::int16_t>(ce::HIWORD(static_cast<std::uint32_t>(shift))), -20);
    EXPECT_EQ(points[1].x, -25);
    EXPECT_EQ(points[1].y, -45);

    // These two points are screen coordinates: (115, 75) lies in the child, (105, 55) only in the
    // main window.
    EXPECT_EQ(ce::WindowFromPoint({115, 75}), child);
    EXPECT_EQ(ce::WindowFromPoint({105, 55}), main);
    // Here the point is in the parent's client coordinates, where the child begins at (10, 20). A
    // point outside the parent gives null.
    EXPECT_EQ(ce::ChildWindowFromPoint(main, {15, 25}), child);
    EXPECT_EQ(ce::ChildWindowFromPoint(main, {500, 25}), nullptr);
}

// Front to back, as GetWindow walks the top-level windows.
std::vector<ce::HWND> TopLevelOrder() {
    std::vector<ce::HWND> order;
    // Some named window is needed as a way into the list; without one the order is empty.
    if (uitest::names.empty()) {
        return order;
    }
    // GW_HWNDFIRST goes to the front of the list that the given window stands in. The first name
    // in the map must therefore belong to a top-level window, or the walk would list a child's
    // siblings. The z-order test makes its children after its last call.
    for (ce::HWND window = ce::GetWindow(uitest::names.begin()->first, ce::GW_HWNDFIRST); window != nullptr;
         window = ce::GetWindow(window, ce::GW_HWNDNEXT)) {
        order.push_back(window);
    }
    return order;
}

TEST_F(Window, ZOrderKeepsTheTopMostBandAbove) {
    ce::HWND a = Create("a", 0, {0, 0, 10, 10});
    ce::HWND b = Create("b", 0, {0, 0, 10, 10});
    ce::HWND c = Create("c", 0, {0, 0, 10, 10});
    // A new top-level window goes to the front, so the last one made comes first.
    EXPECT_EQ(TopLevelOrder(), (std::vector<ce::HWND>{c, b, a}));

    received.clear();
    ASSERT_TRUE(ce::SetWindowPos(a, ce::HWND_TOPMOST, 0, 0, 0, 0, ce::SWP_NOMOVE | ce::SWP_NOSIZE));
    EXPECT_EQ(Log(), Strings{});
    EXPECT_NE(ce::GetWindowLongPtr(a, ce::GWL_EXSTYLE) & ce::WS_EX_TOPMOST, 0);
    // New, but without the top-most style: it goes to the front of the ordinary windows and stays
    // behind "a".
    ce::HWND d = Create("d", 0, {0, 0, 10, 10});
    EXPECT_EQ(TopLevelOrder(), (std::vector<ce::HWND>{a, d, c, b}));
    // "Top" means the front of the window's own band, so "b" passes "d" and "c" but not "a".
    ASSERT_TRUE(ce::BringWindowToTop(b));
    EXPECT_EQ(TopLevelOrder(), (std::vector<ce::HWND>{a, b, d, c}));
    // The second argument is the window to stand behind, so "b" ends up directly after "c".
    ASSERT_TRUE(ce::SetWindowPos(b, c, 0, 0, 0, 0, ce::SWP_NOMOVE | ce::SWP_NOSIZE));
    EXPECT_EQ(TopLevelOrder(), (std::vector<ce::HWND>{a, d, c, b}));
    // Clears the top-most style. Only without it can "a" go behind the ordinary windows in the
    // next step.
    ASSERT_TRUE(ce::SetWindowPos(a, ce::HWND_NOTOPMOST, 0, 0, 0, 0, ce::SWP_NOMOVE | ce::SWP_NOSIZE));
    EXPECT_EQ(ce::GetWindowLongPtr(a, ce::GWL_EXSTYLE) & ce::WS_EX_TOPMOST, 0);
    ASSERT_TRUE(ce::SetWindowPos(a, ce::HWND_BOTTOM, 0, 0, 0, 0, ce::SWP_NOMOVE | ce::SWP_NOSIZE));
    EXPECT_EQ(TopLevelOrder(), (std::vector<ce::HWND>{d, c, b, a}));

    ce::HWND first = Create("first", ce::WS_CHILD, {0, 0, 1, 1}, d);
    ce::HWND second = Create("second", ce::WS_CHILD, {0, 0, 1, 1}, d);
    // Children stand in creation order from the front, their tab order.
    EXPECT_EQ(ce::GetWindow(d, ce::GW_CHILD), first);
    EXPECT_EQ(ce::GetWindow(first, ce::GW_HWNDNEXT), second);
    EXPECT_EQ(ce::GetWindow(second, ce::GW_HWNDPREV), first);
}

// The test fills this when it installs Subclass. It must stay set while Subclass is in place,
// which lasts until the fixture destroys the window.
ce::WNDPROC originalProcedure = nullptr;

// Answers WM_USER itself, so the recording procedure doesn't see that message. Everything else
// goes on to the procedure that was there before.
ce::LRESULT Subclass(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_USER) {
        return 42;
    }
    return ce::CallWindowProc(originalProcedure, window, message, wParam, lParam);
}

TEST_F(Window, WindowWordsAndSubclassing) {
    ce::HWND main = Create("main", 0, {0, 0, 10, 10});
    EXPECT_EQ(ce::SetWindowLongPtr(main, ce::GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(ce::GetWindowLongPtr(main, ce::GWLP_USERDATA), 1234);
    // Offsets count bytes, not words: 0 and sizeof(LONG_PTR) are the two words the recording class
    // asks for. A set returns the value it replaces, which is 0 in a new window.
    EXPECT_EQ(ce::SetWindowLongPtr(main, 0, -7), 0);
    EXPECT_EQ(ce::SetWindowLongPtr(main, sizeof(ce::LONG_PTR), 9), 0);
    EXPECT_EQ(ce::GetWindowLongPtr(main, 0), -7);
    EXPECT_EQ(ce::GetWindowLongPtr(main, sizeof(ce::LONG_PTR)), 9);
    // Past the class's extra bytes.
    EXPECT_EQ(ce::SetWindowLongPtr(main, 2 * sizeof(ce::LONG_PTR), 1), 0);
    // The write past the end was refused, so reading the same offset also gives 0.
    EXPECT_EQ(ce::GetWindowLongPtr(main, 2 * sizeof(ce::LONG_PTR)), 0);

    originalProcedure = reinterpret_cast<ce::WNDPROC>(
        ce::SetWindowLongPtr(main, ce::GWLP_WNDPROC, reinterpret_cast<ce::LONG_PTR>(&Subclass)));
    EXPECT_EQ(originalProcedure, &uitest::RecordingProcedure);
    received.clear();
    EXPECT_EQ(ce::SendMessage(main, ce::WM_USER, 0, 0), 42);
    // Not handled by Subclass, so it passes through RecordingProcedure to the default procedure,
    // which answers 0. That is why the log below holds this message and not WM_USER.
    EXPECT_EQ(ce::SendMessage(main, ce::WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(Log(), Strings{"main " + std::to_string(ce::WM_USER + 1)});
}

TEST_F(Window, TextGoesThroughTheTextMessages) {
    // Made directly because Create gives its windows an empty text. The name for the log is added
    // by hand, and the fixture won't destroy this window.
    ce::HWND main =
        ce::CreateWindowEx(0, uitest::kRecordingClass, u"Created", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    uitest::names[main] = "main";
    char16_t buffer[5];
    // The size includes the terminator: a buffer of 5 takes 4 characters, and the 4 returned
    // doesn't count the terminator.
    EXPECT_EQ(ce::GetWindowText(main, buffer, 5), 4);
    EXPECT_EQ(std::u16string(buffer), u"Crea");
    received.clear();
    ASSERT_TRUE(ce::SetWindowText(main, u"Lyrics line"));
    EXPECT_EQ(ce::GetWindowTextLength(main), 11);
    char16_t whole[32];
    EXPECT_EQ(ce::GetWindowText(main, whole, 32), 11);
    EXPECT_EQ(std::u16string(whole), u"Lyrics line");
    // One message for each of the three calls; asking for the length doesn't fetch the text.
    EXPECT_EQ(Log(), (Strings{"main SETTEXT", "main GETTEXTLENGTH", "main GETTEXT"}));
    // The handler is empty, so WM_CLOSE reaches the default procedure, which destroys the window.
    ce::SendMessage(main, ce::WM_CLOSE, 0, 0);
    EXPECT_FALSE(ce::IsWindow(main));
}

TEST_F(Window, EnablingReportsThePreviousStateAndTellsTheWindow) {
    ce::HWND main = Create("main", ce::WS_DISABLED, {0, 0, 10, 10});
    EXPECT_FALSE(ce::IsWindowEnabled(main));
    received.clear();
    // The return value tells whether the window was disabled before: true for this call, false for
    // the two below, which both find it enabled.
    EXPECT_TRUE(ce::EnableWindow(main, true));
    EXPECT_TRUE(ce::IsWindowEnabled(main));
    EXPECT_FALSE(ce::EnableWindow(main, true));
    EXPECT_FALSE(ce::EnableWindow(main, false));
    // Three calls but two messages, since enabling an enabled window changes nothing. wParam is
    // the new state, 1 and then 0.
    EXPECT_EQ(Log(), (Strings{"main ENABLE", "main ENABLE"}));
    EXPECT_EQ(received[0].wParam, 1u);
    EXPECT_EQ(received[1].wParam, 0u);
}

}  // namespace
