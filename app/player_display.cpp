// The player panel's drawing: two back buffers, the elements drawn into the update rectangle,
// and the redraws that invalidate only the element that changed.
#include <algorithm>
#include <cstdio>

#include "app/panel_texts.h"
#include "app/player_window.h"
#include "platform/audio/wave_out.h"
#include "platform/base/dpi.h"
#include "platform/gfx/font.h"
#include "platform/gfx/image_list.h"
#include "platform/res/resources.h"
#include "prefs/options/display_power.h"
#include "resources/string_ids.h"

namespace {

// The character height of the panel's texts at 96 dpi.
constexpr int kPanelFontPixels = 11;

// True only when the two rectangles share some area, as IntersectRect fails on an empty
// intersection. Right and bottom edges are exclusive, so spans 0 to 10 and 10 to 20 do not
// overlap, and an element with an empty box is never drawn.
bool Overlaps(const ce::RECT& first, const ce::RECT& second) {
    ce::RECT common;
    return ce::IntersectRect(&common, &first, &second);
}

// The box is a copy because DrawText wants a writable rectangle. DT_BOTTOM works only together
// with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a song title from turning into an
// underline.
void DrawLine(ce::HDC dc, ce::RECT box, const std::u16string& text, ce::COLORREF colour) {
    ce::SetBkMode(dc, ce::TRANSPARENT);
    ce::SetTextColor(dc, colour);
    ce::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &box,
                 ce::DT_LEFT | ce::DT_BOTTOM | ce::DT_SINGLELINE | ce::DT_NOPREFIX);
}

// Cell of list with its top-left at (x, y), cut to width x height (0: the whole cell). A missing
// list or cell draws nothing: a skin may lack any of them.
void DrawCell(ce::HDC dc, ce::HIMAGELIST list, int cell, int x, int y, int width = 0, int height = 0) {
    if (list == nullptr || cell < 0 || cell >= ce::ImageList_GetImageCount(list)) return;
    ce::ImageList_DrawEx(list, cell, dc, x, y, width, height, ce::CLR_NONE, ce::CLR_NONE, ce::ILD_TRANSPARENT);
}

bool HasCells(ce::HIMAGELIST list) { return list != nullptr && ce::ImageList_GetImageCount(list) > 0; }

