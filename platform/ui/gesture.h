// The context-menu gesture as windows ask for it: the records of the request and of its notice,
// and the one recognizer a press handler calls. The shell installs its tap-and-hold recognizer
// when it starts (platform/shell/hold_gesture.h), so controls ask for the gesture without
// depending on the shell. User-interface thread only.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"
#include "platform/ui/notify.h"

namespace ce {

inline constexpr std::uint32_t SHRG_RETURNCMD = 0x0001;
inline constexpr std::uint32_t SHRG_NOTIFYPARENT = 0x0002;

// The gesture's notification code (WM_NOTIFY) and what a recognizer returns for it.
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

// How far a press may wander (screen pixels, scaled) and still be held still; a move beyond it
// ends a hold, and a control may take it as the start of a drag.
int HoldTolerance();

// Called from a press handler; returns GN_CONTEXTMENU when the press is the gesture, else 0.
using GestureRecognizer = UINT (*)(const SHRGINFO* info);
// Null takes the recognizer away again.
void SetGestureRecognizer(GestureRecognizer recognizer);
// Asks the installed recognizer; without one no press is the gesture (0).
UINT RecognizeGesture(const SHRGINFO* info);

}  // namespace ce
