// List view geometry: the border, header, rows and scroll bar, the parts of a row, hit testing
// and scrolling by whole rows.
#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/controls/list_view_control.h"

namespace ce {

ListView::Layout ListView::ComputeLayout() const {
    Layout layout{};
    layout.inner = InsideBorder();
    RECT beside = layout.inner;
    layout.bar = TakeBarPlace(layout.inner, &beside);
    const int right = beside.right;
    int top = layout.inner.top;
    if ((Style() & LVS_NOCOLUMNHEADER) == 0) {
        top = std::min(layout.inner.bottom, top + headerHeight_);
        layout.header = RECT{layout.inner.left, layout.inner.top, right, top};
    }
    layout.rows = RECT{layout.inner.left, top, right, layout.inner.bottom};
    return layout;
}

void ListView::Measure() {
    const MeasuringDC dc(Font());
    headerHeight_ = HeaderPart::Height(dc.Get());
    checkSize_ = CheckSquareSize(dc.Get());
    int content = FontHeight(Font());
    int width = 0;
    int height = 0;
    if (ImageList_GetIconSize(images_[LVSIL_SMALL], &width, &height)) {
        content = std::max(content, height);
    }
    if (Checkboxes()) {
        content = std::max(content, checkSize_);
    }
    rowHeight_ = std::max(1, content + 2 * ScaleY(1));
}

// Does not check the row or clip: one before top_ lies above the rows area, and one past the end
// gives the place where it would start, which Paint uses.
RECT ListView::RowBounds(int row) const {
    const Layout layout = ComputeLayout();
    const int top = layout.rows.top + (row - top_) * rowHeight_;
    const int width = header_.Count() > 0 ? header_.TotalWidth() : layout.rows.right - layout.rows.left;
    return RECT{layout.rows.left, top, layout.rows.left + width, top + rowHeight_};
}

// Lays out check, icon and label from left to right within the first column. An absent part has
// equal left and right edges, so HitTest cannot land on it. From 0, with a square of 13, padding 2
// and an icon of 16, the check takes 0 to 17, the icon 17 to 35 and the label the rest.
ListView::RowParts ListView::Parts(const RECT& bounds) const {
    const HeaderColumn* first = header_.Column(0);
    const int right = first != nullptr ? bounds.left + first->width : bounds.right;
    const int padding = ScaleX(2);
    RowParts parts{};
    int x = bounds.left;
    parts.check = RECT{x, bounds.top, x, bounds.bottom};
    if (Checkboxes()) {
        parts.check.right = x = std::min(right, x + checkSize_ + 2 * padding);
    }
    parts.icon = RECT{x, bounds.top, x, bounds.bottom};
    int width = 0;
    int height = 0;
    if (ImageList_GetIconSize(images_[LVSIL_SMALL], &width, &height)) {
        parts.icon.right = x = std::min(right, x + width + padding);
    }
    parts.label = RECT{x, bounds.top, std::max(x, right), bounds.bottom};
    return parts;
}

bool ListView::ItemRect(int row, int part, RECT* rect) const {
    if (!rows_.Valid(row)) {
        return false;
    }
    const RECT bounds = RowBounds(row);
    const RowParts parts = Parts(bounds);
    switch (part) {
        case LVIR_BOUNDS:
            *rect = bounds;
            return true;
        case LVIR_ICON:
            *rect = parts.icon;
            return true;
        case LVIR_LABEL:
            *rect = parts.label;
            return true;
        case LVIR_SELECTBOUNDS:
            *rect = FullRow() ? RECT{parts.icon.left, bounds.top, bounds.right, bounds.bottom}
                              : RECT{parts.icon.left, bounds.top, parts.label.right, bounds.bottom};
            return true;
        default:
            return false;
    }
}

int ListView::HitTest(POINT point, UINT* flags) const {
    const Layout layout = ComputeLayout();
    *flags = LVHT_NOWHERE;
    if (point.y < layout.rows.top) {
        *flags = LVHT_ABOVE;
        return -1;
    }
    if (point.y >= layout.rows.bottom) {
        *flags = LVHT_BELOW;
        return -1;
    }
    if (point.x < layout.rows.left || point.x >= layout.rows.right) {
        return -1;
    }
    // With top_ 20, rows starting at y 20 and a height of 18, y 60 gives 20 + 40 / 18 = 22. Space
    // below the last row gives an index that is not valid and counts as no row.
    const int row = top_ + (point.y - layout.rows.top) / rowHeight_;
    if (!rows_.Valid(row)) {
        return -1;
    }
    const RECT bounds = RowBounds(row);
    const RowParts parts = Parts(bounds);
    if (point.x >= bounds.right || (!FullRow() && point.x >= parts.label.right)) {
        return -1;
    }
    *flags = point.x < parts.check.right  ? LVHT_ONITEMSTATEICON
             : point.x < parts.icon.right ? LVHT_ONITEMICON
                                          : LVHT_ONITEMLABEL;
    return row;
}

// Scrolls no further than necessary. With top_ 20 and a page of 10, row 29 is already in view,
// while row 30 makes 21 the new top.
void ListView::EnsureVisible(int row) {
    if (row < top_) {
        ScrollTo(row);
    } else if (row >= top_ + PerPage()) {
        ScrollTo(row - PerPage() + 1);
    }
}

}  // namespace ce