// Measures with whatever font is selected into dc, so the result fits the panel only for a DC that
// holds the panel font.
int TextWidth(ce::HDC dc, const std::u16string& text) {
    ce::SIZE size{0, 0};
    ce::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

// Builds skin, layout, buffers and font in that order: the layout needs to know whether the skin
// brings slider pictures, and the bitmaps need the layout's size. Handles from an earlier call are
// overwritten, not freed, so ReleaseResources has to run first, as in ToggleFullScreen.
void PlayerWindow::CreateResources() {
    const ce::SIZE screen = ce::Screen::Get().Size();
    skin_->LoadSkin(ce::WideView(settings_->SkinFile), fullScreenOffset_);
    PanelGeometry geometry;
    geometry.screenWidth = screen.cx;
    geometry.screenHeight = screen.cy;
    geometry.dpiX = ce::ScreenDpiX();
    geometry.dpiY = ce::ScreenDpiY();
    geometry.fullScreenOffset = fullScreenOffset_;
    geometry.hasVolumeSlider =
        HasCells(skin_->GetImageList(kImageListVolumeSlider)) && HasCells(skin_->GetImageList(kImageListVolumeTrack));
    layout_ = ComputePanelLayout(geometry);
    // The buffers also cover the strips above and below the panel in full screen: a panel 200 high
    // with an offset of 26 needs 252 rows.
    const int height = layout_.panelHeight + 2 * fullScreenOffset_;
    ce::HDC windowDc = ce::GetDC(hwnd_);
    backgroundDc_ = ce::CreateCompatibleDC(windowDc);
    compositionDc_ = ce::CreateCompatibleDC(windowDc);
    // Made from the window's DC, since a new memory DC holds a monochrome bitmap and would give
    // monochrome buffers.
    backgroundBitmap_ = ce::CreateCompatibleBitmap(windowDc, layout_.panelWidth, height);
    compositionBitmap_ = ce::CreateCompatibleBitmap(windowDc, layout_.panelWidth, height);
    ce::ReleaseDC(hwnd_, windowDc);
    // Releasing sets the DCs back to null, which OnPaint tests before it draws.
    if (backgroundBitmap_ == nullptr || compositionBitmap_ == nullptr) {
        ReleaseResources();
        return;
    }
    ce::SelectObject(backgroundDc_, backgroundBitmap_);
    ce::SelectObject(compositionDc_, compositionBitmap_);
    // The panel's boxes are made for the handheld's small system font: the host's would overflow
    // them.
    ce::LOGFONTW font{};
    // A negative height asks for character height instead of cell height: -11 at 96 dpi, -22 at
    // 192.
    font.height = -ce::ScaleY(kPanelFontPixels);
    ce::CopyWide(font.faceName, u"Tahoma");
    textFont_ = ce::CreateFontIndirect(&font);
    // Only the composition DC gets the font, since the elements' texts are both measured and drawn
    // there.
    ce::SelectObject(compositionDc_, textFont_);
    // Widths and offsets measured with an earlier font or layout no longer hold; DrawScrolling
    // measures again from the default state.
    titleScroll_ = {};
    statusScroll_ = {};
    DrawBackground();
}

// Copes with a half-built set and with repeated calls, because every handle is tested and then
// nulled.
void PlayerWindow::ReleaseResources() {
    if (skin_ != nullptr) skin_->Clear();
    // The DCs go before the bitmaps and the font: GDI does not delete an object properly while it
    // is still selected into a DC.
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

// Fills the buffer from which OnPaint restores the ground under the elements, so whatever is drawn
// here lies beneath all of them.
void PlayerWindow::DrawBackground() {
    const ce::RECT whole{0, 0, layout_.panelWidth, layout_.panelHeight + 2 * fullScreenOffset_};
    const bool fullScreen = fullScreenOffset_ != 0;
    const ce::HBITMAP picture = fullScreen ? skin_->GetFullscreenBackground() : skin_->GetBackground();
    // Without a picture, or on a display with fewer than 16 bits per pixel, the whole buffer
    // becomes plain light grey.
    if (picture != nullptr && ce::GetDeviceCaps(backgroundDc_, ce::BITSPIXEL) >= 16) {
        const ce::SIZE size = ce::BitmapSize(picture);
        ce::HDC pictureDc = ce::CreateCompatibleDC(backgroundDc_);
        const ce::HGDIOBJ previous = ce::SelectObject(pictureDc, picture);
        // The full screen picture is stretched over the strips too, the normal one over the panel
        // alone. Outside full screen the offset is 0, so top is 0 either way.
        const int top = fullScreen ? 0 : fullScreenOffset_;
        const int height = fullScreen ? whole.bottom : layout_.panelHeight;
        ce::StretchBlt(backgroundDc_, 0, top, layout_.panelWidth, height, pictureDc, 0, 0, size.cx, size.cy,
                       ce::SRCCOPY);
        ce::SelectObject(pictureDc, previous);
        ce::DeleteDC(pictureDc);
    } else {
        ce::FillRect(backgroundDc_, &whole, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::LTGRAY_BRUSH)));
    }
    if (skin_->GetDispFlag() && layout_.drawable) {
        ce::RECT frame = layout_.displayFrame;
        ce::HBRUSH brush = ce::CreateSolidBrush(skin_->GetColor(kColorDisp));
        ce::FillRect(backgroundDc_, &frame, brush);
        ce::DeleteObject(brush);
        ce::DrawEdge(backgroundDc_, &frame, ce::BDR_SUNKENINNER, ce::BF_RECT);
    }
}

