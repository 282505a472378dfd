// The player window's life: creation and start-up, the message table, timers, the hand-over of a
// second start, closing with the resume point and the default playlist, host resizes.
#include "app/player_window.h"

#include <vector>

#include "app/command_line.h"
#include "platform/audio/wave_out.h"
#include "platform/base/clock.h"
#include "platform/base/dpi.h"
#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/res/resources.h"
#include "platform/shell/power_requirement.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "playlist/playlist_files.h"
#include "prefs/sleep_timer/sleep_power_off.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

constexpr char16_t kWindowClass[] = u"Tavorin";
constexpr char16_t kUserAgent[] = u"Tavorin (Linux)";
constexpr ce::UINT kNoticeMs = 3000;
constexpr ce::UINT kSleepCheckMs = 5000;
// Tags of waiting entries: a few milliseconds of reading per tick, so the window stays live.
constexpr ce::UINT kPendingTagsMs = 10;
constexpr int kPendingTagsPerTick = 200;

// The folder gets a closing slash so that a file name can be appended directly: "/music/lyrics"
// becomes "/music/lyrics/". An empty setting stays empty, since a lone slash would name the root
// folder.
LyricsSettings LyricsSettingsOf(const AppSettings& settings) {
    LyricsSettings lyrics;
    lyrics.lyricsEncode = static_cast<unsigned>(settings.LyricsEncode);
    lyrics.useFolder = settings.UseFolder;
    lyrics.lyricsFolder = ce::WideView(settings.LyricsFolder);
    if (!lyrics.lyricsFolder.empty() && lyrics.lyricsFolder.back() != u'/') lyrics.lyricsFolder += u'/';
    return lyrics;
}

}  // namespace

ce::HWND CreatePlayerWindowWith(ce::WNDPROC procedure) {
    // An earlier registration of the class would make RegisterClass fail, so it is dropped first.
    // The result is ignored because usually there is nothing to drop.
    ce::UnregisterClass(kWindowClass, nullptr);
    ce::WNDCLASS windowClass;
    windowClass.style = ce::CS_DBLCLKS | ce::CS_HREDRAW | ce::CS_VREDRAW;
    windowClass.procedure = procedure;
    // Room for one pointer in each window, which lets a window procedure keep its object there.
    windowClass.windowExtra = sizeof(void*);
    windowClass.className = kWindowClass;
    if (ce::RegisterClass(&windowClass) == 0) return nullptr;
    char16_t title[ce::kResTextCapacity] = {};
    ce::LoadResText(kStringProgramName, title);
    const ce::SIZE screen = ce::Screen::Get().Size();
    // The window leaves one bar's height free above and below it: with a scaled bar of 26 on a
    // screen 480 high, it starts at 26 and is 428 high. OnSize compares the panel with the same
    // formula, so both must change together.
    const int bar = ce::ScaleY(26);
    return ce::CreateWindowEx(0, kWindowClass, title, ce::WS_VISIBLE, 0, bar, screen.cx, screen.cy - 2 * bar, nullptr,
                              nullptr, nullptr, nullptr);
}

// Only the engine and the objects built on it exist after construction; settings_ and skin_ stay
// null until OnCreate. The engine comes first in the member order because playlist_ takes its
// pointer.
PlayerWindow::PlayerWindow(ce::HWND window, const ce::CREATESTRUCT&)
    : hwnd_(window),
      engineOwner_(mapCreate()),
      engine_(engineOwner_.get()),
      playlist_(engine_, this),
      lyrics_(LyricsSettings{}) {
    // The options are read, changed and written back as a whole, so every field but the user agent
    // keeps the engine's value.
    MapStreamingOptions streaming{};
    mapGetStreamingOptions(engine_, &streaming);
    ce::CopyWide(streaming.userAgent, kUserAgent);
    mapSetStreamingOptions(engine_, &streaming);
    ce::waveOutGetVolume(nullptr, &lastVolume_);
}

PlayerWindow::~PlayerWindow() {
    // The playlist holds this window as its host, so it is emptied here, while the members its
    // callbacks may touch are still alive.
    playlist_.DeleteAll();
    ReleaseResources();
    if (accelerators_ != nullptr) ce::DestroyAcceleratorTable(accelerators_);
}

