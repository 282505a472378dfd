// The lyrics editor in the player window on the demo song with the null driver: taps stamp the
// position heard, save and reload agree, a track change leaves the document alone, "back 5 s"
// stops at the start, and closing without saving changes nothing.
#include "prefs/lyrics_editor/lyrics_editor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "lyrics/lyrics_view_offsets.h"
#include "platform/base/file.h"
#include "platform/base/wide_string.h"
#include "platform/controls/list_view.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/app/player_fixture.h"
#include "tests/prefs/lyrics_editor/same_rows.h"

namespace {

// Drives the lyrics editor against a real player window and engine, through the messages a user's
// taps and buttons would cause. The fixture plays a copy of the demo song and hands the editor
// callbacks that forward to the window while recording the positions read and the saves reported.
// Tests select a row, stamp or tap it, save or close, and then compare three things: the editor's
// rows, the window's document and the file on disk. The song must be open with its lyrics loaded
// before the editor is created, because the rows are taken from that document.
constexpr std::int32_t kTickMs = 333;

class LyricsEditorTest : public playertest::PlayerTest {
protected:
    // Works on copies in the temporary folder, since the tests save over the lyrics. Song and
    // lyrics share a base name so that the player pairs them, and the original bytes are kept to
    // tell later whether the file was written.
    void SetUp() override {
        PlayerTest::SetUp();
        song_ = home_.Native() + "/demo.mp3";
        std::filesystem::copy_file(TAVORIN_DEMO_SONG, song_);
        std::filesystem::copy_file(TAVORIN_DEMO_LYRICS, home_.Native() + "/demo.lrc");
        ASSERT_TRUE(ce::ReadWholeFile(Lyrics(), original_));
    }

    std::u16string Lyrics() const { return ce::WidePath(home_.Native() + "/demo.lrc"); }

    // The editor over the playing demo song (and a second track), as the window's command makes it.
    LyricsEditor& OpenEditor() {
        // The second track gives a test something to switch to while the editor stays open on the
        // first.
        MainWindow& window = Open({song_, playertest::Track("two")});
        EXPECT_TRUE(WaitForState(MAP_PLAYING));
        EXPECT_TRUE(window.Lyrics().IsLoaded());
        positions_ = {};
        EditorPlayback controls;
        controls.play = [&window] { window.Play(-1); };
        controls.pause = [&window] { window.Pause(); };
        controls.stop = [&window] { window.OnCommand(kCommandStop); };
        controls.seek = [&window](std::int32_t ms) { mapSeek(window.Engine(), ms); };
        // Records each position handed to the editor, so a test can compare a stamp with the exact
        // reading it came from instead of a later one.
        controls.position = [this, &window] {
            positions_.push_back(mapGetPosition(window.Engine()));
            return positions_.back();
        };
        // Looked up at each call rather than captured once, so the answer follows the playlist
        // when the track changes under the open editor.
        controls.currentTrack = [&window] { return window.Entries().CurrentEntry()->path; };
        controls.saved = [this](const EditorSaved& saved) { saves_.push_back(saved); };
        editor_ = std::make_unique<LyricsEditor>(window.Handle(), window.Lyrics(), controls, ce::WidePath(song_));
        EXPECT_TRUE(editor_->Create());
        return *editor_;
    }

    void Select(int row) {
        // State and mask both name the selected bit, so the message sets that bit and leaves the
        // row's other states as they are.
        ce::LVITEM state{ce::LVIF_STATE, 0, 0, ce::LVIS_SELECTED, ce::LVIS_SELECTED, nullptr, 0, 0, 0};
        ce::SendDlgItemMessage(editor_->Window(), kControlLyricsEditorList, ce::LVM_SETITEMSTATE, row,
                               reinterpret_cast<ce::LPARAM>(&state));
    }

    // The notification's header carries no row, so a test has to call Select first to decide which
    // row the tap stamps.
    void Tap() {
        const ce::HWND list = ce::GetDlgItem(editor_->Window(), kControlLyricsEditorList);
        ce::NMHDR header{list, kControlLyricsEditorList, ce::NM_CLICK};
        ce::SendMessage(editor_->Window(), ce::WM_NOTIFY, kControlLyricsEditorList,
                        reinterpret_cast<ce::LPARAM>(&header));
    }

    // Sent, not posted: the command has been handled when this returns, so its effects can be
    // checked at once.
    void Command(std::uint16_t id) { ce::SendMessage(editor_->Window(), ce::WM_COMMAND, id, 0); }

