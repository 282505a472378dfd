// The part the list view and the tree view share: rows of one height under a vertical bar of
// their own, the first row in view, and invalidation that stops while redrawing is off.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/scroll_bar_part.h"

namespace ce {

class ScrolledRows : public Control {
protected:
    using Control::Control;

    // The rows in all (not const: a tree counts its shown rows lazily), the rows' area and the
    // bar's place (empty while nothing scrolls), in client coordinates.
    virtual int RowCount() = 0;
    virtual RECT RowsArea() const = 0;
    virtual RECT BarArea() const = 0;

    // Whole rows the area holds, at least one.
    int PerPage() const;
    // Nothing is invalidated while redrawing is switched off.
    void Invalidate(const RECT* rect);
    // The bar follows the count and the first row; invalidates what moved.
    void UpdateScrollBar();
    // Scrolls so that top (clamped to the rows) is the first row in view.
    void ScrollTo(int top);

    ScrollBarPart bar_{true};
    int rowHeight_ = 1;
    int top_ = 0;
    bool redraw_ = true;
};

}  // namespace ce
