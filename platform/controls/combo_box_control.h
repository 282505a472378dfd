// The combo box's state behind its window procedure: the field, the edit child of CBS_DROPDOWN,
// and the pop-up list box it drops down.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/controls/list_box_control.h"

namespace ce {

class ComboBox final : public TextControl, public ListBoxDropDownHost {
public:
    ComboBox(HWND window, const CREATESTRUCT& create);
    ~ComboBox();
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The edit child's messages, seen before the edit's own procedure.
    LRESULT HandleEdit(WNDPROC editProcedure, UINT message, WPARAM wParam, LPARAM lParam);

    void DropDownSelectionChanged() override;
    void DropDownFinished(bool chosen) override;
    void DropDownFocused() override;
    void DropDownGone() override;

private:
    bool HasEdit() const { return edit_ != nullptr; }
    bool Create(const CREATESTRUCT& create);
    int FieldHeight() const;
    void MeasureFont();
    RECT ArrowRect() const;
    void Layout();
    void FontChanged() override;

    void Open();
    // False when a notification handler destroyed the combo box.
    bool Close(bool chosen);
    // The selected entry into the field (or the edit), as a choice from the list shows it.
    void ShowSelection();
    bool Notify(int code);  // false when the handler destroyed the combo box

    // Keys the combo box takes for itself, from its own window or from the edit; true when taken.
    bool Key(int virtualKey);
    void FocusEntered();
    void FocusLeft(HWND newFocus);
    void EditCommand(int code);

    LRESULT DialogCode() const;
    void Focused();
    void Press(POINT point);
    void ForwardChar(WPARAM character, LPARAM keyData);
    void ChildCommand(HWND child, int code);
    LRESULT ParentColour(UINT message, HDC dc) const;
    LRESULT SetText(const char16_t* text);
    LRESULT GetText(int capacity, char16_t* buffer) const;
    LRESULT TextLength() const;
    LRESULT ToList(UINT listMessage, WPARAM wParam, LPARAM lParam);
    LRESULT DeleteString(WPARAM index);
    void ResetContent();
    LRESULT SetSelection(int index);
    LRESULT SelectString(WPARAM start, const char16_t* text);
    void ShowDropDown(bool shown);
    // which -1: the field's height, else the list's rows.
    LRESULT SetItemHeight(int which, int height);
    LRESULT ItemHeight(int which);
    void LimitText(WPARAM limit);
    LRESULT GetEditSelection(WPARAM start, LPARAM end) const;
    LRESULT SetEditSelection(int start, int end);
    void Paint() override;
    void Enabled(bool enabled) override;
    void Resized(int width, int height) override;

    std::uint32_t style_;
    HWND list_ = nullptr;
    ListBox* listBox_ = nullptr;
    HWND edit_ = nullptr;
    int textHeight_ = 0;
    int droppedHeight_ = 0;  // the height the template gives: the field and the open list
    int fieldHeight_ = 0;  // CB_SETITEMHEIGHT's; 0: from the font
    int selectionAtOpen_ = -1;
    bool dropped_ = false;
    bool focused_ = false;
};

}  // namespace ce
