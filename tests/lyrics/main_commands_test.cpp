// The main window's dispatcher: which operation each id reaches, and what the selected row's
// play commands do.
#include "lyrics/main_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/command_ids.h"

namespace {

// Names the operation it was asked for, with its argument.
class RecordingTarget : public MainCommandTarget {
public:
    // Holds just the latest call and starts empty, so an empty string after a dispatch means that
    // no operation ran.
    std::string last;

    void RequestClose() override { last = "close"; }
    void DisplayToggle() override { last = "display"; }
    void OpenBookmark(int slot) override { last = "bookmark " + std::to_string(slot); }
    // The id goes into the text because several ids share this one operation: the table below
    // tells "lyrics 40019" from "lyrics 40104", which a plain "lyrics" would not.
    void LyricsCommand(std::uint16_t command) override { last = "lyrics " + std::to_string(command); }
    void MoveSelectionUp() override { last = "up"; }
    void MoveSelectionDown() override { last = "down"; }
    void DeleteSelection() override { last = "delete"; }
    void DeleteAllEntries() override { last = "delete all"; }
    void PlayPauseSelected() override { last = "play/pause selected"; }
    void PlayStopSelected() override { last = "play/stop selected"; }
    void SortByCommand(int key) override { last = "sort " + std::to_string(key); }
    void ShowDisplayModeMenu() override { last = "mode menu"; }
    void ToggleHold() override { last = "hold"; }
    void ToggleHoldDisplay() override { last = "hold display"; }
    void DownloadLyricsForSelection() override { last = "download"; }
    void ManageBookmarks() override { last = "manage"; }
    void BookmarkCurrentPosition() override { last = "add bookmark"; }
    void ShowAboutBox() override { last = "about"; }
    void EditPlaylist() override { last = "playlist editor"; }
    void ToggleBacklight() override { last = "backlight"; }
    void OpenLyricsEditor() override { last = "editor"; }
    void ToggleEffect(std::uint16_t command) override { last = "effect " + std::to_string(command); }
    void OpenOptions() override { last = "options"; }
    void OpenSleepTimer() override { last = "sleep timer"; }
    // The flag picks the text, so opening files and adding them, which share this method, stay
    // distinguishable in the table.
    void OpenFiles(bool add) override { last = add ? "add files" : "open files"; }
    void OpenUrl() override { last = "open url"; }
    void SavePlaylistAs() override { last = "save playlist"; }
};

// Runs the dispatcher once per id and checks both of its answers: the returned flag and the
// operation recorded. The bookmark ids form a run of eight, so first + 7 must reach slot 7 and
// first + 8 must be refused. The id with 0x10000 set must act like the bare id, so the dispatcher
// has to look at the low word alone.
TEST(MainCommands, EachIdReachesItsOperationAndTheRestGoToThePlayerWindow) {
    const struct {
        std::uint32_t id;
        const char* operation;  // empty: not the main window's
    } cases[] = {
        {kCommandOk, "close"},
        {kCommandDisplayToggle, "display"},
        {kCommandBookmarkFirst, "bookmark 0"},
        {kCommandBookmarkFirst + 7, "bookmark 7"},
        {kCommandBookmarkFirst + 8, ""},
        {kCommandNextDisplayMode, "lyrics 40019"},
        {kCommandShowAll, "lyrics 40104"},
        {kCommandSentenceScroll, "lyrics 40108"},
        {kCommandMarks, "lyrics 40112"},
        {kCommandLyricsLater, "lyrics 40127"},
        {kCommandMoveUp, "up"},
        {kCommandDeleteAll, "delete all"},
        {kCommandPlayPauseSelected, "play/pause selected"},
        {kCommandPlayStopSelected, "play/stop selected"},
        {kCommandSortByName, "sort 0"},
        {kCommandSortByPath, "sort 1"},
        {kCommandSortByArtist, "sort 3"},
        {kCommandReverseOrder, "sort 100"},
        {kCommandDisplayModeMenu, "mode menu"},
        {kCommandHold, "hold"},
        {kCommandHoldDisplay, "hold display"},
        {kCommandDownloadLyrics, "download"},
        {kCommandBookmarkManager, "manage"},
        {kCommandBookmarkAdd, "add bookmark"},
        {kCommandAbout, "about"},
        {kCommandPlaylistEditor, "playlist editor"},
        {kCommandBacklight, "backlight"},
        {kCommandLyricsEditor, "editor"},
        {kCommandChorus, "effect 40180"},
        {kCommandOptions, "options"},
        {kCommandSleepTimer, "sleep timer"},
        {0x10000u | kCommandHold, "hold"},  // a notification code in the high word
        {kCommandPlayPause, ""},
        {kCommandExit, ""},
        {kCommandOpenFiles, "open files"},
        {kCommandAddFiles, "add files"},
        {kCommandOpenUrl, "open url"},
        {kCommandSavePlaylist, "save playlist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh target for each id; a shared one would keep the previous case's text and hide an
        // id that reached nothing.
        RecordingTarget target;
        // The first character stands for the whole string: an empty operation begins with its
        // terminator, so the expected result is false and the caller can pass the id on.
        EXPECT_EQ(RunMainCommand(c.id, target), *c.operation != '\0');
        // For a refused id this compares with the empty string, which proves that the dispatcher
        // did not act and then return false.
        EXPECT_EQ(target.last, c.operation);
    }
}

// A row other than the current one is played whatever the state: row 3 with current row 2 gives
// kPlay both while playing and while paused. On the current row the state and the flag decide
// together.
TEST(MainCommands, SelectedRowPlaysStopsOrPauses) {
    const struct {
        // The empty selection is paired with current row 0 and a playing track, so treating "none"
        // as row 0 would give kStop and fail.
        std::optional<int> selected;
        int current;
        MapState state;
        // Chooses between stopping and pausing on the current row: row 2 while playing gives kStop
        // with true and kTogglePause with false. With true, a track that is still starting gets
        // kTogglePause rather than kStop, and a stopped one is played.
        bool stopPlaying;
        SelectedPlay action;
    } cases[] = {
        {std::nullopt, 0, MAP_PLAYING, true, SelectedPlay::kNothing},
        {2, 2, MAP_STOPPED, true, SelectedPlay::kPlay},
        {2, 2, MAP_PLAYING, true, SelectedPlay::kStop},
        {2, 2, MAP_PAUSED, true, SelectedPlay::kStop},
        {3, 2, MAP_PLAYING, true, SelectedPlay::kPlay},
        {2, 2, MAP_STARTING, true, SelectedPlay::kTogglePause},
        {2, 2, MAP_PLAYING, false, SelectedPlay::kTogglePause},
        {3, 2, MAP_PAUSED, false, SelectedPlay::kPlay},
    };
    for (const auto& c : cases) {
        // The states are printed on failure; an empty selection shows as -1 because std::optional
        // has no stream output of its own.
        EXPECT_EQ(SelectedPlayAction(c.selected, c.current, c.state, c.stopPlaying), c.action)
            << c.selected.value_or(-1) << " " << c.current << " " << c.state << " " << c.stopPlaying;
    }
}

}  // namespace