// Composes the update rectangle off screen and copies it to the window in one step, so no
// half-drawn panel is visible. An element that only touches the rectangle is still drawn whole
// into the buffer; what falls outside is not copied, and a later paint of that area starts from
// the background again.
void PlayerWindow::OnPaint() {
    ce::PAINTSTRUCT paint;
    ce::HDC dc = ce::BeginPaint(hwnd_, &paint);
    const ce::RECT update = paint.paint;
    // BeginPaint and EndPaint run even when there is nothing to draw with; otherwise the area
    // would stay invalid and WM_PAINT would keep coming.
    if (compositionDc_ != nullptr && layout_.drawable) {
        const int width = update.right - update.left;
        const int height = update.bottom - update.top;
        ce::BitBlt(compositionDc_, update.left, update.top, width, height, backgroundDc_, update.left, update.top,
                   ce::SRCCOPY);
        using Draw = void (PlayerWindow::*)(ce::HDC);
        // The order here is the painting order: where boxes overlap, a later element covers an
        // earlier one, and the buttons come on top of them all.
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
        DrawOverPanel(compositionDc_, update);
        ce::BitBlt(dc, update.left, update.top, width, height, compositionDc_, update.left, update.top, ce::SRCCOPY);
    }
    ce::EndPaint(hwnd_, &paint);
    // Runs after the drawing, so that shownSeconds_ already holds the time just painted.
    if (stateOutput_) ReportState();
}

void PlayerWindow::ReportLayout() {
    const auto report = [this](const char* name, ce::RECT rect) {
        // A null target window means screen coordinates. The rectangle is converted as two points,
        // in the lambda's own copy, so the layout keeps its client coordinates.
        ce::MapWindowPoints(hwnd_, nullptr, reinterpret_cast<ce::POINT*>(&rect), 2);
        std::printf("%s\n", PlayerLayoutLine(name, rect.left, rect.top, rect.right, rect.bottom).c_str());
    };
    for (int index = 0; index < kSkinButtonCount; ++index) {
        const std::string name = "button" + std::to_string(index);
        report(name.c_str(), skin_->GetButton(index)->rect);
    }
    report("time", layout_.time);
    // Reports the area that OnLButtonDown tests for seeking, not the box in which the bar is
    // drawn.
    report("seek", layout_.seekTap);
}

// Prints a line only when the snapshot differs from the last one printed, so it can be called on
// every paint.
void PlayerWindow::ReportState() {
    PlayerStateSnapshot snapshot;
    snapshot.state = mapGetState(engine_);
    snapshot.entry = playlist_.CurrentIndex();
    snapshot.count = playlist_.Count();
    playlist_.DisplayName(snapshot.entry, snapshot.title);
    // Prefers the time last drawn over the engine's present one; a negative value is no drawn
    // time, so it is computed instead.
    snapshot.shownSeconds = shownSeconds_ < 0 ? CurrentShownSeconds() : shownSeconds_;
    snapshot.skin = ce::WideView(settings_->SkinFile);
    snapshot.display = DisplayIsOn() ? 1 : 0;
    // An empty reportedState_ equals no snapshot, so the first call always gets past this test and
    // writes the layout lines ahead of the state.
    if (reportedState_ == snapshot) return;
    if (!reportedState_) ReportLayout();
    reportedState_ = snapshot;
    std::printf("%s\n", PlayerStateLine(snapshot).c_str());
    // Standard output into a pipe is buffered in blocks, and a reader would otherwise get the line
    // much later.
    std::fflush(stdout);
}

void PlayerWindow::DrawSongNumber(ce::HDC dc) {
    const std::u16string text = SongNumberText(playlist_.CurrentIndex(), playlist_.Count());
    int cells[32];
    const auto count = SongNumberCells(text, cells, std::size(cells));
    const int advance = skin_->IsHiRes() ? 9 : 6;
    const ce::HIMAGELIST list = skin_->GetImageList(kImageListSongNumber);
    const ce::RECT& box = layout_.songNumber;
    // Centres the number: five cells at an advance of 6 in a box 60 wide start (60 - 30) / 2 = 15
    // pixels from its left edge.
    int x = box.left + (box.right - box.left - advance * static_cast<int>(count)) / 2;
    for (std::size_t index = 0; index < count; ++index, x += advance) {
        DrawCell(dc, list, cells[index], x, box.top);
    }
}

// DrawTime, RefreshTime and ReportState all take the time from here, so what is compared is
// computed the same way as what is drawn.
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
    // Remembered for RefreshTime, which invalidates the time only when the value has moved on from
    // this one.
    shownSeconds_ = CurrentShownSeconds();
    const std::array<int, 5> cells = TimeCells(shownSeconds_);
    const ce::HIMAGELIST list = skin_->GetImageList(kImageListNumber);
    for (int index = 0; index < 5; ++index) {
        DrawCell(dc, list, cells[index], layout_.time.left + layout_.digitOffsets[index], layout_.time.top);
    }
}

