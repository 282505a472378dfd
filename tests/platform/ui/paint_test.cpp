// Painting: only the invalid rectangle is redrawn, the order of posted messages, paint and
// timers, children clipping their parent, erasing with the class brush, painting at once, what
// a hidden window uncovers, and the screen's changed-area record.
#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::Log;
using uitest::Pump;
using uitest::received;
using uitest::ScreenPixel;
using Strings = std::vector<std::string>;

// The colours differ from one another, so a single screen pixel tells which window painted it
// last.
constexpr ce::COLORREF kRed = ce::RGB(200, 0, 0);
constexpr ce::COLORREF kBlue = ce::RGB(0, 0, 200);
constexpr ce::COLORREF kYellow = ce::RGB(250, 250, 0);

// Windows fill their whole client area with their colour on WM_PAINT; the DC's clip decides
// what really changes. The last paint rectangle of each window is kept.
class Paint : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The handler answers WM_PAINT for windows that have a colour and returns nullopt for the
        // rest, which leaves those messages to the recording window.
        uitest::handler = [this](ce::HWND window, ce::UINT message, ce::WPARAM,
                                 ce::LPARAM) -> std::optional<ce::LRESULT> {
            const auto colour = colours_.find(window);
            if (message != ce::WM_PAINT || colour == colours_.end()) {
                return std::nullopt;
            }
            ce::PAINTSTRUCT paint;
            ce::HDC dc = ce::BeginPaint(window, &paint);
            // BeginPaint reports the rectangle in client coordinates, and the tests compare it in
            // that form.
            painted_[window] = paint.paint;
            ce::RECT client;
            ce::GetClientRect(window, &client);
            ce::HBRUSH brush = ce::CreateSolidBrush(colour->second);
            ce::FillRect(dc, &client, brush);
            ce::DeleteObject(brush);
            ce::EndPaint(window, &paint);
            return 0;
        };
    }

    // The colour is entered only after the window exists, because its handle is the key. The first
    // paint happens later, in Pump or UpdateWindow, and so finds the colour.
    ce::HWND Painted(const std::string& name, ce::COLORREF colour, ce::RECT rect, ce::HWND parent = nullptr) {
        ce::HWND window = Create(name, ce::WS_VISIBLE | (parent != nullptr ? ce::WS_CHILD : 0), rect, parent);
        colours_[window] = colour;
        return window;
    }

    // Changing an entry affects the next paint only. It invalidates nothing, so a test has to do
    // that itself.
    std::map<ce::HWND, ce::COLORREF> colours_;
    std::map<ce::HWND, ce::RECT> painted_;
};

// Two separate rectangles are invalidated. The reported rectangle is their bounding box, while the
// pixels that change are those of the two alone.
TEST_F(Paint, OnlyTheInvalidRectangleIsRedrawn) {
    ce::HWND window = Painted("window", kRed, {200, 300, 300, 400});
    Pump();
    ASSERT_EQ(ScreenPixel(250, 350), kRed);

    colours_[window] = kBlue;
    const ce::RECT first{10, 10, 30, 20};
    const ce::RECT second{40, 15, 50, 25};
    ASSERT_TRUE(ce::InvalidateRect(window, &first, false));
    ASSERT_TRUE(ce::InvalidateRect(window, &second, false));
    ce::RECT update;
    ASSERT_TRUE(ce::GetUpdateRect(window, &update, false));
    // The union of {10, 10, 30, 20} and {40, 15, 50, 25} takes the smallest left and top and the
    // largest right and bottom.
    const ce::RECT bounds{10, 10, 50, 25};
    EXPECT_TRUE(ce::EqualRect(&update, &bounds));
    received.clear();
    Pump();
    // Both rectangles were invalidated without erasing, so one paint covers them and no erase
    // message appears.
    EXPECT_EQ(Log(), Strings{"window PAINT"});
    EXPECT_TRUE(ce::EqualRect(&painted_[window], &bounds));
    EXPECT_FALSE(ce::GetUpdateRect(window, &update, false));

    struct Probe {
        int x, y;
        ce::COLORREF colour;
    };
    // The window starts at (200, 300), so the first rectangle covers x 210 to 229 and y 310 to 319
    // on the screen. Right and bottom edges are exclusive, hence blue at (229, 319) and red at
    // (230, 310). (235, 315) lies in the bounding box but in neither rectangle and stays red.
    const Probe probes[] = {
        {210, 310, kBlue}, {229, 319, kBlue}, {240, 315, kBlue}, {249, 324, kBlue},
        {230, 310, kRed},  {209, 310, kRed},  {229, 320, kRed},  {235, 315, kRed},  // between the two
        {250, 324, kRed},  {240, 325, kRed},  {200, 300, kRed},  {299, 399, kRed},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(ScreenPixel(probe.x, probe.y), probe.colour) << probe.x << "," << probe.y;
    }
}

