// The lyrics view's commands: display and sentence modes, the half-second shifts, the A-B marks
// and the repeat of the current line.
#include "lyrics/lyrics_view.h"
#include "resources/command_ids.h"

namespace {

constexpr double kShiftSeconds = 0.5;

// 0 -> 1 -> 2 -> 3 -> 4 -> 0; a value outside 0..4 becomes 1.
int NextShowMode(int mode) {
    if (mode < 0 || mode > 4) return 1;
    return (mode + 1) % 5;
}

}  // namespace

LyricsCommandResult LyricsView::OnCommand(std::uint16_t id, const PlaybackNow& now) {
    LyricsCommandResult result{true, false, std::nullopt};
    const auto showMode = [this, &result](int mode) {
        SetShowMode(mode);
        result.relayout = true;
    };
    // Shown slots were looked up for the old mode or times: look again at the next tick, also
    // while paused.
    const auto lookAgain = [this] {
        lastPosition_ = kForceLookup;
        RefreshLyrics();
    };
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
            lookAgain();
            break;
        case kCommandLyricsEarlier:
        case kCommandLyricsLater:
            document_.ShiftTimes(id == kCommandLyricsEarlier ? -kShiftSeconds : kShiftSeconds);
            lookAgain();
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
