// The playlist editor's rows: filled from the playlist, moved and deleted with their entries, and
// the selection of the multi-select mode.
#include <algorithm>
#include <string>

#include "platform/controls/list_view.h"
#include "platform/shell/menu_bar.h"
#include "platform/ui/input.h"
#include "prefs/playlist_editor/playlist_editor.h"
#include "resources/command_ids.h"

namespace {

// Keeps the list control and shown_ in step: ShowRow writes a row's text, icon and record
// together, and ShowMark changes the icon alone. User commands such as moving, deleting and
// sorting change the playlist rather than the rows, under an Editing guard, and the rows follow
// through FollowChange. In multi-select mode a row also carries a check box, held in the
// state-image bits beside its selection and focus, so code that writes those bits has to choose
// the mask with care.
constexpr ce::UINT kMarks = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
constexpr ce::UINT kUnchecked = ce::INDEXTOSTATEIMAGEMASK(1);
constexpr ce::UINT kChecked = ce::INDEXTOSTATEIMAGEMASK(2);

}  // namespace

int PlaylistEditor::RowCount() const { return static_cast<int>(SendList(ce::LVM_GETITEMCOUNT)); }

std::vector<int> PlaylistEditor::SelectedRows() const {
    std::vector<int> rows;
    // The search starts after the given row, so -1 begins at the top. The result is ascending,
    // which MoveSelection and DeleteSelection rely on.
    for (int row = -1; (row = static_cast<int>(
                            SendList(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(row), ce::LVNI_SELECTED))) != -1;) {
        rows.push_back(row);
    }
    return rows;
}

void PlaylistEditor::ShowRow(int row, bool insert) {
    // The name first: telling a stream's new title may bring a notice, which finds the rows as
    // they were.
    std::u16string name;
    playlist_.DisplayName(row, name);
    const ShownRow shown{playlist_.Entry(row), row == playlist_.CurrentIndex()};
    // A row inserted in multi-select mode comes with its empty check box.
    const bool box = insert && multiSelect_;
    ce::LVITEM item{};
    item.mask = ce::LVIF_TEXT | ce::LVIF_IMAGE | (box ? ce::LVIF_STATE : 0u);
    item.iItem = row;
    item.state = box ? kUnchecked : 0u;
    item.stateMask = box ? ce::LVIS_STATEIMAGEMASK : 0u;
    item.pszText = name.data();
    item.iImage = shown.current ? 1 : 0;
    if (!insert) {
        shown_[row] = shown;
        SendList(ce::LVM_SETITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
    } else if (const auto at = static_cast<int>(SendList(ce::LVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&item)));
               at >= 0) {
        // The record goes where the control says it put the row. A failed insertion returns -1 and
        // adds no record, so both sides keep the same length.
        shown_.insert(shown_.begin() + at, shown);
    }
}

