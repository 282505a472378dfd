// The list view's state and the handlers its window procedure calls; the members are defined in
// list_view.cpp (messages), list_view_items.cpp (rows, columns, states and their
// notifications), list_view_layout.cpp (geometry and scrolling), list_view_paint.cpp and
// list_view_input.cpp.
#pragma once

#include <cstdint>

#include "platform/controls/control_look.h"
#include "platform/controls/header_control.h"
#include "platform/controls/list_view.h"
#include "platform/controls/list_view_rows.h"
#include "platform/controls/scroll_bar_part.h"
#include "platform/controls/scrolled_rows.h"

namespace ce {

class ListView final : public ScrolledRows {
public:
    ListView(HWND window, const CREATESTRUCT& create);
    ~ListView();
    ListView(const ListView&) = delete;
    ListView& operator=(const ListView&) = delete;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Layout {
        RECT inner;  // inside the border
        RECT header;  // empty without a header
        RECT rows;
        RECT bar;  // empty while nothing scrolls
    };
    // Column 0 of a row: check box, small image and label.
    struct RowParts {
        RECT check;
        RECT icon;
        RECT label;
    };

    bool Checkboxes() const { return (extendedStyle_ & LVS_EX_CHECKBOXES) != 0; }
    bool FullRow() const { return (extendedStyle_ & LVS_EX_FULLROWSELECT) != 0; }
    bool MultipleSelection() const { return (Style() & LVS_SINGLESEL) == 0; }

    // Geometry and scrolling.
    Layout ComputeLayout() const;
    void Measure() override;
    RECT RowBounds(int row) const;
    RowParts Parts(const RECT& bounds) const;
    bool ItemRect(int row, int part, RECT* rect) const;
    int HitTest(POINT point, UINT* flags) const;
    void EnsureVisible(int row);
    bool EnsureItemVisible(int row);
    // LVM_SCROLL: dy pixels, at least one row when not 0.
    void ScrollBy(int dy);
    int HitTestInfo(LVHITTESTINFO* info) const;

    // Painting. Nothing is invalidated while redrawing is switched off.
    void InvalidateRow(int row);
    void InvalidateFrom(int row);
    int RowCount() override { return rows_.Count(); }
    RECT RowsArea() const override { return ComputeLayout().rows; }
    RECT BarArea() const override { return ComputeLayout().bar; }
    void Paint() override;
    void Resized(int width, int height) override;
    void PaintRow(HDC dc, const Layout& layout, int row);
    void DrawRowContent(HDC dc, int row, const RECT& bounds, UINT state);
    bool SelectionShown() const;
    void SetBackground(COLORREF colour);
    void RedrawItems(int first, int last);
    void SetBackgroundColour(COLORREF colour);
    void SetTextColour(COLORREF colour);
    void SetTextBackgroundColour(COLORREF colour);
    void Refresh() override;
    void InvalidateFocusMarks() override;

    // Rows, columns and states.
    int InsertItem(const LVITEM& item);
    bool SetItem(const LVITEM& item);
    bool GetItem(LVITEM* item);
    // The text of a cell into buffer (capacity characters, terminator included); owner data asks
    // the parent, also for the image when image is not null. Returns the length.
    int ItemText(int row, int column, char16_t* buffer, int capacity, int* image = nullptr);
    bool SetItemText(int row, const LVITEM& item);
    bool DeleteItem(int row);
    bool DeleteAllItems();
    void SetItemCount(int count, LPARAM flags);
    // Changes one row's state bits with LVN_ITEMCHANGING/LVN_ITEMCHANGED; false when refused.
    bool ChangeState(int row, UINT state, UINT mask);
    // row -1 changes every row.
    bool SetItemState(int row, UINT state, UINT mask);
    int NextItem(int start, UINT flags) const;
    void SelectOnly(int row);
    void SelectRange(int from, int to);
    void DeselectAllBut(int keep);
    void ToggleCheck(int row);
    int InsertColumn(int index, const LVCOLUMN& column);
    bool SetColumn(int index, const LVCOLUMN& column);
    bool GetColumn(int index, LVCOLUMN* column) const;
    bool DeleteColumn(int index);
    int ColumnWidth(int index) const;
    int GetItemText(int row, LVITEM* item);
    UINT ItemState(int row, UINT mask) const;
    // The lists stay the caller's; both return the list of that kind before.
    HIMAGELIST SetImageList(int kind, HIMAGELIST list);
    HIMAGELIST ImageList(int kind) const;
    bool SetColumnWidth(int index, int width);
    std::uint32_t SetExtendedStyle(std::uint32_t mask, std::uint32_t style);
    LRESULT Notify(UINT code, NMHDR* header) const;
    NMLISTVIEW RowNotice(int row) const;

    // Pointer and keys.
    void MouseDown(POINT point, WPARAM keys, bool doubleClick);
    void TapRow(int row, bool shift, bool control);
    void MouseMove(POINT point);
    void MouseUp(POINT point);
    void RightDown(POINT point);
    void RightUp(POINT point);
    void PressEnded() override;
    void KeyDown(int key);
    void MoveFocus(int row, bool shift, bool control);
    void NotifyActivate(UINT code, int row, POINT point);
    // Runs the hold gesture for a press on row; true when it was a hold (the parent was told).
    bool RecognizeHold(int row, POINT point);

    enum class Press { kNone, kRow, kHeader };

    ListRows rows_;
    HeaderPart header_;
    std::uint32_t extendedStyle_ = 0;
    HIMAGELIST images_[3] = {nullptr, nullptr, nullptr};  // by LVSIL_ kind
    COLORREF background_;
    COLORREF text_;
    COLORREF textBackground_;
    HBRUSH backgroundBrush_ = nullptr;
    int headerHeight_ = 0;
    int checkSize_ = 0;
    int anchor_ = -1;  // where a Shift range starts

    Press press_ = Press::kNone;
    int pressRow_ = -1;
    int pressColumn_ = -1;
    POINT pressPoint_{0, 0};
};

}  // namespace ce
