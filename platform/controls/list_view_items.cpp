// List view rows, columns and states, and the notifications their changes send.
#include <algorithm>
#include <vector>

#include "platform/base/wide_string.h"
#include "platform/controls/list_view_control.h"

namespace ce {

namespace {

// Above this many selected rows an owner-data list clears its selection with one notification
// for every row (iItem -1) instead of one per row.
constexpr int kRowNoticeLimit = 64;

// Maps a null pointer to an empty view, because building a string view from null is undefined.
std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

}  // namespace

LRESULT ListView::Notify(UINT code, NMHDR* header) const { return SendNotify(window_, code, header); }

// A row that is not valid, such as the -1 used for whole-list and column notices, gives lParam 0.
// The remaining fields start at zero for the caller to fill.
NMLISTVIEW ListView::RowNotice(int row) const {
    NMLISTVIEW notice{};
    notice.iItem = row;
    notice.lParam = rows_.Valid(row) ? rows_.Param(row) : 0;
    return notice;
}

// Refuses owner-data lists, whose rows exist only as a count set through SetItemCount. The initial
// state goes straight into rows_, so a new row sends LVN_INSERTITEM but no state notices.
int ListView::InsertItem(const LVITEM& item) {
    if (rows_.OwnerData() || item.iItem < 0) {
        return -1;
    }
    const int row = rows_.Insert(item.iItem);
    if (item.mask & LVIF_TEXT) {
        rows_.SetText(row, 0, TextOf(item.pszText));
    }
    if (item.mask & LVIF_IMAGE) {
        rows_.SetImage(row, item.iImage);
    }
    if (item.mask & LVIF_PARAM) {
        rows_.SetParam(row, item.lParam);
    }
    UINT state = (item.mask & LVIF_STATE) ? item.state & item.stateMask : 0;
    // With check boxes on, state image 1 means unchecked and 2 checked. A row inserted without a
    // state image starts unchecked.
    if (Checkboxes() && (state & LVIS_STATEIMAGEMASK) == 0) {
        state |= INDEXTOSTATEIMAGEMASK(1);
    }
    rows_.SetState(row, state, LVIS_STATEIMAGEMASK | (state & (LVIS_FOCUSED | LVIS_SELECTED)));
    // Keeps the anchor on the same row after the shift: with the anchor at 4, an insert at 2 moves
    // it to 5.
    if (anchor_ >= row) {
        ++anchor_;
    }
    UpdateScrollBar();
    InvalidateFrom(row);
    NMLISTVIEW notice = RowNotice(row);
    Notify(LVN_INSERTITEM, &notice.hdr);
    return row;
}

// Text, image and parameter are stored before the state is tried. If the parent vetoes the state
// change the result is false, yet the other fields stay changed.
bool ListView::SetItem(const LVITEM& item) {
    const int row = item.iItem;
    if (!rows_.Valid(row)) {
        return false;
    }
    if (item.mask & LVIF_TEXT) {
        rows_.SetText(row, item.iSubItem, TextOf(item.pszText));
    }
    if (item.mask & LVIF_IMAGE) {
        rows_.SetImage(row, item.iImage);
    }
    if (item.mask & LVIF_PARAM) {
        rows_.SetParam(row, item.lParam);
    }
    InvalidateRow(row);
    return (item.mask & LVIF_STATE) == 0 || ChangeState(row, item.state, item.stateMask);
}

bool ListView::GetItem(LVITEM* item) {
    const int row = item->iItem;
    if (!rows_.Valid(row)) {
        return false;
    }
    if (item->mask & (LVIF_TEXT | LVIF_IMAGE)) {
        // Null pointers tell ItemText which parts are not wanted, so an owner-data parent is asked
        // just for what the mask names.
        ItemText(row, item->iSubItem, (item->mask & LVIF_TEXT) ? item->pszText : nullptr, item->cchTextMax,
                 (item->mask & LVIF_IMAGE) ? &item->iImage : nullptr);
    }
    if (item->mask & LVIF_PARAM) {
        item->lParam = rows_.Param(row);
    }
    if (item->mask & LVIF_STATE) {
        item->state = rows_.State(row) & item->stateMask;
    }
    return true;
}

// Stored rows answer from rows_, owner-data rows by asking the parent with LVN_GETDISPINFO. A null
// image or buffer, or a capacity of zero, means that part is not wanted; without text the result
// is 0.
int ListView::ItemText(int row, int column, char16_t* buffer, int capacity, int* image) {
    const bool wantText = buffer != nullptr && capacity > 0;
    if (wantText) {
        // Emptied first, so a parent that leaves the request unanswered yields an empty text
        // instead of stale characters.
        buffer[0] = 0;
    }
    if (!rows_.OwnerData()) {
        if (image != nullptr) {
            *image = rows_.Image(row);
        }
        return wantText ? static_cast<int>(CopyWide(buffer, capacity, rows_.Text(row, column))) : 0;
    }
    if (!wantText && image == nullptr) {
        return 0;
    }
    NMLVDISPINFO info{};
    info.item.mask = (wantText ? LVIF_TEXT : 0) | (image != nullptr ? LVIF_IMAGE : 0);
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = wantText ? buffer : nullptr;
    info.item.cchTextMax = wantText ? capacity : 0;
    if (image != nullptr) {
        // The caller's image goes in as the default and comes back unchanged if the handler does
        // not set one.
        info.item.iImage = *image;
    }
    Notify(LVN_GETDISPINFO, &info.hdr);
    if (image != nullptr) {
        *image = info.item.iImage;
    }
    if (!wantText) {
        return 0;
    }
    // The parent may answer with a text of its own instead of filling the buffer.
    if (info.item.pszText != nullptr && info.item.pszText != buffer) {
        CopyWide(buffer, capacity, info.item.pszText);
    }
    // The parent writes into the buffer directly and may fill it to the end. The forced terminator
    // keeps WideLength inside it, so the length is at most capacity - 1.
    buffer[capacity - 1] = 0;
    return static_cast<int>(WideLength(buffer));
}

bool ListView::SetItemText(int row, const LVITEM& item) {
    if (!rows_.Valid(row) || rows_.OwnerData()) {
        return false;
    }
    rows_.SetText(row, item.iSubItem, TextOf(item.pszText));
    InvalidateRow(row);
    return true;
}

bool ListView::DeleteItem(int row) {
    if (!rows_.Valid(row)) {
        return false;
    }
    // Sent while the row still exists, so the notice can carry its parameter and the parent can
    // release what belongs to it.
    NMLISTVIEW notice = RowNotice(row);
    Notify(LVN_DELETEITEM, &notice.hdr);
    // The handler may have deleted rows itself, so the index is checked again before it is used.
    if (!rows_.Valid(row)) {
        return false;
    }
    rows_.Delete(row);
    if (anchor_ >= rows_.Count()) {
        anchor_ = rows_.Count() - 1;
    }
    InvalidateFrom(row);
    top_ = std::clamp(top_, 0, std::max(0, rows_.Count() - PerPage()));
    UpdateScrollBar();
    return true;
}

bool ListView::DeleteAllItems() {
    NMLISTVIEW notice = RowNotice(-1);
    // A nonzero answer to LVN_DELETEALLITEMS declines the notices for single rows. Owner-data
    // lists have no stored rows to announce and skip them as well.
    const bool each = Notify(LVN_DELETEALLITEMS, &notice.hdr) == 0 && !rows_.OwnerData();
    for (int row = 0; each && row < rows_.Count(); ++row) {
        notice = RowNotice(row);
        Notify(LVN_DELETEITEM, &notice.hdr);
    }
    // Cleared after the loop, because RowNotice reads each parameter from rows_.
    rows_.Clear();
    top_ = 0;
    anchor_ = -1;
    UpdateScrollBar();
    Invalidate(nullptr);
    return true;
}

void ListView::SetItemCount(int count, LPARAM flags) {
    if (!rows_.OwnerData()) {
        return;
    }
    rows_.SetCount(count);
    if (anchor_ >= rows_.Count()) {
        anchor_ = -1;
    }
    // Keeps the last page full when the count shrinks: with 30 rows left and 10 to a page, a top_
    // of 50 becomes 20. A list shorter than a page goes to 0.
    top_ = std::clamp(top_, 0, std::max(0, rows_.Count() - PerPage()));
    UpdateScrollBar();
    if ((flags & LVSICF_NOINVALIDATEALL) == 0) {
        const RECT rows = ComputeLayout().rows;
        Invalidate(&rows);
    }
}

// Single-row changes by pointer, keys or message come through here, so the parent can veto them
// with LVN_ITEMCHANGING. Bits outside mask are kept: a selected row given state and mask
// LVIS_FOCUSED ends up with both bits. A change that alters nothing returns true without a notice;
// false means a row that is not valid or a veto.
bool ListView::ChangeState(int row, UINT state, UINT mask) {
    if (!rows_.Valid(row)) {
        return false;
    }
    if (rows_.OwnerData()) {
        // Owner-data rows hold just focus and selection here, so other bits are dropped before
        // they can cause a notice.
        mask &= LVIS_FOCUSED | LVIS_SELECTED;
    }
    const UINT old = rows_.State(row);
    const UINT now = (old & ~mask) | (state & mask);
    if (now == old) {
        return true;
    }
    const UINT gained = now & ~old;
    const int focused = rows_.Focused();
    // The old row must give up the focus first, and if its parent refuses, the new row does not
    // get it. The nested call gains no bit, so it goes no deeper.
    if ((gained & LVIS_FOCUSED) && focused >= 0 && !ChangeState(focused, 0, LVIS_FOCUSED)) {
        return false;
    }
    if ((gained & LVIS_SELECTED) && !MultipleSelection()) {
        DeselectAllBut(row);
    }
    NMLISTVIEW notice = RowNotice(row);
    notice.uNewState = now;
    notice.uOldState = old;
    notice.uChanged = LVIF_STATE;
    // Besides the veto, the handler may have removed rows, so the index is checked again before
    // the state is stored.
    if (Notify(LVN_ITEMCHANGING, &notice.hdr) != 0 || !rows_.Valid(row)) {
        return false;
    }
    rows_.SetState(row, now, mask);
    InvalidateRow(row);
    Notify(LVN_ITEMCHANGED, &notice.hdr);
    return true;
}

bool ListView::SetItemState(int row, UINT state, UINT mask) {
    if (row >= 0) {
        return ChangeState(row, state, mask);
    }
    // The focus can only leave every row, and a single-selection list selects no row this way.
    mask &= ~((state & LVIS_FOCUSED) ? LVIS_FOCUSED : 0u);
    if ((state & LVIS_SELECTED) && !MultipleSelection()) {
        mask &= ~LVIS_SELECTED;
    }
    if (!rows_.OwnerData()) {
        // A veto on one row does not stop the loop: ChangeState stands left of &&, so it still
        // runs for the rows after it.
        bool all = true;
        for (int each = 0; each < rows_.Count(); ++each) {
            all = ChangeState(each, state, mask) && all;
        }
        return all;
    }
    mask &= LVIS_FOCUSED | LVIS_SELECTED;
    if (mask == 0) {
        return true;
    }
    // An owner-data list is changed as a whole with one pair of notices for row -1, which spares a
    // huge list a notice for every row. A veto here therefore rejects the entire change.
    NMLISTVIEW notice = RowNotice(-1);
    notice.uNewState = state & mask;
    notice.uChanged = LVIF_STATE;
    if (Notify(LVN_ITEMCHANGING, &notice.hdr) != 0) {
        return false;
    }
    if (mask & LVIS_SELECTED) {
        rows_.SelectAll((state & LVIS_SELECTED) != 0);
    }
    // If the focus bit is still in mask, state does not have it, so the focus can just be cleared
    // here.
    if ((mask & LVIS_FOCUSED) && rows_.Focused() >= 0) {
        rows_.SetState(rows_.Focused(), 0, LVIS_FOCUSED);
    }
    const RECT rows = ComputeLayout().rows;
    Invalidate(&rows);
    Notify(LVN_ITEMCHANGED, &notice.hdr);
    return true;
}

int ListView::NextItem(int start, UINT flags) const {
    const int from = std::max(0, start + 1);
    if (flags & LVNI_FOCUSED) {
        const int focused = rows_.Focused();
        const bool fits = focused >= from && ((flags & LVNI_SELECTED) == 0 || rows_.Selection().Contains(focused));
        return fits ? focused : -1;
    }
    if (flags & LVNI_SELECTED) {
        return rows_.Selection().Next(from - 1);
    }
    return from < rows_.Count() ? from : -1;
}

// Past the limit the whole selection goes in one step, keep included: 64 selected rows get a
// notice each, 65 share one. A caller that wants keep selected must select it afterwards, as
// SelectOnly and ChangeState do.
void ListView::DeselectAllBut(int keep) {
    const RowRanges& selection = rows_.Selection();
    if (rows_.OwnerData() && selection.Count() > kRowNoticeLimit) {
        SetItemState(-1, 0, LVIS_SELECTED);
        return;
    }
    // The rows are gathered first because ChangeState alters the very selection being walked, and
    // so may the parent's handlers.
    std::vector<int> selected;
    for (int row = selection.Next(-1); row >= 0; row = selection.Next(row)) {
        if (row != keep) {
            selected.push_back(row);
        }
    }
    for (int row : selected) {
        ChangeState(row, 0, LVIS_SELECTED);
    }
}

void ListView::SelectOnly(int row) {
    DeselectAllBut(row);
    ChangeState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// The ends may come in either order: 7 and 3 select 3 to 7. Rows inside that are already selected
// send no notices, as ChangeState returns early for them.
void ListView::SelectRange(int from, int to) {
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    const RowRanges& selection = rows_.Selection();
    std::vector<int> outside;
    for (int row = selection.Next(-1); row >= 0; row = selection.Next(row)) {
        if (row < first || row > last) {
            outside.push_back(row);
        }
    }
    for (int row : outside) {
        ChangeState(row, 0, LVIS_SELECTED);
    }
    for (int row = first; row <= last; ++row) {
        ChangeState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
}

void ListView::ToggleCheck(int row) {
    if (!Checkboxes() || rows_.OwnerData() || !rows_.Valid(row)) {
        return;
    }
    // Any image other than 2, none included, counts as unchecked and turns into 2. Going through
    // ChangeState lets the parent veto the toggle.
    const bool checked = (rows_.State(row) & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    ChangeState(row, INDEXTOSTATEIMAGEMASK(checked ? 1 : 2), LVIS_STATEIMAGEMASK);
}

int ListView::InsertColumn(int index, const LVCOLUMN& column) {
    if (index < 0) {
        return -1;
    }
    // Fields the mask leaves out keep the defaults of HeaderColumn.
    HeaderColumn entry;
    if (column.mask & LVCF_TEXT) {
        entry.title = TextOf(column.pszText);
    }
    if (column.mask & LVCF_WIDTH) {
        entry.width = std::max(0, column.cx);
    }
    if (column.mask & LVCF_FMT) {
        entry.format = column.fmt;
    }
    const int inserted = header_.Insert(index, std::move(entry));
    Invalidate(nullptr);
    return inserted;
}

bool ListView::SetColumn(int index, const LVCOLUMN& column) {
    HeaderColumn* entry = header_.Column(index);
    if (entry == nullptr) {
        return false;
    }
    if (column.mask & LVCF_TEXT) {
        entry->title = TextOf(column.pszText);
    }
    if (column.mask & LVCF_WIDTH) {
        entry->width = std::max(0, column.cx);
    }
    if (column.mask & LVCF_FMT) {
        entry->format = column.fmt;
    }
    Invalidate(nullptr);
    return true;
}

bool ListView::GetColumn(int index, LVCOLUMN* column) const {
    const HeaderColumn* entry = header_.Column(index);
    if (entry == nullptr) {
        return false;
    }
    if (column->mask & LVCF_TEXT) {
        // A text request without a usable buffer fails before the other fields are filled.
        if (column->pszText == nullptr || column->cchTextMax <= 0) {
            return false;
        }
        CopyWide(column->pszText, static_cast<std::size_t>(column->cchTextMax), entry->title);
    }
    if (column->mask & LVCF_WIDTH) {
        column->cx = entry->width;
    }
    if (column->mask & LVCF_FMT) {
        column->fmt = entry->format;
    }
    if (column->mask & LVCF_SUBITEM) {
        column->iSubItem = index;
    }
    return true;
}

bool ListView::SetColumnWidth(int index, int width) {
    HeaderColumn* entry = header_.Column(index);
    if (entry == nullptr) {
        return false;
    }
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        const RECT rows = ComputeLayout().rows;
        // Both automatic widths give the column what the others leave over. With 240 pixels of
        // rows and columns of 50, 70 and 60, the last gets 240 - (180 - 60) = 120. If the others
        // already fill the view, the result is negative and becomes 0 below.
        width = rows.right - rows.left - (header_.TotalWidth() - entry->width);
    }
    entry->width = std::max(0, width);
    Invalidate(nullptr);
    return true;
}

std::uint32_t ListView::SetExtendedStyle(std::uint32_t mask, std::uint32_t style) {
    const std::uint32_t previous = extendedStyle_;
    if (mask == 0) {
        // A zero mask means that every bit is replaced, so style becomes the complete new value.
        mask = ~0u;
    }
    extendedStyle_ = (extendedStyle_ & ~mask) | (style & mask);
    if (Checkboxes() && (previous & LVS_EX_CHECKBOXES) == 0) {
        // Rows added while check boxes were off may have no state image, so switching them on
        // marks the rows unchecked.
        rows_.FillStateImages(INDEXTOSTATEIMAGEMASK(1));
    }
    // The check square can raise the row height, which changes how many rows fit, so measuring
    // comes before the scroll bar update.
    Measure();
    UpdateScrollBar();
    Invalidate(nullptr);
    return previous;
}

}  // namespace ce
