// Taps and drags on the player panel: picture buttons, the time and peak toggles, seeking and
// the volume slider.
#include "app/panel_texts.h"
#include "app/player_window.h"
#include "platform/audio/wave_out.h"
#include "resources/command_ids.h"

namespace {

constexpr std::uint16_t kButtonCommands[kPictureButtonCount] = {
    kCommandPlayPause, kCommandNextDisplayMode, kCommandMarks, kCommandRewind, kCommandForward,
    kCommandStop,      kCommandPrevious,        kCommandNext,
};

}  // namespace

void PlayerWindow::OnLButtonDown(ce::POINT point) {
    pressedButton_ = -1;
    for (int index = 0; index < kPictureButtonCount; ++index) {
        const ce::RECT rect = art_->Button(index).rect;
        if (ce::PtInRect(&rect, point)) {
            buttons_[index].pressed = true;
            pressedButton_ = index;
            ce::SetCapture(hwnd_);  // the release comes here wherever it happens
            RedrawButton(index);
        }
    }
    if (ce::PtInRect(&layout_.time, point)) {
        settings_->TimeReverse = settings_->TimeReverse != 0 ? 0 : 1;
        RefreshTime();
    } else if (ce::PtInRect(&layout_.peaks, point)) {
        peakLeft_ = peakRight_ = 0;
        settings_->DrawPeek = settings_->DrawPeek != 0 ? 0 : 1;
        RedrawPeaks();
        mapSetPeakMeter(engine_, settings_->DrawPeek);
    } else if (ce::PtInRect(&layout_.seekTap, point)) {
        seekDragging_ = true;
        ce::SetCapture(hwnd_);
        SeekTo(point.x);
    } else if (ce::PtInRect(&layout_.volumeSlider, point)) {
        volumeDragging_ = true;
        SetVolumeFromX(point.x);
    }
}

void PlayerWindow::OnMouseMove(ce::POINT point, bool leftHeld) {
    if (!leftHeld) return;
    if (volumeDragging_) {
        SetVolumeFromX(point.x);
    } else if (seekDragging_ && ce::PtInRect(&layout_.seekTap, point)) {
        SeekTo(point.x);
    }
}

void PlayerWindow::OnLButtonUp(ce::POINT point) {
    // Every release lets go of all pressed buttons; only the one pressed at the press point runs
    // its command, and only when the release is on it too.
    const int pressed = pressedButton_;
    pressedButton_ = -1;
    for (int index = 0; index < kPictureButtonCount; ++index) {
        if (!buttons_[index].pressed) continue;
        buttons_[index].pressed = false;
        RedrawButton(index);
    }
    seekDragging_ = false;
    volumeDragging_ = false;
    ce::ReleaseCapture();
    if (pressed == -1) return;
    const ce::RECT rect = art_->Button(pressed).rect;
    if (ce::PtInRect(&rect, point)) RunButtonCommand(pressed);
}

void PlayerWindow::RunButtonCommand(int index) { OnCommand(kButtonCommands[index]); }

void PlayerWindow::SeekTo(int x) {
    const ce::RECT& tap = layout_.seekTap;
    mapSeek(engine_, SeekPositionFromX(x, tap.left, tap.right - tap.left, mapGetDuration(engine_)));
    RefreshTime();
}

void PlayerWindow::SetVolumeFromX(int x) {
    const ce::RECT& slider = layout_.volumeSlider;
    ce::waveOutSetVolume(nullptr, VolumeFromX(x, slider.left, slider.right - slider.left, layout_.volumeKnobWidth));
    ce::SetCapture(hwnd_);
    ShowVolumeForAWhile();
}
