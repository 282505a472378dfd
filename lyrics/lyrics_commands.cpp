// The lyrics view's commands: display and sentence modes, the half-second shifts and their
// lasting form, the A-B marks and the repeat of the current line.
#include "lyrics/lyrics_view.h"
#include "lyrics/lyrics_view_offsets.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// Carries out the view's commands and hands the caller, in the result, what is left to do: a new
// layout, a seek or a notice. Time shifts pass through MoveTimes, which changes the document's
// times and shift_ together. shift_ is thus the sum of the moves not yet in the file, and the same
// total is stored under the file's path to be applied again on the next load.
constexpr double kShiftSeconds = 0.5;

// 0 -> 1 -> 2 -> 3 -> 4 -> 0; a value outside 0..4 becomes 1.
int NextShowMode(int mode) {
    if (mode < 0 || mode > 4) return 1;
    return (mode + 1) % 5;
}

}  // namespace

void LyricsView::OnLyricsLoaded() {
    // Zeroed first because MoveTimes adds to shift_; the previous lyrics' shift would otherwise be
    // counted in.
    shift_ = 0;
    if (const double stored = StoredLyricsShift(document_.Path()); stored != 0) MoveTimes(stored);
}

bool LyricsView::MoveTimes(double delta) {
    // False tells callers that nothing moved, so they leave the stored shift alone.
    if (!document_.IsLoaded() || document_.TagCount() == 0) return false;
    document_.ShiftTimes(delta);
    shift_ += delta;
    LookAgain();
    return true;
}

void LyricsView::LookAgain() {
    // New times or another sentence mode can change what is shown while the position stands still,
    // so the remembered position is overwritten before refreshing.
    lastPosition_ = kForceLookup;
    RefreshLyrics();
}

LyricsCommandResult LyricsView::OnCommand(std::uint16_t id, const PlaybackNow& now) {
    LyricsCommandResult result{true, false, std::nullopt, std::nullopt};
    const auto showMode = [this, &result](int mode) {
        SetShowMode(mode);
        result.relayout = true;
    };
    // Copied ahead of the switch because Toggle and RepeatLine run on marks_ before ChangeMarks
    // receives the earlier marks.
    const AbMarks before = marks_;
    switch (id) {
        case kCommandShowPlaylist:
            showMode(0);
            break;
        case kCommandShowPlaylistAndLyrics:
            showMode(1);
            break;
        case kCommandShowLyrics:
            showMode(2);
            break;
        case kCommandShowLyricsAndComparison:
            showMode(3);
            break;
        case kCommandShowAll:
            showMode(4);
            break;
        case kCommandNextDisplayMode:
            showMode(NextShowMode(settings_.ShowMode));
            break;
        case kCommandSentenceSingleLine:
        case kCommandSentenceScroll:
        case kCommandSentenceMultipleLines:
            settings_.SentenceMode = id == kCommandSentenceSingleLine ? kSentenceSingleLine
                                     : id == kCommandSentenceScroll   ? kSentenceScroll
                                                                      : kSentenceMultipleLines;
            LookAgain();
            break;
        case kCommandLyricsEarlier:
        case kCommandLyricsLater:
            if (MoveTimes(id == kCommandLyricsEarlier ? -kShiftSeconds : kShiftSeconds)) {
                // Stores the total, not the step: two later commands and one earlier, from 0,
                // store 0.5.
                StoreLyricsShift(document_.Path(), shift_);
            }
            break;
        case kCommandLyricsKeepShift:
            // The file keeps the old times when the write fails, and so the store its shift.
            if (shift_ != 0 && document_.SaveOverLoadedFile()) {
                // The file now contains the shift; keeping it in the store would apply it twice on
                // the next load.
                shift_ = 0;
                StoreLyricsShift(document_.Path(), 0);
            } else if (shift_ != 0) {
                result.notice = kStringLyricsNotSaved;
            }
            break;
        case kCommandLyricsResetShift:
            // Moving by the negated total brings shift_ back to 0: a shift of 1.5 is undone by
            // -1.5.
            if (shift_ != 0 && MoveTimes(-shift_)) StoreLyricsShift(document_.Path(), 0);
            break;
        case kCommandMarks:
            result.seek = ChangeMarks(marks_.Toggle(now.position, now.duration, now.state), before);
            break;
        case kCommandRepeatLine:
            result.seek = ChangeMarks(marks_.RepeatLine(document_, now.position, now.duration, now.state), before);
            break;
        default:
            result.handled = false;
            break;
    }
    return result;
}
