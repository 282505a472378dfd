// English texts of the menus: one text per command wherever it appears, then the few places that
// read differently and the popups without a command, level by level as in resources/menus.cpp.
#include "resources/command_ids.h"
#include "resources/english/english.h"
#include "resources/menu_ids.h"

namespace resources::english {

namespace {

using ce::MenuItemKey;
using ce::MenuItemText;

// Supplies the English wording for the menus that resources/menus.cpp builds in Russian.
// CommandTable hands out this flat list, keyed by command alone, so "Repeat all" is written once
// for both the Play menu and the tray popup. MenuTable hands out a tree that follows the menus'
// nesting and holds the rest: popups, commands whose wording depends on the place, and the
// bookmark manager's own commands. A command added to the menus needs a row in one of the two, or
// it has no English text.
constexpr MenuItemText kCommandTexts[] = {
    {kCommandOpenFiles, u"Open file..."},
    {kCommandOpenUrl, u"Open URL..."},
    {kCommandBookmarkManager, u"Manage..."},
    {kCommandBookmarkAdd, u"Add bookmark"},
    {kCommandAbout, u"About..."},
    {kCommandExit, u"Exit"},
    {kCommandMoveUp, u"Move up"},
    {kCommandMoveDown, u"Move down"},
    {kCommandDeleteSelection, u"Delete"},
    {kCommandDeleteAll, u"Delete all"},
    {kCommandAddFiles, u"Add file..."},
    {kCommandSortByName, u"Sort by name"},
    {kCommandSortByPath, u"Sort by path"},
    {kCommandSortByArtist, u"Sort by artist"},
    {kCommandReverseOrder, u"Reverse order"},
    {kCommandPlaylistEditor, u"Edit playlist..."},
    {kCommandSavePlaylist, u"Save playlist..."},
    {kCommandRepeatNone, u"No repeat"},
    {kCommandRepeatAll, u"Repeat all"},
    {kCommandRepeatOne, u"Repeat one"},
    {kCommandShuffle, u"Shuffle"},
    {kCommandPlayPause, u"Play/Pause"},
    {kCommandPlayStopSelected, u"Play/Stop"},
    {kCommandStop, u"Stop"},
    {kCommandPrevious, u"Previous track"},
    {kCommandNext, u"Next track"},
    {kCommandRewind, u"Rewind"},
    {kCommandForward, u"Fast forward"},
    {kCommandVolumeUp, u"Volume up"},
    {kCommandVolumeDown, u"Volume down"},
    {kCommandShowPlaylist, u"Playlist"},
    {kCommandShowPlaylistAndLyrics, u"Playlist and lyrics"},
    {kCommandShowLyrics, u"Lyrics"},
    {kCommandShowLyricsAndComparison, u"Lyrics and comparison"},
    {kCommandShowAll, u"All"},
    {kCommandSentenceSingleLine, u"One line"},
    {kCommandSentenceScroll, u"Scrolling"},
    {kCommandSentenceMultipleLines, u"Several lines"},
    {kCommandLyricsEditor, u"Lyrics editor..."},
    {kCommandDownloadLyrics, u"Download lyrics..."},
    {kCommandMarks, u"A-B bookmark"},
    {kCommandRepeatLine, u"Repeat bookmark"},
    {kCommandLyricsEarlier, u"Lyrics 0.5 s earlier"},
    {kCommandLyricsLater, u"Lyrics 0.5 s later"},
    {kCommandLyricsKeepShift, u"Save shift to file"},
    {kCommandLyricsResetShift, u"Reset shift"},
    {kCommandFullScreen, u"Full screen"},
    {kCommandEffects, u"Effects..."},
    {kCommandSleepTimer, u"Sleep timer..."},
    {kCommandOptions, u"Options..."},
    {kCommandDisplayToggle, u"Turn display off"},
    {kCommandBacklight, u"Backlight on/off"},
    {kCommandHold, u"Hold on/off"},
    {kCommandHoldDisplay, u"Hold display on/off"},
    {kCommandShowHide, u"Hide window"},
    {kCommandTopMost, u"Always on top"},
    {kCommandPlayPauseSelected, u"Play"},
    {kCommandClearKey, u"<Clear key>"},
};

// The bookmark popup has id 0 in the base menu, so it can be named only by its position. Counting
// from zero, Open file is 0, Open URL is 1 and the popup is 2; an item inserted above it there
// means changing this number too.
constexpr MenuItemText kFileItems[] = {
    {MenuItemKey::AtPosition(2), u"Bookmarks"},
};

// These popups do carry ids, those of their buttons, so reordering the bar leaves the rows valid.
// Only File has a nested list, because the items of the other three all take their wording from
// kCommandTexts.
constexpr MenuItemText kMainMenuBar[] = {
    {kCommandMenuFile, u"File", kFileItems},
    {kCommandMenuPlaylist, u"List"},
    {kCommandMenuListen, u"Play"},
    {kCommandMenuTools, u"Tools"},
};

// Differs from kCommandTexts on purpose: kCommandVolumeUp reads "Volume up" in the Play menu but
// "Louder" here.
constexpr MenuItemText kPlayerItems[] = {
    {kCommandVolumeUp, u"Louder"},
    {kCommandVolumeDown, u"Quieter"},
};

// The same command reads "Hide window" in the Tools menu and the player popup, hence the override
// for the tray.
constexpr MenuItemText kTrayItems[] = {
    {kCommandShowHide, u"Show window"},
};

// Elsewhere this command reads "Full screen"; in this popup it is the way out.
constexpr MenuItemText kFullScreenItems[] = {
    {kCommandFullScreen, u"Leave full screen"},
};

// The popups' own names are never shown; they are given so that no Russian is left behind.
constexpr MenuItemText kPopupMenus[] = {
    {MenuItemKey::AtPosition(kPopupPlayer), {}, kPlayerItems},
    {MenuItemKey::AtPosition(kPopupTray), u"Tray", kTrayItems},
    {MenuItemKey::AtPosition(kPopupFullScreen), u"Full screen", kFullScreenItems},
};

// These four commands occur in no other menu, so they are worded here and not in kCommandTexts.
// The base menu's separator needs no row, since rows are matched by command.
constexpr MenuItemText kBookmarkManagerItems[] = {
    {kCommandBookmarkChooseFile, u"Settings..."},
    {kCommandBookmarkClear, u"Clear"},
    {kCommandBookmarkUp, u"Move up"},
    {kCommandBookmarkDown, u"Move down"},
};
// The empty text goes with a popup that has no name in the base menu either; the row is there to
// reach the items below it.
constexpr MenuItemText kBookmarkManagerMenu[] = {{MenuItemKey::AtPosition(0), {}, kBookmarkManagerItems}};

// The keys page's popup has no row because its one command, kCommandClearKey, is in kCommandTexts
// and its popup is unnamed. The placeholder bar has none either: its "Dummy" item is not Russian.
constexpr ce::MenuTexts kMenus[] = {
    {kMenuPopups, kPopupMenus},
    {kMenuMainBar, kMainMenuBar},
    {kMenuBookmarkManager, kBookmarkManagerMenu},
};

}  // namespace

std::span<const ce::MenuTexts> MenuTable() { return kMenus; }
std::span<const ce::MenuItemText> CommandTable() { return kCommandTexts; }

}  // namespace resources::english
