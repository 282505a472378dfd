// The player panel's drawing: two back buffers, the elements drawn into the update rectangle,
// and the redraws that invalidate only the element that changed.
#include <algorithm>
#include <cstdio>

#include "app/panel_texts.h"
#include "app/player_window.h"
#include "platform/audio/wave_out.h"
#include "platform/base/dpi.h"
#include "platform/gfx/font.h"
#include "resources/string_ids.h"

namespace {

// The character height of the panel's texts at 96 dpi.
constexpr int kPanelFontPixels = 11;

bool Overlaps(const ce::RECT& first, const ce::RECT& second) {
    ce::RECT common;
    return ce::IntersectRect(&common, &first, &second);
}

void DrawLine(ce::HDC dc, ce::RECT box, const std::u16string& text, ce::COLORREF colour) {
    ce::SetBkMode(dc, ce::TRANSPARENT);
    ce::SetTextColor(dc, colour);
    ce::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &box,
                 ce::DT_LEFT | ce::DT_BOTTOM | ce::DT_SINGLELINE | ce::DT_NOPREFIX);
}

int TextWidth(ce::HDC dc, const std::u16string& text) {
    ce::SIZE size{0, 0};
    ce::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

void PlayerWindow::CreateResources() {
    const ce::SIZE screen = ce::Screen::Get().Size();
    art_->Load(settings_->SkinFile, fullScreenOffset_, ce::ScreenDpiX(), ce::ScreenDpiY());
    PanelGeometry geometry;
    geometry.screenWidth = screen.cx;
    geometry.screenHeight = screen.cy;
    geometry.dpiX = ce::ScreenDpiX();
    geometry.dpiY = ce::ScreenDpiY();
    geometry.fullScreenOffset = fullScreenOffset_;
    geometry.hasVolumeSlider =
        art_->CellCount(PanelStrip::VolumeSlider) > 0 && art_->CellCount(PanelStrip::VolumeKnob) > 0;
    layout_ = ComputePanelLayout(geometry);
    const int height = layout_.panelHeight + 2 * fullScreenOffset_;
    ce::HDC windowDc = ce::GetDC(hwnd_);
    backgroundDc_ = ce::CreateCompatibleDC(windowDc);
    compositionDc_ = ce::CreateCompatibleDC(windowDc);
    backgroundBitmap_ = ce::CreateCompatibleBitmap(windowDc, layout_.panelWidth, height);
    compositionBitmap_ = ce::CreateCompatibleBitmap(windowDc, layout_.panelWidth, height);
    ce::ReleaseDC(hwnd_, windowDc);
    if (backgroundBitmap_ == nullptr || compositionBitmap_ == nullptr) {
        ReleaseResources();
        return;
    }
    ce::SelectObject(backgroundDc_, backgroundBitmap_);
    ce::SelectObject(compositionDc_, compositionBitmap_);
    // The panel's boxes are made for the handheld's small system font: the host's would overflow
    // them.
    ce::LOGFONTW font{};
    font.height = -ce::ScaleY(kPanelFontPixels);
    ce::CopyWide(font.faceName, u"Tahoma");
    textFont_ = ce::CreateFontIndirect(&font);
    ce::SelectObject(compositionDc_, textFont_);
    titleScroll_ = {};
    statusScroll_ = {};
    DrawBackground();
}

void PlayerWindow::ReleaseResources() {
    for (ce::HDC* dc : {&backgroundDc_, &compositionDc_}) {
        if (*dc != nullptr) ce::DeleteDC(*dc);
        *dc = nullptr;
    }
    for (ce::HBITMAP* bitmap : {&backgroundBitmap_, &compositionBitmap_}) {
        if (*bitmap != nullptr) ce::DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
    if (textFont_ != nullptr) ce::DeleteObject(textFont_);
    textFont_ = nullptr;
}

void PlayerWindow::DrawBackground() {
    const ce::RECT whole{0, 0, layout_.panelWidth, layout_.panelHeight + 2 * fullScreenOffset_};
    art_->DrawBackground(backgroundDc_, whole);
    if (art_->DisplayFlag() && layout_.drawable) {
        ce::RECT frame = layout_.displayFrame;
        ce::HBRUSH brush = ce::CreateSolidBrush(art_->Color(0));
        ce::FillRect(backgroundDc_, &frame, brush);
        ce::DeleteObject(brush);
        ce::DrawEdge(backgroundDc_, &frame, ce::BDR_SUNKENINNER, ce::BF_RECT);
    }
}

void PlayerWindow::OnPaint() {
    ce::PAINTSTRUCT paint;
    ce::HDC dc = ce::BeginPaint(hwnd_, &paint);
    const ce::RECT update = paint.paint;
    if (compositionDc_ != nullptr && layout_.drawable) {
        const int width = update.right - update.left;
        const int height = update.bottom - update.top;
        ce::BitBlt(compositionDc_, update.left, update.top, width, height, backgroundDc_, update.left, update.top,
                   ce::SRCCOPY);
        using Draw = void (PlayerWindow::*)(ce::HDC);
        const std::pair<const ce::RECT*, Draw> elements[] = {
            {&layout_.songNumber, &PlayerWindow::DrawSongNumber},
            {&layout_.time, &PlayerWindow::DrawTime},
            {&layout_.seekBar, &PlayerWindow::DrawSeekBar},
            {&layout_.info, &PlayerWindow::DrawInfo},
            {&layout_.playOptions, &PlayerWindow::DrawPlayOptions},
            {&layout_.state, &PlayerWindow::DrawState},
            {&layout_.title, &PlayerWindow::DrawTitle},
            {&layout_.peaks, &PlayerWindow::DrawPeaks},
            {&layout_.statusLine, &PlayerWindow::DrawStatusLine},
            {&layout_.volumeSlider, &PlayerWindow::DrawVolumeSlider},
        };
        for (const auto& [rect, draw] : elements) {
            if (Overlaps(*rect, update)) (this->*draw)(compositionDc_);
        }
        DrawButtons(compositionDc_, update);
        ce::BitBlt(dc, update.left, update.top, width, height, compositionDc_, update.left, update.top, ce::SRCCOPY);
    }
    ce::EndPaint(hwnd_, &paint);
    if (stateOutput_) ReportState();
}

void PlayerWindow::ReportLayout() {
    const auto report = [this](const char* name, ce::RECT rect) {
        ce::MapWindowPoints(hwnd_, nullptr, reinterpret_cast<ce::POINT*>(&rect), 2);
        std::printf("%s\n", PlayerLayoutLine(name, rect.left, rect.top, rect.right, rect.bottom).c_str());
    };
    for (int index = 0; index < kPictureButtonCount; ++index) {
        const std::string name = "button" + std::to_string(index);
        report(name.c_str(), art_->Button(index).rect);
    }
    report("time", layout_.time);
    report("seek", layout_.seekTap);
}

void PlayerWindow::ReportState() {
    PlayerStateSnapshot snapshot;
    snapshot.state = mapGetState(engine_);
    snapshot.entry = playlist_.CurrentIndex();
    snapshot.count = playlist_.Count();
    playlist_.DisplayName(snapshot.entry, snapshot.title);
    snapshot.shownSeconds = shownSeconds_ < 0 ? CurrentShownSeconds() : shownSeconds_;
    if (reportedState_ == snapshot) return;
    if (!reportedState_) ReportLayout();
    reportedState_ = snapshot;
    std::printf("%s\n", PlayerStateLine(snapshot).c_str());
    std::fflush(stdout);
}

void PlayerWindow::DrawSongNumber(ce::HDC dc) {
    const std::u16string text = SongNumberText(playlist_.CurrentIndex(), playlist_.Count());
    int cells[32];
    const auto count = SongNumberCells(text, cells, std::size(cells));
    const int advance = art_->IsHiRes() ? 9 : 6;
    const ce::RECT& box = layout_.songNumber;
    int x = box.left + (box.right - box.left - advance * static_cast<int>(count)) / 2;
    for (std::size_t index = 0; index < count; ++index, x += advance) {
        art_->DrawCell(dc, PanelStrip::SongNumber, cells[index], x, box.top);
    }
}

int PlayerWindow::CurrentShownSeconds() {
    ShownTimeInput input;
    input.state = mapGetState(engine_);
    input.stream = CurrentIsStream();
    input.timeReverse = settings_->TimeReverse != 0;
    input.durationMs = mapGetDuration(engine_);
    input.positionMs = mapGetPosition(engine_);
    return ShownSecondsValue(input);
}

void PlayerWindow::DrawTime(ce::HDC dc) {
    shownSeconds_ = CurrentShownSeconds();
    const std::array<int, 5> cells = TimeCells(shownSeconds_);
    for (int index = 0; index < 5; ++index) {
        art_->DrawCell(dc, PanelStrip::Number, cells[index], layout_.time.left + layout_.digitOffsets[index],
                       layout_.time.top);
    }
}

void PlayerWindow::DrawSeekBar(ce::HDC dc) {
    const std::int32_t duration = mapGetDuration(engine_);
    const std::int32_t position = mapGetPosition(engine_);
    shownPosition_ = position;
    const int top = layout_.seekBar.top;
    const int fill = CurrentIsStream() ? 0 : SeekFillWidth(position, duration, layout_.seekPictureWidth);
    if (fill > 0) {
        art_->DrawCell(dc, PanelStrip::SeekBar, 0, layout_.seekPictureLeft, top, fill + ce::ScaleX(2), ce::ScaleX(8));
    }
    art_->DrawCell(dc, PanelStrip::SeekPoint, 0, layout_.seekPictureLeft + fill, top);
}

void PlayerWindow::DrawInfo(ce::HDC dc) {
    const PlaylistEntry* entry = playlist_.CurrentEntry();
    if (entry == nullptr || entry->streamInfo.channels == 0 || entry->streamInfo.sampleRate == 0) return;
    ce::RECT box = layout_.info;
    const std::u16string duration = DurationText(mapGetDuration(engine_));
    DrawLine(dc, box, duration, art_->Color(1));
    // The bit rate stands ScaleX(60) to the right, or after the duration when a wider font needs it.
    box.left += std::max(ce::ScaleX(60), TextWidth(dc, duration + u' '));
    DrawLine(dc, box, BitRateText(entry->streamInfo.bitrate), art_->Color(1));
}

void PlayerWindow::DrawPlayOptions(ce::HDC dc) {
    const ce::RECT& box = layout_.playOptions;
    if (settings_->Repeat == 1) art_->DrawCell(dc, PanelStrip::PlayOption, 0, box.left, box.top);
    if (settings_->Repeat == 2) {
        art_->DrawCell(dc, PanelStrip::PlayOption, art_->CellCount(PanelStrip::PlayOption) >= 3 ? 2 : 0, box.left,
                       box.top);
    }
    if (playlist_.Shuffle()) art_->DrawCell(dc, PanelStrip::PlayOption, 1, box.left, box.top + 8);
}

void PlayerWindow::DrawState(ce::HDC dc) {
    const MapState state = mapGetState(engine_);
    const ce::RECT& box = layout_.state;
    art_->DrawCell(dc, PanelStrip::Status, state == MAP_STOPPED ? 0 : state, box.left, box.bottom - ce::ScaleX(9) - 2);
}

void PlayerWindow::DrawTitle(ce::HDC dc) {
    if (volumeShown_) {
        DrawVolumeText(dc);
        return;
    }
    std::u16string name;
    playlist_.DisplayName(playlist_.CurrentIndex(), name);
    DrawScrolling(dc, layout_.title, name, titleScroll_, kTimerTitleScroll, art_->Color(2));
}

void PlayerWindow::DrawVolumeText(ce::HDC dc) {
    std::uint32_t volume = 0;
    ce::waveOutGetVolume(nullptr, &volume);
    const ce::RECT& box = layout_.title;
    DrawLine(dc, box, VolumeText(volume), art_->Color(2));
    const int percent = VolumePercent(volume);
    if (percent <= 0) return;
    ce::SIZE text{0, 0};
    ce::GetTextExtentPoint32(dc, u"0", 1, &text);
    const int left = box.left + ce::ScaleX(80);
    const ce::RECT bar{left, box.bottom - text.cy + 1, left + percent * ce::ScaleX(46) / 100, box.bottom};
    ce::HBRUSH brush = ce::CreateSolidBrush(art_->Color(2));
    ce::FillRect(dc, &bar, brush);
    ce::DeleteObject(brush);
}

void PlayerWindow::DrawPeaks(ce::HDC dc) {
    if (settings_->DrawPeek == 0) return;
    const int unit = layout_.peaks.right - layout_.peaks.left;
    const int rowHeight = art_->IsHiRes() ? 6 : 2;
    const int levels[2] = {peakLeft_, peakRight_};
    for (int row = 0; row < 2; ++row) {
        const int width = std::clamp(levels[row] * unit / 100, 0, unit);
        const int top = layout_.peaks.top + row * (ce::ScaleY(1) + rowHeight);
        if (art_->IsHiRes()) {
            art_->DrawCell(dc, PanelStrip::Peak, 0, layout_.peaks.left, top, -1, rowHeight);
            if (width > 0) art_->DrawCell(dc, PanelStrip::Peak, 1, layout_.peaks.left, top, width, rowHeight);
        } else {
            art_->DrawCell(dc, PanelStrip::Peak, 0, layout_.peaks.left, top, width, rowHeight);
        }
    }
}

std::u16string PlayerWindow::StatusLineText() {
    if (!notice_.empty()) return notice_;
    if (!CurrentIsStream()) return {};
    char16_t title[kMapPathLength] = {};
    mapGetStreamingTitle(engine_, title);
    MapStreamingOptions streaming{};
    mapGetStreamingOptions(engine_, &streaming);
    return StreamStatusText(mapGetStreamingState(engine_), mapGetStreamingBufferCount(engine_),
                            streaming.prebufferBlocks, title);
}

void PlayerWindow::DrawStatusLine(ce::HDC dc) {
    DrawScrolling(dc, layout_.statusLine, StatusLineText(), statusScroll_, kTimerStatusScroll, art_->Color(2));
}

void PlayerWindow::DrawVolumeSlider(ce::HDC dc) {
    if (ce::IsRectEmpty(&layout_.volumeSlider)) return;
    ce::waveOutGetVolume(nullptr, &lastVolume_);
    const ce::RECT& slider = layout_.volumeSlider;
    art_->DrawCell(dc, PanelStrip::VolumeSlider, 0, slider.left, slider.top);
    art_->DrawCell(dc, PanelStrip::VolumeKnob, 0,
                   VolumeKnobLeft(lastVolume_, slider.left, slider.right - slider.left, layout_.volumeKnobWidth),
                   slider.top);
}

void PlayerWindow::DrawScrolling(ce::HDC dc, const ce::RECT& box, const std::u16string& text, ScrollState& scroll,
                                 PlayerTimer timer, ce::COLORREF colour) {
    const int width = TextWidth(dc, text);
    const int boxWidth = box.right - box.left;
    if (width != scroll.width - layout_.scrollGap) {
        ce::KillTimer(hwnd_, timer);
        scroll = ScrollState{width + layout_.scrollGap, 0, 0};
        if (boxWidth < width) ce::SetTimer(hwnd_, timer, 500, nullptr);
    }
    scroll.offset %= std::max(scroll.width, 1);
    ce::RECT clipped = box;
    if (settings_->ScrollTitle == 0 || scroll.offset == 0 || width < boxWidth) {
        DrawLine(dc, clipped, text, colour);
        return;
    }
    // Two copies a gap apart, shifted left by the offset, make a seamless loop.
    ce::IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    for (int copy = 0; copy < 2; ++copy) {
        ce::RECT shifted{box.left - scroll.offset + copy * scroll.width, box.top,
                         box.left - scroll.offset + copy * scroll.width + width, box.bottom};
        DrawLine(dc, shifted, text, colour);
    }
    ce::SelectClipRgn(dc, nullptr);
}

void PlayerWindow::ScrollStep(ScrollState& scroll, const ce::RECT& box, bool allowed) {
    ++scroll.ticks;
    if (scroll.ticks < 2 || settings_->ScrollTitle == 0 || !allowed) return;
    if (scroll.width - layout_.scrollGap <= box.right - box.left) return;
    scroll.offset += layout_.scrollStep;
    RedrawRect(box);
}

void PlayerWindow::DrawButtons(ce::HDC dc, const ce::RECT& update) {
    for (int index = 0; index < kPictureButtonCount; ++index) {
        if (Overlaps(art_->Button(index).rect, update)) {
            art_->DrawButton(dc, index, buttons_[index].pressed, buttons_[index].state);
        }
    }
}

void PlayerWindow::SetButtonState(int index, int state) {
    const PictureButtonArt art = art_->Button(index);
    if (!art.multiState || state >= art.frames || buttons_[index].state == state) return;
    buttons_[index].state = state;
    RedrawButton(index);
}

void PlayerWindow::RedrawButton(int index) { RedrawRect(art_->Button(index).rect); }

void PlayerWindow::RedrawRect(const ce::RECT& rect) {
    if (ce::IsRectEmpty(&rect)) return;
    ce::InvalidateRect(hwnd_, &rect, false);
    ce::UpdateWindow(hwnd_);
}

void PlayerWindow::RedrawWhole() {
    ce::InvalidateRect(hwnd_, nullptr, false);
    ce::UpdateWindow(hwnd_);
}

void PlayerWindow::RefreshTime() {
    bool changed = false;
    if (CurrentShownSeconds() != shownSeconds_) {
        ce::InvalidateRect(hwnd_, &layout_.time, false);
        changed = true;
    }
    if (!CurrentIsStream() && mapGetPosition(engine_) != shownPosition_) {
        ce::InvalidateRect(hwnd_, &layout_.seekBar, false);
        changed = true;
    }
    if (changed) ce::UpdateWindow(hwnd_);
}

void PlayerWindow::RedrawStatusLine() {
    if (CurrentIsStream() || !notice_.empty()) RedrawRect(layout_.statusLine);
}
