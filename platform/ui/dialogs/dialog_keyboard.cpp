// The dialog keyboard: Tab order, arrow groups, Enter and Escape, and the default push button
// that follows the focus.
#include "platform/ui/dialogs/dialog_state.h"
#include "platform/ui/input.h"

namespace ce {
namespace {

// Turns keys aimed at a dialog into focus moves, radio button choices and button commands.
// IsDialogMessage takes a message from the loop, HandleDialogKey asks the control through
// WM_GETDLGCODE which keys it keeps, and what the dialog does not take is dispatched as usual. Tab
// and arrow searches walk a flat control list that is rebuilt for each search, so controls added
// or hidden meanwhile are respected. SetDialogFocus and ShowDefaultButton record the focused
// control and the highlighted button in the shared DialogState.
std::uint32_t StyleOf(HWND window) { return static_cast<std::uint32_t>(GetWindowLongPtr(window, GWL_STYLE)); }

bool IsTabItem(HWND window) { return IsShownAndEnabled(window) && (StyleOf(window) & WS_TABSTOP) != 0; }

LRESULT DialogCode(HWND control, const MSG* message) {
    return SendMessage(control, WM_GETDLGCODE, message != nullptr ? message->wParam : 0,
                       reinterpret_cast<LPARAM>(message));
}

void CollectControls(HWND parent, std::vector<HWND>* controls) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // A child with a DialogState is itself a dialog, so its controls are spliced in at its
        // place and it is not listed. Hidden or disabled controls do stay in the list; the Tab and
        // group searches skip them.
        if (StateOf(child) == nullptr) {
            controls->push_back(child);
        } else if (IsShownAndEnabled(child)) {
            CollectControls(child, controls);
        }
    }
}

std::ptrdiff_t IndexOf(const std::vector<HWND>& controls, HWND control) {
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (controls[index] == control) {
            return static_cast<std::ptrdiff_t>(index);
        }
    }
    return -1;
}

