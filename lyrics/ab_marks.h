// The A-B marks: set by hand (two presses at least three seconds apart) or from the current lyric
// line, kept by the tick (a seek back to A), and placed as two small pictures at the seek bar.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/map_api.h"
#include "lyrics/lyrics_document.h"
#include "lyrics/pane_layout.h"

class AbMarks {
public:
    struct Change {
        bool changed = false;  // both marks' rectangles need drawing again
        std::optional<std::int32_t> seek;  // milliseconds the window seeks to
    };

    // The seek bar the marks stand at; its top includes the full-screen offset.
    void SetSeekBar(DpiScale scale, int seekBarTop);

    // Both set: clear them. Else, unless paused or starting, set A at position, then B (or A and
    // B swapped when the second press lies before A) and seek to A; a second press less than
    // three whole seconds from A does nothing.
    Change Toggle(std::int32_t position, std::int32_t duration, MapState state);
    // Marks around the document's current line (its time to the next tag's, or to the track's
    // end after the last line), or clears them; without lyrics or a current line as Toggle.
    Change RepeatLine(const LyricsDocument& document, std::int32_t position, std::int32_t duration, MapState state);
    // True when a mark was set.
    bool Clear();

    // Where playback must go at position (seconds) to stay between the marks.
    std::optional<std::int32_t> SeekFor(double position) const;

    bool IsSet() const { return a_ >= 0; }
    std::int32_t A() const { return a_; }
    std::int32_t B() const { return b_; }
    // Empty while the mark is not set.
    ce::RECT RectA() const;
    ce::RECT RectB() const;

private:
    int MarkX(std::int32_t time, std::int32_t duration) const;

    std::int32_t a_ = -1;
    std::int32_t b_ = -1;
    int xA_ = 0;
    int xB_ = 0;
    DpiScale scale_;
    int seekBarTop_ = 0;
};
