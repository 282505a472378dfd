// The rows of a list view: the selection and the focus for every list, and for a list that is
// not owner data each row's texts, image, value and state image. An owner-data list keeps only
// the row count, so its memory does not grow with the rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/list_view_selection.h"
#include "platform/ui/messages.h"

namespace ce {

class ListRows {
public:
    explicit ListRows(bool ownerData) : ownerData_(ownerData) {}

    bool OwnerData() const { return ownerData_; }
    int Count() const { return count_; }
    bool Valid(int row) const { return row >= 0 && row < count_; }

    // Owner data: the new count; the selection and focus beyond it are dropped.
    void SetCount(int count);
    // Inserts an empty row at row (clamped to the count) and returns its index.
    int Insert(int row);
    void Delete(int row);
    void Clear();

    // LVIS_FOCUSED, LVIS_SELECTED and the state image bits.
    UINT State(int row) const;
    // Changes the bits of mask; a focused row takes the focus from the one that had it.
    void SetState(int row, UINT state, UINT mask);
    // Every row selected or none.
    void SelectAll(bool on);
    const RowRanges& Selection() const { return selected_; }
    int Focused() const { return focused_; }

    // Texts, image and value of kept rows; owner data has none (empty, 0).
    std::u16string_view Text(int row, int column) const;
    void SetText(int row, int column, std::u16string_view text);
    void DeleteColumn(int column);
    int Image(int row) const { return ownerData_ ? 0 : rows_[row].image; }
    void SetImage(int row, int image) {
        if (!ownerData_) rows_[row].image = image;
    }
    LPARAM Param(int row) const { return ownerData_ ? 0 : rows_[row].param; }
    void SetParam(int row, LPARAM param) {
        if (!ownerData_) rows_[row].param = param;
    }
    // Gives every kept row without a state image the unchecked one (check boxes switched on).
    void FillStateImages(UINT stateBits);

private:
    struct Row {
        std::vector<std::u16string> texts;  // by subitem
        int image = 0;
        LPARAM param = 0;
        UINT stateImage = 0;  // LVIS_STATEIMAGEMASK bits
    };

    bool ownerData_;
    int count_ = 0;
    std::vector<Row> rows_;  // empty for owner data
    RowRanges selected_;
    int focused_ = -1;
};

}  // namespace ce
