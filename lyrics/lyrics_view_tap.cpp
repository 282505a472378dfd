// Taps on the lyrics panes: the line under the pen, found by stacking the shown slots as the pane
// draws them, becomes a seek on release; a held tap is the owner's popup instead.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "lyrics/lyrics_view.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/gesture.h"
#include "platform/ui/ui.h"

namespace {

// A slot's text in a pane of kind, or nothing (drawn as one empty line).
std::optional<std::u16string_view> TextOf(const LyricLine& line, PaneKind kind) {
    // The lyrics pane always has text for a line, though it may be empty, while the compare pane
    // may have none.
    if (kind == PaneKind::Lyrics) return std::u16string_view(line.text);
    if (line.compareText) return std::u16string_view(*line.compareText);
    return std::nullopt;
}

}  // namespace

// Clearing the stored time first means a press that hits no line, or turns into a held tap, leaves
// nothing for OnPaneRelease to seek to.
PanePress LyricsView::OnPanePress(ce::POINT point) {
    tappedTime_.reset();
    if (!layout_.drawable || settings_.ShowMode == 0 || !document_.IsLoaded() || streamTitle_) {
        return PanePress::kElsewhere;
    }
    const struct {
        PaneKind kind;
        ce::HWND pane;
        bool shown;
        const ce::RECT& rect;
    } panes[] = {{PaneKind::Lyrics, lyricsPane_, layout_.lyricsShown, layout_.lyrics},
                 {PaneKind::Compare, comparePane_, layout_.compareShown, layout_.compare}};
    for (const auto& pane : panes) {
        if (!pane.shown || pane.pane == nullptr || !ce::PtInRect(&pane.rect, point)) continue;
        // Pane rectangles and the press share the owner's coordinates, while LineTimeAt wants them
        // relative to the pane: a press at y 130 in a pane whose top is 100 is looked up at 30.
        const std::optional<double> time =
            LineTimeAt(pane.kind, pane.pane, {point.x - pane.rect.left, point.y - pane.rect.top});
        if (!time) return PanePress::kElsewhere;
        ce::SHRGINFO gesture{sizeof(ce::SHRGINFO), owner_, point, ce::SHRG_RETURNCMD};
        // The gesture is asked for only once a line is found, and the time is stored only after
        // it, so a hold never becomes a seek.
        if (ce::RecognizeGesture(&gesture) == ce::GN_CONTEXTMENU) return PanePress::kHeld;
        tappedTime_ = time;
        pressPoint_ = point;
        return PanePress::kTap;
    }
    return PanePress::kElsewhere;
}

void LyricsView::OnPaneMove(ce::POINT point) {
    const int tolerance = ce::HoldTolerance();
    // Leaving the tolerance on either axis drops the tap for good; moving back does not restore
    // it.
    if (std::abs(point.x - pressPoint_.x) > tolerance || std::abs(point.y - pressPoint_.y) > tolerance) {
        tappedTime_.reset();
    }
}

std::optional<std::int32_t> LyricsView::OnPaneRelease() {
    const std::optional<double> time = tappedTime_;
    tappedTime_.reset();
    if (!time) return std::nullopt;
    // Seconds become whole milliseconds, rounded down, so 12.3456 gives 12345; a negative time
    // seeks to 0.
    return static_cast<std::int32_t>(std::max(0.0, std::floor(*time * 1000.0)));
}

// Repeats the stacking of DrawLines in pane_drawing.cpp without drawing, so a change to the order
// or stop rules there has to be made here too. The point is relative to the pane.
std::optional<double> LyricsView::LineTimeAt(PaneKind kind, ce::HWND pane, ce::POINT point) {
    const auto& window = document_.Window();
    const LyricSlot& current = window[kCurrentSlot];
    if (current.line == nullptr) return std::nullopt;
    // With one line on show the whole pane stands for it, wherever the pen is.
    if (settings_.SentenceMode == kSentenceSingleLine) return current.time;

    ce::HDC dc = ce::GetDC(pane);
    const ce::HGDIOBJ oldFont = ce::SelectObject(dc, Font());
    ce::TEXTMETRICW metrics{};
    ce::GetTextMetrics(dc, &metrics);
    // Clamping keeps a stray setting from turning on other format bits; 0, 1 and 2 are left,
    // centre and right.
    const ce::UINT format = static_cast<ce::UINT>(std::clamp(settings_.LyricsAlign, 0, 2)) | ce::DT_WORDBREAK |
                            ce::DT_NOPREFIX | ce::DT_CALCRECT;
    const auto measure = [&](std::optional<std::u16string_view> text, int left, int right) {
        if (!text) return metrics.height;
        ce::RECT box{left, 0, right, 0};
        ce::DrawText(dc, text->data(), static_cast<int>(text->size()), &box, format);
        return static_cast<int>(box.bottom - box.top);
    };
    const int left = geometry_.scale.X(2);
    const int right = layout_.paneWidth - geometry_.scale.X(4);
    const LyricSlot& next = window[kCurrentSlot + 1];
    const std::optional<double> nextTime = next.line != nullptr ? std::optional(next.time) : std::nullopt;
    // Both panes take the top from the lyrics text at full pane width, as the drawing does.
    // Outside scroll mode, an anchor of 100 and a height of 30 give a top of 85.
    const int currentTop =
        CurrentLineTop(settings_.SentenceMode, layout_.anchor, measure(current.line->text, 0, layout_.paneWidth),
                       lastPosition_, current.time, nextTime);
    std::optional<double> found;
    // The current line and those after it stand downwards from its top, each drawn only while the
    // one before it ended inside the pane; those before the current line stand upwards.
    int top = currentTop;
    for (std::size_t slot = kCurrentSlot; !found && slot < kWindowSlots && window[slot].line != nullptr; ++slot) {
        const int bottom = top + measure(TextOf(*window[slot].line, kind), left, right);
        if (point.y >= top && point.y < bottom) found = window[slot].time;
        // Tested after the hit, so a line cut by the pane's lower edge still answers, but nothing
        // after it does.
        if (top >= layout_.paneHeight || bottom > layout_.paneHeight) break;
        top = bottom;
    }
    int bottom = currentTop;
    // The index is compared before it is decremented, so the body runs from the slot before the
    // current one down to 0 and the unsigned index is not used after wrapping.
    for (std::size_t slot = kCurrentSlot; !found && slot-- > 0 && window[slot].line != nullptr;) {
        const int above = bottom - measure(TextOf(*window[slot].line, kind), left, right);
        if (point.y >= above && point.y < bottom) found = window[slot].time;
        bottom = above;
    }
    // Both loops end through found rather than returning, so the font is put back and the device
    // context released on every path.
    ce::SelectObject(dc, oldFont);
    ce::ReleaseDC(pane, dc);
    return found;
}
