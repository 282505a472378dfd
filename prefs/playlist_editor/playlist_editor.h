// The playlist editor: a full-screen dialog showing the playlist in a list of its own, whose
// rows are moved (by the tool bar, the menu or a drag), deleted, sorted, saved and played through
// the playlist's own operations, so the main window's list follows every change. A multi-select
// mode puts check boxes on the rows: each tap then adds a row to the selection or takes it away.
// User-interface thread only.
#pragma once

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
    // The rows again from the playlist, with the current entry's row selected, focused and in
    // view; nothing when the dialog is not open.
    void Refresh();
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
    void ShowRow(int row, bool insert) const;
    void SetRowState(int row, ce::UINT state, ce::UINT mask) const;
    // Moves every selected row one place (step -1 up, +1 down) with its entry; nothing when a
    // selected row is already at that end.
    void MoveSelection(int step, bool scroll);
    void SwapRows(int upper);
    void DeleteSelection();
    void SelectAll() const;
    void PlaySelected();
    void Sort(PlaylistSortKey key);
    void SetMultiSelect(bool on);
    // In multi-select mode the selection is the checked rows.
    void SelectCheckedRows();
    void ToggleCheck(int row) const;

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
    bool multiSelect_ = false;
    bool dragging_ = false;
    int dragRow_ = -1;
    // Set while the editor changes rows itself, so that their notices change nothing back.
    bool editing_ = false;
    // From the close until the dialog is gone: a second Enter or tap plays nothing again.
    bool closing_ = false;
};
