// The lyrics view's panes, layout, tick, marks, stream text and bubble.
#include "lyrics/lyrics_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "lyrics/lyrics_bubble.h"
#include "lyrics/lyrics_pane_window.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/ui.h"

namespace {

// Keeps the lyrics panes, the bubble and the A-B marks in step with the play position. OnTick
// looks the position up in the document, compares the slots before and after, invalidates the
// panes if something visible changed, and arms the line timer for the next change. Painting comes
// later through PaintPane, which reads the document's slots and the position and state stored by
// the last tick. Setting lastPosition_ to kForceLookup is how other methods make the next tick do
// a full lookup. Seeks are returned to the caller, not performed here.
bool SameWindow(const std::array<LyricSlot, kWindowSlots>& first, const std::array<LyricSlot, kWindowSlots>& second) {
    return std::equal(first.begin(), first.end(), second.begin(),
                      [](const LyricSlot& a, const LyricSlot& b) { return a.line == b.line && a.time == b.time; });
}

void Place(ce::HWND pane, bool shown, const ce::RECT& rect) {
    if (pane == nullptr) return;
    // Moves without repainting, since the whole pane is invalidated below anyway. SW_SHOWNA shows
    // it without taking the activation from the window in use.
    if (shown) ce::MoveWindow(pane, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, false);
    ce::ShowWindow(pane, shown ? ce::SW_SHOWNA : ce::SW_HIDE);
    ce::InvalidateRect(pane, nullptr, false);
}

void Invalidate(ce::HWND window, const ce::RECT& rect) {
    // An empty rectangle covers no pixels, so there is nothing to redraw.
    if (!ce::IsRectEmpty(&rect)) ce::InvalidateRect(window, &rect, false);
}

}  // namespace

LyricsView::LyricsView(ce::HWND owner, LyricsDocument& document, MainSettings& settings, const MainSkin& skin)
    : owner_(owner), document_(document), settings_(settings), skin_(skin) {}

LyricsView::~LyricsView() {
    ce::KillTimer(owner_, kTimerLyricsLine);
    bubble_.reset();
    // The panes paint through this view: they must not outlive it.
    for (ce::HWND pane : {lyricsPane_, comparePane_})
        if (pane != nullptr && ce::IsWindow(pane)) ce::DestroyWindow(pane);
    if (font_ != nullptr) ce::DeleteObject(font_);
}

bool LyricsView::CreatePanes() {
    lyricsPane_ = CreateLyricsPaneWindow(owner_, *this, PaneKind::Lyrics);
    comparePane_ = CreateLyricsPaneWindow(owner_, *this, PaneKind::Compare);
    // If just one pane could be made, its handle stays in the member and the destructor destroys
    // it.
    return lyricsPane_ != nullptr && comparePane_ != nullptr;
}

const PaneLayout& LyricsView::LayoutPanes(const PaneGeometry& geometry) {
    geometry_ = geometry;
    ApplyLayout();
    return layout_;
}

void LyricsView::ApplyLayout() {
    // Kept because the next line overwrites the whole layout, including the metrics that the
    // hidden mode carries over.
    const PaneLayout previous = layout_;
    layout_ = ::LayoutPanes(settings_.ShowMode, geometry_);
    if (!layout_.lyricsShown) {
        // Mode 0 keeps the panes' metrics.
        layout_.paneWidth = previous.paneWidth;
        layout_.paneHeight = previous.paneHeight;
        layout_.anchor = previous.anchor;
    } else {
        // The slots may have gone stale while hidden, so the next tick must not take the
        // incremental path. At 12.5 s the advance becomes 1012.5 s, far above the one-second
        // limit, and the position differs even when paused.
        lastPosition_ = kForceLookup;
    }
    Place(lyricsPane_, layout_.lyricsShown, layout_.lyrics);
    Place(comparePane_, layout_.compareShown, layout_.compare);
}

void LyricsView::SetShowMode(int mode) {
    settings_.ShowMode = mode;
    ApplyLayout();
}

