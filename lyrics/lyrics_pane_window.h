// The child window of one lyrics pane: its painting belongs to the view, taps pass to the main
// window (which opens the panes' popup menu), and it never erases, so a repaint does not flicker.
#pragma once

#include "lyrics/pane_drawing.h"
#include "platform/ui/window.h"

class LyricsView;

// A hidden child of parent painted by view; null when it cannot be made.
ce::HWND CreateLyricsPaneWindow(ce::HWND parent, LyricsView& view, PaneKind kind);
