// The look the effects pages share.
#include "prefs/effects/page_look.h"

#include <algorithm>

#include "platform/gfx/gdi.h"
#include "platform/ui/paint.h"
#include "platform/ui/system_metrics.h"
#include "resources/control_ids.h"

namespace {

using namespace ce;

// Tests the shorter side, so a 240 x 320 screen counts as small in either orientation.
bool SmallScreen() { return std::min(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)) <= 240; }

// Runs drawExtra before the separator, so the line ends up on top. EndPaint has to be reached on
// every path, because it closes what BeginPaint opened.
void PaintPage(HWND page, void (*drawExtra)(HWND, HDC)) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(page, &paint);
    if (drawExtra != nullptr) drawExtra(page, dc);
    const HWND title = GetDlgItem(page, kControlTitle);
    if (title != nullptr && SmallScreen()) {
        RECT place;
        GetWindowRect(title, &place);
        POINT below{0, place.bottom};
        ScreenToClient(page, &below);
        RECT client;
        GetClientRect(page, &client);
        // One pixel high, leaving one free row between the title and the line.
        const RECT line{client.left, below.y + 1, client.right, below.y + 2};
        FillRect(dc, &line, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    EndPaint(page, &paint);
}

}  // namespace

bool AnswerPageLook(HWND page, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result,
                    void (*drawExtra)(HWND, HDC)) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            // Other static controls stay unanswered and keep their default colours.
            if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != kControlTitle) return false;
            // For this message the dialog procedure's answer is the background brush itself. A
            // stock brush is used, so nobody has to delete it.
            SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_HIGHLIGHT));
            *result = reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
            return true;
        case WM_PAINT:
            PaintPage(page, drawExtra);
            *result = 1;
            return true;
        default:
            return false;
    }
}

// The version answer to PSCB_GETVERSION is what moves the tabs; other notices get 0.
int SheetCallback(HWND, UINT message, LPARAM) { return message == PSCB_GETVERSION ? COMCTL32_VERSION : 0; }
