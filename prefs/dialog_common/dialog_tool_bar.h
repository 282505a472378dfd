// The tool bar of a full-screen dialog: the placeholder menu bar with its one item taken away and
// a row of picture buttons in its place.
#pragma once

#include <cstdint>
#include <span>

#include "platform/shell/menu_bar.h"

namespace prefs {

// Makes the bar for dialog with the pictures of tool-bar bitmap bitmapId (imageCount images) and
// the buttons, whose iBitmap index into that bitmap; bitmap 0 and no buttons make an empty bar.
// Null when the bar cannot be made. The bar goes with the dialog.
ce::HWND CreateDialogToolBar(ce::HWND dialog, std::uint16_t bitmapId, int imageCount,
                             std::span<const ce::TBBUTTON> buttons);

}  // namespace prefs
