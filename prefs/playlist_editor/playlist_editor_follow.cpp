// The playlist editor's rows following the playlist's notices: whoever changed the list (the
// editor, the main window, a hand-over of a second start), the rows stand for its entries again.
#include <algorithm>
#include <unordered_map>

#include "platform/controls/list_view.h"
#include "prefs/playlist_editor/playlist_editor.h"

namespace {

// Applies each playlist notice to the list control in two stages: FollowChange first inserts rows,
// removes rows or carries marks, then SyncRows rewrites whatever still differs from the playlist.
// The shown_ vector remembers which entry each row displays, and both stages compare against it.
// Carrying and syncing are skipped while the row count and the playlist's count differ, since
// equal indexes then need not mean equal entries.
constexpr ce::UINT kCarriedMarks = ce::LVIS_SELECTED | ce::LVIS_FOCUSED | ce::LVIS_STATEIMAGEMASK;

}  // namespace

void PlaylistEditor::FollowChange(const PlaylistChange& change) {
    if (dialog_ == nullptr) return;
    // A change from elsewhere makes dragRow_ stale, so the drag ends. The drag's own moves run
    // under MoveSelection's Editing guard and let it go on.
    if (dragging_ && !editing_) EndDrag();
    const Editing editing(editing_);
    switch (change.kind) {
        case PlaylistChangeKind::Added:
            InsertRows(change.first, change.count);
            break;
        case PlaylistChangeKind::Removed:
            RemoveRows(change.first, change.count);
            break;
        case PlaylistChangeKind::Moved:
            CarryMarks(change.first, change.count);
            break;
        case PlaylistChangeKind::Replaced:
            break;
    }
    const bool replaced = change.kind == PlaylistChangeKind::Replaced;
    // A replaced range is rewritten even where the entry pointers are unchanged; the empty range
    // 0, 0 leaves the other kinds to the comparison.
    SyncRows(replaced ? change.first : 0, replaced ? change.count : 0);
}

void PlaylistEditor::InsertRows(int first, int count) {
    const int at = std::clamp(first, 0, RowCount());
    for (int row = at; row < at + count; ++row) ShowRow(row, true);
}

void PlaylistEditor::RemoveRows(int first, int count) {
    const int rows = RowCount();
    const int begin = std::clamp(first, 0, rows);
    const int end = std::clamp(first + count, begin, rows);
    // Deleting from the end keeps the lower indexes valid. With 5 rows, first 3 and count 4, rows
    // 4 and 3 go.
    for (int row = end - 1; row >= begin; --row) {
        SendList(ce::LVM_DELETEITEM, static_cast<ce::WPARAM>(row));
        shown_.erase(shown_.begin() + row);
    }
    if (rows > 0 && RowCount() == 0) reselectCurrent_ = true;
}

void PlaylistEditor::CarryMarks(int first, int count) {
    // Inside a batch the entries may stand elsewhere already; the rows keep their marks then.
    if (RowCount() != playlist_.Count()) return;
    const int begin = std::max(first, 0);
    const int end = std::min(first + count, RowCount());
    // The marks are keyed by entry and all read before one is written. If rows A (selected), B now
    // stand for B, A, row 1 receives A's selection. This needs shown_ as it was before SyncRows.
    std::unordered_map<const PlaylistEntry*, ce::UINT> marks;
    for (int row = begin; row < end; ++row) {
        marks[shown_[row].entry] =
            static_cast<ce::UINT>(SendList(ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(row), kCarriedMarks));
    }
    const ce::UINT unmarked = multiSelect_ ? ce::INDEXTOSTATEIMAGEMASK(1) : 0;
    for (int row = begin; row < end; ++row) {
        const PlaylistEntry* entry = playlist_.Entry(row);
        if (entry == shown_[row].entry) continue;
        const auto found = marks.find(entry);
        SetRowState(row, found != marks.end() ? found->second : unmarked, kCarriedMarks);
    }
}

void PlaylistEditor::SyncRows(int first, int count) {
    if (RowCount() != playlist_.Count()) return;
    const int current = playlist_.CurrentIndex();
    for (int row = 0; row < RowCount(); ++row) {
        if ((row >= first && row < first + count) || shown_[row].entry != playlist_.Entry(row)) {
            ShowRow(row, false);
        } else if (shown_[row].current != (row == current)) {
            ShowMark(row, row == current);
        }
    }
    // The request stays pending until the playlist has a current entry.
    if (reselectCurrent_ && current >= 0) {
        reselectCurrent_ = false;
        SelectCurrentRow();
    }
}
