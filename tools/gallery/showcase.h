// The modal parts of the gallery: the sleep-timer dialog from the resources, the popup menu of
// menu 107, a message box and a property sheet of two effect pages. Each reports how it ended.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace gallery {

// Popup 0 of menu 107 at a screen point; the chosen command is reported and returned (0: none).
unsigned ShowPopupMenu(ce::HWND owner, ce::POINT screenPoint);

void RunTimerDialog(ce::HWND owner);
void RunMessageBox(ce::HWND owner);
void RunPropertySheet(ce::HWND owner);

// The screenshot run: the dialog opens at the top of the work area, the popup menu opens over its
// lower right part, and once everything is painted the screen goes to path and the loops end with
// WM_QUIT (exit code 0 when the file was written, else 1). menuBar: the bar's window, reported
// with the other regions.
void RunScreenshot(ce::HWND owner, ce::HWND menuBar, const std::string& path);

}  // namespace gallery
