// The notification area: icons drawn in the task bar, taps reported to their (hidden) window,
// and icons going with NIM_DELETE or with the window.
#include "platform/shell/notify_icon.h"

#include <algorithm>

#include "tests/platform/shell/shell_fixture.h"

namespace {

using shelltest::kBar;

// Adds, changes and removes notification icons through Shell_NotifyIcon and judges the result from
// outside: by the icon's colour among the presented pixels of the bar, and by the callback
// messages its window receives. Each icon is a solid colour, so finding that colour gives the
// icon's place, and that place is where the tests tap. The queue has to be settled after each
// change before the pixels or the messages are read.
constexpr ce::UINT kCallback = 2024;
constexpr ce::COLORREF kGreen = ce::RGB(0, 200, 0);

// A 16 x 16 icon of one colour, opaque everywhere.
ce::HICON SolidIcon(ce::COLORREF colour) {
    ce::HBITMAP image = ce::CreateBitmap(16, 16, 1, 32, nullptr);
    // Bounds looks for exact colours, so the image is one flat colour with no shading at the
    // edges.
    std::fill_n(ce::BitmapPixels(image), 16 * 16, ce::PixelFromColour(colour));
    ce::HBITMAP mask = ce::CreateBitmap(16, 16, 1, 1, nullptr);
    const ce::ICONINFO info{true, 0, 0, mask, image};
    const ce::HICON icon = ce::CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are deleted here, while the returned icon is
    // the caller's to destroy.
    ce::DeleteObject(image);
    ce::DeleteObject(mask);
    return icon;
}

class NotifyIcon : public shelltest::ShellTest {
protected:
    // The window and the id together name an icon; the flags say which of the other fields count,
    // here the callback message, the icon and the tip.
    ce::NOTIFYICONDATA Record(ce::HWND window, ce::UINT id, ce::HICON icon) const {
        ce::NOTIFYICONDATA data{};
        data.cbSize = sizeof data;
        data.hWnd = window;
        data.uID = id;
        data.uFlags = ce::NIF_MESSAGE | ce::NIF_ICON | ce::NIF_TIP;
        data.uCallbackMessage = kCallback;
        data.hIcon = icon;
        std::u16string_view tip = u"Player";
        // Copies no terminator; the zero after the text comes from the record having been cleared
        // above.
        std::copy(tip.begin(), tip.end(), data.szTip);
        return data;
    }

    // The bounds of the presented pixels of colour in the bar; empty when there are none.
    ce::RECT Bounds(ce::COLORREF colour) const {
        // UnionRect ignores an empty rectangle, so the first match becomes the bounds instead of
        // being joined to the corner at 0, 0. Matches at (200, 5) and (215, 20) give {200, 5, 216,
        // 21}, 16 wide and 16 high.
        ce::RECT bounds{};
        for (int y = 0; y < kBar; ++y) {
            for (int x = 0; x < shelltest::kWidth; ++x) {
                if (FramePixel(x, y) == colour) {
                    const ce::RECT pixel{x, y, x + 1, y + 1};
                    ce::UnionRect(&bounds, &bounds, &pixel);
                }
            }
        }
        return bounds;
    }

    bool Shows(ce::COLORREF colour) const {
        const ce::RECT bounds = Bounds(colour);
        return !ce::IsRectEmpty(&bounds);
    }

