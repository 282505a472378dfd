// The application: one player per user (a second start hands its paths to the running one and
// ends), the host that presents the screen, the main window and the message loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/player_window.h"
#include "platform/host/host.h"

class PlayerApp {
public:
    virtual ~PlayerApp();

    // The whole life of the program; the result is the process exit code: 0 after a hand-over
    // or a normal end, kExitNoDisplay without a display, -1 when the window cannot be made.
    // arguments are those after the screen options; workingFolder makes relative paths
    // absolute for a hand-over.
    int Run(const ce::ScreenOptions& screen, const std::vector<std::string>& arguments,
            const std::string& workingFolder);

    // The main window prints its state lines (player_state_output.h).
    void EnableStateOutput() { stateOutput_ = true; }

protected:
    // Factory of the main window; null when it cannot be made.
    virtual PlayerWindow* CreateMainWindow();

private:
    ce::HWND mainWindow_ = nullptr;
    bool stateOutput_ = false;
};

class MainApp : public PlayerApp {
protected:
    PlayerWindow* CreateMainWindow() override;
};

// Until WM_QUIT, whose code it returns: a key press that the main window's accelerators turn into
// a command (only for the window's own messages) is not dispatched; everything else is.
int RunMessageLoop(ce::HWND mainWindow, PlayerWindow* window);

inline constexpr int kExitNoDisplay = 3;

// The name of the per-user lock and hand-over socket.
inline constexpr char16_t kSingleInstanceName[] = u"tavorin";
