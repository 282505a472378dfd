// The playlist editor: a full-screen dialog showing the playlist in a list of its own, whose
// rows are moved (by the tool bar, the menu or a drag), deleted, sorted, saved and played through
// the playlist's own operations, so the main window's list follows every change. Its rows follow
// the playlist's notices alone, for its own edits as for anyone's, so they always stand for the
// entries there are. A multi-select mode puts check boxes on the rows: each tap then adds a row to
// the selection or takes it away. User-interface thread only.
#pragma once

#include <utility>
#include <vector>

#include "platform/gfx/image_list.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/notify.h"
#include "playlist/playlist.h"

// What the editor asks of the player window.
class PlaylistEditorHost {
public:
    virtual ~PlaylistEditorHost() = default;
    // Opens and plays entry index.
    virtual void PlayEntry(int index) = 0;
    // Lets the user choose files over owner and adds them to the playlist.
    virtual void AddFiles(ce::HWND owner) = 0;
    // Lets the user save the playlist under a name of their choice over owner.
    virtual void SavePlaylistOver(ce::HWND owner) = 0;
};

class PlaylistEditor {
public:
    // The references must outlive the editor.
    PlaylistEditor(Playlist& playlist, PlaylistEditorHost& host);
    ~PlaylistEditor();
    PlaylistEditor(const PlaylistEditor&) = delete;
    PlaylistEditor& operator=(const PlaylistEditor&) = delete;

    // Runs the dialog modally over owner; returns once it is closed.
    void Run(ce::HWND owner);
    // Ends the dialog (multi-select mode ends with it); nothing when it is not open.
    void CloseEditor();
    // Its owner passes on each of the playlist's notices (PlaylistHost::EntriesChanged). The rows
    // follow; selection, focus and check boxes stay with their entries and go with a removed one; a
    // drag ends on a change that is not the editor's own. A list that had no row (a hand-over
    // replaces all) selects the current entry's row once there is one. Nothing when the dialog is
    // not open.
    void FollowChange(const PlaylistChange& change);
    // The current entry's mark moves to row index; nothing when the dialog is not open.
    void SetCurrentRow(int index);
    // Null while the dialog is not open.
    ce::HWND Dialog() const { return dialog_; }

    // The dialog's messages (prefs::RoutedDialog).
    void Initialize(ce::HWND dialog);
    void Layout() const;
    void RunCommand(int command);
    ce::INT_PTR Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);

private:
    ce::LRESULT SendList(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(list_, message, wParam, lParam);
    }
    void CreateToolBar();
    ce::INT_PTR Notify(const ce::NMHDR& header);
    void OnKey(int key);
    void ShowContextMenu(ce::POINT screenPoint);

    // Rows (playlist_editor_rows.cpp).
    int RowCount() const;
    std::vector<int> SelectedRows() const;
    // The rows again from the playlist, with the current entry's row selected, focused and in view.
    void Refresh();
    // Row row shows entry row's name and mark (a new row when insert).
    void ShowRow(int row, bool insert);
    void ShowMark(int row, bool current);
    void SetRowState(int row, ce::UINT state, ce::UINT mask) const;
    void SelectCurrentRow() const;
    // Moves every selected row one place (step -1 up, +1 down) with its entry; nothing when a
    // selected row is already at that end.
    void MoveSelection(int step, bool scroll);
    void DeleteSelection();
    void SelectAll() const;
    void PlaySelected();
    void Sort(PlaylistSortKey key);
    void SetMultiSelect(bool on);
    // In multi-select mode the selection is the checked rows.
    void SelectCheckedRows();
    void ToggleCheck(int row) const;

    // Following the playlist (playlist_editor_follow.cpp). Inside a batch the rows are out of step
    // with the entries until its last notice; rows stand for what they show meanwhile.
    void InsertRows(int first, int count);
    void RemoveRows(int first, int count);
    // Entries first to first + count - 1 changed places: each takes its marks along.
    void CarryMarks(int first, int count);
    // Once there are as many rows as entries, each shows its entry; rows first to first + count - 1
    // again in any case (their entries' texts changed).
    void SyncRows(int first, int count);

    // Dragging (playlist_editor_drag.cpp).
    void BeginDrag(int row);
    void DragTo(ce::POINT dialogPoint);
    void EndDrag();

    Playlist& playlist_;
    PlaylistEditorHost& host_;
    ce::HIMAGELIST images_ = nullptr;
    ce::HWND dialog_ = nullptr;
    ce::HWND list_ = nullptr;
    ce::HWND menuBar_ = nullptr;
    // What each row shows: the entry (compared, never read: it may be gone) and its mark.
    struct ShownRow {
        const PlaylistEntry* entry;
        bool current;
    };
    std::vector<ShownRow> shown_;
    // No row was left: the current entry's row is selected once there is one.
    bool reselectCurrent_ = false;
    bool multiSelect_ = false;
    bool dragging_ = false;
    int dragRow_ = -1;
    // Set while the editor changes rows or the playlist itself, so that the list's notices change
    // nothing back and the playlist's are known as its own.
    bool editing_ = false;
    // Sets editing_ for its scope; scopes nest.
    class Editing {
    public:
        explicit Editing(bool& flag) : flag_(flag), outer_(std::exchange(flag, true)) {}
        ~Editing() { flag_ = outer_; }
        Editing(const Editing&) = delete;
        Editing& operator=(const Editing&) = delete;

    private:
        bool& flag_;
        bool outer_;
    };
    // From the close until the dialog is gone: a second Enter or tap plays nothing again.
    bool closing_ = false;
};