TEST_F(Paint, PostedMessagesComeBeforePaintAndPaintBeforeTimers) {
    ce::HWND window = Painted("window", kRed, {0, 0, 20, 20});
    Pump();
    ASSERT_EQ(ce::SetTimer(window, 3, ce::kMinimumTimerPeriod, nullptr), 3u);
    // Sleeping two periods makes sure that the timer is due before the loop starts, so its last
    // place is a matter of priority and not of timing.
    ce::Sleep(2 * ce::kMinimumTimerPeriod);
    ce::InvalidateRect(window, nullptr, false);
    ce::PostMessage(window, ce::WM_USER, 0, 0);
    ce::PostMessage(window, ce::WM_USER + 1, 0, 0);
    std::vector<ce::UINT> order;
    for (int index = 0; index < 4; ++index) {
        ce::MSG message;
        ASSERT_TRUE(ce::GetMessage(&message, nullptr, 0, 0));
        order.push_back(message.message);
        // Dispatching matters here: WM_PAINT is offered again for as long as the window is
        // invalid, and only the handler's BeginPaint validates it.
        ce::DispatchMessage(&message);
    }
    EXPECT_EQ(order, (std::vector<ce::UINT>{ce::WM_USER, ce::WM_USER + 1, ce::WM_PAINT, ce::WM_TIMER}));
    ce::MSG message;
    EXPECT_FALSE(ce::PeekMessage(&message, nullptr, ce::WM_PAINT, ce::WM_PAINT, ce::PM_REMOVE));
}

// The parent fills its whole client area, and the child is not asked to repaint. Its yellow can
// survive only if the parent's drawing is clipped around it.
TEST_F(Paint, ChildrenClipTheirParentsPainting) {
    ce::HWND parent = Painted("parent", kRed, {0, 100, 100, 200});
    Painted("child", kYellow, {10, 10, 30, 30}, parent);
    Pump();
    ASSERT_EQ(ScreenPixel(15, 115), kYellow);
    colours_[parent] = kBlue;
    received.clear();
    ce::InvalidateRect(parent, nullptr, false);
    Pump();
    EXPECT_EQ(Log(), Strings{"parent PAINT"});
    // The child covers screen x 10 to 29 and y 110 to 129, so (29, 129) is its last pixel and (30,
    // 130) is already the parent's.
    EXPECT_EQ(ScreenPixel(15, 115), kYellow);
    EXPECT_EQ(ScreenPixel(29, 129), kYellow);
    EXPECT_EQ(ScreenPixel(30, 130), kBlue);
    EXPECT_EQ(ScreenPixel(5, 105), kBlue);
}

TEST_F(Paint, EraseFillsTheClassBrushUnlessTheWindowErasesItself) {
    ce::HWND plain = Create("plain", ce::WS_VISIBLE, {300, 0, 340, 40});
    Pump();
    EXPECT_EQ(ScreenPixel(320, 20), uitest::kBackground);

    bool erased = false;
    // This replaces the fixture's handler. Answering WM_ERASEBKGND with 0 says that the background
    // was not erased, and BeginPaint passes that on in the erase field.
    uitest::handler = [&](ce::HWND window, ce::UINT message, ce::WPARAM, ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message == ce::WM_ERASEBKGND) {
            return 0;
        }
        if (message == ce::WM_PAINT) {
            ce::PAINTSTRUCT paint;
            ce::BeginPaint(window, &paint);
            erased = paint.erase;
            ce::EndPaint(window, &paint);
            return 0;
        }
        return std::nullopt;
    };
    ce::InvalidateRect(plain, nullptr, true);
    received.clear();
    Pump();
    // The erase message follows the paint message in the log because BeginPaint sends it from
    // inside the paint handler.
    EXPECT_EQ(Log(), (Strings{"plain PAINT", "plain ERASEBKGND"}));
    EXPECT_TRUE(erased);

    // Without the erase request there is no erase message, and the erase field is false.
    ce::InvalidateRect(plain, nullptr, false);
    received.clear();
    Pump();
    EXPECT_EQ(Log(), Strings{"plain PAINT"});
    EXPECT_FALSE(erased);
}

// A new window is invalid as a whole, so the first update paints it without a message loop. The
// second one succeeds too but sends nothing.
TEST_F(Paint, UpdateWindowPaintsAtOnceAndOnlyWhenSomethingIsInvalid) {
    ce::HWND window = Painted("window", kRed, {0, 300, 50, 350});
    received.clear();
    ASSERT_TRUE(ce::UpdateWindow(window));
    EXPECT_EQ(Log(), (Strings{"window PAINT", "window ERASEBKGND"}));
    EXPECT_EQ(ScreenPixel(10, 310), kRed);
    received.clear();
    ASSERT_TRUE(ce::UpdateWindow(window));
    ce::ValidateRect(window, nullptr);
    EXPECT_EQ(Log(), Strings{});

    // A hidden window collects nothing to paint.
    ce::ShowWindow(window, ce::SW_HIDE);
    ce::InvalidateRect(window, nullptr, true);
    ce::RECT update;
    // The invalidation was made while the window was hidden and must leave no update rectangle
    // behind.
    EXPECT_FALSE(ce::GetUpdateRect(window, &update, false));
}

