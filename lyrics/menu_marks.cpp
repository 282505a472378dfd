// Check marks of the repeat, shuffle, display and sentence mode items; the editor and the lyrics
// download greyed while they have nothing to work on.
#include "lyrics/menu_marks.h"

#include "resources/command_ids.h"

namespace {

// The index is the repeat value itself, so the order is fixed: repeat 1 checks kCommandRepeatAll.
constexpr std::uint16_t kRepeatItems[] = {kCommandRepeatNone, kCommandRepeatAll, kCommandRepeatOne};
// Indexed by showMode in the same way; a reordered entry would put the check on the wrong item.
constexpr std::uint16_t kShowModeItems[] = {kCommandShowPlaylist, kCommandShowPlaylistAndLyrics, kCommandShowLyrics,
                                            kCommandShowLyricsAndComparison, kCommandShowAll};
// Indexed by sentenceMode, whose default of 2 checks the multiple-lines item.
constexpr std::uint16_t kSentenceModeItems[] = {kCommandSentenceSingleLine, kCommandSentenceScroll,
                                                kCommandSentenceMultipleLines};

// One item of a group checked: the one at index `chosen` (none when it is out of range).
void AddChoice(std::vector<MenuItemMark>& marks, std::span<const std::uint16_t> items, int chosen) {
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        // The items not chosen get a mark too, so that applying the list clears the check left by
        // an earlier choice.
        marks.push_back({items[index], index == chosen, false});
    }
}

void AddModes(std::vector<MenuItemMark>& marks, const MenuMarkState& state) {
    AddChoice(marks, kShowModeItems, state.showMode);
    AddChoice(marks, kSentenceModeItems, state.sentenceMode);
}

}  // namespace

// Touches no menu, so the result depends on its arguments alone and can be compared item by item.
std::vector<MenuItemMark> MenuMarks(std::uint16_t menu, const MenuMarkState& state) {
    std::vector<MenuItemMark> marks;
    switch (menu) {
        case kCommandMenuListen:
            AddChoice(marks, kRepeatItems, state.repeat);
            marks.push_back({kCommandShuffle, state.shuffle, false});
            break;
        case kCommandMenuTools:
            AddModes(marks, state);
            // These items work on loaded lyrics, whereas the download below needs only a selected
            // row.
            marks.push_back({kCommandLyricsEditor, false, !state.lyricsLoaded});
            marks.push_back({kCommandLyricsKeepShift, false, !state.lyricsLoaded});
            marks.push_back({kCommandLyricsResetShift, false, !state.lyricsLoaded});
            marks.push_back({kCommandDownloadLyrics, false, !state.rowSelected});
            break;
        case kCommandDisplayModeMenu:
            AddModes(marks, state);
            break;
        default:
            break;
    }
    return marks;
}

void ApplyMenuMarks(ce::HMENU menu, std::span<const MenuItemMark> marks) {
    for (const MenuItemMark& mark : marks) {
        // Both states are written either way, because a menu keeps them between openings. By
        // command, items inside nested submenus are found as well.
        ce::CheckMenuItem(menu, mark.command, ce::MF_BYCOMMAND | (mark.checked ? ce::MF_CHECKED : ce::MF_UNCHECKED));
        ce::EnableMenuItem(menu, mark.command, ce::MF_BYCOMMAND | (mark.grayed ? ce::MF_GRAYED : ce::MF_ENABLED));
    }
}
