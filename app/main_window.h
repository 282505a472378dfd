// The window the program makes: the player window with what the main window adds. Its lyrics
// view, menus, hot keys and playlist control come later; today it is the player window whole.
#pragma once

#include "app/player_window.h"

class MainWindow : public PlayerWindow {
public:
    using PlayerWindow::PlayerWindow;
};