ce::HACCEL PlayerWindow::Accelerators() {
    // A failed load leaves the pointer null, so the next call tries again.
    if (accelerators_ == nullptr) accelerators_ = ce::LoadAccelerators(nullptr, 0);
    return accelerators_;
}

std::unique_ptr<MainSettings> PlayerWindow::CreateSettings() {
    const ce::SIZE screen = ce::Screen::Get().Size();
    return std::make_unique<MainSettings>(screen.cx, screen.cy);
}

std::unique_ptr<MainSkin> PlayerWindow::CreateSkin() { return std::make_unique<MainSkin>(); }

// Turns window messages into handler calls. Several handlers are virtual, so a derived window
// extends them without its own message table. The point is decoded for every message but means
// something only in the mouse cases.
ce::LRESULT PlayerWindow::Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    const ce::POINT point{ce::GET_X_LPARAM(lParam), ce::GET_Y_LPARAM(lParam)};
    switch (message) {
        case ce::WM_CREATE:
            OnCreate();
            return 0;
        case ce::WM_DESTROY:
            OnDestroy();
            return 0;
        case ce::WM_SIZE:
            OnSize(static_cast<int>(wParam));
            return 0;
        case ce::WM_PAINT:
            OnPaint();
            return 0;
        case ce::WM_ERASEBKGND:
            return 1;  // the back buffer covers the window
        case ce::WM_CLOSE:
            OnClose();
            return 0;
        case ce::WM_COPYDATA:
            OnCopyData(reinterpret_cast<const ce::COPYDATASTRUCT*>(lParam));
            // The sender gets 1 even when OnCopyData ignored the data, so the answer does not tell
            // whether anything was opened.
            return 1;
        case ce::WM_COMMAND:
            OnCommand(ce::LOWORD(wParam));
            return 0;
        case ce::WM_TIMER:
            OnTimer(wParam);
            return 0;
        case ce::WM_LBUTTONDOWN:
        case ce::WM_LBUTTONDBLCLK:  // a quick second tap is a tap too
            OnLButtonDown(point);
            return 0;
        case ce::WM_MOUSEMOVE:
            OnMouseMove(point, (wParam & ce::MK_LBUTTON) != 0);
            return 0;
        case ce::WM_LBUTTONUP:
            OnLButtonUp(point);
            return 0;
        case WM_MAP_STATE:
            OnEngineState(static_cast<int>(wParam), lParam != 0);
            return 0;
        case WM_MAP_LEVEL:
            OnEngineLevel(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case kTrayNotifyMessage:
            OnTrayNotify(static_cast<ce::UINT>(lParam));
            return 0;
        case WM_MAP_STREAM_TITLE:
            OnStreamTitle();
            return 0;
        default:
            return ce::DefWindowProc(hwnd_, message, wParam, lParam);
    }
}

// The settings and skin are made here and not in the constructor because their factories are
// virtual: a base constructor would not reach a derived class's overrides. The settings must be
// loaded before the lyrics, the playlist options and the panel resources are set up, and the
// engine gets the window to notify only after that.
void PlayerWindow::OnCreate() {
    settings_ = CreateSettings();
    skin_ = CreateSkin();
    settings_->Load(engine_);
    lyrics_.SetSettings(LyricsSettingsOf(*settings_));
    PlaylistOptions& options = playlist_.Options();
    options.addExisting = settings_->AddExisting != 0;
    options.searchSubFolders = settings_->SearchSubFolders != 0;
    options.repeat = settings_->Repeat;
    playlist_.SetShuffle(settings_->Shuffle != 0);
    CreateResources();
    mapSetNotifyWindow(engine_, hwnd_);
    ce::SetTimer(hwnd_, kTimerPosition, 333, nullptr);
    ce::SetTimer(hwnd_, kTimerIdleReset, 10000, nullptr);
    ce::SetTimer(hwnd_, kTimerVolumeWatch, 2000, nullptr);
}

