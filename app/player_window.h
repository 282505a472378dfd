// The player window: owner of the engine, the settings, the skin, the playlist and the
// lyrics of the current entry. It turns commands, taps and engine notifications into engine
// calls and keeps the panel in step. The panel's drawing and pointer input are in
// player_display*.cpp; MainWindow adds the lyrics view, menus and playlist control.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/panel_layout.h"
#include "app/player_state_output.h"
#include "app/settings/main_settings.h"
#include "engine/map_api.h"
#include "lyrics/lyrics_document.h"
#include "platform/ui/menus/accelerator.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_object.h"
#include "playlist/playlist.h"
#include "skin/main_skin.h"

// Timer ids of the window.
enum PlayerTimer : ce::UINT_PTR {
    kTimerPosition = 1,
    kTimerIdleReset = 2,
    kTimerVolumeShown = 3,
    kTimerVolumeWatch = 4,
    kTimerTitleScroll = 5,
    kTimerStatusScroll = 6,
    kTimerStreaming = 7,
    kTimerSleep = 8,
    kTimerNotice = 13,
    kTimerPendingTags = 14,
};

// The notification-area icon's callback message (lParam: the pointer message).
inline constexpr ce::UINT kTrayNotifyMessage = ce::WM_USER + 1000;

// The tag of the command-line hand-over between two starts.
inline constexpr std::uintptr_t kCommandLineTag = 563;

class PlayerWindow : public PlaylistHost {
public:
    PlayerWindow(ce::HWND window, const ce::CREATESTRUCT& create);
    ~PlayerWindow() override;
    PlayerWindow(const PlayerWindow&) = delete;
    PlayerWindow& operator=(const PlayerWindow&) = delete;

    ce::HWND Handle() const { return hwnd_; }
    // The accelerator table of the resources, made on the first call; the window owns it.
    ce::HACCEL Accelerators();
    // A message for this window, whose keys the accelerators may take.
    virtual bool IsOwnMessage(const ce::MSG& message) const { return message.hwnd == hwnd_; }
    // A message of a modeless dialog of the window, handled by the dialog keyboard.
    virtual bool TakeDialogMessage(ce::MSG*) { return false; }
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);

    // After creation: opens the command line's paths (zero-separated list) and plays them, or
    // reads the default playlist and resumes.
    void Start(const std::u16string& commandLineList);

    // Playback, as the commands and notifications use it.
    bool Open(int index);
    bool Play(int index);
    void Pause() { mapPause(engine_); }
    void Close();
    virtual void OnCommand(std::uint16_t command);

    PlayerEngine* Engine() const { return engine_; }
    AppSettings& Settings() { return *settings_; }
    Playlist& Entries() { return playlist_; }
    LyricsDocument& Lyrics() { return lyrics_; }
    const PanelLayout& Layout() const { return layout_; }
    // The text the status line shows now (a notice, or the stream's status).
    std::u16string StatusLineText();
    bool VolumeShown() const { return volumeShown_; }
    bool TrayIconShown() const { return trayIconShown_; }
    int PeakLeft() const { return peakLeft_; }
    const ImageButton& Button(int index) const { return *skin_->GetButton(index); }
    // From now on each paint that changes what the panel shows prints a state line.
    void EnableStateOutput() { stateOutput_ = true; }

    // PlaylistHost.
    void OpenEntry(int index) override { Open(index); }
    void StopPlayback() override { Stop(); }
    void CloseSource() override { Close(); }
    void Redraw(PlaylistRedraw part) override;
    void ClearLyrics() override { lyrics_.Clear(); }
    void EntriesChanged(const PlaylistChange& change) override;
    void BeginWait() override;
    void EndWait() override;

