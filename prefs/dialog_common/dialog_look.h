// The look every dialog, sheet and page of the player shares: its title line (control
// kControlTitle) drawn in the highlight colour on white, on a 240-pixel screen a one-pixel line
// across the dialog under it (none without a title, as on most effects pages), the sheets' tabs at
// the bottom, and controls that grow with the dialog.
#pragma once

#include <optional>

#include "platform/dialogs/property_sheet.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/dialogs/dialog.h"

namespace prefs {

// What a dialog draws of its own when it paints; the line goes over it.
using DialogPainter = void (*)(ce::HWND dialog, ce::HDC dc);

// The dialog procedure's answer to a message the look handles (the static controls' colours, the
// paint of the line, after painter when given); nullopt for every other message.
std::optional<ce::INT_PTR> DialogLookMessage(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam,
                                             DialogPainter painter = nullptr);

// The callback (PSH_USECALLBACK) of the player's property sheets: their tabs at the bottom.
int SheetCallback(ce::HWND sheet, ce::UINT message, ce::LPARAM lParam);

// Keeps control's top-left corner in dialog and stretches it to the dialog's right edge less the
// same margin as on the left, and to the bottom less that margin too when bottomMargin. Returns
// the new width; nothing (0) without a control.
int StretchControl(ce::HWND dialog, ce::HWND control, bool bottomMargin);
// What a list of width listWidth leaves its rows beside its scroll bar and inside its border.
int ListRowWidth(int listWidth);

}  // namespace prefs
