// The playlist of the main window as a list view that holds no data: it counts the playlist's
// entries, asks for each visible row's text when it paints and has its rows drawn here. Rows are
// reordered by dragging, moved, deleted and sorted through the playlist's own operations with the
// selection travelling with the entries, and a held tap opens the list's popup menu, whose
// command goes to the owner. User-interface thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/controls/list_view.h"
#include "platform/gfx/gdi_types.h"
#include "platform/ui/gesture.h"
#include "platform/ui/notify.h"
#include "platform/ui/window.h"
#include "playlist/playlist.h"
#include "skin/main_skin.h"

// The selected row's fill; the other rows take the skin's display colour.
inline constexpr ce::COLORREF kPlaylistSelectedRowColor = ce::RGB(247, 202, 139);

class PlaylistControl {
public:
    // owner is the main window: the list's parent, the capture's holder while a row is dragged,
    // the receiver of the popup menu's commands and the window Ctrl+Q closes. playRow plays an
    // entry (a double tap). The references must outlive the control.
    PlaylistControl(ce::HWND owner, Playlist& playlist, const MainSkin& skin, std::function<void(int row)> playRow);
    PlaylistControl(const PlaylistControl&) = delete;
    PlaylistControl& operator=(const PlaylistControl&) = delete;

    // Makes the list view as a hidden child at place, with the skin's colours and the column
    // fitted. False when it cannot be made. The list goes with the owner.
    bool Create(const ce::RECT& place);
    ce::HWND Window() const { return list_; }

    // The skin's list colours again (after the skin's drawing resources were made).
    void ApplySkinColors();
    // The column fills the list beside its scroll bar; after every size change of the list.
    void FitColumn();

    // The playlist changed other than through this control (added, loaded, emptied): the rows
    // follow its length. A change of length ends a drag, whose row may no longer exist.
    void Refresh();
    // An entry was opened: its row is selected, focused and scrolled into view.
    void ShowCurrent();
    // -1 when no row is selected.
    int SelectedRow() const;

    // The list commands, acting on the selected row; nothing without one.
    void MoveSelectionUp();
    void MoveSelectionDown();
    void DeleteSelection();
    // Every entry goes at once, through the playlist's own emptying.
    void DeleteAll();
    // The selected and focused rows stay with their entries.
    void Sort(PlaylistSortKey key);

    // The owner's WM_NOTIFY: the answer for what the control handles itself (row texts, the start
    // of a drag, the held tap, which runs the popup menu before it returns, the keys, a double tap
    // playing the selected row); nullopt for the rest (Enter) and for other controls' notifications.
    // The arrows wrap round: down on the last row selects the first, up on the first the last;
    // otherwise they keep two rows beyond the selection in view while the list moves it.
    std::optional<ce::LRESULT> OnNotify(const ce::NMHDR* header);
    // The owner's WM_DRAWITEM: draws a row of this list and answers true; false for other items.
    bool OnDrawItem(const ce::DRAWITEMSTRUCT* item);

    // The owner's pointer messages, in its client coordinates, while a row is dragged. Each
    // returns whether the drag took the message. A move with the button up ends the drag, as
    // does losing the capture, so a lost release never leaves the list reordering.
    bool Dragging() const { return dragging_; }
    bool OnPointerMove(ce::POINT point, bool buttonDown);
    bool OnPointerRelease();
    void OnCaptureChanged(ce::HWND newCapture);

    // True while the popup menu is open (hot keys then pass only in part).
    bool MenuShown() const { return menuShown_; }

private:
    ce::LRESULT SendList(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const;
    void AnswerRowText(ce::NMLVDISPINFO& info);
    void ShowContextMenu(const ce::NMRGINFO& gesture);
    // True when the control took the key, which the list then leaves alone.
    bool OnListKey(int key);
    // Moves the entry at row one place and selects it there; false when it cannot move.
    bool MoveRow(int row, int step);
    void Select(int row, bool scroll);
    void SyncCount();
    void BeginDrag(int row);
    void EndDrag();
    void DragTo(ce::POINT listPoint);

    ce::HWND owner_;
    Playlist& playlist_;
    const MainSkin& skin_;
    std::function<void(int row)> playRow_;
    ce::HWND list_ = nullptr;
    bool dragging_ = false;
    int dragRow_ = -1;  // the row the dragged entry is on now
    bool menuShown_ = false;
};
