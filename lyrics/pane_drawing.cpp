// The lyrics pane's picture: one line, a scrolling line among its neighbours, or several lines
// standing around the anchor, and the texts shown when there is nothing to time.
#include "lyrics/pane_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/gdi.h"
#include "platform/res/resources.h"
#include "resources/string_ids.h"

namespace {

// The text a pane shows of a line; the compare pane shows nothing of a line without one.
std::optional<std::u16string_view> OwnText(const LyricLine& line, PaneKind kind) {
    if (kind == PaneKind::Lyrics) return std::u16string_view(line.text);
    if (line.compareText) return std::u16string_view(*line.compareText);
    return std::nullopt;
}

class PaneText {
public:
    PaneText(ce::HDC dc, const PaneContent& content)
        : dc_(dc),
          // A Hebrew or Arabic line reads from the right and left alignment puts it at its start.
          format_(static_cast<ce::UINT>(std::clamp(content.align, 0, 2)) | ce::DT_WORDBREAK | ce::DT_NOPREFIX |
                  ce::DT_OWNDIRECTION) {
        ce::TEXTMETRICW metrics{};
        ce::GetTextMetrics(dc, &metrics);
        emptyHeight_ = metrics.height;
    }

    int Measure(std::optional<std::u16string_view> text, int left, int right) const {
        if (!text) return emptyHeight_;
        ce::RECT box{left, 0, right, 0};
        ce::DrawText(dc_, text->data(), static_cast<int>(text->size()), &box, format_ | ce::DT_CALCRECT);
        return box.bottom - box.top;
    }

    // Draws text with its top at top; returns its height.
    int Draw(std::optional<std::u16string_view> text, int left, int right, int top, int bottom,
             ce::COLORREF colour) const {
        const int height = Measure(text, left, right);
        if (text) {
            ce::SetTextColor(dc_, colour);
            ce::RECT box{left, top, right, std::max(bottom, top + height)};
            ce::DrawText(dc_, text->data(), static_cast<int>(text->size()), &box, format_);
        }
        return height;
    }

