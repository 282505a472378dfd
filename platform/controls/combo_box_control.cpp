// The combo box: the field and its arrow, the pop-up list kept on the screen, the keys and taps
// that open, move and close it, the edit child's text and the "ComboBox" window class.
#include "platform/controls/combo_box_control.h"

#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_box.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

constexpr std::uint32_t kTypeMask = 0x0003;
constexpr int kF4 = 0x73;
// Rows the open list shows when the combo box was made no taller than its field.
constexpr int kDefaultVisibleRows = 6;

// The edit class's own procedure, which every subclassed edit passes its messages on to.
WNDPROC editClassProcedure = nullptr;

// The combo box is looked up through the edit's parent on each message, so the edit needs no
// pointer that could go stale. When the parent has no object, the edit behaves as a plain one.
LRESULT EditSubclassProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboBox* combo = WindowObject<ComboBox>(GetParent(edit));
    if (combo == nullptr) {
        return CallWindowProc(editClassProcedure, edit, message, wParam, lParam);
    }
    return combo->HandleEdit(editClassProcedure, message, wParam, lParam);
}

}  // namespace

// The list and the edit are not made until Create, where a failure can still be reported as the
// answer to WM_CREATE.
ComboBox::ComboBox(HWND window, const CREATESTRUCT& create) : TextControl(window), style_(create.style) {}

// The host is taken off first, so the list cannot call back into an object that is being
// destroyed. If the list went first, DropDownGone has cleared listBox_ and there is nothing to do.
ComboBox::~ComboBox() {
    if (listBox_ != nullptr) {
        listBox_->SetDropDownHost(nullptr);
        DestroyWindow(list_);
    }
}

bool ComboBox::Create(const CREATESTRUCT& create) {
    // The height asked for covers the field and the open list together; Open works out the number
    // of rows from it.
    droppedHeight_ = create.cy;
    MeasureFont();
    // The list starts hidden and without a size; Open gives it both. WS_EX_NOACTIVATE keeps the
    // combo box's own window active while the list shows, and LBS_NOINTEGRALHEIGHT keeps the list
    // at the height Open sets.
    list_ = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kListBoxClass.data(), u"",
                           WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0, 0, 0, window_, nullptr,
                           create.instance, nullptr);
    listBox_ = list_ != nullptr ? WindowObject<ListBox>(list_) : nullptr;
    if (listBox_ == nullptr) {
        return false;
    }
    // From here on the list reports through the DropDown methods, and not by WM_COMMAND, which
    // ChildCommand accepts from the edit alone.
    listBox_->SetDropDownHost(this);
    if ((style_ & kTypeMask) == CBS_DROPDOWN) {
        const std::uint32_t editStyle = WS_CHILD | WS_VISIBLE | ((style_ & CBS_AUTOHSCROLL) != 0 ? ES_AUTOHSCROLL : 0);
        edit_ = CreateWindowEx(0, kEditClass.data(), u"", editStyle, 0, 0, 0, 0, window_, nullptr, create.instance,
                               nullptr);
        if (edit_ == nullptr) {
            return false;
        }
        // Each edit is newly made, so the procedure replaced here is the edit class's own each
        // time, and one variable serves all combo boxes.
        const auto previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditSubclassProcedure)));
        editClassProcedure = previous;
    }
    return true;
}

// FieldHeight reads the stored value, so this must run again whenever the font changes.
void ComboBox::MeasureFont() { textHeight_ = FontHeight(Font()); }

// A fieldHeight_ of 0 means that CB_SETITEMHEIGHT has set none. Then text 16 high, with 3 for
// ScaleY(3) and a line width of 1, gives 16 + 6 + 2 = 24.
int ComboBox::FieldHeight() const {
    return fieldHeight_ != 0 ? fieldHeight_ : textHeight_ + 2 * ScaleY(3) + 2 * ControlLineWidth();
}