void PlayerWindow::DrawSeekBar(ce::HDC dc) {
    const std::int32_t duration = mapGetDuration(engine_);
    const std::int32_t position = mapGetPosition(engine_);
    // Remembered like shownSeconds_, so that RefreshTime can tell whether the bar is out of date.
    shownPosition_ = position;
    const int top = layout_.seekBar.top;
    // A stream has no fill, so its seek point stays at the left end.
    const int fill = CurrentIsStream() ? 0 : SeekFillWidth(position, duration, layout_.seekPictureWidth);
    if (fill > 0) {
        // The fill runs two scaled pixels past the left edge of the point, which is drawn over it
        // afterwards: at 96 dpi a fill of 50 is cut at 52 and the point stands at 50.
        DrawCell(dc, skin_->GetImageList(kImageListSeekBar), 0, layout_.seekPictureLeft, top, fill + ce::ScaleX(2),
                 ce::ScaleX(8));
    }
    DrawCell(dc, skin_->GetImageList(kImageListSeekPoint), 0, layout_.seekPictureLeft + fill, top);
}

void PlayerWindow::DrawInfo(ce::HDC dc) {
    const PlaylistEntry* entry = playlist_.CurrentEntry();
    // Zero channels or a zero sample rate counts as having no format to show, and the box stays
    // bare.
    if (entry == nullptr || entry->streamInfo.channels == 0 || entry->streamInfo.sampleRate == 0) return;
    ce::RECT box = layout_.info;
    const std::u16string duration = DurationText(mapGetDuration(engine_));
    DrawLine(dc, box, duration, skin_->GetColor(kColorInfo));
    // The bit rate stands ScaleX(60) to the right, or after the duration when a wider font needs it.
    box.left += std::max(ce::ScaleX(60), TextWidth(dc, duration + u' '));
    DrawLine(dc, box, BitRateText(entry->streamInfo.bitrate), skin_->GetColor(kColorInfo));
}

void PlayerWindow::DrawPlayOptions(ce::HDC dc) {
    const ce::RECT& box = layout_.playOptions;
    const ce::HIMAGELIST list = skin_->GetImageList(kImageListPlayOption);
    if (settings_->Repeat == 1) DrawCell(dc, list, 0, box.left, box.top);
    // Repeat-one has its own picture only in lists of three or more cells; with fewer it shares
    // cell 0 with repeat-all.
    if (settings_->Repeat == 2) DrawCell(dc, list, ce::ImageList_GetImageCount(list) >= 3 ? 2 : 0, box.left, box.top);
    if (playlist_.Shuffle()) DrawCell(dc, list, 1, box.left, box.top + 8);
}

void PlayerWindow::DrawState(ce::HDC dc) {
    const MapState state = mapGetState(engine_);
    const ce::RECT& box = layout_.state;
    // The state's number serves directly as the cell index, so the skin's status pictures must
    // follow the MapState values. States other than these three show cell 0.
    const int cell = state == MAP_PLAYING || state == MAP_PAUSED || state == MAP_STARTING ? state : 0;
    DrawCell(dc, skin_->GetImageList(kImageListStatus), cell, box.left, box.bottom - ce::ScaleX(9) - 2);
}

// The title box has three users in order of priority: a notice, the volume while volumeShown_ is
// set, then the entry's name. The first two return early and leave titleScroll_ untouched.
void PlayerWindow::DrawTitle(ce::HDC dc) {
    if (const std::uint16_t notice = TitleNotice(); notice != 0) {
        char16_t text[ce::kResTextCapacity] = {};
        ce::LoadResText(notice, text);
        DrawLine(dc, layout_.title, text, skin_->GetColor(kColorTitle));
        return;
    }
    if (volumeShown_) {
        DrawVolumeText(dc);
        return;
    }
    std::u16string name;
    playlist_.DisplayName(playlist_.CurrentIndex(), name);
    DrawScrolling(dc, layout_.title, name, titleScroll_, kTimerTitleScroll, skin_->GetColor(kColorTitle));
}

