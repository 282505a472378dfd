// The look every dialog of the player shares: its title line (control kControlTitle) drawn in the
// highlight colour on white, and on a 240-pixel screen a one-pixel line across the dialog under it.
#pragma once

#include <optional>

#include "platform/ui/dialogs/dialog.h"

namespace prefs {

// The dialog procedure's answer to a message the look handles (the static controls' colours, the
// paint of the line); nullopt for every other message.
std::optional<ce::INT_PTR> DialogLookMessage(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);

}  // namespace prefs