void PlayerWindow::ApplyChangedOptions() {
    mapSetPeakMeter(engine_, settings_->DrawPeek);
    lyrics_.SetSettings(LyricsSettingsOf(*settings_));
    playlist_.Options().addExisting = settings_->AddExisting != 0;
    // Switching the icon on shows nothing yet; OnSize adds it when the window is next minimised.
    if (settings_->TrayIcon == 0) ShowTrayIcon(false);
    // The skin file may have changed: the panel is made again from it.
    ReleaseResources();
    CreateResources();
    RedrawWhole();
}

void PlayerWindow::StartOrStopSleepTimer() {
    if (settings_->sleepElapsed == -1) {
        ce::KillTimer(hwnd_, kTimerSleep);
        return;
    }
    settings_->sleepElapsed = 0;
    // Counting starts at this tick, so time spent before the dialog's OK is not charged. Setting
    // the timer again under the same id replaces one that is already running.
    settings_->sleepLastTick = ce::GetTickCount();
    ce::SetTimer(hwnd_, kTimerSleep, kSleepCheckMs, nullptr);
}

void PlayerWindow::Start(const std::u16string& commandLineList) {
    BeginWait();
    ce::ShowWindow(hwnd_, ce::SW_SHOW);
    ce::UpdateWindow(hwnd_);
    if (!commandLineList.empty()) {
        // The size is in bytes, two for each UTF-16 unit: a list of 10 units is sent as 20, and
        // OnCopyData halves it again.
        const ce::COPYDATASTRUCT data{kCommandLineTag, static_cast<std::uint32_t>(commandLineList.size() * 2),
                                      commandLineList.data()};
        // The window sends itself the message a second start would send, so both take the same
        // path. SendMessage returns only after handling, which keeps the list's memory valid
        // throughout.
        ce::SendMessage(hwnd_, ce::WM_COPYDATA, reinterpret_cast<ce::WPARAM>(hwnd_),
                        reinterpret_cast<ce::LPARAM>(&data));
    } else if (settings_->SaveDefPlayList != 0) {
        // Nothing is to be opened while the list loads, because the resume code below chooses the
        // entry.
        playlist_.SetAutoOpen(false);
        // The list shows first; its entries' tags follow on a timer.
        playlist_.SetDeferredTags(true);
        LoadPlaylist(playlist_, DefaultPlaylistPath());
        playlist_.SetDeferredTags(false);
        playlist_.SetAutoOpen(true);
        if (playlist_.ReadPendingTags(0) > 0) ce::SetTimer(hwnd_, kTimerPendingTags, kPendingTagsMs, nullptr);
        const int track = settings_->ResumeTrack;
        // The stored track may be -1, when nothing was current at exit, or lie past the end of a
        // list that has since become shorter: track 12 of 10 entries falls through to
        // EnsureCurrent.
        if (settings_->Resume != 0 && track >= 0 && track < playlist_.Count()) {
            Open(track);
            // The open may leave no current entry. The stored time belongs to that track alone, so
            // it is then not applied to whichever entry EnsureCurrent picks.
            if (playlist_.CurrentIndex() == -1) {
                playlist_.EnsureCurrent();
            } else {
                mapSeek(engine_, settings_->ResumeTime);
                settings_->ResumeTime = 0;
            }
        } else {
            playlist_.EnsureCurrent();
        }
        if (settings_->PlayOnStart != 0) Play(-1);
    }
    EndWait();
}

// A modal dialog disables its owner, so an enabled window means there is none to end. Otherwise
// the top-level windows are walked for enabled ones owned by this window. Returns true only if at
// least one dialog accepted the end request.
bool PlayerWindow::EndModalDialog() {
    if (ce::IsWindowEnabled(hwnd_)) return false;
    bool ended = false;
    for (ce::HWND window = ce::GetWindow(hwnd_, ce::GW_HWNDFIRST); window != nullptr;
         window = ce::GetWindow(window, ce::GW_HWNDNEXT)) {
        if (ce::GetParent(window) == hwnd_ && ce::IsWindowEnabled(window)) {
            // EndDialog stands left of the "or" so that it runs for each match, even after an
            // earlier one has succeeded.
            ended = ce::EndDialog(window, ce::IDCANCEL) || ended;
        }
    }
    return ended;
}