void MoveInGroup(HWND dialog, HWND control, bool previous) {
    const HWND next = GetNextDlgGroupItem(dialog, control, previous);
    if (next == nullptr || next == control) {
        return;
    }
    SetDialogFocus(dialog, next);
    // The arrow also selects an automatic radio button. The type bits mean a button type only on a
    // button, so the control's dialog code is tested as well.
    if ((DialogCode(next, nullptr) & DLGC_RADIOBUTTON) != 0 && (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        SendMessage(next, BM_CLICK, 0, 0);
    }
}

// The default button's id: DM_GETDEFID's answer, else the focused default push button, else IDOK.
void PressDefaultButton(HWND dialog, HWND control, LRESULT code) {
    const LRESULT defaultId = SendMessage(dialog, DM_GETDEFID, 0, 0);
    int identifier = IDOK;
    // The flag in the high word separates a real answer from a plain zero. With button 7 shown as
    // default, DefDlgProc answers 7 in the low word and DC_HASDEFID in the high word.
    if (HIWORD(static_cast<std::uintptr_t>(defaultId)) == DC_HASDEFID) {
        identifier = LOWORD(static_cast<std::uintptr_t>(defaultId));
    } else if (control != nullptr && (code & DLGC_DEFPUSHBUTTON) != 0) {
        identifier = GetDlgCtrlID(control);
    }
    PressDialogButton(dialog, identifier);
}

// True when the key was the dialog's; false leaves it to the control.
bool HandleDialogKey(HWND dialog, const MSG& message) {
    const LRESULT code = DialogCode(message.hwnd, &message);
    // Such a control keeps even Enter and Escape, so this test comes before any other handling.
    if ((code & DLGC_WANTALLKEYS) != 0) {
        return false;
    }
    const HWND control = ControlOf(dialog, message.hwnd);
    // Characters must be settled before the switch, which compares virtual key codes: '%' has the
    // same value as VK_LEFT and would move the focus.
    if (message.message == WM_CHAR) {
        // The characters of the keys the dialog took at their press.
        const WPARAM character = message.wParam;
        return (character == u'\t' && (code & DLGC_WANTTAB) == 0) || character == u'\r' || character == 0x1B;
    }
    switch (static_cast<int>(message.wParam)) {
        case VK_TAB: {
            if ((code & DLGC_WANTTAB) != 0) {
                return false;
            }
            // GetKeyState is negative while the key is held down, so Shift reverses the direction.
            const HWND next = GetNextDlgTabItem(dialog, control, GetKeyState(VK_SHIFT) < 0);
            if (next != nullptr) {
                SetDialogFocus(dialog, next);
            }
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if ((code & DLGC_WANTARROWS) != 0) {
                return false;
            }
            const int key = static_cast<int>(message.wParam);
            if (control != nullptr) {
                MoveInGroup(dialog, control, key == VK_LEFT || key == VK_UP);
            }
            return true;
        }
        case VK_RETURN:
            // A push button that took the focus by a tap is the default as well.
            if (control != nullptr && (code & DLGC_UNDEFPUSHBUTTON) != 0) {
                ShowDefaultButton(dialog, GetDlgCtrlID(control));
            }
            PressDefaultButton(dialog, control, code);
            return true;
        case VK_ESCAPE:
            PressDialogButton(dialog, IDCANCEL);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool IsShownAndEnabled(HWND window) {
    const std::uint32_t style = StyleOf(window);
    return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

std::vector<HWND> DialogControls(HWND dialog) {
    std::vector<HWND> controls;
    CollectControls(dialog, &controls);
    return controls;
}

HWND ControlOf(HWND dialog, HWND window) {
    const std::vector<HWND> controls = DialogControls(dialog);
    for (; window != nullptr && window != dialog; window = GetParent(window)) {
        if (IndexOf(controls, window) >= 0) {
            return window;
        }
        // The parent of a window without WS_CHILD can be its owner, so the climb stops here
        // instead of crossing into another window.
        if ((StyleOf(window) & WS_CHILD) == 0) {
            break;
        }
    }
    return nullptr;
}

HWND FindControl(HWND dialog, int identifier) {
    // When an identifier occurs twice, the first control in tab order wins. Controls on a hidden
    // or disabled page are not found.
    for (HWND control : DialogControls(dialog)) {
        if (GetDlgCtrlID(control) == identifier) {
            return control;
        }
    }
    return nullptr;
}

void SetDialogFocus(HWND dialog, HWND control) {
    SetFocus(control);
    DialogState* state = StateOf(dialog);
    // SetFocus runs message handlers that may destroy the dialog or send the focus elsewhere, so
    // the state is fetched afterwards and changed only if the focus really arrived.
    if (state == nullptr || GetFocus() != control) {
        return;
    }
    state->focusTarget = control;
    const bool pushButton = (DialogCode(control, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    // With a program default of 1, focusing push button 5 shows 5 as the default, and moving on to
    // an edit control brings 1 back.
    ShowDefaultButton(dialog, pushButton ? GetDlgCtrlID(control) : state->programDefault);
}

void ShowDefaultButton(HWND dialog, int identifier) {
    DialogState* state = StateOf(dialog);
    if (state == nullptr) {
        return;
    }
    if (state->shownDefault != identifier) {
        const HWND previous = FindControl(dialog, state->shownDefault);
        // Only a button that still reports itself as the default is made plain, so one restyled by
        // other code is left alone.
        if (previous != nullptr && (DialogCode(previous, nullptr) & DLGC_DEFPUSHBUTTON) != 0) {
            SendMessage(previous, BM_SETSTYLE, BS_PUSHBUTTON, 1);
        }
    }
    const HWND button = FindControl(dialog, identifier);
    if (button != nullptr && (DialogCode(button, nullptr) & DLGC_UNDEFPUSHBUTTON) != 0) {
        SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
    }
    // The style messages can run handlers that destroy the dialog, so the state is looked up again
    // before it is written.
    if (StateOf(dialog) == state) {
        state->shownDefault = identifier;
    }
}

void PressDialogButton(HWND dialog, int identifier) {
    const HWND button = FindControl(dialog, identifier);
    // A missing button does not stop the command: Escape still delivers IDCANCEL, with a null
    // handle, to a dialog that has no cancel button.
    if (button != nullptr && !IsWindowEnabled(button)) {
        return;
    }
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(identifier, BN_CLICKED)),
                reinterpret_cast<LPARAM>(button));
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous) {
    if (StateOf(dialog) == nullptr) {
        return nullptr;
    }
    const std::vector<HWND> controls = DialogControls(dialog);
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    std::ptrdiff_t start = IndexOf(controls, control);
    // Starting just outside the list makes the first step land on an end: with 5 controls, forward
    // begins at (4 + 1) % 5 = 0 and backward at index 4.
    if (start < 0) {
        start = previous ? 0 : count - 1;
    }
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count. The last
        // step returns to the starting control, so a lone tab stop finds itself.
        const std::ptrdiff_t index = ((start + (previous ? -step : step)) % count + count) % count;
        if (IsTabItem(controls[static_cast<std::size_t>(index)])) {
            return controls[static_cast<std::size_t>(index)];
        }
    }
    return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous) {
    if (StateOf(dialog) == nullptr) {
        return nullptr;
    }
    const std::vector<HWND> controls = DialogControls(dialog);
    const std::ptrdiff_t position = IndexOf(controls, control);
    if (position < 0) {
        return nullptr;
    }
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    std::ptrdiff_t first = position;
    // A group runs from the nearest WS_GROUP control at or before this one up to the next. With
    // the style on controls 1 and 4, control 2 belongs to the group 1 to 3.
    while (first > 0 && (StyleOf(controls[static_cast<std::size_t>(first)]) & WS_GROUP) == 0) {
        --first;
    }
    std::ptrdiff_t end = position + 1;
    while (end < count && (StyleOf(controls[static_cast<std::size_t>(end)]) & WS_GROUP) == 0) {
        ++end;
    }
    const std::ptrdiff_t size = end - first;
    for (std::ptrdiff_t step = 1; step < size; ++step) {
        // The offset wraps inside the group: in a group of 3, going back from its first control
        // gives (0 - 1) % 3 + 3 = 2, the last one.
        const std::ptrdiff_t offset = ((position - first + (previous ? -step : step)) % size + size) % size;
        const HWND candidate = controls[static_cast<std::size_t>(first + offset)];
        if (IsShownAndEnabled(candidate)) {
            return candidate;
        }
    }
    return control;
}

bool IsDialogMessage(HWND dialog, MSG* message) {
    if (message == nullptr || StateOf(dialog) == nullptr ||
        (message->hwnd != dialog && !IsChild(dialog, message->hwnd))) {
        return false;
    }
    if ((message->message == WM_KEYDOWN || message->message == WM_CHAR) && HandleDialogKey(dialog, *message)) {
        return true;
    }
    // The message is dispatched here, so a caller that gets true must not dispatch it again.
    DispatchMessage(message);
    return true;
}

}  // namespace ce
