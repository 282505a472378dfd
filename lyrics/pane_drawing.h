// Drawing one lyrics pane: the current line highlighted among its neighbours in one of the three
// sentence modes, or the text for missing lyrics or a stream. Pure drawing into a device context.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "lyrics/lyrics_document.h"
#include "platform/gfx/gdi_types.h"

enum class PaneKind { Lyrics, Compare };

enum SentenceModes : int { kSentenceSingleLine = 0, kSentenceScroll = 1, kSentenceMultipleLines = 2 };

struct PaneColors {
    ce::COLORREF background = 0;
    ce::COLORREF text = 0;
    ce::COLORREF highlight = 0;
};

struct PaneContent {
    PaneKind kind = PaneKind::Lyrics;
    bool loaded = false;  // the document read a file
    const std::array<LyricSlot, kWindowSlots>* window = nullptr;
    // Set while a stream plays: its title (may be empty) stands in for the lyrics.
    std::optional<std::u16string_view> streamTitle;
    bool playing = false;  // chooses the text for missing lyrics
    int sentenceMode = kSentenceMultipleLines;
    double position = 0;  // seconds, the tick's last position: scrolls a line, fills its sung words
    int width = 1;
    int height = 1;
    int anchor = 0;
    int marginLeft = 0;  // the text rectangle of the multi-line modes
    int marginRight = 0;
    int align = 1;  // 0 left, 1 centre, 2 right
    ce::HFONT font = nullptr;
    PaneColors colors;
};

// The top of the current line in the scrolling and several-lines modes: it starts at the anchor
// when its time comes and rises by its own height until the next tag's time (scrolling), or is
// centred on the anchor (several lines); never below the anchor. A next tag at the line's own
// time, or none (nextTime absent), keeps a scrolling line at the anchor.
int CurrentLineTop(int sentenceMode, int anchor, int lineHeight, double position, double lineTime,
                   std::optional<double> nextTime);

// How much of the current line's text the lyrics pane shows as sung at position (karaoke), for a
// word-timed line in the one-line and several-lines modes; nothing otherwise (the whole line is
// highlighted). A change of it is a change of the picture.
std::optional<std::size_t> SungPart(const std::array<LyricSlot, kWindowSlots>& window, int sentenceMode,
                                    double position);

// Fills the width x height pane with the background and draws the content; the device context's
// text colour, background mode and font are as before afterwards.
void DrawLyricsPane(ce::HDC dc, const PaneContent& content);
