// Dragging a playlist row: the owner holds the pointer from the list's begin-drag notice to the
// release; the edges scroll the list and move the entry one place per move, a row under the
// pointer takes the entry there.
#include <algorithm>

#include "lyrics/playlist_control.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

void PlaylistControl::BeginDrag(int row) {
    if (row < 0 || row >= playlist_.Count()) return;
    ce::SetCapture(owner_);
    dragging_ = true;
    dragRow_ = row;
}

void PlaylistControl::EndDrag() {
    dragging_ = false;
    dragRow_ = -1;
    if (ce::GetCapture() == owner_) ce::ReleaseCapture();
}

bool PlaylistControl::OnPointerMove(ce::POINT point, bool buttonDown) {
    if (!dragging_) return false;
    if (!buttonDown) {
        EndDrag();
        return true;
    }
    ce::MapWindowPoints(owner_, list_, &point, 1);
    DragTo(point);
    return true;
}

bool PlaylistControl::OnPointerRelease() {
    if (!dragging_) return false;
    EndDrag();
    return true;
}

void PlaylistControl::OnCaptureChanged(ce::HWND newCapture) {
    if (dragging_ && newCapture != owner_) {
        dragging_ = false;
        dragRow_ = -1;
    }
}

// The dragged entry itself moves, so a selection changed under the drag (an entry opened at the
// end of a track) cannot send another entry along.
void PlaylistControl::DragTo(ce::POINT listPoint) {
    ce::RECT first{ce::LVIR_BOUNDS, 0, 0, 0};
    if (SendList(ce::LVM_GETITEMRECT, 0, reinterpret_cast<ce::LPARAM>(&first)) == 0) return;
    const int rowHeight = first.bottom - first.top;
    ce::RECT client{};
    ce::GetClientRect(list_, &client);
    if (listPoint.y < rowHeight) {
        SendList(ce::LVM_SCROLL, 0, -rowHeight);
        if (MoveRow(dragRow_, -1)) --dragRow_;
        return;
    }
    if (listPoint.y > client.bottom - rowHeight) {
        SendList(ce::LVM_SCROLL, 0, rowHeight);
        if (MoveRow(dragRow_, +1)) ++dragRow_;
        return;
    }
    ce::LVHITTESTINFO hit{listPoint, 0, -1, 0};
    const int row = static_cast<int>(SendList(ce::LVM_HITTEST, 0, reinterpret_cast<ce::LPARAM>(&hit)));
    if (row < 0 || row >= playlist_.Count()) return;
    const int step = row < dragRow_ ? -1 : +1;
    while (dragRow_ != row && MoveRow(dragRow_, step)) dragRow_ += step;
}
