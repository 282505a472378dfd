// Line breaking and hit testing of the edit control's text.
#include "platform/controls/edit_layout.h"

#include <algorithm>

#include "platform/controls/edit_text.h"

namespace ce {

namespace {

// Turns text into line records that painting and caret movement can share, and maps pixels back to
// text positions. BreakLines splits at line feeds and hands each hard line to WrapLine when a wrap
// width is given; both append records in text order, each one's next being the start of the one
// after it. LineOfIndex depends on that order for its binary search, while IndexAtX walks a single
// record. Breaking and hit testing agree only if the caller measures with the same font in both.
bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

int Width(std::u16string_view text, std::size_t start, std::size_t end, const MeasureWidth& measure) {
    return measure(text.substr(start, end - start));
}

// Wraps the hard line [start, end) whose break ends at next.
void WrapLine(std::u16string_view text, std::size_t start, std::size_t end, std::size_t next, int width,
              const MeasureWidth& measure, std::vector<EditLine>* lines) {
    std::size_t position = start;
    for (;;) {
        // Try each place a word starts (and the line's end) while the words before it fit.
        bool found = false;
        EditLine fit{};
        // With "ab cd" too wide for the line, at = 3 passes (a blank, then a letter) and leaves
        // fit = {0, 2, 3}. at = 5, the end, fails the width test, so that fit stands and the next
        // round starts at 3.
        for (std::size_t at = position + 1; at <= end; ++at) {
            if (at != end && !(IsBlank(text[at - 1]) && !IsBlank(text[at]))) {
                continue;
            }
            // Blanks before the break are left out of the measurement, so they never push a
            // fitting word to the next line.
            std::size_t drawn = at;
            while (drawn > position && IsBlank(text[drawn - 1])) {
                --drawn;
            }
            if (Width(text, position, drawn, measure) > width) {
                break;
            }
            found = true;
            fit = at == end ? EditLine{position, end, next} : EditLine{position, drawn, at};
            if (at == end) {
                break;
            }
        }
        // An empty hard line gives the loop above nothing to try, yet it still needs a record for
        // the caret to stand on.
        if (position == end) {
            fit = EditLine{position, end, next};
            found = true;
        }
        if (!found) {
            // A word wider than the line: as many characters as fit, at least one.
            std::size_t cut = NextStop(text, position);
            // NextStop returns its own index at the end of the text, so after > cut is what ends
            // the loop there.
            for (std::size_t after = NextStop(text, cut);
                 after <= end && after > cut && Width(text, position, after, measure) <= width;
                 after = NextStop(text, cut)) {
                cut = after;
            }
            fit = cut >= end ? EditLine{position, end, next} : EditLine{position, cut, cut};
        }
        lines->push_back(fit);
        // Only the record that reaches the end of the hard line carries next, so this test ends
        // the loop.
        if (fit.next == next) {
            return;
        }
        position = fit.next;
    }
}

}  // namespace

std::vector<EditLine> BreakLines(std::u16string_view text, bool multiLine, int wrapWidth, const MeasureWidth& measure) {
    std::vector<EditLine> lines;
    if (!multiLine) {
        lines.push_back(EditLine{0, text.size(), text.size()});
        return lines;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t feed = text.find(u'\n', start);
        // In "a\r\nb" the feed is at 2, so end is 1 and next is 3. Testing feed > start first
        // keeps the look back inside this line.
        const std::size_t end = feed == std::u16string_view::npos
                                    ? text.size()
                                    : (feed > start && text[feed - 1] == u'\r' ? feed - 1 : feed);
        const std::size_t next = feed == std::u16string_view::npos ? text.size() : feed + 1;
        if (wrapWidth > 0) {
            WrapLine(text, start, end, next, wrapWidth, measure, &lines);
        } else {
            lines.push_back(EditLine{start, end, next});
        }
        // The return comes after the push, so "a\n" gives {0, 1, 2} and then an empty last line
        // {2, 2, 2}.
        if (feed == std::u16string_view::npos) {
            return lines;
        }
        start = next;
    }
}

std::size_t LineOfIndex(const std::vector<EditLine>& lines, std::size_t index) {
    const auto after = std::upper_bound(lines.begin(), lines.end(), index,
                                        [](std::size_t value, const EditLine& line) { return value < line.start; });
    return after == lines.begin() ? 0 : static_cast<std::size_t>(after - lines.begin()) - 1;
}

std::size_t IndexAtX(std::u16string_view text, const EditLine& line, int x, const MeasureWidth& measure) {
    std::size_t index = line.start;
    int left = 0;
    while (index < line.end) {
        const std::size_t next = std::min(NextStop(text, index), line.end);
        const int right = Width(text, line.start, next, measure);
        // The middle of a character divides its two stops: for one drawn from 10 to 20, x = 14
        // gives the stop before it and x = 15 moves on.
        if (x < (left + right) / 2) {
            return index;
        }
        index = next;
        left = right;
    }
    return line.end;
}

}  // namespace ce