    std::string song_;
    std::string original_;
    std::vector<std::int32_t> positions_;
    std::vector<EditorSaved> saves_;
    std::unique_ptr<LyricsEditor> editor_;
};

TEST_F(LyricsEditorTest, TapsStampThePositionHeardAndSaveAndReloadAgree) {
    LyricsEditor& editor = OpenEditor();
    ASSERT_GE(editor.Rows().size(), 3u);
    for (const int row : {2, 0, 1}) {  // out of order
        // Lets at least 200 ms pass before each tap while messages are still handled, so playback
        // moves on and the three stamps differ.
        for (int round = 0; round < 20; ++round) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Select(row);
        Tap();
        // Read after the tap, so it can only be equal to or later than the stamp while the song
        // plays forward.
        const std::int32_t heard = mapGetPosition(window_->Engine());
        ASSERT_FALSE(positions_.empty());
        // Row times are in seconds as doubles; rounding to whole milliseconds makes 0.333 compare
        // equal to a reading of 333.
        const long stamped = std::lround(editor.Rows()[row].time * 1000);
        EXPECT_LE(stamped, heard) << row;
        // Allows the position to advance by one tick between the stamp and the later reading: with
        // 666 heard, anything from 333 to 666 passes.
        EXPECT_GE(stamped, heard - kTickMs) << row;
        EXPECT_EQ(stamped, positions_.back()) << row;
    }
    Command(kCommandLyricsEditorSave);
    ASSERT_EQ(saves_.size(), 1u);
    EXPECT_TRUE(saves_[0].documentUpdated);
    EXPECT_EQ(saves_[0].sourcePath, Lyrics());
    EXPECT_EQ(saves_[0].savePath, Lyrics());
    const std::vector<EditorRow> saved = EditorRowsOf(window_->Lyrics());
    // The taps left row 2 earliest and row 1 latest, so ascending times here show that the save
    // sorted the document.
    for (std::size_t index = 1; index < saved.size(); ++index) EXPECT_LE(saved[index - 1].time, saved[index].time);
    EXPECT_EQ(editor.Rows().size(), saved.size());

    LyricsDocument reloaded(window_->Lyrics().Settings());
    ASSERT_TRUE(reloaded.Load(ce::WidePath(song_)));
    ExpectSameRows(EditorRowsOf(reloaded), saved);
}

TEST_F(LyricsEditorTest, ATrackChangeWhileOpenLeavesTheDocumentAlone) {
    LyricsEditor& editor = OpenEditor();
    // Copied while the first track is current, to prove later that the saved file holds that
    // track's words.
    const std::u16string firstText = editor.Rows()[0].text;
    ASSERT_TRUE(window_->Play(1));  // a hot key or the engine moved on
    Pump();
    Select(0);
    Command(kCommandLyricsEditorStamp);
    Command(kCommandLyricsEditorSave);
    ASSERT_EQ(saves_.size(), 1u);
    // The save still reports itself, but the window's document now belongs to the second track and
    // must not take the first one's times.
    EXPECT_FALSE(saves_[0].documentUpdated);
    EXPECT_FALSE(window_->Lyrics().IsLoaded());  // track two has no lyrics, and still none
    std::string written;
    ASSERT_TRUE(ce::ReadWholeFile(Lyrics(), written));
    EXPECT_NE(written, original_);  // the demo's file has the rows' own copies
    LyricsDocument reloaded(window_->Lyrics().Settings());
    ASSERT_TRUE(reloaded.Load(ce::WidePath(song_)));
    EXPECT_EQ(EditorRowsOf(reloaded).size(), editor.Rows().size());
    EXPECT_EQ(EditorRowsOf(reloaded)[0].text, firstText);
}

// The times saved include a half-second shift made before; its lasting value goes, so the next
// load does not move them again.
TEST_F(LyricsEditorTest, ASavedShiftIsAppliedOnceAtTheNextLoad) {
    MainWindow& window = Open({song_});
    ASSERT_TRUE(window.Lyrics().IsLoaded());
    const double original = window.Lyrics().TagAt(0).time;
    window.OnCommand(kCommandLyricsLater);
    ASSERT_NE(StoredLyricsShift(Lyrics()), 0);
    // Uses the window's own controls instead of the recording ones, so the save takes the path it
    // has in the player, including what happens to the stored shift.
    editor_ =
        std::make_unique<LyricsEditor>(window.Handle(), window.Lyrics(), window.EditorControls(), ce::WidePath(song_));
    ASSERT_TRUE(editor_->Create());
    Command(kCommandLyricsEditorSave);
    EXPECT_EQ(StoredLyricsShift(Lyrics()), 0);
    // The tolerance covers rounding to hundredths of a second, which moves a time by at most
    // 0.005.
    EXPECT_NEAR(window.Lyrics().TagAt(0).time, original + 0.5, 0.006);

    window.Lyrics().Load(ce::WidePath(song_));  // as the next open loads it
    // Loading alone is not enough: this call belongs to opening a track too. A shift still stored
    // would count twice, turning a line from 10 s into 11 s instead of 10.5 s.
    window.View().OnLyricsLoaded();
    EXPECT_NEAR(window.Lyrics().TagAt(0).time, original + 0.5, 0.006);
}

TEST_F(LyricsEditorTest, BackFiveSecondsStopsAtTheStart) {
    OpenEditor();
    mapSeek(window_->Engine(), 2000);
    Command(kCommandLyricsEditorBack);
    // Going back 5 s from 2 s would give -3 s, so the position is held at 0; the margin of a
    // second allows for playback going on.
    EXPECT_LT(mapGetPosition(window_->Engine()), 1000);
    Command(kCommandLyricsEditorForward);
    // From the start or shortly after, 5 s forward must reach at least 5000 ms.
    EXPECT_GE(mapGetPosition(window_->Engine()), 5000);
}

TEST_F(LyricsEditorTest, ClosingWithoutSavingChangesNothing) {
    LyricsEditor& editor = OpenEditor();
    const double before = window_->Lyrics().TagAt(0).time;
    Select(0);
    Command(kCommandLyricsEditorStamp);
    // OK closes the editor without saving, so the stamp just made exists only in the editor's
    // rows.
    Command(ce::IDOK);
    EXPECT_FALSE(ce::IsWindowVisible(editor.Window()));
    // Exact comparison is intended: an untouched time keeps the very same value.
    EXPECT_EQ(window_->Lyrics().TagAt(0).time, before);
    std::string content;
    ASSERT_TRUE(ce::ReadWholeFile(Lyrics(), content));
    EXPECT_EQ(content, original_);
}

}  // namespace