protected:
    virtual std::unique_ptr<MainSettings> CreateSettings();
    virtual std::unique_ptr<MainSkin> CreateSkin();
    virtual void OnCreate();
    virtual void OnClose();
    virtual void OnTimer(ce::UINT_PTR id);
    virtual void OnEngineState(int state, bool failure);
    virtual void OnSize(int kind);
    // A real open of an entry (a stream when url) just ran, before its lyrics load: the previous
    // song's lyrics go, also when this one is a stream or failed.
    virtual void OnRealOpen(bool url, bool opened);
    // Open made an entry the current one.
    virtual void OnCurrentEntry() {}
    // Just before the engine is asked to play.
    virtual void OnPlayStarting() {}
    // After every Seek, with the engine at the new place.
    virtual void OnSeek() {}
    // After each load of the current entry's lyrics.
    virtual void OnLyricsLoaded() {}
    virtual void OnStreamTitle() { RedrawStatusLine(); }
    // A string the title box shows in place of the title (0: none).
    virtual std::uint16_t TitleNotice() { return 0; }
    // Draws over the panel's elements and buttons, inside update, before the copy to the screen.
    virtual void DrawOverPanel(ce::HDC, const ce::RECT&) {}
    // Command 40171: in full screen the shell's bars are hidden, the panel gets their height above
    // and below it and the window covers the screen; again, and all is as before.
    virtual void ToggleFullScreen();
    // A tap above or below the panel in full screen, at a client point: the main menu's popup.
    virtual void ShowMainMenu(ce::POINT) {}
    // The face of a picture button that shows a state: play (0) shows pause while the engine
    // plays or starts, the marks (2) none here. nullopt for a button its taps advance.
    virtual std::optional<int> StateFace(int index);
    // Every button that shows a state takes its face; after anything that may change one.
    void ShowStateFaces();

    MainSettings& FullSettings() { return *settings_; }
    MainSkin& PanelSkin() { return *skin_; }
    int FullScreenOffset() const { return fullScreenOffset_; }
    // After the options sheet's OK: the peak meter, the lyrics and playlist options, the tray
    // icon and the skin follow the settings, and the window is drawn again.
    void ApplyChangedOptions();
    // After the sleep-timer dialog's OK: timer 8 runs from now when sleepElapsed is 0, else stops.
    void StartOrStopSleepTimer();
    // Seeks to ms and shows the new time.
    void Seek(std::int32_t ms);
    // The status line shows string stringId for three seconds.
    void ShowNotice(std::uint16_t stringId);
    void RedrawTitle() { RedrawRect(layout_.title); }

