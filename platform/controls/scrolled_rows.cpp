// Scrolling and invalidation of the rows of the list view and the tree view.
#include "platform/controls/scrolled_rows.h"

#include <algorithm>

#include "platform/controls/list_view_scroll.h"

namespace ce {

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
