// The main window's own command dispatcher, which runs before the player window's: the window
// implements the operations and calls RunMainCommand first with every WM_COMMAND id.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/map_api.h"

class MainCommandTarget {
public:
    virtual ~MainCommandTarget() = default;

    virtual void RequestClose() = 0;  // 1: posts a close request
    virtual void DisplayToggle() = 0;  // 100
    // 20000 + slot: the bookmark's list replaces the playlist; its first entry is opened.
    virtual void OpenBookmark(int slot) = 0;
    // The lyrics view's commands: next display mode, display and sentence modes, shift, marks and
    // line repeat (LyricsView::OnCommand).
    virtual void LyricsCommand(std::uint16_t command) = 0;
    virtual void MoveSelectionUp() = 0;
    virtual void MoveSelectionDown() = 0;
    virtual void DeleteSelection() = 0;
    virtual void DeleteAllEntries() = 0;
    virtual void PlayPauseSelected() = 0;  // 40069
    virtual void PlayStopSelected() = 0;  // 40098
    // Sort keys: 0 name, 1 path, 3 artist, 100 reverse order.
    virtual void SortByCommand(int key) = 0;
    virtual void ShowDisplayModeMenu() = 0;  // 40079
    virtual void ToggleHold() = 0;  // 40092
    virtual void ToggleHoldDisplay() = 0;  // 40096
    virtual void DownloadLyricsForSelection() = 0;  // 40109
    virtual void ManageBookmarks() = 0;  // 40141
    virtual void BookmarkCurrentPosition() = 0;  // 40147
    virtual void ShowAboutBox() = 0;  // 40003
    virtual void EditPlaylist() = 0;  // 40015
    virtual void ToggleBacklight() = 0;  // 40152
    virtual void OpenLyricsEditor() = 0;  // 40157
    virtual void ToggleEffect(std::uint16_t command) = 0;  // 40175, 40177 to 40180
    virtual void OpenOptions() = 0;  // 40010
    virtual void OpenSleepTimer() = 0;  // 40073
    // The chooser's files replace the playlist and play (40018) or join it (40002 with add).
    virtual void OpenFiles(bool add) = 0;
    virtual void OpenUrl() = 0;  // 40011
    virtual void SavePlaylistAs() = 0;  // 40001
};

// Runs the main window's command (the low 16 bits of id). False for an id the player window
// handles.
bool RunMainCommand(std::uint32_t id, MainCommandTarget& target);

// What the selected row's play command does (40069, and 40098 with stopPlaying): nothing without
// a selection, the selected entry played while stopped or when it is another entry, and for the
// current entry a pause toggle, or a stop for 40098 while it plays or is paused.
enum class SelectedPlay { kNothing, kPlay, kTogglePause, kStop };
SelectedPlay SelectedPlayAction(std::optional<int> selected, int current, MapState state, bool stopPlaying);
