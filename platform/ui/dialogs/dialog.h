// Dialogs built from templates, modal and modeless, the dialog keyboard (IsDialogMessage), dialog
// units, and the helpers that reach a dialog's items by identifier. All on the user-interface
// thread.
#pragma once

#include <cstdint>

#include "platform/res/resource_types.h"
#include "platform/ui/window.h"

namespace ce {

using INT_PTR = std::intptr_t;
// Returns true for a message it handled, false to leave it to DefDlgProc. Results other than
// "handled" (WM_NOTIFY answers and the like) go through SetWindowLongPtr(DWLP_MSGRESULT);
// WM_INITDIALOG, WM_CTLCOLOR* and the other messages that answer directly return their answer.
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A dialog's window words, reached with Get/SetWindowLongPtr.
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = 8;
inline constexpr int DWLP_USER = 16;

// Creates a dialog from template templateId (platform/res FindDialog) or from a template record.
// Controls are made in template order by class name, at their dialog-unit rectangles, each gets
// WM_SETFONT with the dialog's font, then the procedure gets WM_INITDIALOG (wParam: the first
// WS_TABSTOP control, which gets the focus when the procedure returns true; lParam: param).
// A template with WS_CHILD makes a child of owner (a property-sheet page); otherwise owner owns
// the dialog. Shown when the template has WS_VISIBLE, else left hidden. Null when the template is
// missing or a control's class is not registered.
HWND CreateDialogParam(HINSTANCE instance, std::uint16_t templateId, HWND owner, DLGPROC procedure, LPARAM param);
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC procedure,
                               LPARAM param);

// Creates the dialog, disables the owner (before the dialog is activated), shows the dialog and
// runs a message loop through IsDialogMessage until EndDialog; the owner is enabled again before
// the dialog is destroyed. Returns the EndDialog value, or -1 when the dialog could not be made.
// A WM_QUIT that reaches the loop ends the dialog and is posted again for the outer loop;
// destroying the owner ends its dialogs.
INT_PTR DialogBoxParam(HINSTANCE instance, std::uint16_t templateId, HWND owner, DLGPROC procedure, LPARAM param);
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC procedure,
                               LPARAM param);

// Ends a modal dialog with result once the current message is handled; hides a modeless one.
bool EndDialog(HWND dialog, INT_PTR result);

// The dialog keyboard for a message of the dialog or of one of its controls: Tab and Shift+Tab
// move through the WS_TABSTOP controls, the arrows within a WS_GROUP group, Enter presses the
// default button (WM_COMMAND with its id, IDOK when there is none) and Escape IDCANCEL; each
// asks the focused control's WM_GETDLGCODE first. True when the message belonged to the dialog
// (handled here or dispatched to it); false for messages of other windows.
bool IsDialogMessage(HWND dialog, MSG* message);

// What a dialog does with a message its procedure leaves: WM_CLOSE sends WM_COMMAND IDCANCEL,
// DM_GETDEFID/DM_SETDEFID, WM_NEXTDLGCTL, WM_ERASEBKGND in white, focus kept on the controls.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Converts dialog units to pixels with the dialog's font: x and widths by the average character
// width / 4, y and heights by the character height / 8.
bool MapDialogRect(HWND dialog, RECT* rect);
// The system font's base units: average width in the low word, height in the high word.
long GetDialogBaseUnits();

// Dialog items.
bool SetDlgItemText(HWND dialog, int identifier, const char16_t* text);
// Writes at most capacity - 1 characters and a zero; returns the count written.
int GetDlgItemText(HWND dialog, int identifier, char16_t* buffer, int capacity);
bool SetDlgItemInt(HWND dialog, int identifier, UINT value, bool isSigned);
// The item's text read as a decimal number (leading blanks, an optional minus when isSigned);
// 0 with translated false when there is no number or it does not fit.
UINT GetDlgItemInt(HWND dialog, int identifier, bool* translated, bool isSigned);
// Through BM_SETCHECK / BM_GETCHECK: 0 unchecked, 1 checked.
bool CheckDlgButton(HWND dialog, int identifier, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int identifier);
// Checks checkIdentifier and unchecks the other items from first to last.
bool CheckRadioButton(HWND dialog, int first, int last, int checkIdentifier);
LRESULT SendDlgItemMessage(HWND dialog, int identifier, UINT message, WPARAM wParam, LPARAM lParam);
// The next (or with previous the preceding) visible, enabled WS_TABSTOP control after control,
// wrapping; control null starts at the beginning. Null when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous);
// The next (or preceding) visible, enabled control of control's WS_GROUP group, wrapping within
// the group; control itself when it is alone.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous);

}  // namespace ce
