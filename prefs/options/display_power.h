// The display's power and the backlight, as the main window and the display page use them: the
// display switched on and off through the display driver's escapes (the program keeps the last
// state it set or read), the backlight held on through a power requirement (which keeps the host's
// screen saver off), and the rule of the automatic switch-off. User-interface thread only.
#pragma once

#include <cstdint>

class MainSettings;

// Each returns whether the driver took the request; the kept state follows only then.
bool DisplayOn();
bool DisplayOff();
// Off when the kept state is on, else on.
bool DisplayToggle();
// Asks the driver; the kept state takes the answer.
bool DisplayIsOn();

// Takes or gives back the backlight requirement; taking it twice holds it once.
void ApplyBacklight(bool on);
bool BacklightHeld();

// True when the machine runs on external power, and also when it has no battery at all (a
// desktop), so that the battery rule never blanks a machine without one.
bool OnExternalPower();

// What the automatic switch-off looks at besides the settings, read at each check.
struct AutoOffInputs {
    bool active;  // the main window is the active window
    bool playing;
    bool displayOn;
    bool externalPower;
};

// The automatic switch-off: the count of quiet time restarts with every user action and whenever
// the switch-off is not due (nothing playing, the window inactive, the display already off, or on
// external power with the battery rule set).
class DisplayAutoOff {
public:
    explicit DisplayAutoOff(std::uint32_t now) : lastActivity_(now) {}
    void NoteActivity(std::uint32_t now) { lastActivity_ = now; }
    // The check of the 2.5-second timer: true when the display is to go off now.
    bool Check(const MainSettings& settings, const AutoOffInputs& inputs, std::uint32_t now);

private:
    std::uint32_t lastActivity_;
};
