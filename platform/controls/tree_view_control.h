// The tree view's state and the handlers its window procedure calls; the members are defined in
// tree_view.cpp (messages), tree_view_nodes.cpp (items, expansion, selection and their
// notifications), tree_view_paint.cpp (geometry, scrolling, painting) and tree_view_input.cpp.
#pragma once

#include <cstdint>

#include "platform/controls/control_look.h"
#include "platform/controls/scroll_bar_part.h"
#include "platform/controls/scrolled_rows.h"
#include "platform/controls/tree_view.h"
#include "platform/controls/tree_view_items.h"

namespace ce {

class TreeView final : public ScrolledRows {
public:
    TreeView(HWND window, const CREATESTRUCT& create);
    TreeView(const TreeView&) = delete;
    TreeView& operator=(const TreeView&) = delete;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Layout {
        RECT inner;  // inside the border
        RECT rows;
        RECT bar;  // empty while nothing scrolls
    };
    // The parts of an item's row; button is empty where the item has no button cell.
    struct ItemParts {
        RECT button;
        RECT icon;
        RECT label;  // to the text's end
    };

    // An item handle from a message: null and TVI_ROOT name the hidden root when allowRoot.
    TreeItem* Item(HTREEITEM handle, bool allowRoot);

    // The messages that name an item by its handle.
    bool DeleteByHandle(HTREEITEM handle);
    bool ExpandByHandle(HTREEITEM handle, UINT code);
    HTREEITEM NextByHandle(HTREEITEM handle, UINT code);
    bool SelectByHandle(UINT code, HTREEITEM handle);
    bool SortChildrenByHandle(HTREEITEM handle, bool recurse);
    bool EnsureVisibleByHandle(HTREEITEM handle);
    // The item's handle comes in the rectangle's first bytes.
    bool GetItemRect(bool textOnly, RECT* rect);
    HTREEITEM HitTestInfo(TVHITTESTINFO* info);
    // Returns the list before; only TVSIL_NORMAL is kept, and it stays the caller's.
    HIMAGELIST SetImageList(WPARAM kind, HIMAGELIST list);
    HIMAGELIST ImageList(WPARAM kind) const { return kind == TVSIL_NORMAL ? images_ : nullptr; }

    // Items, expansion and selection.
    HTREEITEM InsertItem(const TVINSERTSTRUCT& insert);
    bool DeleteItem(TreeItem* item);
    bool Expand(TreeItem* item, UINT code);
    bool NotifyExpand(UINT code, TreeItem* item, UINT action);
    bool Select(TreeItem* item, UINT cause);
    HTREEITEM NextItem(TreeItem* item, UINT code);
    bool GetItem(TVITEM* item);
    bool SetItem(const TVITEM& item);
    bool EnsureVisible(TreeItem* item);
    void Describe(TVITEM* record, TreeItem* item) const;
    LRESULT Notify(UINT code, NMHDR* header) const;
    // After a change of structure or expansion: the rows from item's on are redrawn.
    void Relayout(TreeItem* from);
    void Refresh() override { Relayout(nullptr); }
    void InvalidateFocusMarks() override { InvalidateItem(caret_); }

    // Geometry, scrolling and painting.
    Layout ComputeLayout() const;
    void Measure() override;
    int RowTop(int row) const;
    // dc has the font selected, for the text's width.
    ItemParts Parts(const TreeItem* item, HDC dc) const;
    TreeItem* HitTest(POINT point, UINT* flags);
    bool ItemRect(TreeItem* item, bool textOnly, RECT* rect);
    void InvalidateItem(const TreeItem* item);
    int RowCount() override { return static_cast<int>(items_.Rows().size()); }
    RECT RowsArea() const override { return ComputeLayout().rows; }
    RECT BarArea() const override { return ComputeLayout().bar; }
    void Paint() override;
    void Resized(int /*width*/, int /*height*/) override { Relayout(nullptr); }
    void PressEnded() override;
    void PaintRow(HDC dc, const Layout& layout, TreeItem* item);
    void DrawLines(HDC dc, const TreeItem* item, const RECT& row);

    // Pointer and keys.
    void MouseDown(POINT point, bool doubleClick);
    void MouseUp(POINT point);
    void KeyDown(int key);

    TreeItems items_;
    HIMAGELIST images_ = nullptr;
    TreeItem* caret_ = nullptr;
    int indent_ = 1;
    bool pressed_ = false;
};

}  // namespace ce
