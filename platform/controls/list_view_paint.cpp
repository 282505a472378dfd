// List view painting: only the rows in the update area are drawn, by the parent through
// WM_DRAWITEM for owner-drawn lists, else with the flat look (check square, small image, texts,
// the highlight and the focus frame).
#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/list_view_control.h"

namespace ce {

void ListView::InvalidateRow(int row) {
    // The test is > and not >=, because the row at top_ + PerPage() may be partly visible below
    // the last whole one.
    if (!rows_.Valid(row) || row < top_ || row > top_ + PerPage()) {
        return;
    }
    const Layout layout = ComputeLayout();
    const RECT bounds = RowBounds(row);
    const RECT stripe{layout.rows.left, bounds.top, layout.rows.right, bounds.bottom};
    Invalidate(&stripe);
}

void ListView::InvalidateFrom(int row) {
    const Layout layout = ComputeLayout();
    const RECT rest{layout.rows.left, std::max(layout.rows.top, RowBounds(std::max(row, top_)).top), layout.rows.right,
                    layout.rows.bottom};
    if (rest.top < rest.bottom) {
        Invalidate(&rest);
    }
}

bool ListView::SelectionShown() const { return GetFocus() == window_ || (Style() & LVS_SHOWSELALWAYS) != 0; }

void ListView::SetBackground(COLORREF colour) {
    background_ = colour == CLR_NONE ? GetSysColor(COLOR_WINDOW) : colour;
    // The view owns this brush, so the old one is deleted before it is replaced. The colour is
    // kept too, for the device context of owner-drawn rows.
    DeleteObject(backgroundBrush_);
    backgroundBrush_ = CreateSolidBrush(background_);
}

void ListView::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    {
        // Put back before EndPaint frees the DC.
        SelectedFont font(dc, Font());
        const Layout layout = ComputeLayout();
        PaintFrameAndBar(dc, layout.inner, layout.bar, paint.paint);
        RECT area;
        if (IntersectRect(&area, &layout.header, &paint.paint)) {
            header_.Paint(dc, layout.header, press_ == Press::kHeader ? pressColumn_ : -1);
        }
        if (IntersectRect(&area, &layout.rows, &paint.paint)) {
            IntersectClipRect(dc, layout.rows.left, layout.rows.top, layout.rows.right, layout.rows.bottom);
            const int first = top_ + (area.top - layout.rows.top) / rowHeight_;
            const int last = std::min(rows_.Count() - 1, top_ + (area.bottom - 1 - layout.rows.top) / rowHeight_);
            for (int row = first; row <= last; ++row) {
                PaintRow(dc, layout, row);
            }
            const RECT below{layout.rows.left, std::max(area.top, RowBounds(last + 1).top), layout.rows.right,
                             area.bottom};
            if (below.top < below.bottom) {
                FillRect(dc, &below, backgroundBrush_);
            }
        }
    }
    EndPaint(window_, &paint);
}

void ListView::PaintRow(HDC dc, const Layout& layout, int row) {
    const RECT bounds = RowBounds(row);
    const UINT state = rows_.State(row);
    if ((Style() & LVS_OWNERDRAWFIXED) != 0) {
        // The parent is given just the width of the columns, so the strip to the right of them is
        // filled here.
        const RECT rest{bounds.right, bounds.top, layout.rows.right, bounds.bottom};
        if (rest.left < rest.right) {
            FillRect(dc, &rest, backgroundBrush_);
        }
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_LISTVIEW;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(window_));
        item.itemID = static_cast<UINT>(row);
        item.itemAction = ODA_DRAWENTIRE;
        // A selection that is hidden while the focus is elsewhere is not reported, so the parent's
        // drawing agrees with SelectionShown.
        item.itemState = ((state & LVIS_SELECTED) && SelectionShown() ? ODS_SELECTED : 0) |
                         ((state & LVIS_FOCUSED) && GetFocus() == window_ ? ODS_FOCUS : 0);
        item.hwndItem = window_;
        item.hDC = dc;
        item.rcItem = bounds;
        item.itemData = static_cast<std::uintptr_t>(rows_.Param(row));
        SetTextColor(dc, text_);
        SetBkColor(dc, textBackground_ == CLR_NONE ? background_ : textBackground_);
        // The message is sent, not posted, as it points to a structure on the stack. A zero answer
        // means the parent drew nothing, and the row gets the standard look below.
        if (SendMessage(GetParent(window_), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)) != 0) {
            return;
        }
    }
    const RECT stripe{layout.rows.left, bounds.top, layout.rows.right, bounds.bottom};
    FillRect(dc, &stripe, backgroundBrush_);
    DrawRowContent(dc, row, bounds, state);
}

void ListView::DrawRowContent(HDC dc, int row, const RECT& bounds, UINT state) {
    const bool focused = GetFocus() == window_;
    const bool selected = (state & LVIS_SELECTED) != 0 && SelectionShown();
    const RowParts parts = Parts(bounds);
    if (Checkboxes() && parts.check.right > parts.check.left) {
        const int left = parts.check.left + (parts.check.right - parts.check.left - checkSize_) / 2;
        const int top = bounds.top + (bounds.bottom - bounds.top - checkSize_) / 2;
        const RECT box{left, top, left + checkSize_, top + checkSize_};
        DrawCheckSquare(dc, box, (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2), IsWindowEnabled(window_));
    }
    char16_t text[kMaxPath];
    int image = rows_.Image(row);
    HIMAGELIST images = images_[LVSIL_SMALL];
    ItemText(row, 0, text, kMaxPath, images != nullptr && rows_.OwnerData() ? &image : nullptr);
    if (images != nullptr) {
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(images, &width, &height);
        ImageList_Draw(images, image, dc, parts.icon.left, bounds.top + (bounds.bottom - bounds.top - height) / 2,
                       ILD_TRANSPARENT);
    }
    const RECT highlight{parts.label.left, bounds.top, FullRow() ? bounds.right : parts.label.right, bounds.bottom};
    const COLORREF highlightText = GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    if (selected) {
        FillRect(dc, &highlight, GetSysColorBrush(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    }
    SetBkMode(dc, TRANSPARENT);
    const int padding = ScaleX(2);
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    for (int column = 0; column < std::max(1, header_.Count()); ++column) {
        const HeaderColumn* entry = header_.Column(column);
        RECT cell = column == 0 ? parts.label
                                : RECT{bounds.left + header_.Offset(column), bounds.top,
                                       bounds.left + header_.Offset(column + 1), bounds.bottom};
        if (column > 0) {
            ItemText(row, column, text, kMaxPath);
        }
        SetTextColor(dc, selected && (column == 0 || FullRow()) ? highlightText : text_);
        cell.left += padding;
        cell.right -= padding;
        DrawText(dc, text, -1, &cell,
                 format | HeaderPart::TextAlignment(entry != nullptr ? entry->format : LVCFMT_LEFT));
    }
    if ((state & LVIS_FOCUSED) != 0 && focused) {
        DrawControlFocus(dc, highlight);
    }
}

}  // namespace ce
