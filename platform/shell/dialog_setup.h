// The full-screen dialog set-up: a dialog is sized to the screen below the task bar, and while it
// is the active window the task bar shows the title-bar OK, whose tap posts WM_COMMAND IDOK to it.
// Every other active window (the program's main window too) has the OK unless the set-up made it
// without the Done button.
#pragma once

#include "platform/gfx/gdi_types.h"
#include "platform/ui/message_queue.h"

namespace ce {

inline constexpr DWORD SHIDIM_FLAGS = 0x0001;

inline constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
inline constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
inline constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
inline constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;

struct SHINITDLGINFO {
    DWORD dwMask;
    HWND hDlg;
    DWORD dwFlags;
};

// SHIDIF_SIZEDLG and SHIDIF_SIZEDLGFULLSCREEN size a top-level dialog to the work area (between
// the task bar and the menu bar; the screen has no input panel to leave room for), and
// SHIDIF_FULLSCREENNOMENUBAR to everything below the task bar. The dialog gets WM_SIZE at once,
// possibly before it has made its controls. A child (a property sheet page) is left to its sheet,
// whose own OK serves it. False without SHIDIM_FLAGS or a dialog.
bool SHInitDialog(SHINITDLGINFO* info);

}  // namespace ce