void PlayerWindow::OnClose() {
    // Closing under a running modal dialog would free the dialog's owner inside its own loop.
    if (EndModalDialog()) {
        // Posted, not sent: the dialog's loop gets to finish before the close is tried again.
        ce::PostMessage(hwnd_, ce::WM_CLOSE, 0, 0);
        return;
    }
    // The track and position are taken before Close, which closes the source they describe.
    if (settings_->Resume != 0) {
        settings_->ResumeTrack = playlist_.CurrentIndex();
        settings_->ResumeTime = mapGetPosition(engine_);
    }
    Close();
    mapReleaseDevice(engine_);
    if (settings_->SaveDefPlayList != 0) SavePlaylist(playlist_, DefaultPlaylistPath());
    // Shuffle can change in the playlist during the run, so its state is copied back just before
    // saving.
    settings_->Shuffle = playlist_.Shuffle() ? 1 : 0;
    ce::RECT rect;
    ce::GetWindowRect(hwnd_, &rect);
    settings_->WindowLeft = rect.left;
    settings_->WindowTop = rect.top;
    settings_->Save(engine_);
    for (PlayerTimer timer : {kTimerPosition, kTimerIdleReset, kTimerVolumeWatch, kTimerTitleScroll, kTimerStatusScroll,
                              kTimerStreaming, kTimerSleep, kTimerNotice, kTimerVolumeShown}) {
        ce::KillTimer(hwnd_, timer);
    }
    ShowTrayIcon(false);
    ReleaseResources();
    // This comes last: the object lives only as long as its window, so no member may be used
    // afterwards. WM_DESTROY then posts the quit message.
    ce::DestroyWindow(hwnd_);
}

void PlayerWindow::OnDestroy() { ce::PostQuitMessage(0); }

void PlayerWindow::OnSize(int kind) {
    if (kind == static_cast<int>(ce::SIZE_MINIMIZED)) {
        // WM_SIZE can arrive before OnCreate has made the settings and the skin, hence the null
        // checks here and below.
        if (settings_ != nullptr && settings_->TrayIcon != 0) {
            ShowTrayIcon(true);
            ce::ShowWindow(hwnd_, ce::SW_HIDE);
        }
        return;
    }
    // A host resize is a new screen: lay out and rebuild the buffers on it.
    const ce::SIZE screen = ce::Screen::Get().Size();
    if (skin_ != nullptr &&
        (screen.cx != layout_.panelWidth || screen.cy - 2 * ce::ScaleY(26) != layout_.panelHeight)) {
        ReleaseResources();
        CreateResources();
    }
    RedrawWhole();
}

void PlayerWindow::OnTimer(ce::UINT_PTR id) {
    switch (id) {
        case kTimerPosition:
            RefreshTime();
            break;
        case kTimerIdleReset:
            // Playback without any input would otherwise count as idle time, and the system could
            // go to sleep in the middle of a track.
            if (mapGetState(engine_) == MAP_PLAYING) ce::SystemIdleTimerReset();
            break;
        case kTimerVolumeShown:
            ce::KillTimer(hwnd_, kTimerVolumeShown);
            volumeShown_ = false;
            RedrawTitle();
            break;
        case kTimerVolumeWatch: {
            std::uint32_t volume = 0;
            ce::waveOutGetVolume(nullptr, &volume);
            if (volume != lastVolume_) RedrawVolume();
            break;
        }
        case kTimerTitleScroll:
            // The title holds still while the volume is shown.
            ScrollStep(titleScroll_, layout_.title, !volumeShown_);
            break;
        case kTimerStatusScroll:
            ScrollStep(statusScroll_, layout_.statusLine, CurrentIsStream());
            break;
        case kTimerStreaming:
            // Redrawn before the state is tested, so the tick that ends the timer still shows the
            // state that followed starting.
            RedrawStatusLine();
            if (mapGetState(engine_) != MAP_STARTING) ce::KillTimer(hwnd_, kTimerStreaming);
            break;
        case kTimerSleep:
            CheckSleepTimer();
            break;
        case kTimerPendingTags:
            if (playlist_.ReadPendingTags(kPendingTagsPerTick) == 0) ce::KillTimer(hwnd_, kTimerPendingTags);
            break;
        case kTimerNotice:
            ce::KillTimer(hwnd_, kTimerNotice);
            notice_.clear();
            RedrawRect(layout_.statusLine);
            break;
        default:
            break;
    }
}

