// The command table: menu, accelerator, key-map and picture-button commands.
#include "app/panel_texts.h"
#include "app/player_window.h"
#include "platform/audio/wave_out.h"
#include "prefs/effects/effects_sheet.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

void PlayerWindow::OnCommand(std::uint16_t command) {
    switch (command) {
        case kCommandVolumeUp:
            ChangeVolume(true);
            break;
        case kCommandVolumeDown:
            ChangeVolume(false);
            break;
        case kCommandExit:
        case kCommandOk:
            ce::PostMessage(hwnd_, ce::WM_CLOSE, 0, 0);
            break;
        case kCommandRepeatCycle:
            SetRepeat(settings_->Repeat == 0 ? 1 : settings_->Repeat == 1 ? 2 : 0);
            break;
        case kCommandRepeatNone:
            SetRepeat(0);
            break;
        case kCommandRepeatAll:
            SetRepeat(1);
            break;
        case kCommandRepeatOne:
            SetRepeat(2);
            break;
        case kCommandShuffle:
            ToggleShuffle();
            break;
        case kCommandTopMost:
            settings_->WindowTopMost = settings_->WindowTopMost != 0 ? 0 : 1;
            ce::SetWindowPos(hwnd_, settings_->WindowTopMost != 0 ? ce::HWND_TOPMOST : ce::HWND_NOTOPMOST, 0, 0, 0, 0,
                             ce::SWP_NOMOVE | ce::SWP_NOSIZE);
            break;
        case kCommandPlayPause:
            CommandPlayPause();
            break;
        case kCommandShowHide:
            ShowOrHide();
            break;
        case kCommandStop:
            CommandStop();
            break;
        case kCommandPrevious:
            CommandPrevious();
            break;
        case kCommandNext:
            CommandNext();
            break;
        case kCommandRewind:
            Seek(std::max(mapGetPosition(engine_) - 5000, 0));
            break;
        case kCommandForward:
            Seek(mapGetPosition(engine_) + 5000);
            break;
        case kCommandEffects:
            ShowEffects(hwnd_, engine_);
            break;
        // The dialogs of these commands come later; until then the status line says so.
        case kCommandSavePlaylist:
        case kCommandAddFiles:
        case kCommandOptions:
        case kCommandOpenUrl:
        case kCommandOpenFiles:
        case kCommandSleepTimer:
            ShowNotice(kStringNotAvailableYet);
            break;
        case kCommandFullScreen:
            ToggleFullScreen();
            break;
        default:
            break;
    }
}

void PlayerWindow::CommandPlayPause() {
    if (mapGetState(engine_) != MAP_STOPPED) {
        Pause();
    } else {
        Play(-1);
    }
}

void PlayerWindow::CommandStop() {
    const bool stopped = mapGetState(engine_) == MAP_STOPPED;
    if (settings_->Resume != 0 && !stopped) settings_->ResumeTime = mapGetPosition(engine_);
    // A second stop only frees the audio device: stopping or seeking again would lose where
    // the track stood.
    if (stopped) {
        mapReleaseDevice(engine_);
    } else {
        Stop();
    }
    playlist_.RestartShuffleRound();
    if (settings_->Resume != 0 && !stopped) {
        mapSeek(engine_, settings_->ResumeTime);
        settings_->ResumeTime = 0;
    }
    RefreshTime();
    RedrawState();
    RedrawStatusLine();
    ShowStateFaces();
}

void PlayerWindow::CommandPrevious() {
    const bool running = mapGetState(engine_) != MAP_STOPPED;
    const int previous = playlist_.PrevIndex();
    if (previous == -1) return;
    Open(previous);
    if (running) Play(-1);
}

void PlayerWindow::CommandNext() {
    const bool running = mapGetState(engine_) != MAP_STOPPED;
    const int next = playlist_.NextIndex(false, false);
    if (next == -1) return;
    Open(next);
    if (running) Play(-1);
}

void PlayerWindow::SetRepeat(int repeat) {
    settings_->Repeat = repeat;
    playlist_.Options().repeat = repeat;
    RedrawPlayOptions();
}

void PlayerWindow::ToggleShuffle() {
    playlist_.SetShuffle(!playlist_.Shuffle());
    settings_->Shuffle = playlist_.Shuffle() ? 1 : 0;
    RedrawPlayOptions();
}

void PlayerWindow::ChangeVolume(bool up) {
    std::uint32_t volume = 0;
    ce::waveOutGetVolume(nullptr, &volume);
    ce::waveOutSetVolume(nullptr, VolumeStep(volume, up));
    ShowVolumeForAWhile();
}

void PlayerWindow::ShowVolumeForAWhile() {
    ce::KillTimer(hwnd_, kTimerVolumeShown);
    volumeShown_ = true;
    RedrawTitle();
    ce::SetTimer(hwnd_, kTimerVolumeShown, 3000, nullptr);
    RedrawVolume();
}
