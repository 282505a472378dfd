// The main window's additions to the player window: the lyrics view follows the engine and draws
// its A-B marks over the panel; the menus, the main window's commands and the hot keys come before
// the player window's handling.
#include "app/main_window.h"

#include "lyrics/lyrics_view_offsets.h"
#include "lyrics/menu_key_messages.h"
#include "platform/base/dpi.h"
#include "prefs/about/about_box.h"
#include "prefs/bookmarks/bookmark_manager.h"
#include "prefs/bookmarks/bookmark_open.h"
#include "prefs/bookmarks/bookmark_slots.h"
#include "prefs/options/display_wake.h"
#include "prefs/options/options_sheet.h"
#include "prefs/sleep_timer/sleep_timer_dialog.h"
#include "resources/string_ids.h"

// Extends the player window with lyrics panes, a playlist control, menus, hot keys and a session
// bus peer. Messages enter through Handle, which tries the bus peer, the menu and key routing, the
// pane pointer and the playlist control in turn and passes on what none of them answers. Commands
// reach OnCommand, where RunMainCommand calls back into this object before the player window gets
// its chance. The parts are null until OnCreate makes them, so overrides that may run earlier test
// their pointer first.
MainWindow::~MainWindow() = default;

void MainWindow::OnCreate() {
    // Messages that arrive during this call find the parts still null and go to the player
    // window's handling.
    PlayerWindow::OnCreate();
    lyricsView_ = std::make_unique<LyricsView>(Handle(), Lyrics(), FullSettings(), PanelSkin());
    lyricsView_->CreatePanes();
    playlistControl_ =
        std::make_unique<PlaylistControl>(Handle(), Entries(), PanelSkin(), [this](int row) { Play(row); });
    playlistControl_->Create({});
    // Uses the lyrics view and the playlist control without a null test, so both must exist by
    // now.
    LayoutLyrics();
    menus_ = std::make_unique<MainMenus>(Handle());
    menus_->CreateMenuBar();
    // Handle tests only hotKeys_ before it uses the menus, the lyrics view and the playlist
    // control, so the hot keys must be made after those three.
    hotKeys_ = std::make_unique<HotKeys>(Handle(), FullSettings(), [this] { RedrawTitle(); });
    StartDisplayPower();
    lyricsSearch_ = std::make_unique<LyricsSearchDialog>(LyricsSearchDialog::Owner{
        Handle(), FullSettings(), [this] { return Entries().CurrentIndex(); }, [this] { ReloadLyrics(); }});
    lyricsSearch_->Create();
    // MprisPlayer is a private base, so the conversion has to happen here in a member; make_unique
    // could not do it.
    MprisPlayer& player = *this;
    mpris_ = std::make_unique<MprisPeer>(Handle(), player);
}

void MainWindow::OnClose() {
    if (playlistEditor_ != nullptr) playlistEditor_->CloseEditor();
    if (hotKeys_ != nullptr && ce::IsWindowEnabled(Handle())) hotKeys_->Release();
    // Stops the timers by the window's handle and lights a darkened display, so it comes before
    // the player window closes.
    StopDisplayPower();
    PlayerWindow::OnClose();
}

