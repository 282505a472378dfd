// The lines of an edit control's text as it draws them, and the way from a pixel back to a text
// position; the caller measures widths with its font.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace ce {

struct EditLine {
    std::size_t start;
    std::size_t end;  // the drawn text ends here: before a line break or the blanks a wrap leaves
    std::size_t next;  // the next line starts here
};

// The width in pixels of one piece of a line.
using MeasureWidth = std::function<int(std::u16string_view)>;

// Without multiLine the whole text is one line. Otherwise lines end at "\r\n" and "\n", and with
// wrapWidth > 0 a longer line breaks after the last blank that keeps it within the width, or
// inside a word wider than that. Never empty: an empty text has one empty line.
std::vector<EditLine> BreakLines(std::u16string_view text, bool multiLine, int wrapWidth, const MeasureWidth& measure);

// The line a caret at index stands on; a position where a line wraps belongs to the next line.
std::size_t LineOfIndex(const std::vector<EditLine>& lines, std::size_t index);

// The caret stop of line nearest to x pixels from the line's start.
std::size_t IndexAtX(std::u16string_view text, const EditLine& line, int x, const MeasureWidth& measure);

}  // namespace ce
