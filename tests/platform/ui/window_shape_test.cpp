// A window shaped by a region: taps outside the region reach the window below, and only the
// region is drawn over it.
#include "tests/platform/ui/recording_window.h"

namespace {

using uitest::received;

class WindowShapeTest : public uitest::WindowTest {};

TEST_F(WindowShapeTest, TapsAndPaintingOutsideTheRegionBelongToTheWindowBelow) {
    // The lower window covers the whole bubble. The bubble starts hidden, so its region is in
    // place before it is first drawn.
    ASSERT_NE(Create("below", ce::WS_VISIBLE, {0, 0, 200, 200}), nullptr);
    const ce::HWND bubble = Create("bubble", 0, {0, 0, 100, 100}, nullptr, 0, nullptr, ce::WS_EX_TOPMOST);
    uitest::handler = [bubble](ce::HWND window, ce::UINT message, ce::WPARAM,
                               ce::LPARAM) -> std::optional<ce::LRESULT> {
        if (message != ce::WM_PAINT) return std::nullopt;
        ce::PAINTSTRUCT paint;
        // BeginPaint marks the area as painted. Without it the window would keep asking for
        // WM_PAINT and Pump would not run out of messages.
        const ce::HDC dc = ce::BeginPaint(window, &paint);
        const ce::HBRUSH brush = ce::CreateSolidBrush(window == bubble ? ce::RGB(255, 0, 0) : ce::RGB(0, 0, 255));
        ce::FillRect(dc, &paint.paint, brush);
        ce::DeleteObject(brush);
        ce::EndPaint(window, &paint);
        return 0;
    };
    // The bubble's rectangle is 100 by 100 but its region only 50 by 50, so (25, 25) lies in both
    // and (75, 75) only in the rectangle. The window owns the region from here on, so the test
    // doesn't delete it.
    ASSERT_TRUE(ce::SetWindowRgn(bubble, ce::CreateRectRgn(0, 0, 50, 50), true));
    ce::ShowWindow(bubble, ce::SW_SHOWNA);
    uitest::Pump();
    EXPECT_EQ(uitest::ScreenPixel(25, 25), ce::RGB(255, 0, 0));
    EXPECT_EQ(uitest::ScreenPixel(75, 75), ce::RGB(0, 0, 255));

    received.clear();
    for (ce::POINT point : {ce::POINT{25, 25}, ce::POINT{75, 75}}) {
        ce::HostMouseButton(ce::MouseButton::kLeft, true, point);
        ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
    }
    uitest::Pump();
    std::vector<std::string> taps;
    for (const std::string& line : uitest::Log()) {
        // Keeps the presses alone; releases and other messages the taps cause would make the
        // comparison depend on more than the hit window.
        if (line.find("LBUTTONDOWN") != std::string::npos) taps.push_back(line);
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"bubble LBUTTONDOWN", "below LBUTTONDOWN"}));

    // GetWindowRgn fills a region supplied by the caller, so an empty one is made first. It stays
    // the test's own and is deleted below.
    ce::HRGN copy = ce::CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(ce::GetWindowRgn(bubble, copy), ce::RGN_ERROR);
    EXPECT_TRUE(ce::PtInRegion(copy, 10, 10));
    ce::DeleteObject(copy);

    // Back to the whole rectangle: the bubble covers its corner again.
    ce::SetWindowRgn(bubble, nullptr, true);
    uitest::Pump();
    EXPECT_EQ(uitest::ScreenPixel(75, 75), ce::RGB(255, 0, 0));
    // With the region removed, RGN_ERROR is the answer for a window that has none.
    EXPECT_EQ(ce::GetWindowRgn(bubble, nullptr), ce::RGN_ERROR);
}

}  // namespace
