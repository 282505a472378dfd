// The main window's display power: the automatic switch-off after a quiet time while it plays in
// front, the redraw once the display is back, command 100 and the backlight command.
#include "app/main_window.h"
#include "platform/base/clock.h"
#include "prefs/options/display_wake.h"

namespace {

constexpr ce::UINT kAutoOffCheckMs = 2500;
constexpr ce::UINT kDisplayCheckMs = 500;
// The engine's notifications start here; they are not the user's doing.
constexpr ce::UINT kFirstEngineMessage = 11024;

}  // namespace

void MainWindow::StartDisplayPower() {
    ApplyBacklight(FullSettings().AlwaysTurnOnBackLight != 0);
    autoOff_.NoteActivity(ce::GetTickCount());
    displayOn_ = DisplayIsOn();
    ce::SetTimer(Handle(), kTimerDisplayAutoOff, kAutoOffCheckMs, nullptr);
    ce::SetTimer(Handle(), kTimerDisplayCheck, kDisplayCheckMs, nullptr);
}

void MainWindow::StopDisplayPower() {
    ce::KillTimer(Handle(), kTimerDisplayAutoOff);
    ce::KillTimer(Handle(), kTimerDisplayCheck);
    ApplyBacklight(false);
    LightDisplay();
}

void MainWindow::NoteActivity(ce::UINT message) {
    switch (message) {
        case ce::WM_TIMER:
        case ce::WM_PAINT:
        case ce::WM_GETTEXT:
        case ce::WM_GETTEXTLENGTH:
        case ce::WM_ERASEBKGND:
            return;
        default:
            if (message < kFirstEngineMessage) autoOff_.NoteActivity(ce::GetTickCount());
    }
}

void MainWindow::CheckAutoOff() {
    const MainSettings& settings = FullSettings();
    AutoOffInputs inputs{};
    inputs.active = hotKeys_ != nullptr && hotKeys_->Active();
    inputs.playing = mapGetState(Engine()) == MAP_PLAYING;
    inputs.displayOn = DisplayIsOn();
    inputs.externalPower = settings.DispEnableBattery != 0 && OnExternalPower();
    if (!autoOff_.Check(settings, inputs, ce::GetTickCount())) return;
    if (DarkenDisplay(Handle())) displayOn_ = false;
}

void MainWindow::CheckDisplay() {
    const bool on = DisplayIsOn();
    if (on && DisplayCover() != nullptr) LightDisplay();
    if (on && !displayOn_) ce::InvalidateRect(Handle(), nullptr, true);
    displayOn_ = on;
}

void MainWindow::DisplayToggle() {
    if (DisplayIsOn()) {
        DarkenDisplay(Handle());
    } else {
        LightDisplay();
    }
    CheckDisplay();
}

void MainWindow::ToggleBacklight() {
    MainSettings& settings = FullSettings();
    settings.AlwaysTurnOnBackLight = settings.AlwaysTurnOnBackLight != 0 ? 0 : 1;
    ApplyBacklight(settings.AlwaysTurnOnBackLight != 0);
}
