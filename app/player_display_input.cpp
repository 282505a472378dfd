// Taps and drags on the player panel: picture buttons, the time and peak toggles, seeking and
// the volume slider.
#include "app/panel_texts.h"
#include "app/player_window.h"
#include "platform/audio/wave_out.h"
#include "resources/command_ids.h"
#include "skin/image_button_set.h"

namespace {

constexpr std::uint16_t kButtonCommands[kSkinButtonCount] = {
    kCommandPlayPause, kCommandNextDisplayMode, kCommandMarks, kCommandRewind, kCommandForward,
    kCommandStop,      kCommandPrevious,        kCommandNext,
};

}  // namespace

void PlayerWindow::OnLButtonDown(ce::POINT point) {
    const ImageButtonChange change = PressImageButtonsAt(skin_->GetButtons(), point);
    RedrawButtons(change.changed);
    if (change.index != -1) ce::SetCapture(hwnd_);  // the release comes here wherever it happens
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
    } else if (fullScreenOffset_ != 0 &&
               (point.y < fullScreenOffset_ || point.y >= fullScreenOffset_ + layout_.panelHeight)) {
        ShowMainMenu(point);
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
    // A button whose face shows a state does not step on release: what its command did decides.
    std::uint32_t advancing = 0;
    for (int index = 0; index < kSkinButtonCount; ++index) {
        if (!StateFace(index)) advancing |= 1u << index;
    }
    const ImageButtonChange change = ReleaseImageButtonsAt(skin_->GetButtons(), point, advancing);
    RedrawButtons(change.changed);
    seekDragging_ = false;
    volumeDragging_ = false;
    // Only a capture of its own: the release of a tap that opened a menu must leave the menu's.
    if (ce::GetCapture() == hwnd_) ce::ReleaseCapture();
    if (change.index != -1) RunButtonCommand(change.index);
}

void PlayerWindow::RunButtonCommand(int index) {
    OnCommand(kButtonCommands[index]);
    ShowStateFaces();  // also when the command could do nothing, as play on an empty list
}

void PlayerWindow::SeekTo(int x) {
    const ce::RECT& tap = layout_.seekTap;
    Seek(SeekPositionFromX(x, tap.left, tap.right - tap.left, mapGetDuration(engine_)));
}

void PlayerWindow::Seek(std::int32_t ms) {
    mapSeek(engine_, ms);
    RefreshTime();
    OnSeek();
}

void PlayerWindow::SetVolumeFromX(int x) {
    const ce::RECT& slider = layout_.volumeSlider;
    ce::waveOutSetVolume(nullptr, VolumeFromX(x, slider.left, slider.right - slider.left, layout_.volumeKnobWidth));
    ce::SetCapture(hwnd_);
    ShowVolumeForAWhile();
}