void PlayerWindow::CheckSleepTimer() {
    if (settings_->sleepElapsed == -1) return;
    const std::uint32_t now = ce::GetTickCount();
    // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFF00 to 0x00000100 gives
    // 0x200, or 512 ms.
    settings_->sleepElapsed += static_cast<std::int32_t>(now - settings_->sleepLastTick);
    settings_->sleepLastTick = now;
    // SleepMinutes of 30 gives 1,800,000 ms. The check runs every five seconds, so the stop can
    // come a few seconds late.
    if (settings_->sleepElapsed <= settings_->SleepMinutes * 60000) return;
    // Marked as off before playback is stopped, so a late timer message returns at the first test.
    settings_->sleepElapsed = -1;
    ce::KillTimer(hwnd_, kTimerSleep);
    CommandStop();
    if (settings_->SleepPowerOff == 0) return;
    mapReleaseDevice(engine_);
    // Where the system will not suspend for the user, playback has stopped and the user is told.
    if (!SuspendSystem()) SayInTray(kStringSleepStoppedNoSuspend);
}

void PlayerWindow::OnCopyData(const ce::COPYDATASTRUCT* data) {
    if (data == nullptr || data->dwData != kCommandLineTag || data->lpData == nullptr) return;
    // An odd last byte is dropped by the division: 7 bytes give 3 units. The view points into the
    // sender's data, which is valid only while this message is handled, so the paths are split
    // into strings of their own.
    const std::u16string_view list(static_cast<const char16_t*>(data->lpData), data->cbData / 2);
    const std::vector<std::u16string> paths = SplitCommandLineList(list);
    // The list is replaced only when one of the paths can be taken, so a mistyped path keeps
    // the playlist (and the default playlist saved at exit).
    bool anyAccepted = false;
    for (const std::u16string& path : paths) {
        anyAccepted = anyAccepted || ce::IsFolder(path) || Playlist::IsAddable(path);
    }
    if (!anyAccepted) return;
    {
        // The inner scope ends the batch before Play, so the whole replacement is finished by the
        // time playback is requested.
        PlaylistChangeBatch batch(playlist_);
        playlist_.DeleteAll();
        for (const std::u16string& path : paths) {
            // Folders are tested first, then playlist files, whose entries are loaded in place of
            // the file itself.
            if (ce::IsFolder(path)) {
                playlist_.AddFolder(path);
            } else if (IsPlaylistFile(path)) {
                LoadPlaylist(playlist_, path);
            } else {
                playlist_.AddFile(path);
            }
        }
    }
    Play(-1);
}

// Hiding goes through minimising, so OnSize decides whether the window also leaves the screen for
// the tray icon.
void PlayerWindow::ShowOrHide() {
    if (ce::IsWindowVisible(hwnd_) && !ce::IsIconic(hwnd_)) {
        ce::ShowWindow(hwnd_, ce::SW_MINIMIZE);
        return;
    }
    RestoreFromTray();
}

void PlayerWindow::BeginWait() {
    // Waits nest: only the step from 0 to 1 saves the cursor, and only the step back to 0 restores
    // it. An inner pair leaves the wait cursor alone.
    if (waitDepth_++ == 0) savedCursor_ = ce::SetCursor(ce::LoadCursor(nullptr, ce::IDC_WAIT));
}

void PlayerWindow::EndWait() {
    // An EndWait without its BeginWait is ignored, so the depth cannot go below zero.
    if (waitDepth_ > 0 && --waitDepth_ == 0) ce::SetCursor(savedCursor_);
}

void PlayerWindow::ShowNotice(std::uint16_t stringId) {
    char16_t text[ce::kResTextCapacity] = {};
    ce::LoadResText(stringId, text);
    notice_ = text;
    // A new notice during an old one restarts the three seconds, and the timer's case in OnTimer
    // clears the text.
    ce::SetTimer(hwnd_, kTimerNotice, kNoticeMs, nullptr);
    RedrawRect(layout_.statusLine);
}