    // A callback carries the icon's id in wParam and the mouse message in lParam. The result keeps
    // the order of arrival, so a test can compare a whole series of taps.
    std::vector<ce::LPARAM> CallbacksTo(ce::HWND window, ce::UINT id) const {
        std::vector<ce::LPARAM> taps;
        for (const uitest::Received& entry : uitest::received) {
            if (entry.window == window && entry.message == kCallback && entry.wParam == id) {
                taps.push_back(entry.lParam);
            }
        }
        return taps;
    }
};

TEST_F(NotifyIcon, IsDrawnAtSixteenPixelsAndReportsTapsToItsHiddenWindow) {
    const ce::HWND window = Create("player", 0, {0, kBar, 100, 100});  // never shown
    const ce::HICON icon = SolidIcon(kGreen);
    ce::NOTIFYICONDATA data = Record(window, 1, icon);
    ASSERT_TRUE(ce::Shell_NotifyIcon(ce::NIM_ADD, &data));
    ce::DestroyIcon(icon);  // the shell keeps its own copy
    // The same window and id are already there, so a second add is refused and does not replace
    // the first.
    EXPECT_FALSE(ce::Shell_NotifyIcon(ce::NIM_ADD, &data));
    Settle();
    const ce::RECT bounds = Bounds(kGreen);
    // Fatal on failure, since the taps below are aimed using these bounds.
    ASSERT_EQ(bounds.right - bounds.left, 16);
    ASSERT_EQ(bounds.bottom - bounds.top, 16);

    const ce::POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    host_.Tap(middle);
    host_.Tap(middle);  // quick second tap
    host_.Tap(middle, ce::MouseButton::kRight);
    host_.Tap({bounds.left - 30, middle.y});  // beside the icon
    Settle();
    // The comparison is exact: releases are not reported, the quick second tap comes as a double
    // click, and the tap beside the icon adds nothing.
    const std::vector<ce::LPARAM> expected{ce::WM_LBUTTONDOWN, ce::WM_LBUTTONDBLCLK, ce::WM_RBUTTONDOWN};
    EXPECT_EQ(CallbacksTo(window, 1), expected);
}

TEST_F(NotifyIcon, ModifyDeleteAndTheWindowsEndRemoveIt) {
    const ce::HWND window = Create("player", 0, {0, kBar, 100, 100});
    const ce::COLORREF kRed = ce::RGB(220, 0, 0);
    const ce::COLORREF kBlue = ce::RGB(0, 0, 230);
    const ce::HICON green = SolidIcon(kGreen);
    const ce::HICON red = SolidIcon(kRed);
    const ce::HICON blue = SolidIcon(kBlue);
    ce::NOTIFYICONDATA first = Record(window, 1, green);
    ce::NOTIFYICONDATA second = Record(window, 2, red);
    // Neither changing nor deleting adds an icon by itself; both fail until NIM_ADD has succeeded.
    EXPECT_FALSE(ce::Shell_NotifyIcon(ce::NIM_MODIFY, &first));
    EXPECT_FALSE(ce::Shell_NotifyIcon(ce::NIM_DELETE, &first));
    ASSERT_TRUE(ce::Shell_NotifyIcon(ce::NIM_ADD, &first));
    ASSERT_TRUE(ce::Shell_NotifyIcon(ce::NIM_ADD, &second));
    Settle();
    // Kept now, because once the red icon is gone its place can no longer be found by colour.
    const ce::RECT redPlace = Bounds(kRed);
    EXPECT_GT(Bounds(kGreen).left, redPlace.left);  // the first added is rightmost

    // Only the icon is flagged, so this change is about the picture alone.
    first.uFlags = ce::NIF_ICON;
    first.hIcon = blue;
    ASSERT_TRUE(ce::Shell_NotifyIcon(ce::NIM_MODIFY, &first));
    ASSERT_TRUE(ce::Shell_NotifyIcon(ce::NIM_DELETE, &second));
    Settle();
    EXPECT_FALSE(Shows(kGreen));
    EXPECT_FALSE(Shows(kRed));
    EXPECT_TRUE(Shows(kBlue));
    // A tap where the deleted icon was must not bring its window a callback for id 2.
    host_.Tap({(redPlace.left + redPlace.right) / 2, kBar / 2});
    Settle();
    EXPECT_TRUE(CallbacksTo(window, 2).empty());

    // No NIM_DELETE is sent first: the icon must go along with its window, and a delete afterwards
    // then finds nothing.
    ce::DestroyWindow(window);
    Settle();
    EXPECT_FALSE(Shows(kBlue));
    EXPECT_FALSE(ce::Shell_NotifyIcon(ce::NIM_DELETE, &first));

    // A living window and a valid icon, so that only the short cbSize can be the reason for the
    // refusal.
    const ce::HWND another = Create("another", 0, {0, kBar, 100, 100});
    ce::NOTIFYICONDATA small = Record(another, 1, green);
    small.cbSize = 8;
    EXPECT_FALSE(ce::Shell_NotifyIcon(ce::NIM_ADD, &small));
    EXPECT_FALSE(ce::Shell_NotifyIcon(ce::NIM_ADD, nullptr));
    // The shell works from copies, so these three still belong to the test.
    for (ce::HICON icon : {green, red, blue}) {
        ce::DestroyIcon(icon);
    }
}

}  // namespace