// In client coordinates, inside the border. With a client width of 100, a border of 1 and a scroll
// bar width of 13 the arrow spans 86 to 99; a very narrow combo box gets a narrower arrow, down to
// width 0.
RECT ComboBox::ArrowRect() const {
    RECT client;
    GetClientRect(window_, &client);
    const int border = ControlLineWidth();
    const int width = std::min(GetSystemMetrics(SM_CXVSCROLL), std::max(0, client.right - 2 * border));
    return RECT{client.right - border - width, border, client.right - border, client.bottom - border};
}

void ComboBox::Layout() {
    if (HasEdit()) {
        const int border = ControlLineWidth();
        const RECT arrow = ArrowRect();
        RECT client;
        GetClientRect(window_, &client);
        // The edit takes the space between the left border and the arrow. The limits at 0 keep a
        // tiny window from asking for a negative size.
        MoveWindow(edit_, border, border, std::max(0, arrow.left - border), std::max(0, client.bottom - 2 * border),
                   true);
    }
    InvalidateRect(window_, nullptr, false);
}

void ComboBox::FontChanged() {
    // Comes first, because FieldHeight below needs the new text height.
    MeasureFont();
    const WPARAM font = reinterpret_cast<WPARAM>(Font());
    if (listBox_ != nullptr) {
        SendMessage(list_, WM_SETFONT, font, 0);
    }
    if (HasEdit()) {
        SendMessage(edit_, WM_SETFONT, font, 1);
    }
    RECT rect;
    GetClientRect(window_, &rect);
    // Passing exactly FieldHeight() matters: Resized takes any other height for the height of the
    // open list and would overwrite droppedHeight_.
    SetWindowPos(window_, nullptr, 0, 0, rect.right, FieldHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Called directly as well, for the case where the size stays the same and no resize follows.
    Layout();
}

// Returns false when the parent destroyed the combo box while answering. The caller must then
// return without touching a member, which is also why the handle is copied first.
bool ComboBox::Notify(int code) {
    const HWND self = window_;
    SendCommandToParent(self, code);
    return IsWindow(self);
}

// Without an edit a repaint is enough, as Paint reads the selection from the list. With one, the
// entry's text is copied into the edit and selected whole, so typing replaces it; no selection
// empties the edit.
void ComboBox::ShowSelection() {
    if (!HasEdit()) {
        InvalidateRect(window_, nullptr, false);
        return;
    }
    const int selection = listBox_->Selection();
    SetWindowText(edit_, selection >= 0 ? listBox_->Items().Text(selection).c_str() : u"");
    SendMessage(edit_, EM_SETSEL, 0, -1);
}

void ComboBox::Open() {
    // The notification is tested last, so a list that is already open sends none. It goes out
    // before anything is measured, so entries the parent adds in its answer count towards the
    // height.
    if (dropped_ || listBox_ == nullptr || !Notify(CBN_DROPDOWN)) {
        return;
    }
    RECT combo;
    GetWindowRect(window_, &combo);
    const int itemHeight = listBox_->ItemHeight();
    // HeightForRows(0) is the part of the height that is not rows. A total of 120 less a field of
    // 24 and 2 for that part leaves 94, which is 5 rows of 16. A total equal to the field's height
    // gives 0 and so the default.
    const int roomRows = (droppedHeight_ - FieldHeight() - listBox_->HeightForRows(0)) / itemHeight;
    const int maxRows = roomRows >= 1 ? roomRows : kDefaultVisibleRows;
    // An empty list still shows one row. maxRows is at least 1 at this point, as std::clamp needs
    // its bounds in order.
    int height = listBox_->HeightForRows(std::clamp(listBox_->Items().Count(), 1, maxRows));
    const int width = combo.right - combo.left;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int below = screenHeight - combo.bottom;
    const int above = combo.top;
    int y = combo.bottom;
    // Below is preferred, above comes next. On a screen 320 high with the combo box at 250 to 274,
    // a list 82 high does not fit in the 46 below, so it goes above, at 168.
    if (height > below) {
        if (height <= above) {
            y = combo.top - height;
        } else {
            // Fits neither way: the roomier side, cut to whole rows.
            const int room = std::max(below, above);
            const int rows = std::max(1, (room - listBox_->HeightForRows(0)) / itemHeight);
            height = std::min(height, listBox_->HeightForRows(rows));
            y = below >= above ? combo.bottom : combo.top - height;
        }
    }
    // Moves the list left when it would stick out: 80 wide at 200 on a screen of 240 starts at
    // 160. A list wider than the screen starts at 0.
    const int x = std::clamp(static_cast<int>(combo.left), 0, std::max(0, screenWidth - width));
    // Kept for Close, which goes back to this entry when the choice is cancelled.
    selectionAtOpen_ = listBox_->Selection();
    dropped_ = true;
    SetWindowPos(list_, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    listBox_->Select(selectionAtOpen_);
    // While open, the list receives taps outside itself too. Close gives the capture back.
    SetCapture(list_);
    InvalidateRect(window_, nullptr, false);
}

// Returns false only if the combo box was destroyed by a parent's answer; a list that is already
// closed counts as success.
bool ComboBox::Close(bool chosen) {
    if (!dropped_) {
        return true;
    }
    // Cleared before anything else, so that a further Close, set off by hiding the list or by a
    // notification, returns at once and nothing is sent twice.
    dropped_ = false;
    ShowWindow(list_, SW_HIDE);
    // The capture may have moved on to another window by now, and then it is not ours to release.
    if (GetCapture() == list_) {
        ReleaseCapture();
    }
    InvalidateRect(window_, nullptr, false);
    if (chosen) {
        if (!Notify(CBN_SELENDOK)) {
            return false;
        }
    } else {
        if (!Notify(CBN_SELENDCANCEL)) {
            return false;
        }
        // A cancelled choice leaves the selection as it was when the list opened.
        if (listBox_ != nullptr && listBox_->Selection() != selectionAtOpen_) {
            listBox_->Select(selectionAtOpen_);
            ShowSelection();
            if (!Notify(CBN_SELCHANGE)) {
                return false;
            }
        }
    }
    return Notify(CBN_CLOSEUP);
}

void ComboBox::DropDownSelectionChanged() {
    ShowSelection();
    // The result is not looked at, so no statement that uses a member may follow.
    Notify(CBN_SELCHANGE);
}

void ComboBox::DropDownFinished(bool chosen) { Close(chosen); }

// The list never keeps the focus: it goes back to the field, where Key handles the keys for the
// open list.
void ComboBox::DropDownFocused() { SetFocus(HasEdit() ? edit_ : window_); }

// The list has gone before the combo box. From now on listBox_ is null, so Open and Key do nothing
// and ToList answers CB_ERR.
void ComboBox::DropDownGone() {
    listBox_ = nullptr;
    list_ = nullptr;
    dropped_ = false;
}

// Returns true when the key was used up, and the callers then pass it no further. Closing may have
// destroyed the combo box, so they return at once in that case.
bool ComboBox::Key(int virtualKey) {
    if (listBox_ == nullptr) {
        return false;
    }
    // GetKeyState sets the high bit while the key is down, which makes the result negative.
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (virtualKey == kF4 || (alt && (virtualKey == VK_DOWN || virtualKey == VK_UP))) {
        if (dropped_) {
            // Closing with the same keys that open the list accepts the current selection; only
            // Escape cancels it here.
            Close(true);
        } else {
            Open();
        }
        return true;
    }
    // With the list closed, Enter and Escape are not used here and stay available to the edit or
    // the base class.
    if (dropped_ && (virtualKey == VK_ESCAPE || virtualKey == VK_RETURN)) {
        Close(virtualKey == VK_RETURN);
        return true;
    }
    // Home and End move the edit's caret; the list takes them only without an edit.
    const bool listKey = virtualKey == VK_UP || virtualKey == VK_DOWN || virtualKey == VK_PRIOR ||
                         virtualKey == VK_NEXT || (!HasEdit() && (virtualKey == VK_HOME || virtualKey == VK_END));
    // No test of dropped_: the arrow and page keys change the selection with the list closed as
    // well.
    return listKey && listBox_->MoveByKey(virtualKey);
}

// The combo box and its edit count as one for the parent. focused_ lets CBN_SETFOCUS go out once,
// however the focus moves between them.
void ComboBox::FocusEntered() {
    if (focused_) {
        return;
    }
    focused_ = true;
    if (HasEdit()) {
        SendMessage(edit_, EM_SETSEL, 0, -1);
    }
    InvalidateRect(window_, nullptr, false);
    Notify(CBN_SETFOCUS);
}

// Focus that passes to the combo box's own edit or list has not left it, so the list stays open
// and the parent hears nothing.
void ComboBox::FocusLeft(HWND newFocus) {
    if (!focused_ || newFocus == window_ || newFocus == edit_ || (newFocus != nullptr && newFocus == list_)) {
        return;
    }
    focused_ = false;
    // An open list is cancelled first, so CBN_SELENDCANCEL and CBN_CLOSEUP reach the parent before
    // CBN_KILLFOCUS.
    if (!Close(false)) {
        return;
    }
    InvalidateRect(window_, nullptr, false);
    Notify(CBN_KILLFOCUS);
}

void ComboBox::EditCommand(int code) {
    if (code == EN_UPDATE) {
        Notify(CBN_EDITUPDATE);
    } else if (code == EN_CHANGE) {
        // Typed text is no longer the listed entry.
        if (listBox_ != nullptr) {
            // Done before the notification, so a parent that asks for the selection in its handler
            // finds none.
            listBox_->Select(-1);
        }
        Notify(CBN_EDITCHANGE);
    }
}

LRESULT ComboBox::SetText(const char16_t* text) {
    const std::u16string_view wanted = text != nullptr ? std::u16string_view(text) : std::u16string_view();
    if (listBox_ == nullptr) {
        return CB_ERR;
    }
    const int selection = listBox_->Selection();
    if (HasEdit()) {
        SetWindowText(edit_, text != nullptr ? text : u"");
        // The selection stays only while the edit shows its text.
        if (selection >= 0 && listBox_->Items().Text(selection) != wanted) {
            listBox_->Select(-1);
        }
        return 1;
    }
    // Without an edit the field can show only what the list holds, so text that is not found
    // answers CB_ERR and leaves the selection as it was.
    const int found = listBox_->Items().Find(-1, wanted, true);
    if (found < 0) {
        return CB_ERR;
    }
    listBox_->Select(found);
    ShowSelection();
    return 1;
}

LRESULT ComboBox::GetText(int capacity, char16_t* buffer) const {
    if (HasEdit()) {
        return SendMessage(edit_, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer));
    }
    const int selection = listBox_ != nullptr ? listBox_->Selection() : -1;
    const std::u16string_view text = selection >= 0 ? std::u16string_view(listBox_->Items().Text(selection)) : u"";
    // A null buffer asks for the length alone; TextLength uses this when there is no edit.
    if (buffer == nullptr) {
        return static_cast<LRESULT>(text.size());
    }
    return capacity > 0 ? static_cast<LRESULT>(CopyWide(buffer, static_cast<std::size_t>(capacity), text)) : 0;
}

// The list's messages go through here. Its answer is passed on unchanged, which works because
// LB_ERR and CB_ERR are both -1.
LRESULT ComboBox::ToList(UINT listMessage, WPARAM wParam, LPARAM lParam) {
    if (listBox_ == nullptr) {
        return CB_ERR;
    }
    return SendMessage(list_, listMessage, wParam, lParam);
}

void ComboBox::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    const HBRUSH background = ControlBackground(window_, dc, WM_CTLCOLOREDIT, GetSysColorBrush(COLOR_WINDOW));
    const bool enabled = IsWindowEnabled(window_);
    RECT client;
    GetClientRect(window_, &client);
    const RECT arrow = ArrowRect();
    const int border = ControlLineWidth();
    RECT field{client.left + border, client.top + border, arrow.left, client.bottom - border};
    FillRect(dc, &field, background);
    // With an edit, the child window draws the text itself, and only the background, the arrow and
    // the frame are painted here.
    if (!HasEdit() && listBox_ != nullptr) {
        SelectedFont selected(dc, Font());
        const int selection = listBox_->Selection();
        RECT mark = field;
        InflateRect(&mark, -ScaleX(1), -ScaleY(1));
        // The entry is highlighted only while the list is closed; once it is open, the list shows
        // the selection.
        if (focused_ && !dropped_) {
            FillRect(dc, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else if (!enabled) {
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        }
        if (selection >= 0) {
            const std::u16string& text = listBox_->Items().Text(selection);
            RECT textRect = mark;
            textRect.left += ScaleX(2);
            // DT_NOPREFIX shows an ampersand in an entry as it is and does not underline the
            // letter after it.
            DrawText(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
                     DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    DrawButtonFace(dc, arrow, dropped_, false, enabled);
    DrawArrowGlyph(dc, arrow, ArrowDirection::kDown, enabled);
    DrawControlFrame(dc, client, focused_);
    EndPaint(window_, &paint);
}

// Sees the edit's messages before the edit does. What the combo box uses stops here; the rest goes
// to the edit class's procedure.
LRESULT ComboBox::HandleEdit(WNDPROC editProcedure, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            if (Key(static_cast<int>(wParam))) {
                return 0;
            }
            break;
        case WM_CHAR:
            // Enter and Escape closed the open list already.
            if (wParam == u'\r' || wParam == 0x1B) {
                return 0;
            }
            break;
        case WM_GETDLGCODE:
            // While the list is open, the dialog must leave Enter and Escape to the combo box;
            // otherwise they would work the dialog's buttons and not close the list.
            return CallWindowProc(editProcedure, edit_, message, wParam, lParam) | DLGC_WANTARROWS |
                   (dropped_ ? DLGC_WANTALLKEYS : 0);
        case WM_SETFOCUS: {
            // The edit deals with the focus first, so that FocusEntered selects the text last. The
            // result is kept in a local because the notification may destroy the combo box.
            const LRESULT result = CallWindowProc(editProcedure, edit_, message, wParam, lParam);
            FocusEntered();
            return result;
        }
        case WM_KILLFOCUS: {
            const LRESULT result = CallWindowProc(editProcedure, edit_, message, wParam, lParam);
            FocusLeft(reinterpret_cast<HWND>(wParam));
            return result;
        }
        default:
            break;
    }
    return CallWindowProc(editProcedure, edit_, message, wParam, lParam);
}

LRESULT ComboBox::DialogCode() const { return DLGC_WANTARROWS | DLGC_WANTCHARS | (dropped_ ? DLGC_WANTALLKEYS : 0); }

// With an edit the focus is only passed on; FocusEntered then runs from the edit's own
// WM_SETFOCUS.
void ComboBox::Focused() {
    if (HasEdit()) {
        SetFocus(edit_);
    } else {
        FocusEntered();
    }
}

void ComboBox::Press(POINT point) {
    const RECT arrow = ArrowRect();
    // With an edit only the arrow opens the list; without one the whole field does.
    if (HasEdit() && !PtInRect(&arrow, point)) {
        return;
    }
    const HWND focus = GetFocus();
    if (focus != window_ && focus != edit_) {
        SetFocus(window_);
    }
    // FocusLeft ignores a combo box without the focus, so a list opened in that state would not be
    // closed when the focus moves elsewhere.
    if (focused_) {
        Open();
    }
}

void ComboBox::ForwardChar(WPARAM character, LPARAM keyData) {
    if (!HasEdit() && listBox_ != nullptr) {
        SendMessage(list_, WM_CHAR, character, keyData);
    }
}

void ComboBox::ChildCommand(HWND child, int code) {
    if (HasEdit() && child == edit_) {
        EditCommand(code);
    }
}

// The edit asks its parent, the combo box, for colours. The question goes on with the combo box's
// own handle, so the outer parent can colour a control it knows.
LRESULT ComboBox::ParentColour(UINT message, HDC dc) const {
    return SendMessage(GetParent(window_), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window_));
}

LRESULT ComboBox::TextLength() const {
    return HasEdit() ? SendMessage(edit_, WM_GETTEXTLENGTH, 0, 0) : GetText(0, nullptr);
}

LRESULT ComboBox::DeleteString(WPARAM index) {
    InvalidateWhole();
    return ToList(LB_DELETESTRING, index, 0);
}

void ComboBox::ResetContent() {
    ToList(LB_RESETCONTENT, 0, 0);
    if (HasEdit()) {
        SetWindowText(edit_, u"");
    }
    InvalidateWhole();
}

LRESULT ComboBox::SetSelection(int index) {
    const LRESULT result = ToList(LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // -1 clears the field; an index out of range leaves it.
    if (listBox_ != nullptr && (result != CB_ERR || index == -1)) {
        ShowSelection();
    }
    return result;
}

LRESULT ComboBox::SelectString(WPARAM start, const char16_t* text) {
    const LRESULT result = ToList(LB_SELECTSTRING, start, reinterpret_cast<LPARAM>(text));
    if (listBox_ != nullptr && result != CB_ERR) {
        ShowSelection();
    }
    return result;
}

void ComboBox::ShowDropDown(bool shown) {
    if (shown) {
        Open();
    } else {
        // Closing by message accepts the current selection, so the parent receives CBN_SELENDOK.
        Close(true);
    }
}

// An index of -1 sets the field's height, which includes its padding and frame: 30 makes the combo
// box 30 high. Any other index sets the height of the list's rows.
LRESULT ComboBox::SetItemHeight(int which, int height) {
    if (which != -1) {
        return ToList(LB_SETITEMHEIGHT, 0, height);
    }
    if (height < 1 || height > 255) {
        return CB_ERR;
    }
    fieldHeight_ = height;
    // Resizes the window to the new field height and lays the edit out again, just as a new font
    // does.
    FontChanged();
    return CB_OKAY;
}

LRESULT ComboBox::ItemHeight(int which) { return which == -1 ? FieldHeight() : ToList(LB_GETITEMHEIGHT, 0, 0); }

void ComboBox::LimitText(WPARAM limit) {
    if (HasEdit()) {
        SendMessage(edit_, EM_LIMITTEXT, limit, 0);
    }
}

LRESULT ComboBox::GetEditSelection(WPARAM start, LPARAM end) const {
    return HasEdit() ? SendMessage(edit_, EM_GETSEL, start, end) : CB_ERR;
}

LRESULT ComboBox::SetEditSelection(int start, int end) {
    if (!HasEdit()) {
        return CB_ERR;
    }
    SendMessage(edit_, EM_SETSEL, static_cast<WPARAM>(start), end);
    return 1;
}

LRESULT ComboBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // An answer of -1 to WM_CREATE makes the creation of the window fail.
            return Create(*reinterpret_cast<const CREATESTRUCT*>(lParam)) ? 0 : -1;
        case WM_GETDLGCODE:
            return DialogCode();
        case WM_SETFOCUS:
            Focused();
            return 0;
        case WM_KILLFOCUS:
            FocusLeft(reinterpret_cast<HWND>(wParam));
            return 0;
        case WM_KEYDOWN:
            return Key(static_cast<int>(wParam)) ? 0 : TextControl::Handle(message, wParam, lParam);
        case WM_CHAR:
            ForwardChar(wParam, lParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            Press(PointOf(lParam));
            return 0;
        case WM_COMMAND:
            ChildCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            return ParentColour(message, reinterpret_cast<HDC>(wParam));
        case WM_SETTEXT:
            return SetText(reinterpret_cast<const char16_t*>(lParam));
        case WM_GETTEXT:
            return GetText(static_cast<int>(wParam), reinterpret_cast<char16_t*>(lParam));
        case WM_GETTEXTLENGTH:
            return TextLength();
        case CB_ADDSTRING:
            return ToList(LB_ADDSTRING, wParam, lParam);
        case CB_INSERTSTRING:
            return ToList(LB_INSERTSTRING, wParam, lParam);
        case CB_DELETESTRING:
            return DeleteString(wParam);
        case CB_RESETCONTENT:
            ResetContent();
            return CB_OKAY;
        case CB_GETCOUNT:
            return ToList(LB_GETCOUNT, wParam, lParam);
        case CB_GETCURSEL:
            return ToList(LB_GETCURSEL, wParam, lParam);
        case CB_GETLBTEXT:
            return ToList(LB_GETTEXT, wParam, lParam);
        case CB_GETLBTEXTLEN:
            return ToList(LB_GETTEXTLEN, wParam, lParam);
        case CB_FINDSTRING:
            return ToList(LB_FINDSTRING, wParam, lParam);
        case CB_FINDSTRINGEXACT:
            return ToList(LB_FINDSTRINGEXACT, wParam, lParam);
        case CB_GETITEMDATA:
            return ToList(LB_GETITEMDATA, wParam, lParam);
        case CB_SETITEMDATA:
            return ToList(LB_SETITEMDATA, wParam, lParam);
        case CB_SETCURSEL:
            // The unsigned wParam is turned back into a signed number, so that -1 arrives as -1.
            return SetSelection(static_cast<int>(static_cast<LPARAM>(wParam)));
        case CB_SELECTSTRING:
            return SelectString(wParam, reinterpret_cast<const char16_t*>(lParam));
        case CB_SHOWDROPDOWN:
            ShowDropDown(wParam != 0);
            return 1;
        case CB_GETDROPPEDSTATE:
            return dropped_ ? 1 : 0;
        case CB_SETITEMHEIGHT:
            return SetItemHeight(static_cast<int>(static_cast<LPARAM>(wParam)), static_cast<int>(lParam));
        case CB_GETITEMHEIGHT:
            return ItemHeight(static_cast<int>(static_cast<LPARAM>(wParam)));
        case CB_LIMITTEXT:
            LimitText(wParam);
            return 1;
        case CB_GETEDITSEL:
            return GetEditSelection(wParam, lParam);
        case CB_SETEDITSEL:
            // The halves are read as signed 16-bit numbers: MAKELPARAM(0, -1) has 0xFFFF in its
            // high word, which becomes -1 and selects to the end of the text.
            return SetEditSelection(static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                                    static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        default:
            return TextControl::Handle(message, wParam, lParam);
    }
}

void ComboBox::Resized(int width, int height) {
    // A height other than the field's is the height of the field and the open list.
    if (height != FieldHeight()) {
        droppedHeight_ = height;
        // Brings a second call with the field's height, which goes on to Layout. Resizing to 120
        // with a field of 24 stores 120 and leaves the window 24 high.
        SetWindowPos(window_, nullptr, 0, 0, width, FieldHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    Layout();
}

void ComboBox::Enabled(bool enabled) {
    if (HasEdit()) {
        // The edit is a window of its own and has to be disabled along with the combo box, or it
        // could still be typed into.
        EnableWindow(edit_, enabled);
    }
    InvalidateWhole();
}

bool RegisterComboBoxClass() {
    // The list box class comes first because Create needs it. CS_DBLCLKS makes a quick second tap
    // arrive as WM_LBUTTONDBLCLK, which Handle treats as a press.
    return RegisterListBoxClass() &&
           RegisterWindowObjectClass<ComboBox>(kComboBoxClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

}  // namespace ce
