// The shared colours of the dialogs' static controls, the line under their title and the sheets'
// tab place.
#include "prefs/dialog_common/dialog_look.h"

#include <algorithm>

#include "platform/gfx/device_context.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/objects.h"
#include "platform/ui/paint.h"
#include "platform/ui/system_metrics.h"
#include "resources/control_ids.h"

namespace prefs {

namespace {

constexpr int kSmallScreen = 240;
constexpr int kTitleLineY = 24;

// For the colour messages a dialog procedure returns the brush itself as its result. It is a stock
// brush, so nobody has to delete it. Controls other than the title keep their text colour.
ce::INT_PTR StaticColor(ce::HDC dc, ce::HWND control) {
    if (ce::GetDlgCtrlID(control) == kControlTitle) {
        ce::SetTextColor(dc, ce::GetSysColor(ce::COLOR_HIGHLIGHT));
        // Without this the text would be drawn on a box in the context's background colour, over
        // the white brush.
        ce::SetBkMode(dc, ce::TRANSPARENT);
    }
    return reinterpret_cast<ce::INT_PTR>(ce::GetStockObject(ce::WHITE_BRUSH));
}

void Paint(ce::HWND dialog, DialogPainter painter) {
    ce::PAINTSTRUCT paint;
    const ce::HDC dc = ce::BeginPaint(dialog, &paint);
    if (dc == nullptr) return;
    if (painter != nullptr) painter(dialog, dc);
    // The shorter side is taken so that a 240 by 320 screen counts as small in either orientation.
    const int shortSide = std::min(ce::GetSystemMetrics(ce::SM_CXSCREEN), ce::GetSystemMetrics(ce::SM_CYSCREEN));
    if (shortSide <= kSmallScreen && ce::GetDlgItem(dialog, kControlTitle) != nullptr) {
        ce::RECT client;
        ce::GetClientRect(dialog, &client);
        // A RECT's bottom edge is exclusive, so this covers the single pixel row 24.
        const ce::RECT line{0, kTitleLineY, client.right, kTitleLineY + 1};
        // The system owns this brush; it must not be deleted.
        ce::FillRect(dc, &line, ce::GetSysColorBrush(ce::COLOR_WINDOWFRAME));
    }
    ce::EndPaint(dialog, &paint);
}

}  // namespace

std::optional<ce::INT_PTR> DialogLookMessage(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam,
                                             DialogPainter painter) {
    switch (message) {
        case ce::WM_CTLCOLORSTATIC:
            return StaticColor(reinterpret_cast<ce::HDC>(wParam), reinterpret_cast<ce::HWND>(lParam));
        case ce::WM_PAINT:
            Paint(dialog, painter);
            return 1;
        default:
            return std::nullopt;
    }
}

// Answering the version query with COMCTL32_VERSION is how Windows CE is asked for the newer sheet
// style with its tabs at the bottom. Other callback messages get 0.
int SheetCallback(ce::HWND, ce::UINT message, ce::LPARAM) {
    return message == ce::PSCB_GETVERSION ? ce::COMCTL32_VERSION : 0;
}

int StretchControl(ce::HWND dialog, ce::HWND control, bool bottomMargin) {
    if (control == nullptr) return 0;
    ce::RECT place;
    ce::GetWindowRect(control, &place);
    // GetWindowRect reports screen coordinates, while MoveWindow expects a child's place in its
    // parent's client area.
    ce::POINT corner{place.left, place.top};
    ce::ScreenToClient(dialog, &corner);
    ce::RECT client;
    ce::GetClientRect(dialog, &client);
    // The left offset doubles as the margin: in a client area 240 wide, a control at x 8 becomes
    // 224 wide. A dialog too small for it gives 0, not a negative size.
    const int width = std::max(0, static_cast<int>(client.right) - 2 * corner.x);
    // The bottom margin is the left offset too: with a client height of 300 and the control at (8,
    // 30), the height is 262 with the margin and 270 without.
    const int height = std::max(0, static_cast<int>(client.bottom) - corner.y - (bottomMargin ? corner.x : 0));
    ce::MoveWindow(control, corner.x, corner.y, width, height, true);
    return width;
}

// With a 13-pixel scroll bar and a 1-pixel border, a list 200 wide leaves 185. The scroll bar's
// width is taken off whether or not it is showing.
int ListRowWidth(int listWidth) {
    return std::max(0, listWidth - ce::GetSystemMetrics(ce::SM_CXVSCROLL) - 2 * ce::GetSystemMetrics(ce::SM_CXBORDER));
}

}  // namespace prefs
