// The list view's window class: its messages unpacked for the typed handlers of ListView.
#include "platform/controls/list_view.h"

#include <algorithm>

#include "platform/controls/list_view_control.h"
#include "platform/res/styles.h"
#include "platform/ui/window_object.h"

namespace ce {

// Takes list-view and input messages, unpacks wParam and lParam into typed arguments and hands
// them to ListView's handlers. Structure pointers are checked for null before they are read, and
// the small handlers here check the row or kind before touching rows_ or images_. Colour changes
// store the value and then invalidate the window, so they show at the next paint. Messages the
// switch does not name go on to ScrolledRows::Handle. The class is registered with CS_DBLCLKS
// because Handle relies on receiving double-click messages.
bool RegisterListViewClass() { return RegisterWindowObjectClass<ListView>(kListViewClass, CS_DBLCLKS); }

// Owner data is decided here, from the creation style handed to rows_. Measure is virtual, but
// ListView is final, so this call runs ListView's own version.
ListView::ListView(HWND window, const CREATESTRUCT& create)
    : ScrolledRows(window),
      rows_((create.style & LVS_OWNERDATA) != 0),
      background_(GetSysColor(COLOR_WINDOW)),
      text_(GetSysColor(COLOR_WINDOWTEXT)),
      textBackground_(GetSysColor(COLOR_WINDOW)) {
    SetBackground(background_);
    Measure();
}

// Only the brush is released; the image lists stay the caller's.
ListView::~ListView() { DeleteObject(backgroundBrush_); }

void ListView::Refresh() {
    UpdateScrollBar();
    Invalidate(nullptr);
}

// The header decides whether index exists. The cells are removed only after it agrees, which keeps
// the columns of header_ and rows_ matched.
bool ListView::DeleteColumn(int index) {
    if (!header_.Delete(index)) {
        return false;
    }
    rows_.DeleteColumn(index);
    Invalidate(nullptr);
    return true;
}

// A missing column gives 0, the same answer as a column of zero width.
int ListView::ColumnWidth(int index) const {
    const HeaderColumn* found = header_.Column(index);
    return found != nullptr ? found->width : 0;
}

// The row comes from the message; of item, only iSubItem, pszText and cchTextMax are used, so its
// mask and iItem do not matter. Null or a bad row gives length 0.
int ListView::GetItemText(int row, LVITEM* item) {
    return item != nullptr && rows_.Valid(row) ? ItemText(row, item->iSubItem, item->pszText, item->cchTextMax) : 0;
}

// For example, state 0x2003 under LVIS_STATEIMAGEMASK gives 0x2000, image index 2, a checked box.
UINT ListView::ItemState(int row, UINT mask) const { return rows_.Valid(row) ? rows_.State(row) & mask : 0; }

HIMAGELIST ListView::SetImageList(int kind, HIMAGELIST list) {
    // The kind indexes the three-entry images_, so anything outside 0 to 2 must stop here.
    if (kind < LVSIL_NORMAL || kind > LVSIL_STATE) {
        return nullptr;
    }
    HIMAGELIST previous = images_[kind];
    images_[kind] = list;
    // Runs after the store, so measuring sees the new list.
    Remeasure();
    return previous;
}

HIMAGELIST ListView::ImageList(int kind) const {
    return kind >= LVSIL_NORMAL && kind <= LVSIL_STATE ? images_[kind] : nullptr;
}

bool ListView::EnsureItemVisible(int row) {
    if (!rows_.Valid(row)) {
        return false;
    }
    EnsureVisible(row);
    return true;
}

void ListView::ScrollBy(int dy) {
    // Division drops the remainder towards zero: with 20-pixel rows, 50 moves 2 rows and -50 moves
    // -2, while 7 gives 0 and is raised to 1 below. rowHeight_ must not be 0.
    int rows = dy / rowHeight_;
    if (rows == 0 && dy != 0) {
        rows = dy > 0 ? 1 : -1;
    }
    ScrollTo(top_ + rows);
}

int ListView::HitTestInfo(LVHITTESTINFO* info) const {
    if (info == nullptr) {
        return -1;
    }
    info->iItem = HitTest(info->pt, &info->flags);
    // Column 0 is reported wherever in the row the point lies.
    info->iSubItem = 0;
    return info->iItem;
}

void ListView::RedrawItems(int first, int last) {
    // Clips the range to what can be on screen: with top_ 10 and PerPage() 5, a request for 0 to
    // 100 invalidates rows 10 to 15. The upper bound is inclusive, one row beyond a page.
    for (int row = std::max(first, top_); row <= last && row <= top_ + PerPage(); ++row) {
        InvalidateRow(row);
    }
}

void ListView::SetBackgroundColour(COLORREF colour) {
    SetBackground(colour);
    Invalidate(nullptr);
}

void ListView::SetTextColour(COLORREF colour) {
    text_ = colour;
    Invalidate(nullptr);
}

void ListView::SetTextBackgroundColour(COLORREF colour) {
    textBackground_ = colour;
    Invalidate(nullptr);
}

// The focus frame and the selection's colour follow the focus.
void ListView::InvalidateFocusMarks() { Invalidate(nullptr); }

LRESULT ListView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // The signed conversion keeps an index of -1 intact, which LVM_SETITEMSTATE needs to address
    // every row.
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    // item and column are two readings of the same lParam; only a case whose message carries that
    // structure may dereference it.
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
    switch (message) {
        case LVM_INSERTCOLUMN:
            // Failure is -1 because 0 is a valid column index.
            return column != nullptr ? InsertColumn(index, *column) : -1;
        case LVM_DELETECOLUMN:
            return DeleteColumn(index);
        case LVM_SETCOLUMN:
            return column != nullptr && SetColumn(index, *column);
        case LVM_GETCOLUMN:
            return column != nullptr && GetColumn(index, column);
        case LVM_SETCOLUMNWIDTH:
            // The width is the low 16 bits, sign-extended, so 0xFFFF arrives as LVSCW_AUTOSIZE
            // (-1) and 0xFFFE as LVSCW_AUTOSIZE_USEHEADER (-2).
            return SetColumnWidth(index, static_cast<std::int16_t>(LOWORD(lParam)));
        case LVM_GETCOLUMNWIDTH:
            return ColumnWidth(index);
        case LVM_INSERTITEM:
            return item != nullptr ? InsertItem(*item) : -1;
        case LVM_SETITEM:
            return item != nullptr && SetItem(*item);
        case LVM_GETITEM:
            return item != nullptr && GetItem(item);
        case LVM_SETITEMTEXT:
            return item != nullptr && SetItemText(index, *item);
        case LVM_GETITEMTEXT:
            return GetItemText(index, item);
        case LVM_DELETEITEM:
            return DeleteItem(index);
        case LVM_DELETEALLITEMS:
            return DeleteAllItems();
        case LVM_GETITEMCOUNT:
            return rows_.Count();
        case LVM_SETITEMCOUNT:
            SetItemCount(index, lParam);
            return true;
        case LVM_SETITEMSTATE:
            return item != nullptr && SetItemState(index, item->state, item->stateMask);
        case LVM_GETITEMSTATE:
            return ItemState(index, static_cast<UINT>(lParam));
        case LVM_GETNEXTITEM:
            return NextItem(index, static_cast<UINT>(lParam));
        case LVM_GETSELECTEDCOUNT:
            return rows_.Selection().Count();
        case LVM_SETEXTENDEDLISTVIEWSTYLE:
            return SetExtendedStyle(static_cast<std::uint32_t>(wParam), static_cast<std::uint32_t>(lParam));
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return extendedStyle_;
        case LVM_SETIMAGELIST:
            return reinterpret_cast<LRESULT>(SetImageList(index, reinterpret_cast<HIMAGELIST>(lParam)));
        case LVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(ImageList(index));
        case LVM_ENSUREVISIBLE:
            return EnsureItemVisible(index);
        case LVM_SCROLL:
            ScrollBy(static_cast<int>(lParam));
            return true;
        case LVM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            // rect->left carries the wanted LVIR_ part in and is passed by value, so ItemRect can
            // overwrite the rectangle with its answer.
            return rect != nullptr && ItemRect(index, rect->left, rect);
        }
        case LVM_HITTEST:
            return HitTestInfo(reinterpret_cast<LVHITTESTINFO*>(lParam));
        case LVM_GETTOPINDEX:
            return top_;
        case LVM_GETCOUNTPERPAGE:
            return PerPage();
        case LVM_REDRAWITEMS:
            RedrawItems(index, static_cast<int>(lParam));
            return true;
        case LVM_UPDATE:
            InvalidateRow(index);
            return true;
        case LVM_SETBKCOLOR:
            SetBackgroundColour(static_cast<COLORREF>(lParam));
            return true;
        case LVM_GETBKCOLOR:
            return background_;
        case LVM_SETTEXTCOLOR:
            SetTextColour(static_cast<COLORREF>(lParam));
            return true;
        case LVM_GETTEXTCOLOR:
            return text_;
        case LVM_SETTEXTBKCOLOR:
            SetTextBackgroundColour(static_cast<COLORREF>(lParam));
            return true;
        case LVM_GETTEXTBKCOLOR:
            return textBackground_;

        case WM_LBUTTONDOWN:
            MouseDown(PointOf(lParam), wParam, false);
            return 0;
        // The second press of a double click arrives as this message instead of WM_LBUTTONDOWN, so
        // it must reach MouseDown too.
        case WM_LBUTTONDBLCLK:
            MouseDown(PointOf(lParam), wParam, true);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            MouseUp(PointOf(lParam));
            return 0;
        case WM_RBUTTONDOWN:
        // Treated as a plain press; otherwise the second of two quick right taps would have no
        // RightDown before its RightUp.
        case WM_RBUTTONDBLCLK:
            RightDown(PointOf(lParam));
            return 0;
        case WM_RBUTTONUP:
            RightUp(PointOf(lParam));
            return 0;
        case WM_KEYDOWN:
            KeyDown(static_cast<int>(wParam));
            return 0;
        default:
            return ScrolledRows::Handle(message, wParam, lParam);
    }
}

void ListView::Resized(int /*width*/, int /*height*/) {
    UpdateScrollBar();
    // Asks for the present top again, so the scroll position is worked out against the new size.
    ScrollTo(top_);
    Invalidate(nullptr);
}

}  // namespace ce
