// The main window's additions to the player window: the lyrics view follows the engine, takes
// its commands first and draws its A-B marks over the panel.
#include "app/main_window.h"

#include "platform/base/dpi.h"

MainWindow::~MainWindow() = default;

void MainWindow::OnCreate() {
    PlayerWindow::OnCreate();
    lyricsView_ = std::make_unique<LyricsView>(Handle(), Lyrics(), FullSettings(), PanelSkin());
    lyricsView_->CreatePanes();
    LayoutLyrics();
}

void MainWindow::LayoutLyrics() {
    const ce::SIZE screen = ce::Screen::Get().Size();
    const DpiScale scale{ce::ScreenDpiX(), ce::ScreenDpiY()};
    lyricsView_->LayoutPanes({screen.cx, screen.cy, scale, FullScreenOffset()});
    lyricsView_->SetSeekBar(scale, Layout().seekBar.top);
}

void MainWindow::OnSize(int kind) {
    PlayerWindow::OnSize(kind);
    if (lyricsView_ == nullptr) return;
    lyricsView_->OnOwnerSize(kind == static_cast<int>(ce::SIZE_MINIMIZED));
    LayoutLyrics();
}

void MainWindow::OnTimer(ce::UINT_PTR id) {
    if (id == kTimerPosition && lyricsView_ != nullptr) {
        if (auto seek = lyricsView_->OnTick(mapGetPosition(Engine()), mapGetState(Engine()))) Seek(*seek);
    }
    PlayerWindow::OnTimer(id);
}

void MainWindow::OnCommand(std::uint16_t command) {
    if (lyricsView_ != nullptr) {
        PlayerEngine* engine = Engine();
        const LyricsCommandResult result =
            lyricsView_->OnCommand(command, {mapGetPosition(engine), mapGetDuration(engine), mapGetState(engine)});
        if (result.seek) Seek(*result.seek);
        if (result.relayout) LayoutLyrics();
        if (result.handled) return;
    }
    PlayerWindow::OnCommand(command);
}

void MainWindow::ClearLyrics() {
    if (lyricsView_ != nullptr) {
        lyricsView_->Clear();
    } else {
        PlayerWindow::ClearLyrics();
    }
}

void MainWindow::OnRealOpen(bool url, bool opened) {
    if (lyricsView_ == nullptr) {
        PlayerWindow::OnRealOpen(url, opened);
        return;
    }
    lyricsView_->Clear();
    if (url && opened) lyricsView_->ShowStream(u"");
}

void MainWindow::OnPlayStarting() {
    if (lyricsView_ != nullptr) lyricsView_->ClearMarks();
}

void MainWindow::OnStreamTitle() {
    PlayerWindow::OnStreamTitle();
    if (lyricsView_ == nullptr) return;
    char16_t title[kMapPathLength] = {};
    mapGetStreamingTitle(Engine(), title);
    lyricsView_->ShowStream(title);
}

void MainWindow::DrawOverPanel(ce::HDC dc, const ce::RECT& update) {
    if (lyricsView_ != nullptr) lyricsView_->DrawMarks(dc, update);
}
