// The window the program makes: the player window with the lyrics view beside its panel, the
// soft-key menu bar and its popups, the main window's own commands (run before the player
// window's), the hot keys, claimed while the player is active, the playlist control, and the
// player's peer on the session bus.
#pragma once

#include <memory>

#include "app/player_window.h"
#include "desktop/mpris/mpris_peer.h"
#include "lyrics/hot_key_claims.h"
#include "lyrics/lyrics_view.h"
#include "lyrics/main_commands.h"
#include "lyrics/main_menus.h"
#include "lyrics/playlist_control.h"
#include "prefs/lyrics_editor/lyrics_editor.h"
#include "prefs/lyrics_search/lyrics_search_dialog.h"
#include "prefs/options/display_power.h"
#include "prefs/playlist_editor/playlist_editor.h"

// Timers of the display's power: the automatic switch-off and the check that redraws after it.
inline constexpr ce::UINT_PTR kTimerDisplayAutoOff = 10;
inline constexpr ce::UINT_PTR kTimerDisplayCheck = 11;

class MainWindow : public PlayerWindow,
                   private MainCommandTarget,
                   private MprisPlayer,
                   private PlaylistEditorHost {
public:
    using PlayerWindow::PlayerWindow;
    ~MainWindow() override;

    using PlayerWindow::Handle;
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
    void OnCommand(std::uint16_t command) override;
    bool TakeDialogMessage(ce::MSG* message) override;
    void ClearLyrics() override;
    LyricsView& View() { return *lyricsView_; }
    MainMenus& Menus() { return *menus_; }
    HotKeys& Keys() { return *hotKeys_; }
    PlaylistControl& List() { return *playlistControl_; }
    LyricsSearchDialog& Search() { return *lyricsSearch_; }
    // What the lyrics editor may do with playback and the window.
    EditorPlayback EditorControls();

    // PlaylistHost: the list's rows follow every change.
    void EntriesChanged(const PlaylistChange& change) override;

protected:
    void OnCreate() override;
    void OnClose() override;
    void OnTimer(ce::UINT_PTR id) override;
    void OnSize(int kind) override;
    void OnRealOpen(bool url, bool opened) override;
    void OnCurrentEntry() override;
    void OnPlayStarting() override;
    void OnSeek() override;
    void OnLyricsLoaded() override;
    void OnEngineState(int state, bool failure) override;
    void OnStreamTitle() override;
    void DrawOverPanel(ce::HDC dc, const ce::RECT& update) override;
    // The menu bar goes with the shell's bars.
    void ToggleFullScreen() override;
    void ShowMainMenu(ce::POINT point) override;
    std::uint16_t TitleNotice() override;
    // The marks button (2) shows none, A, or A and B set.
    std::optional<int> StateFace(int index) override;

private:
    // A tap on a lyrics line seeks to it, a held tap there opens the main popup; nothing for a
    // message that goes on.
    std::optional<ce::LRESULT> RoutePanePointer(ce::UINT message, ce::POINT point, bool leftHeld);
    // The lyrics follow the position heard now; an A-B repeat seeks.
    void TickLyrics();
    // Lays the panes out on the screen as it is now and tells the marks where the seek bar is.
    void LayoutLyrics();
    MenuMarkState MarkState();

    // MainCommandTarget.
    void RequestClose() override;
    void DisplayToggle() override;
    void OpenBookmark(int slot) override;
    void LyricsCommand(std::uint16_t command) override;
    void MoveSelectionUp() override { playlistControl_->MoveSelectionUp(); }
    void MoveSelectionDown() override { playlistControl_->MoveSelectionDown(); }
    void DeleteSelection() override { playlistControl_->DeleteSelection(); }
    void DeleteAllEntries() override;
    void PlayPauseSelected() override;
    void PlayStopSelected() override;
    void SortByCommand(int key) override;
    void ShowDisplayModeMenu() override;
    void ToggleHold() override;
    void ToggleHoldDisplay() override;
    void DownloadLyricsForSelection() override;
    void ManageBookmarks() override;
    void BookmarkCurrentPosition() override;
    void ShowAboutBox() override;
    void EditPlaylist() override;
    void ToggleBacklight() override;
    void OpenLyricsEditor() override;
    void ToggleEffect(std::uint16_t command) override;
    void OpenOptions() override;
    void OpenSleepTimer() override;
    void OpenFiles(bool add) override;  // main_window_files.cpp
    void OpenUrl() override;
    void SavePlaylistAs() override;
    void RunSelectedPlay(bool stopPlaying);
    // Display power (main_window_display.cpp).
    void StartDisplayPower();
    void StopDisplayPower();
    void NoteActivity(ce::UINT message, ce::LPARAM lParam);
    void CheckAutoOff();
    void CheckDisplay();
    // The current entry's lyrics read again and shown at the position.
    void ReloadLyrics();

    // MprisPlayer (main_window_mpris.cpp).
    MprisState CurrentState() override;
    void RunCommand(std::uint16_t command) override;
    void SeekToPosition(std::int32_t ms) override;
    void OpenLocation(const std::u16string& location) override;
    void SetVolume(double level) override;
    void Raise() override;

    // The file commands over a window of their own (main_window_files.cpp).
    void OpenFilesOver(ce::HWND owner, bool add);
    void SavePlaylistOver(ce::HWND owner) override;
    // One file for a bookmark; none when cancelled.
    std::optional<std::u16string> ChooseBookmarkFile(ce::HWND owner);

    // PlaylistEditorHost.
    void PlayEntry(int index) override { Play(index); }
    void AddFiles(ce::HWND owner) override { OpenFilesOver(owner, true); }

    std::unique_ptr<LyricsView> lyricsView_;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<HotKeys> hotKeys_;
    std::unique_ptr<PlaylistControl> playlistControl_;
    // Made by the first 40015, kept until the window goes.
    std::unique_ptr<PlaylistEditor> playlistEditor_;
    DisplayAutoOff autoOff_{0};
    bool displayOn_ = true;
    bool fileDialogOpen_ = false;  // no second open or save dialog while one runs
    std::unique_ptr<LyricsSearchDialog> lyricsSearch_;
    std::unique_ptr<MprisPeer> mpris_;
};
