// The column header of a list view, drawn and hit-tested inside the list's own window: the
// columns' titles, widths and alignment, and the pressed look of a title being tapped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/gdi.h"

namespace ce {

struct HeaderColumn {
    std::u16string title;
    int width = 0;
    int format = 0;  // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
};

class HeaderPart {
public:
    // Inserts before index (clamped to the count) and returns the index used.
    int Insert(int index, HeaderColumn column);
    bool Delete(int index);
    int Count() const { return static_cast<int>(columns_.size()); }
    // Null for an index out of range.
    HeaderColumn* Column(int index);
    const HeaderColumn* Column(int index) const;

    int TotalWidth() const;
    // The offset of a column's left edge from the first column's.
    int Offset(int index) const;
    // The column under an offset from the first column's left edge, or -1.
    int ColumnAt(int offset) const;

    // The DrawText alignment flag of an LVCFMT_ format.
    static UINT TextAlignment(int format);
    // The header's height with the font selected into dc.
    static int Height(HDC dc);
    // Titles in rect (their offsets counted from rect.left); pressed draws that title pushed in.
    void Paint(HDC dc, const RECT& rect, int pressed) const;

private:
    std::vector<HeaderColumn> columns_;
};

}  // namespace ce