    // The current line of a word-timed text: the words sung by now in the highlight, the rest as
    // the other lines. The box as Draw's; returns the height.
    int DrawSung(std::u16string_view text, std::size_t sung, int left, int right, int top, int bottom,
                 const PaneColors& colors) const {
        if (sung >= text.size()) return Draw(text, left, right, top, bottom, colors.highlight);
        const int height = Draw(text, left, right, top, bottom, colors.text);
        if (sung == 0) return height;
        const ce::RECT box{left, top, right, std::max(bottom, top + height)};
        const int length = static_cast<int>(text.size());
        for (const ce::RECT& part :
             ce::GetDrawTextRangeBoxes(dc_, text.data(), length, box, format_, 0, static_cast<int>(sung))) {
            // The pane is drawn off screen into a device context of no clip of its own.
            ce::IntersectClipRect(dc_, part.left, part.top, part.right, part.bottom);
            Draw(text, left, right, top, bottom, colors.highlight);
            ce::SelectClipRgn(dc_, nullptr);
        }
        return height;
    }

private:
    ce::HDC dc_;
    ce::UINT format_;
    int emptyHeight_ = 0;
};

void DrawMessage(const PaneText& text, const PaneContent& content) {
    if (content.streamTitle) {
        if (content.kind != PaneKind::Lyrics || content.streamTitle->empty()) return;
        const int height = text.Measure(content.streamTitle, 0, content.width);
        text.Draw(content.streamTitle, 0, content.width, std::max(content.anchor - height / 2, 0), content.height,
                  content.colors.highlight);
        return;
    }
    const std::u16string_view message = ce::ResourceText(content.playing ? kStringNoLyrics : kStringWelcome);
    text.Draw(message, 0, content.width, 0, content.height, content.colors.text);
}

// The current line in the highlight, or only its sung words for a word-timed line in the modes
// that keep it still.
int DrawCurrent(const PaneText& text, const PaneContent& content, const LyricSlot& current, int left, int right,
                int top) {
    const std::optional<std::u16string_view> own = OwnText(*current.line, content.kind);
    const std::optional<std::size_t> sung = content.kind == PaneKind::Lyrics
                                                ? SungPart(*content.window, content.sentenceMode, content.position)
                                                : std::nullopt;
    if (!sung) return text.Draw(own, left, right, top, content.height, content.colors.highlight);
    return text.DrawSung(*own, *sung, left, right, top, content.height, content.colors);
}

void DrawLines(const PaneText& text, const PaneContent& content) {
    const auto& window = *content.window;
    const LyricSlot& current = window[kCurrentSlot];
    if (current.line == nullptr) return;
    if (content.sentenceMode == kSentenceSingleLine) {
        DrawCurrent(text, content, current, 0, content.width, 0);
        return;
    }
    const LyricSlot& next = window[kCurrentSlot + 1];
    const std::optional<double> nextTime = next.line != nullptr ? std::optional(next.time) : std::nullopt;
    const int lineHeight = text.Measure(current.line->text, 0, content.width);
    const int currentTop =
        CurrentLineTop(content.sentenceMode, content.anchor, lineHeight, content.position, current.time, nextTime);
    const int left = content.marginLeft;
    const int right = content.width - content.marginRight;

    int y = currentTop;
    for (std::size_t slot = kCurrentSlot; slot-- > 0 && window[slot].line != nullptr;) {
        const std::optional<std::u16string_view> own = OwnText(*window[slot].line, content.kind);
        y -= text.Measure(own, left, right);
        text.Draw(own, left, right, y, content.height, content.colors.text);
        if (y < 0) break;
    }
    int top = currentTop;
    int bottom = top + DrawCurrent(text, content, current, left, right, top);
    for (std::size_t slot = kCurrentSlot + 1; slot < kWindowSlots && window[slot].line != nullptr; ++slot) {
        if (top >= content.height || bottom > content.height) break;
        top = bottom;
        bottom = top + text.Draw(OwnText(*window[slot].line, content.kind), left, right, top, content.height,
                                 content.colors.text);
    }
}

}  // namespace

int CurrentLineTop(int sentenceMode, int anchor, int lineHeight, double position, double lineTime,
                   std::optional<double> nextTime) {
    const bool zeroInterval = nextTime && *nextTime - lineTime == 0;
    if (zeroInterval || (sentenceMode == kSentenceScroll && !nextTime)) return anchor;
    if (sentenceMode != kSentenceScroll) return std::min(anchor, anchor - lineHeight / 2);
    const double interval = *nextTime - lineTime;
    const double top = anchor - lineHeight * (position - lineTime) / interval;
    // A tiny interval gives a huge or non-finite quotient, which no integer holds.
    if (!(top < anchor)) return anchor;
    return static_cast<int>(std::max(top, -1.0e6));
}

std::optional<std::size_t> SungPart(const std::array<LyricSlot, kWindowSlots>& window, int sentenceMode,
                                    double position) {
    const LyricSlot& current = window[kCurrentSlot];
    if (current.line == nullptr || current.line->words.empty() || sentenceMode == kSentenceScroll) return std::nullopt;
    return SungLength(*current.line, position - current.time);
}

void DrawLyricsPane(ce::HDC dc, const PaneContent& content) {
    ce::HBRUSH background = ce::CreateSolidBrush(content.colors.background);
    const ce::RECT whole{0, 0, content.width, content.height};
    ce::FillRect(dc, &whole, background);
    ce::DeleteObject(background);

    const ce::COLORREF oldColour = ce::GetTextColor(dc);
    const int oldMode = ce::SetBkMode(dc, ce::TRANSPARENT);
    const ce::HGDIOBJ oldFont = content.font != nullptr ? ce::SelectObject(dc, content.font) : nullptr;
    const PaneText text(dc, content);
    if (!content.loaded)
        DrawMessage(text, content);
    else if (content.window != nullptr)
        DrawLines(text, content);
    if (oldFont != nullptr) ce::SelectObject(dc, oldFont);
    ce::SetBkMode(dc, oldMode);
    ce::SetTextColor(dc, oldColour);
}
