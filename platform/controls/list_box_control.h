// The list box's state and behaviour behind its window procedure. The combo box drives one as
// its drop-down list through this class directly.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/controls/list_box_items.h"
#include "platform/controls/scroll_bar_part.h"

namespace ce {

// What a list box in drop-down mode tells its combo box instead of notifying a parent.
class ListBoxDropDownHost {
public:
    // The user moved the selection (stylus or keys).
    virtual void DropDownSelectionChanged() = 0;
    // A tap let go over a row (chosen), or a tap landed outside the list (not chosen).
    virtual void DropDownFinished(bool chosen) = 0;
    // The list was given the keyboard focus (a tap activated it); the host takes it back.
    virtual void DropDownFocused() = 0;
    // The list is being destroyed (its top-level owner goes first).
    virtual void DropDownGone() = 0;

protected:
    ~ListBoxDropDownHost() = default;
};

class ListBox final : public TextControl {
public:
    ListBox(HWND window, const CREATESTRUCT& create);
    ~ListBox();
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // A drop-down list keeps the pointer captured while shown and reports taps to host rather
    // than taking the focus and notifying.
    void SetDropDownHost(ListBoxDropDownHost* host) { dropDownHost_ = host; }
    // The moves of the selection keys (arrows, pages, Home, End); true for those keys.
    bool MoveByKey(int virtualKey);
    int ItemHeight() const { return itemHeight_; }
    // The window height that shows rows rows with the border.
    int HeightForRows(int rows) const;

    const ListBoxItems& Items() const { return items_; }
    int Selection() const { return selection_; }
    // Selects (-1: none), scrolls it into view and repaints the rows that changed; no notification.
    void Select(int index);

private:
    RECT ContentRect() const;
    int FullRows() const;
    int MaxTop() const;
    int RowAt(int y) const;  // unclamped: may be before the first or after the last row
    RECT RowRect(int index) const;
    void InvalidateRow(int index);
    void Layout();
    void UpdateScrollBar();
    void SetTop(int top);
    void ScrollIntoView(int index);
    void SelectByUser(int index);
    void Notify(int code) const;
    void UpdateItemHeight();
    void InvalidateAfterChange();

    void Create();
    void FontChanged() override;
    LRESULT SetSelection(int index);
    LRESULT IsSelected(int index) const;
    LRESULT CurrentSelection() const;
    LRESULT TextLength(int index) const;
    LRESULT SelectString(int start, const char16_t* text);
    LRESULT SetTopIndex(int index);
    LRESULT ItemData(int index) const;
    LRESULT SetItemData(int index, std::uintptr_t data);
    LRESULT Insert(int index, const char16_t* text);
    LRESULT Delete(int index);
    void Reset();
    LRESULT GetText(int index, char16_t* buffer) const;
    LRESULT Find(int start, const char16_t* text, bool exact) const;
    LRESULT GetItemRect(int index, RECT* rect) const;
    LRESULT SetItemHeight(int height);

    void Paint() override;
    void Resized(int width, int height) override;
    void PaintArea(HDC dc, const RECT& area) const;
    void PaintRow(HDC dc, int index, const RECT& row) const;
    void Scroll(int code, int thumbPosition);
    // WM_VSCROLL: thumbPosition is wParam's 16 bits; our own bar gives the whole position.
    void ScrollMessage(int code, int thumbPosition, bool ownBar);
    void MouseDown(POINT point, bool doubleClick);
    void MouseMove(POINT point, bool buttonDown);
    void MouseUp(POINT point);
    void Timer(UINT_PTR id);
    void PressEnded() override;
    void Char(char16_t character);
    void FocusChanged(bool focused);

    std::uint32_t style_;
    ListBoxItems items_;
    ScrollBarPart scrollBar_{true};
    int selection_ = -1;
    int top_ = 0;
    int itemHeight_ = 0;
    bool itemHeightSet_ = false;  // LB_SETITEMHEIGHT wins over the font's height
    bool focused_ = false;
    bool tracking_ = false;  // the stylus is down on the rows
    bool keepingCapture_ = false;  // a drop-down list taking its capture back
    int dragDirection_ = 0;  // -1 or 1 while dragging above or below the rows
    ListBoxDropDownHost* dropDownHost_ = nullptr;
};

}  // namespace ce