void PlayerWindow::DrawVolumeText(ce::HDC dc) {
    std::uint32_t volume = 0;
    ce::waveOutGetVolume(nullptr, &volume);
    const ce::RECT& box = layout_.title;
    DrawLine(dc, box, VolumeText(volume), skin_->GetColor(kColorTitle));
    const int percent = VolumePercent(volume);
    if (percent <= 0) return;
    ce::SIZE text{0, 0};
    // One digit gives the line height, so the bar comes out one pixel lower than the text beside
    // it.
    ce::GetTextExtentPoint32(dc, u"0", 1, &text);
    const int left = box.left + ce::ScaleX(80);
    // At 96 dpi the bar starts 80 pixels into the box and is 46 wide at full volume; 50 percent
    // gives 50 * 46 / 100 = 23.
    const ce::RECT bar{left, box.bottom - text.cy + 1, left + percent * ce::ScaleX(46) / 100, box.bottom};
    ce::HBRUSH brush = ce::CreateSolidBrush(skin_->GetColor(kColorTitle));
    ce::FillRect(dc, &bar, brush);
    ce::DeleteObject(brush);
}

void PlayerWindow::DrawPeaks(ce::HDC dc) {
    if (settings_->DrawPeek == 0) return;
    const int unit = layout_.peaks.right - layout_.peaks.left;
    const bool hiRes = skin_->IsHiRes();
    const int rowHeight = hiRes ? 6 : 2;
    const ce::HIMAGELIST list = skin_->GetImageList(kImageListPeek);
    const int levels[2] = {peakLeft_, peakRight_};
    for (int row = 0; row < 2; ++row) {
        // Levels are percentages of the box's width: 50 in a box of 80 gives 40. The clamp holds
        // values outside 0 to 100 within the box.
        const int width = std::clamp(levels[row] * unit / 100, 0, unit);
        const int top = layout_.peaks.top + row * (ce::ScaleY(1) + rowHeight);
        if (hiRes) {
            DrawCell(dc, list, 0, layout_.peaks.left, top);
            // The test for zero is needed because DrawCell takes a width of 0 as the whole cell,
            // which would show silence as a full bar.
            if (width > 0) DrawCell(dc, list, 1, layout_.peaks.left, top, width, rowHeight);
        } else if (width > 0) {
            DrawCell(dc, list, 0, layout_.peaks.left, top, width, rowHeight);
        }
    }
}

// A notice takes precedence over the streaming status, and a local entry without a notice gives an
// empty line.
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
    DrawScrolling(dc, layout_.statusLine, StatusLineText(), statusScroll_, kTimerStatusScroll,
                  skin_->GetColor(kColorTitle));
}

void PlayerWindow::DrawVolumeSlider(ce::HDC dc) {
    // An empty box means that this layout has no slider.
    if (ce::IsRectEmpty(&layout_.volumeSlider)) return;
    // Asks the device each time, so the knob also follows a volume that was changed elsewhere.
    ce::waveOutGetVolume(nullptr, &lastVolume_);
    const ce::RECT& slider = layout_.volumeSlider;
    DrawCell(dc, skin_->GetImageList(kImageListVolumeSlider), 0, slider.left, slider.top);
    DrawCell(dc, skin_->GetImageList(kImageListVolumeTrack), 0,
             VolumeKnobLeft(lastVolume_, slider.left, slider.right - slider.left, layout_.volumeKnobWidth), slider.top);
}

