// The row drag: the row is taken out with its texts and put in again at the drop place.
#include "tools/gallery/row_drag.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/list_view.h"
#include "tools/gallery/state_output.h"

namespace gallery {

namespace {

// Room for one cell's text with its closing zero, so 127 characters at most.
constexpr int kTextRoom = 128;

ce::LRESULT Send(ce::HWND list, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return ce::SendMessage(list, message, wParam, lParam);
}

std::u16string CellText(ce::HWND list, int row, int column) {
    // Zeroed, so the result is an empty string if the list writes nothing.
    char16_t text[kTextRoom] = {};
    ce::LVITEM item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = kTextRoom;
    Send(list, ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
    return text;
}

ce::LPARAM RowParam(ce::HWND list, int row) {
    ce::LVITEM item{};
    item.mask = ce::LVIF_PARAM;
    item.iItem = row;
    Send(list, ce::LVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
    return item.lParam;
}

}  // namespace

void RowDrag::Begin(ce::HWND parent, ce::HWND list, int row) {
    list_ = list;
    row_ = row;
    // With the capture, the parent keeps getting the mouse messages when the pointer leaves it,
    // the button's release among them.
    ce::SetCapture(parent);
}

bool RowDrag::Drop(ce::POINT screenPoint) {
    // A set list_ is what marks a drag in progress; a release without one returns false and
    // changes nothing.
    if (list_ == nullptr) {
        return false;
    }
    const int to = RowAt(screenPoint);
    MoveRow(row_, to);
    list_ = nullptr;
    ce::ReleaseCapture();
    return true;
}

int RowDrag::RowAt(ce::POINT screenPoint) const {
    ce::POINT point = screenPoint;
    ce::ScreenToClient(list_, &point);
    const int count = static_cast<int>(Send(list_, ce::LVM_GETITEMCOUNT, 0, 0));
    const int top = static_cast<int>(Send(list_, ce::LVM_GETTOPINDEX, 0, 0));
    // LVM_GETITEMRECT reads the wanted kind of rectangle from the left field before it fills the
    // whole.
    ce::RECT topRow{ce::LVIR_BOUNDS, 0, 0, 0};
    Send(list_, ce::LVM_GETITEMRECT, static_cast<ce::WPARAM>(top), reinterpret_cast<ce::LPARAM>(&topRow));
    // At least 1, since the height is divided by below.
    const int rowHeight = std::max(1, static_cast<int>(topRow.bottom - topRow.top));
    const int offset = point.y - topRow.top;
    // With top row 3 starting at y 24 and rows 20 high, y 70 gives offset 46, 2 rows down, so row
    // 5. Above the top row the answer is -1 outright, because -5 / 20 would round to 0; the clamp
    // then keeps the result inside the list.
    const int rows = offset >= 0 ? offset / rowHeight : -1;
    return std::clamp(top + rows, 0, count - 1);
}

void RowDrag::MoveRow(int from, int to) const {
    if (from == to) {
        return;
    }
    // Both texts and the parameter are read before the delete, which takes them away with the row.
    std::u16string number = CellText(list_, from, 0);
    std::u16string title = CellText(list_, from, 1);
    const ce::LPARAM first = RowParam(list_, from);
    Send(list_, ce::LVM_DELETEITEM, static_cast<ce::WPARAM>(from), 0);

    ce::LVITEM item{};
    item.mask = ce::LVIF_TEXT | ce::LVIF_PARAM | ce::LVIF_STATE;
    // The index counts in the list without the row, so the row ends up exactly at to: moving 0 to
    // 2 in 0,1,2,3 leaves 1,2,3 and then gives 1,2,0,3.
    item.iItem = to;
    item.state = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
    item.stateMask = item.state;
    item.pszText = number.data();
    item.lParam = first;
    Send(list_, ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
    // An insert sets only the first column; the second needs its own message once the row exists.
    item.iSubItem = 1;
    item.pszText = title.data();
    Send(list_, ce::LVM_SETITEMTEXT, static_cast<ce::WPARAM>(to), reinterpret_cast<ce::LPARAM>(&item));

    std::vector<int> order;
    const int count = static_cast<int>(Send(list_, ce::LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        // The parameter travels with its row, so reading it from top to bottom gives the new
        // order.
        order.push_back(static_cast<int>(RowParam(list_, row)));
    }
    ReportRowMove(from, to, order);
}

}  // namespace gallery
