// The lyrics view of the main window: the lyrics and compare panes laid out by display mode, the
// tick that follows the play position, the shift, the A-B marks and the line repeat, the display
// and sentence mode commands, and the bubble shown while the window is minimised. The window owns
// one view, asks the engine, and performs the seeks the view returns; the view never calls the
// engine. User-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/settings/main_settings.h"
#include "engine/map_api.h"
#include "lyrics/ab_marks.h"
#include "lyrics/lyrics_document.h"
#include "lyrics/pane_drawing.h"
#include "lyrics/pane_layout.h"
#include "platform/gfx/gdi_types.h"
#include "platform/ui/window.h"
#include "skin/main_skin.h"

class LyricsBubble;

// The owner's one-shot timer for the next line: its WM_TIMER goes to OnTick like timer 1's.
inline constexpr ce::UINT_PTR kTimerLyricsLine = 21;

// What the engine says now, read by the window for a command.
struct PlaybackNow {
    std::int32_t position = 0;  // ms
    std::int32_t duration = 0;  // ms
    MapState state = MAP_STOPPED;
};

// What a press on the owner meant to the panes.
enum class PanePress {
    kElsewhere,  // not on a pane that shows lines: the owner handles it
    kHeld,  // the tap-and-hold gesture: the owner shows its popup, no seek follows
    kTap,  // a tap on a line: the release seeks, unless the press moves away first
};

struct LyricsCommandResult {
    bool handled = false;  // the id was the view's; the window does nothing more with it
    bool relayout = false;  // the display mode changed: place the playlist at Layout().playlist
    std::optional<std::int32_t> seek;  // ms
    std::optional<std::uint16_t> notice;  // a string id for the status line
};

class LyricsView {
public:
    // The references must outlive the view. owner is the main window, the panes' parent.
    LyricsView(ce::HWND owner, LyricsDocument& document, MainSettings& settings, const MainSkin& skin);
    ~LyricsView();
    LyricsView(const LyricsView&) = delete;
    LyricsView& operator=(const LyricsView&) = delete;

    // Makes both panes as hidden children of the owner. False when they cannot be made.
    bool CreatePanes();
    // Lays the panes out for ShowMode on this screen (at creation, on every size change and full
    // screen switch) and invalidates them; the window places its playlist from the result.
    const PaneLayout& LayoutPanes(const PaneGeometry& geometry);
    const PaneLayout& Layout() const { return layout_; }

    // Timer 1 (before the time display), the line timer, and right after a seek or a change of
    // state: looks the line up when the position (the sound heard) moved, redraws the panes only
    // when what they show changed, and keeps playback between the A-B marks. While playing with
    // lyrics shown it arms the line timer for the next tag's time (or the next word's, while a
    // word-timed line fills), so that line becomes current when it is heard rather than at the
    // next tick; otherwise it stops that timer.
    std::optional<std::int32_t> OnTick(std::int32_t position, MapState state);
    // The document has just loaded a file: its lasting shift applies to the times.
    void OnLyricsLoaded();
    // The view's commands: display modes, sentence modes, the shift (kept per lyrics file, written
    // into the file or taken back), marks and line repeat.
    LyricsCommandResult OnCommand(std::uint16_t id, const PlaybackNow& now);

    // The pointer on the owner (client coordinates). A tap on a line of a shown pane seeks to that
    // line's time; the whole pane of the one-line mode is its one line.
    PanePress OnPanePress(ce::POINT point);
    void OnPaneMove(ce::POINT point);
    // The time to seek to (ms) when the press was a tap on a line.
    std::optional<std::int32_t> OnPaneRelease();

    // The seek bar of the player panel, whose top includes the full-screen offset.
    void SetSeekBar(DpiScale scale, int seekBarTop) { marks_.SetSeekBar(scale, seekBarTop); }
    // Starting a track: the marks go.
    void ClearMarks();
    // Draws the marks (images 0 and 1 of skin image list 8) where they meet update.
    void DrawMarks(ce::HDC dc, const ce::RECT& update) const;
    const AbMarks& Marks() const { return marks_; }

    // Every real open: the document is emptied and the view forgets the stream and the last
    // position, so a stream or a failed open never shows the previous song's lyrics.
    void Clear();
    // The current entry is a stream with this title (empty until the station sends one).
    void ShowStream(std::u16string title);

    // The owner's size changed: the bubble comes while it is minimised (display modes 1 to 4
    // with ShowBubble on) and goes when it is restored.
    void OnOwnerSize(bool minimised);
    LyricsBubble* Bubble() const { return bubble_.get(); }

    // Invalidates the shown panes and gives the bubble the current line.
    void RefreshLyrics();

    ce::HWND LyricsPane() const { return lyricsPane_; }
    ce::HWND ComparePane() const { return comparePane_; }
    // The pane windows' painting.
    void PaintPane(PaneKind kind, ce::HDC dc, const ce::RECT& client);

private:
    void SetShowMode(int mode);
    void ApplyLayout();
    void ArmLineTimer(std::int32_t position, MapState state);
    // The time of the line drawn at point (pane client coordinates) of the pane of kind.
    std::optional<double> LineTimeAt(PaneKind kind, ce::HWND pane, ce::POINT point);
    // Moves the times by delta; false when there are none.
    bool MoveTimes(double delta);
    // Shown slots were looked up for other times or another mode: the next tick looks again,
    // also while paused.
    void LookAgain();
    std::optional<std::int32_t> ChangeMarks(AbMarks::Change change, const AbMarks& before);
    ce::HFONT Font();
    std::u16string BubbleText() const;

    ce::HWND owner_;
    LyricsDocument& document_;
    MainSettings& settings_;
    const MainSkin& skin_;
    ce::HWND lyricsPane_ = nullptr;
    ce::HWND comparePane_ = nullptr;
    PaneGeometry geometry_;
    PaneLayout layout_;
    double lastPosition_ = kForceLookup;
    double shift_ = 0;  // seconds the loaded file's times are moved by
    MapState previousState_ = MAP_STOPPED;
    AbMarks marks_;
    std::optional<double> tappedTime_;  // the line under a press that may yet be a tap
    ce::POINT pressPoint_{};
    std::optional<std::u16string> streamTitle_;
    std::unique_ptr<LyricsBubble> bubble_;
    ce::HFONT font_ = nullptr;
    ce::LOGFONTW fontMadeFrom_{};

    static constexpr double kForceLookup = -1000.0;
};