ce::LRESULT MainWindow::Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    // Comes before every return below, so that a key or tap answered early still counts as
    // activity and puts off the automatic switch-off.
    NoteActivity(message, lParam);
    if (message == MprisPeer::kRequestsMessage && mpris_ != nullptr) {
        mpris_->HandleRequests();
        return 0;
    }
    // The cover of the dark display takes the activation without the player giving up its keys.
    if (message == ce::WM_ACTIVATE && DisplayCover() != nullptr &&
        reinterpret_cast<ce::HWND>(lParam) == DisplayCover()) {
        return 0;
    }
    if (hotKeys_ != nullptr) {
        if (const auto answer = RouteMenuAndKeyMessage(
                *menus_, *hotKeys_, FullSettings().bookmarks, [this] { return MarkState(); }, message, wParam,
                lParam)) {
            // A hot key answered with 1 also wakes a dark display. CheckDisplay must follow
            // LightDisplay: it then finds the display on while displayOn_ is still false, which
            // makes it redraw the window now instead of at the next check timer.
            if (message == ce::WM_HOTKEY && *answer == 1 && !displayOn_) {
                LightDisplay();
                CheckDisplay();
            }
            return *answer;
        }
        // The point is taken from lParam for every message, but RoutePanePointer reads it only for
        // button and move messages, where it holds coordinates.
        if (const auto answer = RoutePanePointer(message, {ce::GET_X_LPARAM(lParam), ce::GET_Y_LPARAM(lParam)},
                                                 (wParam & ce::MK_LBUTTON) != 0)) {
            return *answer;
        }
        switch (message) {
            case ce::WM_NOTIFY:
                if (const auto answer = playlistControl_->OnNotify(reinterpret_cast<const ce::NMHDR*>(lParam))) {
                    return *answer;
                }
                break;
            case ce::WM_DRAWITEM:
                if (playlistControl_->OnDrawItem(reinterpret_cast<const ce::DRAWITEMSTRUCT*>(lParam))) return 1;
                break;
            case ce::WM_MOUSEMOVE:
                if (playlistControl_->OnPointerMove({ce::GET_X_LPARAM(lParam), ce::GET_Y_LPARAM(lParam)},
                                                    (wParam & ce::MK_LBUTTON) != 0)) {
                    return 0;
                }
                break;
            case ce::WM_LBUTTONUP:
                if (playlistControl_->OnPointerRelease()) return 0;
                break;
            case ce::WM_CAPTURECHANGED:
                // Not answered here, so the player window hears of the capture change too.
                playlistControl_->OnCaptureChanged(reinterpret_cast<ce::HWND>(lParam));
                break;
            case ce::WM_ENABLE:
                // A modal dialog gave the window back: a hold taken under it applies again.
                if (wParam != 0) hotKeys_->ApplyHold();
                break;
            default:
                break;
        }
    }
    return PlayerWindow::Handle(message, wParam, lParam);
}