private:
    struct ScrollState {
        int width = 0;  // text width plus the gap; 0 before the first draw
        int offset = 0;
        int ticks = 0;
    };

    void OnDestroy();
    void OnCopyData(const ce::COPYDATASTRUCT* data);
    void OnEngineLevel(int left, int right);
    void Stop();
    void PassOptionsToEngine();
    void LoadLyricsOf(int index);
    bool CurrentIsStream();
    void CommandStop();
    void CommandPrevious();
    void CommandNext();
    void CommandPlayPause();
    void SetRepeat(int repeat);
    void ToggleShuffle();
    void ChangeVolume(bool up);
    void ShowVolumeForAWhile();
    void CheckSleepTimer();
    void ShowOrHide();
    // The notification-area icon (player_tray.cpp).
    void ShowTrayIcon(bool show);
    void OnTrayNotify(ce::UINT mouseMessage);
    // The status line shows string stringId, and the notification icon's tip too while it shows.
    void SayInTray(std::uint16_t stringId);
    void RestoreFromTray();
    bool EndModalDialog();
    // The sound device refused to open for this run: play on silently, once per process.
    bool RetryOnSilentDevice();

    // Drawing and redrawing (player_display.cpp).
    void CreateResources();
    void ReleaseResources();
    void DrawBackground();
    void OnPaint();
    void DrawSongNumber(ce::HDC dc);
    void DrawTime(ce::HDC dc);
    void DrawSeekBar(ce::HDC dc);
    void DrawInfo(ce::HDC dc);
    void DrawPlayOptions(ce::HDC dc);
    void DrawState(ce::HDC dc);
    void DrawTitle(ce::HDC dc);
    void DrawPeaks(ce::HDC dc);
    void DrawStatusLine(ce::HDC dc);
    void DrawVolumeText(ce::HDC dc);
    void DrawVolumeSlider(ce::HDC dc);
    void DrawScrolling(ce::HDC dc, const ce::RECT& box, const std::u16string& text, ScrollState& scroll,
                       PlayerTimer timer, ce::COLORREF colour);
    void DrawButtons(ce::HDC dc, const ce::RECT& update);
    // The state lines of --state, the layout lines before the first.
    void ReportState();
    void ReportLayout();
    int CurrentShownSeconds();
    void RedrawRect(const ce::RECT& rect);
    void RedrawSongNumber() { RedrawRect(layout_.songNumber); }
    void RefreshTime();
    void RedrawInfo() { RedrawRect(layout_.info); }
    void RedrawPlayOptions() { RedrawRect(layout_.playOptions); }
    void RedrawState() { RedrawRect(layout_.state); }
    void RedrawPeaks() { RedrawRect(layout_.peaks); }
    void RedrawStatusLine();
    void RedrawVolume() { RedrawRect(layout_.volumeSlider); }
    void RedrawButton(int index);
    // Bit i: button i.
    void RedrawButtons(std::uint32_t changed);
    void RedrawWhole();
    void ScrollStep(ScrollState& scroll, const ce::RECT& box, bool allowed);
    void SetButtonState(int index, int state);

    // Pointer input on the panel (player_display_input.cpp).
    void OnLButtonDown(ce::POINT point);
    void OnMouseMove(ce::POINT point, bool leftHeld);
    void OnLButtonUp(ce::POINT point);
    void SeekTo(int x);
    void SetVolumeFromX(int x);
    void RunButtonCommand(int index);

    struct EngineRelease {
        void operator()(PlayerEngine* engine) const { mapDestroy(engine); }
    };

    ce::HWND hwnd_;
    ce::HACCEL accelerators_ = nullptr;
    // Declared before everything that uses the engine, so it is destroyed after them.
    std::unique_ptr<PlayerEngine, EngineRelease> engineOwner_;
    PlayerEngine* engine_;
    std::unique_ptr<MainSettings> settings_;
    std::unique_ptr<MainSkin> skin_;
    Playlist playlist_;
    LyricsDocument lyrics_;
    PanelLayout layout_;
    ce::HDC backgroundDc_ = nullptr;
    ce::HBITMAP backgroundBitmap_ = nullptr;
    ce::HDC compositionDc_ = nullptr;
    ce::HBITMAP compositionBitmap_ = nullptr;
    ce::HFONT textFont_ = nullptr;
    int peakLeft_ = 0;
    int peakRight_ = 0;
    bool volumeShown_ = false;
    int shownSeconds_ = -1;
    std::int32_t shownPosition_ = -1;
    std::uint32_t lastVolume_ = 0;
    ScrollState titleScroll_;
    ScrollState statusScroll_;
    int fullScreenOffset_ = 0;
    bool lastOpenSucceeded_ = false;
    bool trayIconShown_ = false;
    std::u16string notice_;
    bool seekDragging_ = false;
    bool volumeDragging_ = false;
    ce::HCURSOR savedCursor_ = nullptr;
    int waitDepth_ = 0;
    bool stateOutput_ = false;
    std::optional<PlayerStateSnapshot> reportedState_;
};

// Registers the window class "Tavorin" with procedure and creates its window across the work
// area; null when it cannot be made.
ce::HWND CreatePlayerWindowWith(ce::WNDPROC procedure);

// The window of class "Tavorin" whose object is a Window; the object lives as long as the window.
template <typename Window>
Window* CreatePlayerWindow() {
    const ce::HWND window = CreatePlayerWindowWith(&ce::WindowObjectProcedure<Window>);
    return window != nullptr ? ce::WindowObject<Window>(window) : nullptr;
}
