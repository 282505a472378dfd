// The row store of the list view.
#include "platform/controls/list_view_rows.h"

#include <algorithm>
#include <climits>

#include "platform/controls/list_view.h"

namespace ce {

// Keeps the row count, the selection ranges and the focused row in step while rows come and go,
// and stores per-row data only for a list that is not owner data. There rows_ has count_ entries
// after every change; for owner data it stays empty, so the methods that index it test ownerData_
// first. Insert clamps its row, but Delete, State, SetState, Text and SetText take a row the
// caller has already checked, for instance with Valid.
void ListRows::SetCount(int count) {
    count_ = std::max(0, count);
    // Drops every selected row from the new count up, so a list that shrinks and grows again does
    // not bring old selections back.
    selected_.Set(count_, INT_MAX, false);
    if (focused_ >= count_) {
        focused_ = -1;
    }
    if (!ownerData_) {
        rows_.resize(static_cast<std::size_t>(count_));
    }
}

int ListRows::Insert(int row) {
    row = std::clamp(row, 0, count_);
    if (!ownerData_) {
        rows_.insert(rows_.begin() + row, Row{});
    }
    ++count_;
    selected_.InsertRow(row);
    // The focus follows its item: with the focus on row 3, an insertion at 3 moves it to 4.
    if (focused_ >= row) {
        ++focused_;
    }
    return row;
}

void ListRows::Delete(int row) {
    if (!ownerData_) {
        rows_.erase(rows_.begin() + row);
    }
    --count_;
    selected_.DeleteRow(row);
    // count_ is already the reduced count here: deleting focused row 4 of 5 gives min(4, 3) = 3,
    // and deleting the only row gives min(0, -1) = -1, which means no focus.
    if (focused_ == row) {
        // The focus stays at the same place, so a caller deleting rows one by one keeps it.
        focused_ = std::min(row, count_ - 1);
    } else if (focused_ > row) {
        --focused_;
    }
}

void ListRows::Clear() {
    rows_.clear();
    count_ = 0;
    selected_.Clear();
    focused_ = -1;
}

UINT ListRows::State(int row) const {
    UINT state = ownerData_ ? 0 : rows_[row].stateImage;
    if (row == focused_) {
        state |= LVIS_FOCUSED;
    }
    if (selected_.Contains(row)) {
        state |= LVIS_SELECTED;
    }
    return state;
}

void ListRows::SetState(int row, UINT state, UINT mask) {
    if (mask & LVIS_FOCUSED) {
        if (state & LVIS_FOCUSED) {
            focused_ = row;
        } else if (focused_ == row) {
            focused_ = -1;
        }
    }
    if (mask & LVIS_SELECTED) {
        selected_.Set(row, row + 1, (state & LVIS_SELECTED) != 0);
    }
    if ((mask & LVIS_STATEIMAGEMASK) && !ownerData_) {
        rows_[row].stateImage = state & LVIS_STATEIMAGEMASK;
    }
}

void ListRows::SelectAll(bool on) {
    selected_.Clear();
    // For off the range is 0 to 0, which Set ignores, so the set stays empty.
    selected_.Set(0, on ? count_ : 0, true);
}

std::u16string_view ListRows::Text(int row, int column) const {
    if (ownerData_ || column < 0) {
        return {};
    }
    const std::vector<std::u16string>& texts = rows_[row].texts;
    return static_cast<std::size_t>(column) < texts.size() ? std::u16string_view(texts[column]) : std::u16string_view();
}

void ListRows::SetText(int row, int column, std::u16string_view text) {
    if (ownerData_ || column < 0) {
        return;
    }
    std::vector<std::u16string>& texts = rows_[row].texts;
    if (static_cast<std::size_t>(column) >= texts.size()) {
        texts.resize(static_cast<std::size_t>(column) + 1);
    }
    texts[column] = text;
}

void ListRows::DeleteColumn(int column) {
    for (Row& entry : rows_) {
        // A row holds texts only up to the highest column written, so a shorter row has nothing to
        // erase; a negative column casts to a huge value and is skipped too.
        if (static_cast<std::size_t>(column) < entry.texts.size()) {
            entry.texts.erase(entry.texts.begin() + column);
        }
    }
}

void ListRows::FillStateImages(UINT stateBits) {
    for (Row& entry : rows_) {
        if (entry.stateImage == 0) {
            entry.stateImage = stateBits;
        }
    }
}

}  // namespace ce