void PlaylistEditor::ShowMark(int row, bool current) {
    shown_[row].current = current;
    ce::LVITEM item{ce::LVIF_IMAGE, row, 0, 0, 0, nullptr, 0, current ? 1 : 0, 0};
    SendList(ce::LVM_SETITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
}

void PlaylistEditor::SetRowState(int row, ce::UINT state, ce::UINT mask) const {
    // Only the bits in the mask change, so a selection can be set without touching the check box.
    ce::LVITEM item{ce::LVIF_STATE, row, 0, state, mask, nullptr, 0, 0, 0};
    SendList(ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
}

void PlaylistEditor::SelectCurrentRow() const {
    const int current = playlist_.CurrentIndex();
    // The current index can lie past the rows while they are still being filled.
    if (current < 0 || current >= RowCount()) return;
    SetRowState(current, multiSelect_ ? kMarks | kChecked : kMarks,
                multiSelect_ ? kMarks | ce::LVIS_STATEIMAGEMASK : kMarks);
    SendList(ce::LVM_ENSUREVISIBLE, static_cast<ce::WPARAM>(current), 0);
}

void PlaylistEditor::Refresh() {
    const Editing editing(editing_);
    SendList(ce::LVM_DELETEALLITEMS);
    shown_.clear();
    for (int row = 0; row < playlist_.Count(); ++row) ShowRow(row, true);
    SelectCurrentRow();
    // An empty list has nothing to select, so SyncRows does it once there are rows and a current
    // entry.
    reselectCurrent_ = RowCount() == 0;
}

void PlaylistEditor::SetCurrentRow(int index) {
    if (dialog_ == nullptr) return;
    for (int row = 0; row < RowCount(); ++row) {
        // Only rows whose mark differs are redrawn; an index of -1 takes the mark off whichever
        // row had it.
        if (shown_[row].current != (row == index)) ShowMark(row, row == index);
    }
}

void PlaylistEditor::MoveSelection(int step, bool scroll) {
    ce::SetFocus(list_);
    std::vector<int> rows = SelectedRows();
    const int last = RowCount() - 1;
    // The selection moves as a whole or not at all: one selected row at the edge in the direction
    // of travel stops the others too.
    if (rows.empty() || (step < 0 && rows.front() == 0) || (step > 0 && rows.back() == last)) return;
    // Moving down starts with the lowest row. For rows 2 and 3, 3 goes to 4 and then 2 to 3; the
    // other way round, the entry from row 2 would be moved twice and its neighbour left behind.
    if (step > 0) std::reverse(rows.begin(), rows.end());
    const Editing editing(editing_);
    for (const int row : rows) {
        const bool moved = step < 0 ? playlist_.MoveUp(row) : playlist_.MoveDown(row);
        // A refused move ends the loop, so the rows behind it do not move past the one that
        // stayed.
        if (!moved) break;
        if (scroll) SendList(ce::LVM_ENSUREVISIBLE, static_cast<ce::WPARAM>(row + step), 0);
    }
}

void PlaylistEditor::DeleteSelection() {
    ce::SetFocus(list_);
    const std::vector<int> rows = SelectedRows();
    const Editing editing(editing_);
    // Deleting from the back keeps the indexes still to come valid: for rows 1 and 4, removing 4
    // leaves 1 where it was.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) playlist_.Delete(*row);
    const auto focused = static_cast<int>(SendList(ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1), ce::LVNI_FOCUSED));
    // The row that holds the focus after the deletion becomes selected, so a following command has
    // a row to work on.
    if (focused != -1) SetRowState(focused, ce::LVIS_SELECTED, ce::LVIS_SELECTED);
}

void PlaylistEditor::SelectAll() const {
    const ce::UINT state = multiSelect_ ? ce::LVIS_SELECTED | kChecked : ce::LVIS_SELECTED;
    // Row -1 makes LVM_SETITEMSTATE apply to all items at once.
    SetRowState(-1, state, multiSelect_ ? ce::LVIS_SELECTED | ce::LVIS_STATEIMAGEMASK : ce::LVIS_SELECTED);
}

void PlaylistEditor::PlaySelected() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    host_.PlayEntry(rows.front());
    CloseEditor();
}

void PlaylistEditor::Sort(PlaylistSortKey key) {
    const Editing editing(editing_);
    playlist_.Sort(key);
}

// The mode begins with the selected rows checked; ending it keeps the selection.
void PlaylistEditor::SetMultiSelect(bool on) {
    if (on == multiSelect_) return;
    multiSelect_ = on;
    const Editing editing(editing_);
    // The check boxes have to be there before the selected rows can be checked.
    SendList(ce::LVM_SETEXTENDEDLISTVIEWSTYLE, ce::LVS_EX_CHECKBOXES, on ? ce::LVS_EX_CHECKBOXES : 0);
    if (on) {
        for (const int row : SelectedRows()) SetRowState(row, kChecked, ce::LVIS_STATEIMAGEMASK);
    }
    if (menuBar_ != nullptr) {
        ce::SendMessage(menuBar_, ce::TB_CHECKBUTTON, kCommandPlaylistEditorMultiSelect, ce::MAKELPARAM(on ? 1 : 0, 0));
    }
}

void PlaylistEditor::SelectCheckedRows() {
    const Editing editing(editing_);
    for (int row = 0; row < RowCount(); ++row) {
        const auto state = static_cast<ce::UINT>(
            SendList(ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(row), ce::LVIS_STATEIMAGEMASK));
        // Unchecked rows are deselected as well, so the checks replace the old selection instead
        // of adding to it.
        SetRowState(row, state == kChecked ? ce::LVIS_SELECTED : 0, ce::LVIS_SELECTED);
    }
}

void PlaylistEditor::ToggleCheck(int row) const {
    if (row < 0 || row >= RowCount()) return;
    const auto state =
        static_cast<ce::UINT>(SendList(ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(row), ce::LVIS_STATEIMAGEMASK));
    // The mask leaves only the state image in state, so the comparison is exact. A row without an
    // image becomes checked, like an empty box.
    SetRowState(row, state == kChecked ? kUnchecked : kChecked, ce::LVIS_STATEIMAGEMASK);
}