// The two windows overlap at screen x 150 to 199 and y 550 to 599. Only that part of the lower one
// should be repainted when the upper one is hidden.
TEST_F(Paint, HidingAWindowRepaintsWhatItCoveredAndTheDesktop) {
    ce::HWND below = Painted("below", kRed, {100, 500, 200, 600});
    ce::HWND above = Painted("above", kBlue, {150, 550, 250, 630});
    Pump();
    ASSERT_EQ(ScreenPixel(160, 560), kBlue);
    ASSERT_EQ(ScreenPixel(120, 520), kRed);
    received.clear();
    ce::ShowWindow(above, ce::SW_HIDE);
    Pump();
    // The activation passes to the window below, which is not raised: it was in front already.
    EXPECT_EQ(Log(), (Strings{"above SHOWWINDOW", "above 6", "below 6", "above KILLFOCUS", "below SETFOCUS",
                              "below PAINT", "below ERASEBKGND"}));
    // The overlap in the lower window's client coordinates: 150 - 100 = 50 and 550 - 500 = 50, up
    // to its own corner at 100.
    const ce::RECT uncovered{50, 50, 100, 100};
    EXPECT_TRUE(ce::EqualRect(&painted_[below], &uncovered));
    EXPECT_EQ(ScreenPixel(160, 560), kRed);
    // Only the hidden window covered this point, so the desktop has to fill it.
    EXPECT_EQ(ScreenPixel(220, 600), ce::GetSysColor(ce::COLOR_BACKGROUND));

    // Moving the lower window to the front again paints it whole.
    received.clear();
    ce::ShowWindow(above, ce::SW_SHOW);
    // The zeros for position and size are ignored because of the two flags, so only the stacking
    // order changes.
    ce::SetWindowPos(below, ce::HWND_TOP, 0, 0, 0, 0, ce::SWP_NOMOVE | ce::SWP_NOSIZE);
    Pump();
    EXPECT_EQ(ScreenPixel(160, 560), kRed);
    EXPECT_EQ(ScreenPixel(220, 600), kBlue);
}

TEST_F(Paint, TheScreenRecordsWhatChanged) {
    ce::Screen& screen = ce::Screen::Get();
    Pump();
    ce::RECT dirty;
    // Taking the record also clears it. This first call discards what earlier drawing left, so the
    // next one must find nothing.
    screen.TakeDirty(&dirty);
    EXPECT_FALSE(screen.TakeDirty(&dirty));

    ce::HWND window = Painted("window", kRed, {400, 10, 440, 50});
    Pump();
    ASSERT_TRUE(screen.TakeDirty(&dirty));
    const ce::RECT whole{400, 10, 440, 50};
    EXPECT_TRUE(ce::EqualRect(&dirty, &whole));

    // Drawing outside painting lands at once and is recorded too.
    ce::HDC dc = ce::GetDC(window);
    // Client (1, 2) of a window at (400, 10) is screen (401, 12).
    ce::SetPixel(dc, 1, 2, kYellow);
    ce::ReleaseDC(window, dc);
    EXPECT_EQ(ScreenPixel(401, 12), kYellow);
    ASSERT_TRUE(screen.TakeDirty(&dirty));
    // The record covers the window's whole area although a single pixel was set.
    EXPECT_TRUE(ce::EqualRect(&dirty, &whole));
}

TEST_F(Paint, AResizedScreenIsRepaintedWhole) {
    ce::Screen& screen = ce::Screen::Get();
    ce::HWND window = Painted("window", kRed, {0, 0, 40, 40});
    Pump();
    screen.Resize(320, 240);
    EXPECT_EQ(screen.Size().cx, 320);
    EXPECT_EQ(screen.Size().cy, 240);
    // The new bitmap shows the desktop colour even before the windows get to paint.
    EXPECT_EQ(ScreenPixel(100, 100), ce::GetSysColor(ce::COLOR_BACKGROUND));
    received.clear();
    Pump();
    EXPECT_EQ(Log(), (Strings{"window PAINT", "window ERASEBKGND"}));
    EXPECT_EQ(ScreenPixel(10, 10), kRed);
    EXPECT_EQ(ScreenPixel(300, 200), ce::GetSysColor(ce::COLOR_BACKGROUND));
    ce::RECT dirty;
    ASSERT_TRUE(screen.TakeDirty(&dirty));
    const ce::RECT all{0, 0, 320, 240};
    // The whole new screen is recorded as changed, and not just the part that the window
    // repainted.
    EXPECT_TRUE(ce::EqualRect(&dirty, &all));
    // The screen is one shared object, so its size is put back for later tests, some of which use
    // coordinates outside 320 x 240.
    screen.Resize(ce::Screen::kDefaultWidth, ce::Screen::kDefaultHeight);
    ce::DestroyWindow(window);
}

}  // namespace
