// Moving a list view's row by dragging it: the list's LVN_BEGINDRAG starts the drag, the parent
// takes the pointer, and the release puts the row where it was dropped. The rows' lParam holds
// their first position, which the report of each move lists.
#pragma once

#include "platform/ui/ui.h"

namespace gallery {

class RowDrag {
public:
    // From the parent's LVN_BEGINDRAG handler.
    void Begin(ce::HWND parent, ce::HWND list, int row);
    // The parent's WM_LBUTTONUP at screenPoint: moves the row there; false when no drag ran.
    bool Drop(ce::POINT screenPoint);
    // The parent lost the pointer: the row stays.
    void Cancel() { list_ = nullptr; }
    bool Active() const { return list_ != nullptr; }

private:
    // The row under the point; above the first and below the last rows it is the first or last.
    int RowAt(ce::POINT screenPoint) const;
    void MoveRow(int from, int to) const;

    ce::HWND list_ = nullptr;
    int row_ = -1;
};

}  // namespace gallery
