// Tap-and-hold: a press held still for the shell's hold time is the context-menu gesture. While
// the press is held the shell draws its circle of red dots around the point; a move beyond the
// tolerance or a release before the time ends the wait without a gesture.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"
#include "platform/ui/notify.h"

namespace ce {

// How long the press must be held, and how far it may wander (screen pixels, scaled).
inline constexpr std::uint32_t kHoldTimeMs = 500;
int HoldTolerance();

inline constexpr std::uint32_t SHRG_RETURNCMD = 0x0001;
inline constexpr std::uint32_t SHRG_NOTIFYPARENT = 0x0002;

// The gesture's notification code (WM_NOTIFY) and what SHRecognizeGesture returns for it.
inline constexpr UINT GN_CONTEXTMENU = 1000;

struct SHRGINFO {
    std::uint32_t cbSize;
    HWND hwndClient;  // the window pressed on
    POINT ptDown;  // client coordinates of hwndClient
    std::uint32_t dwFlags;
};

// WM_NOTIFY record of the gesture: hdr.code is GN_CONTEXTMENU, ptAction in screen coordinates.
struct NMRGINFO {
    NMHDR hdr;
    POINT ptAction;
    std::uint32_t dwItemSpec;
};

// Called from a window's press handler: runs a loop of its own until the press is released,
// moves away, or is held for kHoldTimeMs. Returns GN_CONTEXTMENU for a hold, else 0. With
// SHRG_NOTIFYPARENT the hold is also sent as WM_NOTIFY to hwndClient's parent (to hwndClient
// itself for a top-level window). The release, a move beyond the tolerance or another press is
// left in the queue for the window; smaller moves during the wait are dropped. Timers, paints,
// sends and other posted messages are handled meanwhile; WM_QUIT ends the wait and is posted
// again. The host's right button stands for a hold: called from a right-button press handler
// (the left button up) the gesture is recognised at once, and WM_RBUTTONUP still follows.
UINT SHRecognizeGesture(const SHRGINFO* info);

}  // namespace ce
