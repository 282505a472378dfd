// Column header painting and geometry.
#include "platform/controls/header_control.h"

#include <algorithm>
#include <utility>

#include "platform/base/dpi.h"
#include "platform/controls/control_look.h"
#include "platform/controls/list_view.h"

namespace ce {

// Keeps a list's columns in display order and derives the header's geometry from their widths
// alone. No offsets are stored: Offset, ColumnAt and Paint each add up widths from the left, so a
// changed width or a removed column takes effect at the next call. The owner supplies the device
// context, the rectangle and the pressed index.
int HeaderPart::Insert(int index, HeaderColumn column) {
    index = std::clamp(index, 0, Count());
    columns_.insert(columns_.begin() + index, std::move(column));
    return index;
}

bool HeaderPart::Delete(int index) {
    // The lookup doubles as the range check, so erase never gets an iterator outside the vector.
    if (Column(index) == nullptr) {
        return false;
    }
    columns_.erase(columns_.begin() + index);
    return true;
}

HeaderColumn* HeaderPart::Column(int index) { return index >= 0 && index < Count() ? &columns_[index] : nullptr; }

const HeaderColumn* HeaderPart::Column(int index) const {
    return index >= 0 && index < Count() ? &columns_[index] : nullptr;
}

int HeaderPart::TotalWidth() const { return Offset(Count()); }

int HeaderPart::Offset(int index) const {
    int offset = 0;
    // An index beyond the last column stops at the count, which is how TotalWidth gets the full
    // sum from Offset(Count()).
    for (int i = 0; i < index && i < Count(); ++i) {
        offset += columns_[i].width;
    }
    return offset;
}

int HeaderPart::ColumnAt(int offset) const {
    int left = 0;
    for (int i = 0; i < Count(); ++i) {
        // Each column owns its left edge but not its right: with widths 40 and 60, offset 39 is
        // column 0, 40 is column 1 and 100 is none. A column of width 0 can't be hit.
        if (offset >= left && offset < left + columns_[i].width) {
            return i;
        }
        left += columns_[i].width;
    }
    return -1;
}

UINT HeaderPart::TextAlignment(int format) {
    return format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
}

int HeaderPart::Height(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetrics(dc, &metrics);
    // The text height plus a scaled margin of 3 above and below.
    return metrics.height + 2 * ScaleY(3);
}

void HeaderPart::Paint(HDC dc, const RECT& rect, int pressed) const {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    const int line = ControlLineWidth();
    const int padding = ScaleX(4);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    int left = rect.left;
    // Columns starting at or beyond the right edge are skipped; one that straddles it is still
    // drawn at full width.
    for (int i = 0; i < Count() && left < rect.right; ++i) {
        const RECT cell{left, rect.top, left + columns_[i].width, rect.bottom};
        left = cell.right;
        if (i == pressed) {
            FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNSHADOW));
        }
        const RECT separator{cell.right - line, cell.top + ScaleY(3), cell.right, cell.bottom - ScaleY(3)};
        FillRect(dc, &separator, GetSysColorBrush(COLOR_BTNSHADOW));
        RECT text{cell.left + padding, cell.top, cell.right - padding, cell.bottom};
        DrawText(dc, columns_[i].title.c_str(), -1, &text,
                 TextAlignment(columns_[i].format) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    // Drawn last, so that a pressed cell's fill doesn't change the line under the header.
    const RECT bottom{rect.left, rect.bottom - line, rect.right, rect.bottom};
    FillRect(dc, &bottom, GetSysColorBrush(COLOR_BTNSHADOW));
}

}  // namespace ce
