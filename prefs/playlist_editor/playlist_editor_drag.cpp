// Dragging the selection in the playlist editor: one row per step, scrolling at the list's edges.
#include <algorithm>

#include "platform/controls/list_view.h"
#include "platform/ui/input.h"
#include "prefs/playlist_editor/playlist_editor.h"

// Carries a drag of the selected rows from press to release. BeginDrag takes the mouse capture and
// remembers the grabbed row, DragTo moves the selection through MoveSelection until dragRow_ has
// caught up with the pointer, and EndDrag gives the capture back.
void PlaylistEditor::BeginDrag(int row) {
    if (row < 0) return;
    ce::SetCapture(dialog_);
    dragging_ = true;
    dragRow_ = row;
}

void PlaylistEditor::EndDrag() {
    if (!dragging_) return;
    // Cleared before the capture is released, so a nested call during the release returns at once.
    dragging_ = false;
    if (ce::GetCapture() == dialog_) ce::ReleaseCapture();
}

void PlaylistEditor::DragTo(ce::POINT dialogPoint) {
    ce::POINT point = dialogPoint;
    ce::ClientToScreen(dialog_, &point);
    ce::ScreenToClient(list_, &point);
    ce::RECT first{ce::LVIR_BOUNDS, 0, 0, 0};
    if (SendList(ce::LVM_GETITEMRECT, 0, reinterpret_cast<ce::LPARAM>(&first)) == 0) return;
    const int rowHeight = first.bottom - first.top;
    ce::RECT client;
    ce::GetClientRect(list_, &client);
    const int last = RowCount() - 1;
    // With rows 20 high and a client height of 200, y below 20 scrolls up and y above 180 scrolls
    // down.
    if (point.y < rowHeight) {
        SendList(ce::LVM_SCROLL, 0, -rowHeight);
        MoveSelection(-1, false);
        dragRow_ = std::max(dragRow_ - 1, 0);
    } else if (point.y > client.bottom - rowHeight) {
        SendList(ce::LVM_SCROLL, 0, rowHeight);
        MoveSelection(1, false);
        dragRow_ = std::min(dragRow_ + 1, last);
    } else {
        ce::LVHITTESTINFO hit{point, 0, -1, 0};
        const auto row = static_cast<int>(SendList(ce::LVM_HITTEST, 0, reinterpret_cast<ce::LPARAM>(&hit)));
        if (row < 0) return;
        // MoveSelection shifts by one row, so going from row 2 to row 5 takes three calls.
        for (; dragRow_ < row; ++dragRow_) MoveSelection(1, false);
        for (; dragRow_ > row; --dragRow_) MoveSelection(-1, false);
    }
}
