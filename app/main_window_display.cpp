// The main window's display power: the automatic switch-off after a quiet time while it plays in
// front, the redraw once the display is back, command 100 and the backlight command.
#include "app/main_window.h"
#include "platform/base/clock.h"
#include "platform/controls/list_view.h"
#include "platform/ui/gesture.h"
#include "prefs/options/display_wake.h"

namespace {

constexpr ce::UINT kAutoOffCheckMs = 2500;
constexpr ce::UINT kDisplayCheckMs = 500;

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

// Only what the user does counts: the playlist control's drawing and the engine's notices also
// reach the window, many times a second, and would hold the display on for ever.
void MainWindow::NoteActivity(ce::UINT message, ce::LPARAM lParam) {
    bool user = (message >= ce::WM_KEYDOWN && message <= ce::WM_CHAR) ||
                (message >= ce::WM_MOUSEMOVE && message <= ce::WM_MOUSEWHEEL) || message == ce::WM_COMMAND ||
                message == ce::WM_HOTKEY;
    if (message == ce::WM_NOTIFY) {
        const ce::UINT code = reinterpret_cast<const ce::NMHDR*>(lParam)->code;
        user = code == ce::NM_CLICK || code == ce::NM_DBLCLK || code == ce::NM_RCLICK || code == ce::LVN_KEYDOWN ||
               code == ce::LVN_BEGINDRAG || code == ce::GN_CONTEXTMENU;
    }
    if (user) autoOff_.NoteActivity(ce::GetTickCount());
}

void MainWindow::CheckAutoOff() {
    const MainSettings& settings = FullSettings();
    AutoOffInputs inputs{};
    inputs.active = hotKeys_ != nullptr && hotKeys_->Active();
    inputs.playing = mapGetState(Engine()) == MAP_PLAYING;
    inputs.displayOn = DisplayIsOn();
    inputs.externalPower = settings.DispEnableBattery != 0 && OnExternalPower();
    if (!autoOff_.Check(settings, inputs, ce::GetTickCount())) return;
    if (!DarkenDisplay(Handle())) return;
    displayOn_ = false;
    ce::InvalidateRect(Handle(), nullptr, true);  // the windows go on drawing in the dark
}

void MainWindow::CheckDisplay() {
    const bool on = DisplayIsOn();
    if (on && DisplayCover() != nullptr) LightDisplay();
    if (on && !displayOn_) ce::InvalidateRect(Handle(), nullptr, true);
    displayOn_ = on;
}

void MainWindow::DisplayToggle() {
    if (DisplayIsOn()) {
        if (DarkenDisplay(Handle())) ce::InvalidateRect(Handle(), nullptr, true);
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
