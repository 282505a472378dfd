// The record behind every dialog window and the helpers the dialog files share. Internal to
// platform/ui/dialogs.
#pragma once

#include <vector>

#include "platform/gfx/gdi_types.h"
#include "platform/ui/dialogs/dialog.h"

namespace ce {

// The button messages the dialog keyboard sends, with the handheld's numbers; the button control
// answers them.
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr std::uint32_t BS_TYPEMASK = 0x000F;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x0009;
inline constexpr WPARAM BN_CLICKED = 0;

// The loop of a modal dialog, on its stack: EndDialog fills it in.
struct ModalRun {
    bool ended = false;
    INT_PTR result = IDCANCEL;  // what a dialog destroyed without EndDialog gives
};

struct DialogState {
    HFONT font = nullptr;
    bool ownsFont = false;
    SIZE baseUnits{0, 0};  // average character width and character height, in pixels
    int programDefault = 0;  // the default button's id: the template's or DM_SETDEFID's
    int shownDefault = 0;  // follows the focus while it is on a push button
    HWND focusTarget = nullptr;  // the control that gets the focus when the dialog does
    ModalRun* modal = nullptr;
};

// The state of a dialog window; null for other windows.
DialogState* StateOf(HWND dialog);

// CreateDialogIndirectParam; with a modal run the dialog is left hidden for the caller to show
// once the owner is disabled, and EndDialog works from WM_INITDIALOG on.
HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND owner, DLGPROC procedure,
                        LPARAM param, ModalRun* modal);

// The dialog's controls in tab order, those of child dialogs (property-sheet pages) in place of
// the child dialog while it is shown and enabled.
std::vector<HWND> DialogControls(HWND dialog);
// The control of the dialog that is window or contains it; null when there is none.
HWND ControlOf(HWND dialog, HWND window);
HWND FindControl(HWND dialog, int identifier);
bool IsShownAndEnabled(HWND window);

// Moves the focus to a control of the dialog; the default button follows it.
void SetDialogFocus(HWND dialog, HWND control);
// Shows the button with identifier as the default (BM_SETSTYLE) and the previous one as plain.
void ShowDefaultButton(HWND dialog, int identifier);
// WM_COMMAND for the button with identifier, unless that button exists and is disabled.
void PressDialogButton(HWND dialog, int identifier);

}  // namespace ce
