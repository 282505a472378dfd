// Tree view geometry, scrolling and painting: one row per visible item, indented by its depth,
// with lines to its parent and siblings, an expand button, its picture and its text.
#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/controls/tree_view_control.h"

namespace ce {

namespace {

// Works out where the visible items lie, finds the item under a point and paints the rows. Measure
// sets rowHeight_ and indent_, and together with top_ they place everything in RowTop and Parts.
// HitTest and PaintRow both take their cells from Parts, so what is drawn and what is hit agree.
// Item rows are current only after items_.Rows() has run since the last change; Relayout does
// that, then corrects top_ and the scroll bar before it invalidates.
void FillLine(HDC dc, int left, int top, int right, int bottom) {
    const RECT line{left, top, right, bottom};
    FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
}

}  // namespace

TreeView::Layout TreeView::ComputeLayout() const {
    Layout layout{};
    layout.inner = InsideBorder();
    layout.rows = layout.inner;
    // The rows start as the whole inner area, and the bar's share is taken out through the
    // pointer.
    layout.bar = TakeBarPlace(layout.inner, &layout.rows);
    return layout;
}

void TreeView::Measure() {
    int width = 0;
    int height = 0;
    // Both sizes start at zero, so without an image list the font alone decides the row height.
    ImageList_GetIconSize(images_, &width, &height);
    rowHeight_ = std::max(FontHeight(Font()), height) + 2 * ScaleY(1);
    // With no display scaling, a 16 pixel picture gives 19 and a control without pictures gets 16.
    indent_ = std::max(ScaleX(16), width + ScaleX(3));
}

// Rows scrolled off the top get a position above the area: with top_ 5 and a height of 20, row 7
// starts 40 below the top and row 4 starts 20 above it.
int TreeView::RowTop(int row) const { return ComputeLayout().rows.top + (row - top_) * rowHeight_; }

TreeView::ItemParts TreeView::Parts(const TreeItem* item, HDC dc) const {
    const RECT rows = ComputeLayout().rows;
    const int top = RowTop(item->row);
    // Top-level items get a cell of their own only if there are lines or buttons to put in it.
    const bool rootCell = (Style() & TVS_LINESATROOT) != 0 && (Style() & (TVS_HASLINES | TVS_HASBUTTONS)) != 0;
    // With a root cell and an indent of 19, an item at depth 2 starts 57 from the left and its
    // button cell spans 38 to 57.
    const int x = rows.left + (item->depth + (rootCell ? 1 : 0)) * indent_;
    ItemParts parts{};
    // Without a root cell a top-level item starts at the left edge, and its button rectangle stays
    // empty.
    if (x > rows.left) {
        parts.button = RECT{x - indent_, top, x, top + rowHeight_};
    }
    int width = 0;
    int height = 0;
    const int iconRight = ImageList_GetIconSize(images_, &width, &height) ? x + width + ScaleX(2) : x;
    parts.icon = RECT{x, top, iconRight, top + rowHeight_};
    SIZE text{0, 0};
    GetTextExtentPoint32(dc, item->text.c_str(), static_cast<int>(item->text.size()), &text);
    // The width includes padding on both sides of the text, which PaintRow takes off again before
    // drawing.
    parts.label = RECT{iconRight, top, iconRight + text.cx + 2 * ScaleX(2), top + rowHeight_};
    return parts;
}

TreeItem* TreeView::HitTest(POINT point, UINT* flags) {
    const Layout layout = ComputeLayout();
    *flags = point.y < layout.rows.top ? TVHT_ABOVE : point.y >= layout.rows.bottom ? TVHT_BELOW : TVHT_NOWHERE;
    if (*flags != TVHT_NOWHERE || point.x < layout.rows.left || point.x >= layout.rows.right) {
        return nullptr;
    }
    const std::vector<TreeItem*>& rows = items_.Rows();
    // With top_ 5 and rows 20 high, a point 45 below the top falls in row 7.
    const int row = top_ + (point.y - layout.rows.top) / rowHeight_;
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    TreeItem* item = rows[row];
    MeasuringDC dc(Font());
    const ItemParts parts = Parts(item, dc.Get());
    // A button cell counts as a button only when one is drawn there; otherwise the point falls
    // through to the indent.
    if (point.x >= parts.button.left && point.x < parts.button.right && items_.HasChildren(item) &&
        (Style() & TVS_HASBUTTONS) != 0) {
        *flags = TVHT_ONITEMBUTTON;
    } else if (point.x < parts.icon.left) {
        *flags = TVHT_ONITEMINDENT;
    } else if (point.x < parts.icon.right) {
        *flags = TVHT_ONITEMICON;
    } else {
        *flags = point.x < parts.label.right ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
    }
    return item;
}

bool TreeView::ItemRect(TreeItem* item, bool textOnly, RECT* rect) {
    items_.Rows();
    if (item->row < 0) {
        return false;
    }
    if (textOnly) {
        MeasuringDC dc(Font());
        *rect = Parts(item, dc.Get()).label;
    } else {
        const RECT rows = ComputeLayout().rows;
        *rect = RECT{rows.left, RowTop(item->row), rows.right, RowTop(item->row) + rowHeight_};
    }
    return true;
}

void TreeView::Relayout(TreeItem* from) {
    items_.Changed();
    const int count = static_cast<int>(items_.Rows().size());
    // Keeps the last page full after rows disappear: with 10 rows per page, a shrink from 30 rows
    // to 12 pulls top_ back from 20 to 2.
    top_ = std::clamp(top_, 0, std::max(0, count - PerPage()));
    UpdateScrollBar();
    const RECT rows = ComputeLayout().rows;
    RECT below = rows;
    // A null or hidden item has no row to start from, so the whole area is redrawn.
    if (from != nullptr && from->row >= 0) {
        // An item scrolled off the top would otherwise start the rectangle above the rows.
        below.top = std::max(rows.top, RowTop(from->row));
    }
    if (below.top < below.bottom) {
        Invalidate(&below);
    }
}

void TreeView::InvalidateItem(const TreeItem* item) {
    if (item == nullptr) {
        return;
    }
    items_.Rows();
    // The row just past the full page passes the test because part of it may be in view. A hidden
    // item's -1 lies before top_ and is dropped.
    if (item->row < top_ || item->row > top_ + PerPage()) {
        return;
    }
    const RECT rows = ComputeLayout().rows;
    const RECT row{rows.left, RowTop(item->row), rows.right, RowTop(item->row) + rowHeight_};
    Invalidate(&row);
}

void TreeView::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    {
        // Put back before EndPaint frees the DC.
        SelectedFont font(dc, Font());
        const Layout layout = ComputeLayout();
        PaintFrameAndBar(dc, layout.inner, layout.bar, paint.paint);
        RECT area;
        if (IntersectRect(&area, &layout.rows, &paint.paint)) {
            // Keeps rows that are cut off at an edge from painting over the border or the bar.
            IntersectClipRect(dc, layout.rows.left, layout.rows.top, layout.rows.right, layout.rows.bottom);
            const std::vector<TreeItem*>& rows = items_.Rows();
            // Only rows that touch the update rectangle are painted. Its bottom is exclusive,
            // hence the minus one for the last row: 40 pixels of 20-pixel rows end at row 1, not
            // 2.
            const int first = top_ + (area.top - layout.rows.top) / rowHeight_;
            const int last =
                std::min(static_cast<int>(rows.size()) - 1, top_ + (area.bottom - 1 - layout.rows.top) / rowHeight_);
            for (int row = first; row <= last; ++row) {
                PaintRow(dc, layout, rows[row]);
            }
            // Rows fill their own background, so just the space after the last one is left to
            // clear. With no items last is -1, and this starts at row 0.
            const RECT below{layout.rows.left, std::max(area.top, RowTop(last + 1)), layout.rows.right, area.bottom};
            if (below.top < below.bottom) {
                FillRect(dc, &below, GetSysColorBrush(COLOR_WINDOW));
            }
        }
    }
    EndPaint(window_, &paint);
}

