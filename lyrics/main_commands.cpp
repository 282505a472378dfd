// The main window's commands, each handed to its operation.
#include "lyrics/main_commands.h"

#include "resources/command_ids.h"

// True means the id was recognised and its operation called, not that the operation succeeded; the
// operations report nothing back.
bool RunMainCommand(std::uint32_t id, MainCommandTarget& target) {
    // The high word of a WM_COMMAND parameter carries the notification code, which is 1 for an
    // accelerator, so comparing the whole value would miss commands given by key.
    const auto command = static_cast<std::uint16_t>(id & 0xFFFF);
    // Bookmarks are a run of ids, one per slot, so they are matched by range before the switch.
    // With the first at 20000, id 20003 opens slot 3; the id at first plus count is already
    // outside.
    if (command >= kCommandBookmarkFirst && command < kCommandBookmarkFirst + kBookmarkCount) {
        target.OpenBookmark(command - kCommandBookmarkFirst);
        return true;
    }
    switch (command) {
        case kCommandOk:
            target.RequestClose();
            return true;
        case kCommandDisplayToggle:
            target.DisplayToggle();
            return true;
        case kCommandNextDisplayMode:
        case kCommandShowPlaylist:
        case kCommandShowPlaylistAndLyrics:
        case kCommandShowLyrics:
        case kCommandShowLyricsAndComparison:
        case kCommandShowAll:
        case kCommandSentenceSingleLine:
        case kCommandSentenceScroll:
        case kCommandSentenceMultipleLines:
        case kCommandMarks:
        case kCommandRepeatLine:
        case kCommandLyricsEarlier:
        case kCommandLyricsLater:
        case kCommandLyricsKeepShift:
        case kCommandLyricsResetShift:
            // The view tells these commands apart itself, so it gets the id without its high word.
            target.LyricsCommand(command);
            return true;
        case kCommandDeleteSelection:
            target.DeleteSelection();
            return true;
        case kCommandMoveDown:
            target.MoveSelectionDown();
            return true;
        case kCommandMoveUp:
            target.MoveSelectionUp();
            return true;
        case kCommandDeleteAll:
            target.DeleteAllEntries();
            return true;
        case kCommandPlayPauseSelected:
            target.PlayPauseSelected();
            return true;
        case kCommandSortByName:
            target.SortByCommand(0);
            return true;
        case kCommandSortByPath:
            target.SortByCommand(1);
            return true;
        case kCommandSortByArtist:
            target.SortByCommand(3);
            return true;
        case kCommandReverseOrder:
            // Reversing shares the sort operation and is told apart by its key, 100.
            target.SortByCommand(100);
            return true;
        case kCommandDisplayModeMenu:
            target.ShowDisplayModeMenu();
            return true;
        case kCommandHold:
            target.ToggleHold();
            return true;
        case kCommandHoldDisplay:
            target.ToggleHoldDisplay();
            return true;
        case kCommandPlayStopSelected:
            target.PlayStopSelected();
            return true;
        case kCommandDownloadLyrics:
            target.DownloadLyricsForSelection();
            return true;
        case kCommandBookmarkManager:
            target.ManageBookmarks();
            return true;
        case kCommandBookmarkAdd:
            target.BookmarkCurrentPosition();
            return true;
        case kCommandAbout:
            target.ShowAboutBox();
            return true;
        case kCommandPlaylistEditor:
            target.EditPlaylist();
            return true;
        case kCommandBacklight:
            target.ToggleBacklight();
            return true;
        case kCommandLyricsEditor:
            target.OpenLyricsEditor();
            return true;
        case kCommandEqualizer:
        case kCommandReverb:
        case kCommandEcho:
        case kCommandSurround:
        case kCommandChorus:
            // One operation serves all the effects; the id says which one to toggle.
            target.ToggleEffect(command);
            return true;
        case kCommandOptions:
            target.OpenOptions();
            return true;
        case kCommandSleepTimer:
            target.OpenSleepTimer();
            return true;
        case kCommandOpenFiles:
        case kCommandAddFiles:
            // The flag is true only for the add command, which joins the files to the playlist
            // instead of replacing it.
            target.OpenFiles(command == kCommandAddFiles);
            return true;
        case kCommandOpenUrl:
            target.OpenUrl();
            return true;
        case kCommandSavePlaylist:
            target.SavePlaylistAs();
            return true;
        default:
            // A command without a case ends here, and the caller then offers it to the player
            // window.
            return false;
    }
}

// Only decides and changes nothing. With entry 2 current and playing, selecting 4 gives kPlay;
// selecting 2 gives kTogglePause, or kStop when stopPlaying is set.
SelectedPlay SelectedPlayAction(std::optional<int> selected, int current, MapState state, bool stopPlaying) {
    // Has to come first, since the next test dereferences selected.
    if (!selected) {
        return SelectedPlay::kNothing;
    }
    // Comes before the stop test, so the play/stop command starts a stopped current entry, and
    // plays another entry rather than stopping the one that is running.
    if (state == MAP_STOPPED || *selected != current) {
        return SelectedPlay::kPlay;
    }
    // While the current entry is still starting, the stop request falls through to the pause
    // toggle.
    if (stopPlaying && state != MAP_STARTING) {
        return SelectedPlay::kStop;
    }
    return SelectedPlay::kTogglePause;
}