std::optional<ce::LRESULT> MainWindow::RoutePanePointer(ce::UINT message, ce::POINT point, bool leftHeld) {
    switch (message) {
        case ce::WM_LBUTTONDOWN:
        case ce::WM_LBUTTONDBLCLK:
            switch (lyricsView_->OnPanePress(point)) {
                case PanePress::kHeld:
                    // The popup is placed in screen coordinates, while the message gave client
                    // ones; point is a copy, so the caller's stays unchanged.
                    ce::ClientToScreen(Handle(), &point);
                    menus_->ShowMainMenu(point);
                    return 0;
                // Nothing seeks yet: the target comes from OnPaneRelease when the button goes up.
                // The answer keeps the press from the player window.
                case PanePress::kTap:
                    return 0;
                case PanePress::kElsewhere:
                    return std::nullopt;
            }
            return std::nullopt;
        case ce::WM_MOUSEMOVE:
            if (leftHeld) lyricsView_->OnPaneMove(point);
            // A move is never answered here, so the playlist control can still follow it for its
            // own drag.
            return std::nullopt;
        case ce::WM_LBUTTONUP:
            if (const auto seek = lyricsView_->OnPaneRelease()) {
                Seek(*seek);
                return 0;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Gathered afresh at each call. Handle passes it as a function, so the routing can ask for the
// state when it needs it.
MenuMarkState MainWindow::MarkState() {
    MenuMarkState state;
    state.repeat = Settings().Repeat;
    state.shuffle = Entries().Shuffle();
    state.showMode = FullSettings().ShowMode;
    state.sentenceMode = FullSettings().SentenceMode;
    state.lyricsLoaded = Lyrics().IsLoaded();
    state.rowSelected = playlistControl_->SelectedRow() != -1;
    return state;
}

std::uint16_t MainWindow::TitleNotice() {
    // 0 means no notice. While one is due, the text follows the present hold state, so switching
    // hold off is announced as well as switching it on.
    if (hotKeys_ == nullptr || !hotKeys_->HoldNotice()) return 0;
    return hotKeys_->Hold() ? kStringHoldOn : kStringHoldOff;
}

void MainWindow::LayoutLyrics() {
    const ce::SIZE screen = ce::Screen::Get().Size();
    const DpiScale scale{ce::ScreenDpiX(), ce::ScreenDpiY()};
    const PaneLayout& panes = lyricsView_->LayoutPanes({screen.cx, screen.cy, scale, FullScreenOffset()});
    lyricsView_->SetSeekBar(scale, Layout().seekBar.top);
    const ce::HWND list = playlistControl_->Window();
    if (list == nullptr) return;
    const ce::RECT& place = panes.playlist;
    // MoveWindow takes a size, not a far corner: a place from left 10 to right 110 is 100 wide.
    ce::MoveWindow(list, place.left, place.top, place.right - place.left, place.bottom - place.top, true);
    playlistControl_->FitColumn();
    ce::ShowWindow(list, panes.playlistShown ? ce::SW_SHOW : ce::SW_HIDE);
}

void MainWindow::ToggleFullScreen() {
    // Read before the player window toggles the mode, so the offset still tells the mode being
    // left: 0 hides the bar, any other value brings it back. After the call below the test would
    // be the wrong way round.
    if (const ce::HWND bar = menus_->Bar()) ce::ShowWindow(bar, FullScreenOffset() == 0 ? ce::SW_HIDE : ce::SW_SHOW);
    PlayerWindow::ToggleFullScreen();
}

void MainWindow::ShowMainMenu(ce::POINT point) {
    ce::ClientToScreen(Handle(), &point);
    menus_->ShowMainMenu(point);
}

void MainWindow::OnSize(int kind) {
    PlayerWindow::OnSize(kind);
    // A size message can come while the window is being created, before there are panes to lay
    // out.
    if (lyricsView_ == nullptr) return;
    lyricsView_->OnOwnerSize(kind == static_cast<int>(ce::SIZE_MINIMIZED));
    LayoutLyrics();
}

void MainWindow::OnTimer(ce::UINT_PTR id) {
    if (id == kTimerHoldNotice && hotKeys_ != nullptr) {
        hotKeys_->OnNoticeTimer();
        return;
    }
    if (id == kTimerDisplayAutoOff) {
        CheckAutoOff();
        return;
    }
    if (id == kTimerDisplayCheck) {
        CheckDisplay();
        return;
    }
    if (id == kTimerLyricsLine) {
        TickLyrics();
        return;
    }
    // The player window uses this timer too, so unlike the ones above it goes on instead of
    // returning.
    if (id == kTimerPosition && lyricsView_ != nullptr) {
        TickLyrics();
    }
    PlayerWindow::OnTimer(id);
    // Also catches what changed without a command (the volume, lyrics, a user's seek).
    if (id == kTimerPosition && mpris_ != nullptr) mpris_->Refresh();
}

void MainWindow::OnSeek() {
    // Moves the lyrics at once rather than at the next timer.
    TickLyrics();
    if (mpris_ != nullptr) mpris_->NoteSeek();
}

void MainWindow::TickLyrics() {
    if (lyricsView_ == nullptr) return;
    // The view only works out the target, for instance the start of an A-B repeat; the seek itself
    // is made here.
    if (auto seek = lyricsView_->OnTick(mapGetPosition(Engine()), mapGetState(Engine()))) Seek(*seek);
}

void MainWindow::OnLyricsLoaded() {
    if (lyricsView_ != nullptr) lyricsView_->OnLyricsLoaded();
}

void MainWindow::OnEngineState(int state, bool failure) {
    // Goes first, so that the lyrics and the bus peer act after the player window has dealt with
    // the new state.
    PlayerWindow::OnEngineState(state, failure);
    TickLyrics();
    if (mpris_ != nullptr) mpris_->Refresh();
}

void MainWindow::OnCommand(std::uint16_t command) {
    // The null test must stay first: the methods that RunMainCommand calls use the parts without
    // testing them. A command it does not take goes to the player window.
    if (lyricsView_ == nullptr || !RunMainCommand(command, *this)) PlayerWindow::OnCommand(command);
    if (mpris_ != nullptr) mpris_->Refresh();
}

void MainWindow::LyricsCommand(std::uint16_t command) {
    PlayerEngine* engine = Engine();
    // The view gets position, duration and state as values and answers with what is to be done;
    // each part of the result is optional and carried out on its own below.
    const LyricsCommandResult result =
        lyricsView_->OnCommand(command, {mapGetPosition(engine), mapGetDuration(engine), mapGetState(engine)});
    if (result.seek) Seek(*result.seek);
    if (result.relayout) LayoutLyrics();
    if (result.notice) ShowNotice(*result.notice);
    // Done after every lyrics command, since it may have changed the A-B marks that StateFace
    // reads.
    ShowStateFaces();
}

std::optional<int> MainWindow::StateFace(int index) {
    if (index != 2 || lyricsView_ == nullptr) return PlayerWindow::StateFace(index);
    const AbMarks& marks = lyricsView_->Marks();
    // A negative B means that only A is set: A 5000 with B -1 gives face 1, with B 9000 face 2.
    return !marks.IsSet() ? 0 : marks.B() < 0 ? 1 : 2;
}

// Posted rather than sent, so the command that asked for it returns before the window begins to
// close.
void MainWindow::RequestClose() { ce::PostMessage(Handle(), ce::WM_CLOSE, 0, 0); }

void MainWindow::DeleteAllEntries() { playlistControl_->DeleteAll(); }

void MainWindow::SortByCommand(int key) { playlistControl_->Sort(static_cast<PlaylistSortKey>(key)); }

void MainWindow::EntriesChanged(const PlaylistChange& change) {
    // The list and the editor are brought up to date after the player window has taken the change.
    PlayerWindow::EntriesChanged(change);
    if (playlistControl_ != nullptr) playlistControl_->Refresh();
    if (playlistEditor_ != nullptr) playlistEditor_->FollowChange(change);
}

void MainWindow::ShowDisplayModeMenu() { menus_->ShowDisplayModeMenu(MarkState()); }

// The argument is true only when hold is being switched on while the window is disabled, as under
// a modal dialog. Handle calls ApplyHold once WM_ENABLE gives the window back. Switching hold off
// passes false in either case.
void MainWindow::ToggleHold() { hotKeys_->ToggleHold(!ce::IsWindowEnabled(Handle()) && !hotKeys_->Hold()); }

void MainWindow::PlayPauseSelected() { RunSelectedPlay(false); }

void MainWindow::PlayStopSelected() { RunSelectedPlay(true); }

void MainWindow::RunSelectedPlay(bool stopPlaying) {
    const int row = playlistControl_->SelectedRow();
    const std::optional<int> selected = row != -1 ? std::optional<int>(row) : std::nullopt;
    switch (SelectedPlayAction(selected, Entries().CurrentIndex(), mapGetState(Engine()), stopPlaying)) {
        case SelectedPlay::kPlay:
            // Relies on SelectedPlayAction answering kPlay only when a row is selected; otherwise
            // the optional is empty.
            Play(*selected);
            break;
        case SelectedPlay::kTogglePause:
            Pause();
            break;
        case SelectedPlay::kStop:
            // Calls the player window's handler directly, past RunMainCommand and the bus refresh
            // in OnCommand.
            PlayerWindow::OnCommand(kCommandStop);
            break;
        case SelectedPlay::kNothing:
            break;
    }
}

void MainWindow::OpenOptions() {
    // The sheet is the main window's own: bound keys must not act behind it, and the keys page
    // claims the keys it captures.
    hotKeys_->Release();
    const bool confirmed = ShowOptions(Handle(), FullSettings(), Engine());
    // Comes before the test of the answer, so a cancelled sheet gives the keys back too.
    hotKeys_->Claim();
    if (!confirmed) return;
    ApplyChangedOptions();
    LayoutLyrics();
    lyricsView_->RefreshLyrics();
    playlistControl_->Refresh();
}

void MainWindow::OpenSleepTimer() {
    if (ShowSleepTimer(Handle(), Settings())) StartOrStopSleepTimer();
}

// Their dialogs and devices come later; until then the status line says so.
void MainWindow::ToggleHoldDisplay() { ShowNotice(kStringNotAvailableYet); }
void MainWindow::ToggleEffect(std::uint16_t) { ShowNotice(kStringNotAvailableYet); }

// A bookmark that gives no entry leaves the playlist as it was.
void MainWindow::OpenBookmark(int slot) {
    // The slot indexes the paths here and the positions below, so it must be in range for both.
    const auto& path = FullSettings().bookmarks[slot];
    if (!path || !ReplaceWithBookmark(Entries(), *path)) {
        ShowNotice(kStringBookmarkMissing);
        return;
    }
    // Seeks only after the entry is in place. Position 0, which BookmarkCurrentPosition stores for
    // addresses, needs no seek.
    if (const std::int32_t position = FullSettings().bookmarkPositions[slot]; position > 0) Seek(position);
}

void MainWindow::BookmarkCurrentPosition() {
    const PlaylistEntry* entry = Entries().CurrentEntry();
    if (entry == nullptr) {
        ShowNotice(kStringNothingToBookmark);
        return;
    }
    const std::u16string& path = entry->path;
    // A stream has no position worth returning to. A file heard at 83000 is stored with 83000, and
    // OpenBookmark seeks there.
    const std::int32_t position = Playlist::IsUrl(path) ? 0 : mapGetPosition(Engine());
    ShowNotice(AddBookmark(FullSettings(), path, position) != -1 ? kStringBookmarkAdded : kStringBookmarksFull);
}

void MainWindow::ManageBookmarks() {
    ::ManageBookmarks(Handle(), FullSettings(), [this](ce::HWND owner) { return ChooseBookmarkFile(owner); });
}

void MainWindow::ShowAboutBox() { ShowAbout(Handle(), Engine()); }

void MainWindow::EditPlaylist() {
    // Made at the first use and kept. From then on EntriesChanged and OnCurrentEntry pass their
    // changes to it, whether or not it is being shown.
    if (playlistEditor_ == nullptr)
        playlistEditor_ = std::make_unique<PlaylistEditor>(Entries(), static_cast<PlaylistEditorHost&>(*this));
    playlistEditor_->Run(Handle());
}

bool MainWindow::TakeDialogMessage(ce::MSG* message) {
    const ce::HWND search = lyricsSearch_ != nullptr ? lyricsSearch_->Window() : nullptr;
    // The search window is made in OnCreate and may be hidden; without the visibility test it
    // would take keys meant for the player.
    return search != nullptr && ce::IsWindowVisible(search) && ce::IsDialogMessage(search, message);
}

void MainWindow::DownloadLyricsForSelection() {
    const int row = playlistControl_->SelectedRow();
    // Without a selection row is -1, and this relies on Entry giving null for it.
    if (const PlaylistEntry* entry = Entries().Entry(row)) lyricsSearch_->Open(*entry, row);
}

void MainWindow::ReloadLyrics() {
    const PlaylistEntry* entry = Entries().CurrentEntry();
    // Lyrics are loaded by the entry's file path, which an address does not have.
    if (entry == nullptr || Playlist::IsUrl(entry->path)) return;
    lyricsView_->Clear();
    Lyrics().Load(entry->path);
    OnLyricsLoaded();
    // Sent, not posted: the position timer's work runs before this returns, so the new lyrics
    // stand at the right line without waiting for the next tick.
    ce::SendMessage(Handle(), ce::WM_TIMER, kTimerPosition, 0);
}

void MainWindow::OpenLyricsEditor() {
    const PlaylistEntry* entry = Entries().CurrentEntry();
    // A row must be selected, yet the lyrics edited are those of the current entry, which may be
    // another row.
    if (!Lyrics().IsLoaded() || playlistControl_->SelectedRow() == -1 || entry == nullptr) return;
    LyricsEditor(Handle(), Lyrics(), EditorControls(), entry->path).Run();
}

// The functions capture this window, so the controls must not be used after it is gone.
EditorPlayback MainWindow::EditorControls() {
    EditorPlayback controls;
    controls.play = [this] { Play(-1); };
    controls.pause = [this] { Pause(); };
    controls.stop = [this] { PlayerWindow::OnCommand(kCommandStop); };
    controls.seek = [this](std::int32_t ms) { Seek(ms); };
    controls.position = [this] { return mapGetPosition(Engine()); };
    controls.currentTrack = [this] {
        const PlaylistEntry* entry = Entries().CurrentEntry();
        return entry != nullptr ? entry->path : std::u16string();
    };
    controls.saved = [this](const EditorSaved& saved) {
        // The file holds the shifted times now: its lasting shift must not apply again.
        for (const std::u16string* path : {&saved.sourcePath, &saved.savePath}) StoreLyricsShift(*path, 0);
        // The view takes the lyrics in again only if the loaded document changed; the refresh
        // below is needed either way, as the stored shift was reset.
        if (saved.documentUpdated) lyricsView_->OnLyricsLoaded();
        lyricsView_->RefreshLyrics();
    };
    return controls;
}

void MainWindow::ClearLyrics() {
    // Once the view exists it does the clearing in place of the player window, not in addition.
    if (lyricsView_ != nullptr) {
        lyricsView_->Clear();
    } else {
        PlayerWindow::ClearLyrics();
    }
}

void MainWindow::OnRealOpen(bool url, bool opened) {
    if (lyricsView_ == nullptr) {
        PlayerWindow::OnRealOpen(url, opened);
        return;
    }
    lyricsView_->Clear();
    // OnStreamTitle calls ShowStream again with the title the engine reports.
    if (url && opened) lyricsView_->ShowStream(u"");
}

void MainWindow::OnCurrentEntry() {
    if (playlistEditor_ != nullptr) playlistEditor_->SetCurrentRow(Entries().CurrentIndex());
    if (playlistControl_ == nullptr) return;
    // Comes before ShowCurrent, so the rows are up to date when the current one is brought into
    // view.
    playlistControl_->Refresh();
    playlistControl_->ShowCurrent();
}

void MainWindow::OnPlayStarting() {
    if (lyricsView_ == nullptr) return;
    // The marks are positions in the entry played before. They go before the faces are drawn, so
    // the marks button falls back to 0.
    lyricsView_->ClearMarks();
    ShowStateFaces();
}

void MainWindow::OnStreamTitle() {
    PlayerWindow::OnStreamTitle();
    if (lyricsView_ == nullptr) return;
    // Zeroed, so the title reads as empty if the engine writes nothing.
    char16_t title[kMapPathLength] = {};
    mapGetStreamingTitle(Engine(), title);
    lyricsView_->ShowStream(title);
}

void MainWindow::DrawOverPanel(ce::HDC dc, const ce::RECT& update) {
    // The panel can be drawn before the view exists; there are no marks then.
    if (lyricsView_ != nullptr) lyricsView_->DrawMarks(dc, update);
}