// Draws text that fits as a plain line and longer text as a loop. scroll.width is the loop's
// length, text plus gap, and so also tells whether the text has changed: with a gap of 20, a text
// 200 wide is stored as 220.
void PlayerWindow::DrawScrolling(ce::HDC dc, const ce::RECT& box, const std::u16string& text, ScrollState& scroll,
                                 PlayerTimer timer, ce::COLORREF colour) {
    const int width = TextWidth(dc, text);
    const int boxWidth = box.right - box.left;
    if (width != scroll.width - layout_.scrollGap) {
        ce::KillTimer(hwnd_, timer);
        scroll = ScrollState{width + layout_.scrollGap, 0, 0};
        // The timer runs only for text wider than its box; for other text the old one has just
        // been stopped.
        if (boxWidth < width) ce::SetTimer(hwnd_, timer, 500, nullptr);
    }
    // ScrollStep lets the offset grow without limit and it wraps here: at a loop length of 220,
    // 224 becomes 4. The lower bound of 1 prevents a division by zero.
    scroll.offset %= std::max(scroll.width, 1);
    ce::RECT clipped = box;
    if (settings_->ScrollTitle == 0 || scroll.offset == 0 || width < boxWidth) {
        DrawLine(dc, clipped, text, colour);
        return;
    }
    // Two copies a gap apart, shifted left by the offset, make a seamless loop.
    ce::IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    // With a text of 200, a gap of 20 and an offset of 50, the copies start at -50 and 170 from
    // the box's left edge; when the offset reaches 220, the second stands where the first began.
    for (int copy = 0; copy < 2; ++copy) {
        ce::RECT shifted{box.left - scroll.offset + copy * scroll.width, box.top,
                         box.left - scroll.offset + copy * scroll.width + width, box.bottom};
        DrawLine(dc, shifted, text, colour);
    }
    // The elements share one DC, so a clip left in place would cut off everything drawn after this
    // one.
    ce::SelectClipRgn(dc, nullptr);
}

void PlayerWindow::ScrollStep(ScrollState& scroll, const ce::RECT& box, bool allowed) {
    ++scroll.ticks;
    // The first tick after a new text only counts, which leaves the beginning readable for a
    // moment before it moves.
    if (scroll.ticks < 2 || settings_->ScrollTitle == 0 || !allowed) return;
    if (scroll.width - layout_.scrollGap <= box.right - box.left) return;
    scroll.offset += layout_.scrollStep;
    RedrawRect(box);
}

void PlayerWindow::DrawButtons(ce::HDC dc, const ce::RECT& update) {
    for (const ImageButton& button : skin_->GetButtons()) {
        if (Overlaps(button.rect, update)) DrawImageButton(button, dc);
    }
}

// Does nothing for a button of another kind, for a face the skin has no frame for, or when the
// face is already showing, so repeated calls cost no redraw.
void PlayerWindow::SetButtonState(int index, int state) {
    ImageButton& button = *skin_->GetButton(index);
    if (button.kind != kMultiStateButton || state >= button.frames || button.state == state) return;
    button.state = state;
    RedrawButton(index);
}

// The face a button must show because of the player's state, or nothing for a button that steps
// through its faces on release. Button 0 shows 1 while playing or starting; button 2 is held at 0.
std::optional<int> PlayerWindow::StateFace(int index) {
    if (index == 0) {
        const MapState state = mapGetState(engine_);
        return state == MAP_PLAYING || state == MAP_STARTING ? 1 : 0;
    }
    if (index == 2) return 0;
    return std::nullopt;
}

void PlayerWindow::ShowStateFaces() {
    for (int index = 0; index < kSkinButtonCount; ++index) {
        if (const std::optional<int> face = StateFace(index)) SetButtonState(index, *face);
    }
}

void PlayerWindow::RedrawButton(int index) { RedrawRect(skin_->GetButton(index)->rect); }

// Bit n of changed stands for button n: 5 redraws buttons 0 and 2.
void PlayerWindow::RedrawButtons(std::uint32_t changed) {
    for (int index = 0; index < kSkinButtonCount; ++index) {
        if ((changed & (1u << index)) != 0) RedrawButton(index);
    }
}

// Paints before it returns, as UpdateWindow sends WM_PAINT at once. The background is not erased,
// because OnPaint covers the area itself and erasing would flicker.
void PlayerWindow::RedrawRect(const ce::RECT& rect) {
    if (ce::IsRectEmpty(&rect)) return;
    ce::InvalidateRect(hwnd_, &rect, false);
    ce::UpdateWindow(hwnd_);
}

void PlayerWindow::RedrawWhole() {
    ce::InvalidateRect(hwnd_, nullptr, false);
    ce::UpdateWindow(hwnd_);
}

// Invalidates both parts before a single UpdateWindow, so that time and bar change in the same
// paint, and does nothing while both are up to date.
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
