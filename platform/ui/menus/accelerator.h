// Accelerator tables: key presses with exact modifiers that become commands. On the
// user-interface thread.
#pragma once

#include <cstdint>

#include "platform/ui/window.h"

namespace ce {

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

// key is a virtual key with FVIRTKEY; entries without it never match, since the layer's key
// input is virtual keys.
struct ACCEL {
    BYTE fVirt;
    std::uint16_t key;
    std::uint16_t cmd;
};

struct AcceleratorTable;
using HACCEL = AcceleratorTable*;

// Copies the entries; null for none.
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
bool DestroyAcceleratorTable(HACCEL table);
// The program's one accelerator table from the resources; instance and id are accepted for
// shape. Destroy it with DestroyAcceleratorTable.
HACCEL LoadAccelerators(HINSTANCE instance, std::uint16_t id);

// A WM_KEYDOWN whose key matches an entry while Shift, Ctrl and Alt are held exactly as the
// entry's flags say sends WM_COMMAND (wParam MAKEWPARAM(cmd, 1), lParam 0) to window (not to
// the message's window) and returns true: the caller does not dispatch the key. The hosts post
// the character of a key press apart from the key (HostChar), so the character that belongs to
// a translated press is dropped too: one already queued for the message's window is taken out
// of the queue before the command is sent (a command that runs a modal loop would otherwise
// deliver it there), and one passed in later, before the next key-down or the key's release,
// makes this return true.
bool TranslateAccelerator(HWND window, HACCEL table, const MSG* message);

}  // namespace ce