void TreeView::PaintRow(HDC dc, const Layout& layout, TreeItem* item) {
    const ItemParts parts = Parts(item, dc);
    const RECT row{layout.rows.left, parts.label.top, layout.rows.right, parts.label.bottom};
    FillRect(dc, &row, GetSysColorBrush(COLOR_WINDOW));
    if ((Style() & TVS_HASLINES) != 0) {
        DrawLines(dc, item, row);
    }
    if ((Style() & TVS_HASBUTTONS) != 0 && items_.HasChildren(item) && !IsRectEmpty(&parts.button)) {
        // The square takes three quarters of the smaller side: a cell 19 wide in a 20 high row
        // gives 14.
        const int side = std::min(parts.button.right - parts.button.left, rowHeight_) * 3 / 4;
        const int left = (parts.button.left + parts.button.right - side) / 2;
        const int top = (parts.button.top + parts.button.bottom - side) / 2;
        const RECT button{left, top, left + side, top + side};
        // Clears the connecting lines drawn earlier, so they do not run through the arrow.
        FillRect(dc, &button, GetSysColorBrush(COLOR_WINDOW));
        const bool expanded = (item->state & TVIS_EXPANDED) != 0;
        DrawArrowGlyph(dc, button, expanded ? ArrowDirection::kDown : ArrowDirection::kRight, true);
    }
    const bool selected = item == caret_;
    const bool focused = GetFocus() == window_;
    if (images_ != nullptr) {
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(images_, &width, &height);
        ImageList_Draw(images_, selected ? item->selectedImage : item->image, dc, parts.icon.left,
                       parts.icon.top + (rowHeight_ - height) / 2, ILD_TRANSPARENT);
    }
    // Without the focus the selection shows only under TVS_SHOWSELALWAYS, and then in the button
    // face colour with ordinary text.
    const bool shown = selected && (focused || (Style() & TVS_SHOWSELALWAYS) != 0);
    if (shown) {
        FillRect(dc, &parts.label, GetSysColorBrush(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(shown && focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text = parts.label;
    InflateRect(&text, -ScaleX(2), 0);
    DrawText(dc, item->text.c_str(), static_cast<int>(item->text.size()), &text,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
    if (selected && focused) {
        DrawControlFocus(dc, parts.label);
    }
}

void TreeView::DrawLines(HDC dc, const TreeItem* item, const RECT& row) {
    const int line = ControlLineWidth();
    const int middle = (row.top + row.bottom) / 2;
    // PaintRow calls this only with TVS_HASLINES set, so this shorter test agrees with the root
    // cell in Parts.
    const bool rootCell = (Style() & TVS_LINESATROOT) != 0;
    // The cell left of an item at depth d, and the centre of that cell.
    const auto centre = [&](int depth) { return row.left + (depth + (rootCell ? 1 : 0)) * indent_ - indent_ / 2; };
    if (item->depth > 0 || rootCell) {
        const int x = centre(item->depth);
        // The line starts at the middle only for the first top-level item, which has nothing above
        // it to join.
        const bool above = item->previous != nullptr || !items_.IsRoot(item->parent);
        // Without a next sibling the line stops just past the middle, where it forms a corner with
        // the horizontal piece.
        FillLine(dc, x, above ? row.top : middle, x + line, item->next != nullptr ? row.bottom : middle + line);
        FillLine(dc, x, middle, x + indent_ / 2, middle + line);
    }
    // An ancestor with a later sibling needs its vertical line carried through this row. Top-level
    // ancestors are skipped when they have no cell to hold it.
    for (const TreeItem* up = item->parent; !items_.IsRoot(up); up = up->parent) {
        if (up->next != nullptr && (up->depth > 0 || rootCell)) {
            const int x = centre(up->depth);
            FillLine(dc, x, row.top, x + line, row.bottom);
        }
    }
}

}  // namespace ce