std::optional<std::int32_t> LyricsView::OnTick(std::int32_t position, MapState state) {
    const double p = position * 0.001;
    std::optional<std::int32_t> seek;
    bool refresh = state != previousState_;
    if (p != lastPosition_ && state != MAP_STOPPED) {
        if (settings_.ShowMode != 0) {
            const double advance = p - lastPosition_;
            // Small forward steps count as normal playback: 12.0 to 12.3 s is incremental, while a
            // step back or a jump of 5 s is a full lookup. Only a full lookup makes the first tag
            // current before its time has come.
            const bool incremental = advance > 0 && advance <= 1.0;
            // A copy, since the lookup changes the document's slots in place. Its line pointers
            // stay valid because a lookup leaves the lines alone.
            const auto before = document_.Window();
            const bool found = settings_.SentenceMode == kSentenceSingleLine ? document_.LocateLine(p, incremental)
                                                                             : document_.LocateWindow(p, incremental);
            // A scrolling line moves on every tick; the other modes change only with the slots or
            // the words sung.
            refresh |= found && (settings_.SentenceMode == kSentenceScroll || !SameWindow(before, document_.Window()) ||
                                 SungPart(before, settings_.SentenceMode, lastPosition_) !=
                                     SungPart(document_.Window(), settings_.SentenceMode, p));
        }
        // Asked even with the lyrics hidden, so the A-B repeat works in display mode 0 too.
        seek = marks_.SeekFor(p);
        // Updated only now, because the comparison above needs the old position to tell which
        // words were sung before.
        lastPosition_ = p;
    }
    previousState_ = state;
    if (refresh && settings_.ShowMode != 0) RefreshLyrics();
    ArmLineTimer(position, state);
    return seek;
}

void LyricsView::ArmLineTimer(std::int32_t position, MapState state) {
    // Slot 6 holds the next tag's time after either lookup; the end marker's, or none (0), after
    // the last tag. Before the first tag the incremental lookups keep the slots: that tag is next.
    double next = document_.Window()[kCurrentSlot + 1].time;
    if (document_.TagCount() > 0 && position < document_.TagAt(0).time * 1000.0) next = document_.TagAt(0).time;
    // A word-timed line shown filling: its next word comes first.
    const LyricSlot& current = document_.Window()[kCurrentSlot];
    if (SungPart(document_.Window(), settings_.SentenceMode, position * 0.001)) {
        // Word offsets count from the line's own time, so elapsed time goes in and the line's time
        // is added back. For a line at 10 s with a word at offset 1.5, the timer aims at 11.5 s
        // unless the next tag comes first.
        if (const std::optional<double> word = NextWordOffset(*current.line, position * 0.001 - current.time))
            next = std::min(next, current.time + *word);
    }
    // Milliseconds from now: a next time of 14.25 s at position 12000 leaves 2250, and the timer
    // is set to 2251.
    const double delay = next * 1000.0 - position;
    // Nothing is left to wait for in these cases. The timer repeats until killed, so it has to be
    // stopped here and not merely left unset.
    if (state != MAP_PLAYING || settings_.ShowMode == 0 || !document_.IsLoaded() || next >= kEndMarkerTime ||
        delay <= 0) {
        ce::KillTimer(owner_, kTimerLyricsLine);
        return;
    }
    // One millisecond late rather than early: the position is whole milliseconds, truncated.
    ce::SetTimer(owner_, kTimerLyricsLine, static_cast<ce::UINT>(std::ceil(delay)) + 1, nullptr);
}

// Expects marks_ to be changed already and before to hold the earlier state: the old rectangles
// are redrawn to remove the marks, the new ones to show them.
std::optional<std::int32_t> LyricsView::ChangeMarks(AbMarks::Change change, const AbMarks& before) {
    if (change.changed) {
        for (const ce::RECT& rect : {before.RectA(), before.RectB(), marks_.RectA(), marks_.RectB()})
            Invalidate(owner_, rect);
    }
    return change.seek;
}

void LyricsView::ClearMarks() {
    // The copy must come first, as Clear runs while the arguments below are built.
    const AbMarks before = marks_;
    ChangeMarks({marks_.Clear(), std::nullopt}, before);
}

void LyricsView::DrawMarks(ce::HDC dc, const ce::RECT& update) const {
    const ce::HIMAGELIST marks = skin_.GetImageList(kImageListRepeatMarks);
    const ce::RECT rects[] = {marks_.RectA(), marks_.RectB()};
    // The index picks both the rectangle and the image, so the two must stay in the same order, A
    // then B.
    for (int image = 0; image < 2; ++image) {
        ce::RECT common;
        if (ce::IntersectRect(&common, &rects[image], &update))
            ce::ImageList_Draw(marks, image, dc, rects[image].left, rects[image].top, ce::ILD_NORMAL);
    }
}

