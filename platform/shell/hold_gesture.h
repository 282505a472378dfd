// Tap-and-hold: a press held still for the shell's hold time is the context-menu gesture. While
// the press is held the shell draws its circle of red dots around the point; a move beyond the
// tolerance or a release before the time ends the wait without a gesture.
#pragma once

#include <cstdint>

#include "platform/ui/gesture.h"

namespace ce {

// How long the press must be held (HoldTolerance is how far it may wander meanwhile).
inline constexpr std::uint32_t kHoldTimeMs = 500;

// Called from a window's press handler: runs a loop of its own until the press is released,
// moves away, or is held for kHoldTimeMs. Returns GN_CONTEXTMENU for a hold, else 0. With
// SHRG_NOTIFYPARENT the hold is also sent as WM_NOTIFY to hwndClient's parent (to hwndClient
// itself for a top-level window). The release, a move beyond the tolerance or another press is
// left in the queue for the window; smaller moves during the wait are dropped. Timers, paints,
// sends and other posted messages are handled meanwhile; WM_QUIT ends the wait and is posted
// again. The host's right button stands for a hold: called from a right-button press handler
// (the left button up) the gesture is recognised at once, and WM_RBUTTONUP still follows.
UINT SHRecognizeGesture(const SHRGINFO* info);

// Makes SHRecognizeGesture the recognizer that windows ask through RecognizeGesture
// (platform/ui/gesture.h). StartShell does it; a program without the shell may do it alone.
void InstallHoldGesture();

}  // namespace ce
