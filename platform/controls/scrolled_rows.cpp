// Scrolling and invalidation of the rows of the list view and the tree view.
#include "platform/controls/scrolled_rows.h"

#include <algorithm>

#include "platform/controls/control_look.h"
#include "platform/controls/list_view_focus.h"
#include "platform/controls/list_view_scroll.h"

namespace ce {

LRESULT ScrolledRows::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETREDRAW:
            SetRedraw(wParam != 0);
            return 0;
        case WM_VSCROLL:
            Scroll(LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            ScrollTo(WheelScrollTarget(top_, wParam));
            return 0;
        case WM_TIMER:
            bar_.Timer(window_, wParam);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            FocusChanged(message);
            return 0;
        default:
            return TextControl::Handle(message, wParam, lParam);
    }
}

void ScrolledRows::Remeasure() {
    Measure();
    Refresh();
}

RECT ScrolledRows::InsideBorder() const {
    RECT inner;
    GetClientRect(window_, &inner);
    if ((Style() & WS_BORDER) != 0 || (GetWindowLongPtr(window_, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0) {
        InflateRect(&inner, -GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
    }
    return inner;
}

RECT ScrolledRows::TakeBarPlace(const RECT& inner, RECT* area) const {
    if (!bar_.Needed()) {
        return RECT{};
    }
    area->right = std::max(inner.left, inner.right - GetSystemMetrics(SM_CXVSCROLL));
    return RECT{area->right, inner.top, inner.right, inner.bottom};
}

void ScrolledRows::PaintFrameAndBar(HDC dc, const RECT& inner, const RECT& bar, const RECT& update) {
    RECT client;
    GetClientRect(window_, &client);
    if (!EqualRect(&client, &inner)) {
        DrawControlFrame(dc, client, false);
    }
    RECT area;
    if (IntersectRect(&area, &bar, &update)) {
        bar_.Paint(dc);
    }
}

void ScrolledRows::SetRedraw(bool redraw) {
    redraw_ = redraw;
    if (redraw_) {
        Refresh();
    }
}

void ScrolledRows::Scroll(int code) { ScrollTo(ScrollCodeTarget(bar_, code, top_, PerPage())); }

void ScrolledRows::FocusChanged(UINT message) {
    if (NotifyFocusChange(window_, message)) {
        InvalidateFocusMarks();
    }
}

int ScrolledRows::PerPage() const {
    const RECT rows = RowsArea();
    return std::max(1, static_cast<int>((rows.bottom - rows.top) / rowHeight_));
}

void ScrolledRows::Invalidate(const RECT* rect) {
    if (redraw_) {
        InvalidateRect(window_, rect, false);
    }
}

void ScrolledRows::UpdateScrollBar() {
    switch (SetScrollRows(bar_, RowCount(), PerPage(), top_, [this] { return BarArea(); })) {
        case BarChange::kLayout:
            Invalidate(nullptr);
            break;
        case BarChange::kBar:
            Invalidate(&bar_.Rect());
            break;
        case BarChange::kNone:
            break;
    }
}

void ScrolledRows::ScrollTo(int top) {
    top = std::clamp(top, 0, std::max(0, RowCount() - PerPage()));
    if (top == top_) {
        return;
    }
    top_ = top;
    UpdateScrollBar();
    const RECT rows = RowsArea();
    Invalidate(&rows);
}

}  // namespace ce
