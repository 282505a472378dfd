// The window the program makes: the player window with the lyrics view beside its panel. Its
// menus, hot keys and playlist control come later.
#pragma once

#include <memory>

#include "app/player_window.h"
#include "lyrics/lyrics_view.h"

class MainWindow : public PlayerWindow {
public:
    using PlayerWindow::PlayerWindow;
    ~MainWindow() override;

    void OnCommand(std::uint16_t command) override;
    void ClearLyrics() override;
    LyricsView& View() { return *lyricsView_; }

protected:
    void OnCreate() override;
    void OnTimer(ce::UINT_PTR id) override;
    void OnSize(int kind) override;
    void OnRealOpen(bool url, bool opened) override;
    void OnPlayStarting() override;
    void OnStreamTitle() override;
    void DrawOverPanel(ce::HDC dc, const ce::RECT& update) override;

private:
    // Lays the panes out on the screen as it is now and tells the marks where the seek bar is.
    void LayoutLyrics();

    std::unique_ptr<LyricsView> lyricsView_;
};
