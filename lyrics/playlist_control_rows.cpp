// The playlist control's rows in step with the playlist: the count, the current entry's row, and
// the list commands, whose selection travels with the entries they move.
#include <algorithm>

#include "lyrics/playlist_control.h"
#include "platform/ui/ui.h"

namespace {

// Sort marks of the list's own, beside the playlist's kSortMarkCurrent.
constexpr int kSortMarkSelected = 2;
// The marks are separate bits so that one entry can carry both: a selected and focused row gets 2
// + 4 = 6.
constexpr int kSortMarkFocused = 4;

}  // namespace

void PlaylistControl::SyncCount() {
    // An unchanged count sends nothing, which spares the list a needless update.
    if (static_cast<int>(SendList(ce::LVM_GETITEMCOUNT)) != playlist_.Count()) {
        SendList(ce::LVM_SETITEMCOUNT, static_cast<ce::WPARAM>(playlist_.Count()));
    }
}

void PlaylistControl::Refresh() {
    // The lengths must be compared before SyncCount, which makes them equal and would hide the
    // change.
    if (dragging_ && static_cast<int>(SendList(ce::LVM_GETITEMCOUNT)) != playlist_.Count()) EndDrag();
    SyncCount();
    // Needed even at an equal count, since the same rows may now stand for other entries.
    ce::InvalidateRect(list_, nullptr, true);
}

int PlaylistControl::SelectedRow() const {
    // Starting at -1 makes the search include row 0.
    return static_cast<int>(SendList(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1), ce::LVNI_SELECTED));
}

void PlaylistControl::Select(int row, bool scroll) {
    ce::LVITEM state{};
    state.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
    // The list allows a single selection, so selecting this row takes it from the previous one.
    state.state = state.stateMask;
    SendList(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&state));
    if (scroll) SendList(ce::LVM_ENSUREVISIBLE, static_cast<ce::WPARAM>(row), false);
}

void PlaylistControl::ShowCurrent() {
    // The playlist opens an entry in the middle of its own changes, before Refresh has run.
    SyncCount();
    const int current = playlist_.CurrentIndex();
    if (current >= 0) Select(current, true);
}

bool PlaylistControl::MoveRow(int row, int step) {
    const bool moved = step < 0 ? playlist_.MoveUp(row) : playlist_.MoveDown(row);
    if (!moved) return false;
    // The two entries swapped places, so both rows are repainted: moving row 5 up redraws rows 4
    // and 5 and selects row 4.
    const int low = std::min(row, row + step);
    SendList(ce::LVM_REDRAWITEMS, static_cast<ce::WPARAM>(low), low + 1);
    Select(row + step, true);
    return true;
}

void PlaylistControl::MoveSelectionUp() {
    const int row = SelectedRow();
    if (row >= 0) MoveRow(row, -1);
}

void PlaylistControl::MoveSelectionDown() {
    const int row = SelectedRow();
    if (row >= 0) MoveRow(row, +1);
}

void PlaylistControl::DeleteSelection() {
    const int row = SelectedRow();
    if (row < 0 || !playlist_.Delete(row)) return;
    Refresh();
    if (playlist_.Count() == 0) return;
    int focused = static_cast<int>(SendList(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1), ce::LVNI_FOCUSED));
    // When the list has no focused row left, the selection stays at the deleted position or falls
    // back to the new last row: deleting row 4 of 5 selects row 3.
    if (focused < 0) focused = std::min(row, playlist_.Count() - 1);
    Select(focused, true);
}

void PlaylistControl::DeleteAll() {
    playlist_.DeleteAll();
    Refresh();
}

void PlaylistControl::Sort(PlaylistSortKey key) {
    // The list keeps selection and focus by row number, which sorting makes meaningless. They are
    // therefore written into the entries, travel with them through the sort and are read back by
    // their new rows. Old marks are dropped, except the playlist's own.
    for (int row = 0; row < playlist_.Count(); ++row) {
        const ce::UINT state = static_cast<ce::UINT>(
            SendList(ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(row), ce::LVIS_SELECTED | ce::LVIS_FOCUSED));
        PlaylistEntry* entry = playlist_.Entry(row);
        entry->sortMark = (entry->sortMark & kSortMarkCurrent) | ((state & ce::LVIS_SELECTED) ? kSortMarkSelected : 0) |
                          ((state & ce::LVIS_FOCUSED) ? kSortMarkFocused : 0);
    }
    playlist_.Sort(key);
    ce::LVITEM none{};
    none.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
    // Row -1 addresses all rows and the zero state clears both bits, so nothing stays marked at an
    // old position.
    SendList(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(-1), reinterpret_cast<ce::LPARAM>(&none));
    int focused = -1;
    for (int row = 0; row < playlist_.Count(); ++row) {
        const int mark = playlist_.Entry(row)->sortMark;
        if ((mark & kSortMarkSelected) != 0) Select(row, false);
        if ((mark & kSortMarkFocused) != 0) focused = row;
    }
    // Focus goes last because Select also focuses the row it selects; set earlier, it would be
    // lost whenever the focused row is not the selected one.
    if (focused >= 0) {
        ce::LVITEM focus{};
        focus.stateMask = ce::LVIS_FOCUSED;
        focus.state = ce::LVIS_FOCUSED;
        SendList(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(focused), reinterpret_cast<ce::LPARAM>(&focus));
        SendList(ce::LVM_ENSUREVISIBLE, static_cast<ce::WPARAM>(focused), false);
    }
    ce::InvalidateRect(list_, nullptr, true);
}
