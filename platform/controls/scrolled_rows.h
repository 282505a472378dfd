// The part the list view and the tree view share: rows of one height under a vertical bar of
// their own, the first row in view, invalidation that stops while redrawing is off, and the
// messages both answer alike (redraw, scrolling, the bar's timer, focus), passed on to
// TextControl::Handle after.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/scroll_bar_part.h"

namespace ce {

class ScrolledRows : public TextControl {
protected:
    using TextControl::TextControl;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Row height and the sizes that follow the font and the images.
    virtual void Measure() = 0;
    // Everything may have moved: the bar, the rows and what they show are brought up to date.
    virtual void Refresh() = 0;
    // What shows the focus (the focus frame, the selection's colour) is to be drawn again.
    virtual void InvalidateFocusMarks() = 0;
    void Remeasure();
    void FontChanged() override { Remeasure(); }

    // The client area inside the border (WS_BORDER or WS_EX_CLIENTEDGE).
    RECT InsideBorder() const;
    // While the bar is needed: its place at the right of inner, which area then ends before.
    RECT TakeBarPlace(const RECT& inner, RECT* area) const;
    // The frame around inner and the bar, where they meet the update rectangle.
    void PaintFrameAndBar(HDC dc, const RECT& inner, const RECT& bar, const RECT& update);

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

private:
    void SetRedraw(bool redraw);
    void Scroll(int code);
    void FocusChanged(UINT message);
};

}  // namespace ce