void LyricsView::Clear() {
    // The pending time belongs to the lines about to be dropped.
    ce::KillTimer(owner_, kTimerLyricsLine);
    document_.Clear();
    shift_ = 0;
    streamTitle_.reset();
    lastPosition_ = kForceLookup;
    RefreshLyrics();
}

void LyricsView::ShowStream(std::u16string title) {
    streamTitle_ = std::move(title);
    RefreshLyrics();
}

void LyricsView::OnOwnerSize(bool minimised) {
    if (!minimised) {
        bubble_.reset();
        return;
    }
    const bool lyricsShown = settings_.ShowMode >= 1 && settings_.ShowMode <= 4;
    // A repeated minimise keeps the bubble that is already there.
    if (bubble_ != nullptr || !lyricsShown || settings_.ShowBubble == 0) return;
    bubble_ = std::make_unique<LyricsBubble>(owner_, skin_);
    bubble_->SetText(BubbleText());
}

std::u16string LyricsView::BubbleText() const {
    // Loaded lyrics win over the stream title; with neither a title nor a current line the text is
    // empty.
    if (!document_.IsLoaded() && streamTitle_) return *streamTitle_;
    const LyricLine* line = document_.Window()[kCurrentSlot].line;
    return line != nullptr ? line->text : std::u16string();
}

void LyricsView::RefreshLyrics() {
    // In Win32 a null window handle makes InvalidateRect redraw every window, hence the check
    // before each pane.
    if (lyricsPane_ != nullptr) ce::InvalidateRect(lyricsPane_, nullptr, false);
    const int mode = settings_.ShowMode;
    if ((mode == 3 || mode == 4) && comparePane_ != nullptr) ce::InvalidateRect(comparePane_, nullptr, false);
    if (bubble_ != nullptr && mode >= 1 && mode <= 4) bubble_->SetText(BubbleText());
}

ce::HFONT LyricsView::Font() {
    // The font is cached and rebuilt only when the settings' bytes differ from those it was made
    // from. A failed creation leaves null, so the next call tries again. The view owns the handle;
    // callers must not delete it.
    if (font_ == nullptr || std::memcmp(&fontMadeFrom_, &settings_.lyricsFont, sizeof fontMadeFrom_) != 0) {
        if (font_ != nullptr) ce::DeleteObject(font_);
        fontMadeFrom_ = settings_.lyricsFont;
        font_ = ce::CreateFontIndirect(&fontMadeFrom_);
    }
    return font_;
}

void LyricsView::PaintPane(PaneKind kind, ce::HDC dc, const ce::RECT& client) {
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (!layout_.drawable || width <= 0 || height <= 0) return;
    PaneContent content;
    content.kind = kind;
    content.loaded = document_.IsLoaded();
    content.window = &document_.Window();
    if (streamTitle_) content.streamTitle = *streamTitle_;
    content.playing = previousState_ == MAP_PLAYING;
    content.sentenceMode = settings_.SentenceMode;
    // The position of the last lookup, not the engine's latest, so the words filled match the
    // slots. Until the tick after a forced lookup it is still kForceLookup.
    content.position = lastPosition_;
    content.width = layout_.paneWidth;
    content.height = layout_.paneHeight;
    content.anchor = layout_.anchor;
    content.marginLeft = geometry_.scale.X(2);
    content.marginRight = geometry_.scale.X(4);
    content.align = settings_.LyricsAlign;
    content.font = Font();
    content.colors = {skin_.GetColor(kColorDisp), skin_.GetListColor(kListColorLyrics),
                      skin_.GetListColor(kListColorLyricsHighLight)};
    // Drawn off screen and copied once, so a scrolling line does not flicker.
    ce::HDC buffer = ce::CreateCompatibleDC(dc);
    // Made from the window's dc: a fresh memory dc holds a one-pixel monochrome bitmap, and a
    // bitmap compatible with that would have no colours.
    ce::HBITMAP bitmap = ce::CreateCompatibleBitmap(dc, width, height);
    const ce::HGDIOBJ previous = ce::SelectObject(buffer, bitmap);
    // Has to cover the whole bitmap, whose contents start undefined, since the pane window does
    // not erase its background.
    DrawLyricsPane(buffer, content);
    ce::BitBlt(dc, 0, 0, width, height, buffer, 0, 0, ce::SRCCOPY);
    // A bitmap must not be deleted while selected into a dc, so the old one goes back first.
    ce::SelectObject(buffer, previous);
    ce::DeleteObject(bitmap);
    ce::DeleteDC(buffer);
}
