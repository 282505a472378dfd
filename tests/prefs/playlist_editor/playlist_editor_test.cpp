// The playlist editor over the main window's playlist: its rows and marks, the moves, deletes,
// sorts and plays acting on the playlist, the multi-select mode and dragging.
#include "prefs/playlist_editor/playlist_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "platform/ui/input.h"
#include "platform/ui/virtual_keys.h"
#include "prefs/chooser/chooser.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/app/player_fixture.h"
#include "tests/prefs/dialog_common/dialog_steps.h"

namespace {

using dialogtest::ColumnTexts;
using dialogtest::SelectedRows;
using dialogtest::SendCommand;
using dialogtest::Then;
using dialogtest::TimedStep;
using Texts = std::vector<std::u16string>;
using Rows = std::vector<int>;

// Five short tracks whose tags carry their names, made once per process.
const std::string& FiveTracks() {
    // Both statics are set up on the first call alone, the folder before the lambda that fills it.
    // Later calls return the same folder, so the tests share these files and must not change them.
    static ce::testing::TemporaryFolder folder;
    static const bool made = [] {
        for (const char* name : {"alpha", "bravo", "charlie", "delta", "echo"}) {
            const std::string base = folder.Native() + "/" + name;
            // Two seconds of 440 Hz stereo tone per track, with dithering off. The title written
            // by lame equals the file's base name, so a row reads "alpha" whether its text comes
            // from the tag or from the file name.
            playertest::Run("sox -D -n -r 44100 -c 2 -b 16 " + base + ".wav synth 2 sine 440");
            playertest::Run("lame --quiet -b 64 --tt " + std::string(name) + " " + base + ".wav " + base + ".mp3");
            // The add-files test selects everything the chooser shows for this folder, so a wave
            // file left behind could turn up among the rows it compares.
            std::remove((base + ".wav").c_str());  // the folder holds the five tracks alone
        }
        return true;
    }();
    (void)made;
    return folder.Native();
}

std::string Named(const std::string& name) { return FiveTracks() + "/" + name + ".mp3"; }

class PlaylistEditorTest : public playertest::PlayerTest {
protected:
    // Opens the named tracks in the order given, then sends Stop so that a test does not start
    // with the tracks playing. Edit and Names work on window_, so each test calls this before
    // them.
    MainWindow& OpenWith(const std::vector<std::string>& names) {
        std::vector<std::string> tracks;
        for (const std::string& name : names) tracks.push_back(Named(name));
        MainWindow& window = Open(tracks);
        Command(kCommandStop);
        return window;
    }

    // Runs the editor from the main window's command with the steps inside it.
    void Edit(const std::vector<TimedStep>& steps) {
        // The steps run while the editor is up, and the last one has to close it with OK or
        // Cancel. A step acts on the dialog it is handed, which is the file chooser when that
        // stands over the editor.
        dialogtest::RunDialogSteps(
            window_->Handle(), [this] { window_->OnCommand(kCommandPlaylistEditor); }, steps);
        // A modal dialog disables its owner while it runs. An owner still disabled afterwards
        // would take no more input.
        EXPECT_TRUE(ce::IsWindowEnabled(window_->Handle()));
    }

    // The playlist's display names, in order.
    Texts Names() {
        // Read from the playlist itself and not from the list control. Comparing this with
        // ColumnTexts is how the tests show that the rows and the entries behind them agree.
        Texts names;
        for (int index = 0; index < window_->Entries().Count(); ++index) {
            std::u16string name;
            window_->Entries().DisplayName(index, name);
            names.push_back(name);
        }
        return names;
    }

    static ce::HWND List(ce::HWND dialog) { return ce::GetDlgItem(dialog, kControlPlaylistEditorList); }

    // The image index of each row from the top. The tests expect 1 on the row of the current entry
    // and 0 on the others, so {0, 1, 0} means that the second of three entries is current.
    static std::vector<int> Images(ce::HWND list) {
        std::vector<int> images;
        const auto count = static_cast<int>(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            ce::LVITEM item{ce::LVIF_IMAGE, row, 0, 0, 0, nullptr, 0, 0, 0};
            ce::SendMessage(list, ce::LVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&item));
            images.push_back(item.iImage);
        }
        return images;
    }

    // Rows whose state image is 2, the ticked box. This is kept apart from the selected state,
    // which SelectedRows reports, so the multi-select tests can compare the two.
    static Rows CheckedRows(ce::HWND list) {
        Rows rows;
        const auto count = static_cast<int>(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            const auto state =
                ce::SendMessage(list, ce::LVM_GETITEMSTATE, static_cast<ce::WPARAM>(row), ce::LVIS_STATEIMAGEMASK);
            if (state == ce::INDEXTOSTATEIMAGEMASK(2)) rows.push_back(row);
        }
        return rows;
    }

    // Makes rows the whole selection; an empty list leaves nothing selected. Only the selected bit
    // is in the mask, so the focus and the check-box images are not written by these messages.
    static void Select(ce::HWND dialog, const Rows& rows) {
        const ce::HWND list = List(dialog);
        ce::LVITEM none{ce::LVIF_STATE, 0, 0, 0, ce::LVIS_SELECTED, nullptr, 0, 0, 0};
        // Item index -1 applies the state to all rows at once. Without this step the rows of an
        // earlier selection would stay selected beside the new ones.
        ce::SendMessage(list, ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(-1), reinterpret_cast<ce::LPARAM>(&none));
        for (const int row : rows) {
            ce::LVITEM item{ce::LVIF_STATE, row, 0, ce::LVIS_SELECTED, ce::LVIS_SELECTED, nullptr, 0, 0, 0};
            ce::SendMessage(list, ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row),
                            reinterpret_cast<ce::LPARAM>(&item));
        }
    }

    // Selects row alone and presses it, then moves past the hold tolerance: the drag begins.
    static void BeginDrag(ce::HWND dialog, int row) {
        Select(dialog, {row});
        const ce::POINT start = RowPoint(dialog, row);
        // The button is pressed here and not released, so a test that begins a drag must release
        // it in a later step. The pointer goes straight down by two pixels more than the
        // tolerance, which makes the press a drag and not a tap or a hold.
        ce::HostMouseButton(ce::MouseButton::kLeft, true, start);
        ce::HostMouseMove({start.x, start.y + ce::HoldTolerance() + 2});
    }

    // The screen point at the middle of a row's label.
    static ce::POINT RowPoint(ce::HWND dialog, int row) {
        // On the way in, the left field carries the code for the part of the row that is wanted.
        // The message then overwrites all four fields with the label's rectangle.
        ce::RECT rect{ce::LVIR_LABEL, 0, 0, 0};
        ce::SendMessage(List(dialog), ce::LVM_GETITEMRECT, static_cast<ce::WPARAM>(row),
                        reinterpret_cast<ce::LPARAM>(&rect));
        ce::POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        // The list answers in its own client coordinates, while the host mouse calls take screen
        // points.
        ce::ClientToScreen(List(dialog), &point);
        return point;
    }
};

// Next moves the current entry from 0 to 1 before the editor opens, which gives the images {0, 1,
// 0} and the opening selection {1}. Row 2 is then played, a row that was neither current nor
// selected at the start, so the final index 2 can only come from the choice made in the editor.
TEST_F(PlaylistEditorTest, RowsShowThePlaylistWithTheCurrentEntryMarkedAndOkPlaysTheSelection) {
    MainWindow& window = OpenWith({"alpha", "bravo", "charlie"});
    Command(kCommandNext);
    Texts rows;
    std::vector<int> images;
    Rows selected;
    bool openWithoutSelection = false;
    Edit({Then([&](ce::HWND dialog) {
        rows = ColumnTexts(List(dialog));
        images = Images(List(dialog));
        selected = SelectedRows(List(dialog));
        Select(dialog, {});
        SendCommand(dialog, ce::IDOK);
        // Read between the two OK commands, because the second one closes the dialog and the
        // answer could not be had afterwards.
        openWithoutSelection = ce::IsWindow(dialog);
        Select(dialog, {2});
        SendCommand(dialog, ce::IDOK);
    })});
    EXPECT_EQ(rows, (Texts{u"alpha", u"bravo", u"charlie"}));
    EXPECT_EQ(images, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(selected, Rows{1});
    EXPECT_TRUE(openWithoutSelection) << "play with no row selected does nothing";
    EXPECT_EQ(window.Entries().CurrentIndex(), 2);
    EXPECT_TRUE(WaitForState(MAP_PLAYING));
}

// Two moves up turn alpha, bravo, charlie, delta, echo into alpha, charlie, delta, bravo, echo and
// then charlie, delta, alpha, bravo, echo. The third finds the selection at rows 0 and 1 and
// changes nothing. The current entry is alpha throughout, so its index has to follow it from 0 to
// 2 and finally to 3.
TEST_F(PlaylistEditorTest, MovesCarryTheSelectedRowsAndTheirEntriesUntilAnEnd) {
    MainWindow& window = OpenWith({"alpha", "bravo", "charlie", "delta", "echo"});
    Texts afterUp, afterDown;
    Rows selectedUp, selectedDown;
    Edit({Then([&](ce::HWND dialog) {
        Select(dialog, {2, 3});
        SendCommand(dialog, kCommandPlaylistEditorMoveUp);
        SendCommand(dialog, kCommandMoveUp);  // the menu's id does the same
        SendCommand(dialog, kCommandPlaylistEditorMoveUp);  // at the top: nothing
        afterUp = ColumnTexts(List(dialog));
        selectedUp = SelectedRows(List(dialog));
        EXPECT_EQ(Names(), afterUp) << "the playlist moved with the rows";
        // Row 1 on its own could move down. Selecting it with the last row shows that one blocked
        // row holds back the whole selection, so the rows keep their order and spacing.
        Select(dialog, {1, 4});
        SendCommand(dialog, kCommandPlaylistEditorMoveDown);  // row 4 is the last: nothing
        Select(dialog, {0, 2});
        // Rows 0 and 2 each change places with the row below: charlie, delta, alpha, bravo, echo
        // becomes delta, charlie, bravo, alpha, echo, and the selection goes to rows 1 and 3.
        SendCommand(dialog, kCommandPlaylistEditorMoveDown);
        afterDown = ColumnTexts(List(dialog));
        selectedDown = SelectedRows(List(dialog));
        SendCommand(dialog, ce::IDCANCEL);
    })});
    EXPECT_EQ(afterUp, (Texts{u"charlie", u"delta", u"alpha", u"bravo", u"echo"}));
    EXPECT_EQ(selectedUp, (Rows{0, 1}));
    EXPECT_EQ(afterDown, (Texts{u"delta", u"charlie", u"bravo", u"alpha", u"echo"}));
    EXPECT_EQ(selectedDown, (Rows{1, 3}));
    EXPECT_EQ(Names(), afterDown);
    EXPECT_EQ(window.Entries().CurrentIndex(), 3) << "the current entry (alpha) moved with its row";
}

// Deleting delta at row 0 leaves bravo, echo, alpha with index 0 still current, which is now
// bravo. Sorting by name puts bravo at row 1, so the mark and the current index must both go from
// 0 to 1 with the entry and not stay at the row.
TEST_F(PlaylistEditorTest, DeletingAndSortingActOnThePlaylistAndTheMarksFollow) {
    MainWindow& window = OpenWith({"delta", "bravo", "echo", "alpha"});
    Texts afterDelete, afterSort;
    std::vector<int> imagesAfterDelete, imagesAfterSort;
    Edit({Then([&](ce::HWND dialog) {
        Select(dialog, {0});  // the current entry
        SendCommand(dialog, kCommandPlaylistEditorDelete);
        afterDelete = ColumnTexts(List(dialog));
        imagesAfterDelete = Images(List(dialog));
        SendCommand(dialog, kCommandSortByName);
        afterSort = ColumnTexts(List(dialog));
        imagesAfterSort = Images(List(dialog));
        SendCommand(dialog, ce::IDCANCEL);
    })});
    EXPECT_EQ(afterDelete, (Texts{u"bravo", u"echo", u"alpha"}));
    EXPECT_EQ(imagesAfterDelete, (std::vector<int>{1, 0, 0})) << "the entry in its place was opened";
    EXPECT_EQ(afterSort, (Texts{u"alpha", u"bravo", u"echo"}));
    EXPECT_EQ(imagesAfterSort, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Names(), afterSort);
    EXPECT_EQ(window.Entries().CurrentIndex(), 1);
}

TEST_F(PlaylistEditorTest, MultiSelectModeChecksEachTappedRowAndEndsWithTheDialog) {
    OpenWith({"alpha", "bravo", "charlie", "delta"});
    Rows selected;
    bool checkBoxes = false;
    Edit({Then([&](ce::HWND dialog) {
              SendCommand(dialog, kCommandPlaylistEditorMultiSelect);
              checkBoxes =
                  (ce::SendMessage(List(dialog), ce::LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & ce::LVS_EX_CHECKBOXES) != 0;
              // Row 0 is already selected, being the current entry when the editor opens. A plain
              // tap would replace that selection; in this mode the tap on row 2 has to add to it.
              ce::HostMouseButton(ce::MouseButton::kLeft, true, RowPoint(dialog, 2));
              ce::HostMouseButton(ce::MouseButton::kLeft, false, RowPoint(dialog, 2));
          }),
          {600,  // past the double-tap time
           [&](ce::HWND dialog) {
               ce::HostMouseButton(ce::MouseButton::kLeft, true, RowPoint(dialog, 0));
               ce::HostMouseButton(ce::MouseButton::kLeft, false, RowPoint(dialog, 0));
           }},
          {600, [&](ce::HWND dialog) {
               // Runs another 600 ms after the last tap, so that the tap has been handled before
               // the selection is read. The selection went {0}, {0, 2}, {2}.
               selected = SelectedRows(List(dialog));
               SendCommand(dialog, ce::IDCANCEL);
           }}});
    EXPECT_TRUE(checkBoxes);
    EXPECT_EQ(selected, (Rows{2})) << "row 0 was selected and checked, row 2 added, row 0 taken away";
    // GetKeyState sets the top bit of its signed result while a key is down, so a value of zero or
    // more means that Control is up.
    EXPECT_GE(ce::GetKeyState(ce::VK_CONTROL), 0) << "no key is left held";
    // Starts as true, the failing value, so the test cannot pass unless the step in the second
    // dialog has run.
    bool checkBoxesAgain = true;
    Edit({Then([&](ce::HWND dialog) {
        checkBoxesAgain =
            (ce::SendMessage(List(dialog), ce::LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & ce::LVS_EX_CHECKBOXES) != 0;
        SendCommand(dialog, ce::IDCANCEL);
    })});
    EXPECT_FALSE(checkBoxesAgain) << "the mode ended with the dialog";
}

// Delta starts at row 3. The move to row 2 takes it up one, and the two moves at the top of the
// list take it to row 1 and then row 0. The result is delta, alpha, bravo, charlie, echo, with the
// other four in their old order.
TEST_F(PlaylistEditorTest, DraggingMovesTheSelectionRowByRowWithItsEntry) {
    OpenWith({"alpha", "bravo", "charlie", "delta", "echo"});
    Texts afterDrag;
    Rows selected;
    Edit({Then([&](ce::HWND dialog) { BeginDrag(dialog, 3); }), Then([&](ce::HWND dialog) {
              ce::HostMouseMove(RowPoint(dialog, 2));
              const ce::POINT top = RowPoint(dialog, 0);
              // The two points differ by one pixel, so each call is a change of position and
              // counts as a move of its own.
              ce::HostMouseMove({top.x, top.y - 2});  // inside the first row's height: one up per move
              ce::HostMouseMove({top.x, top.y - 1});
          }),
          Then([&](ce::HWND dialog) { ce::HostMouseButton(ce::MouseButton::kLeft, false, RowPoint(dialog, 0)); }),
          Then([&](ce::HWND dialog) {
              afterDrag = ColumnTexts(List(dialog));
              selected = SelectedRows(List(dialog));
              // The drag holds the mouse capture while it lasts. After the release no window may
              // still hold it, or later clicks would go to the wrong place.
              EXPECT_EQ(ce::GetCapture(), nullptr);
              SendCommand(dialog, ce::IDCANCEL);
          })});
    EXPECT_EQ(afterDrag, (Texts{u"delta", u"alpha", u"bravo", u"charlie", u"echo"}));
    EXPECT_EQ(selected, Rows{0});
    EXPECT_EQ(Names(), afterDrag);
}

TEST_F(PlaylistEditorTest, AddButtonAddsTheFilesChosenOverTheEditor) {
    OpenWith({"alpha"});
    // Points the chooser at the folder of the five tracks, so that selecting all there picks
    // exactly those. Alpha is among them and already in the playlist, so the editor must end with
    // five rows and not six.
    SetLastFolder(ce::WidePath(FiveTracks()));
    ce::HWND editor = nullptr;
    Texts rows;
    Edit({Then([&](ce::HWND dialog) {
              editor = dialog;
              // This call stays inside the chooser's own modal loop, so the next step runs while
              // this one is still waiting. The rows on the following line are therefore read after
              // the chooser's OK, although that step is written further down.
              SendCommand(dialog, kCommandPlaylistEditorAddFiles);  // returns once the chooser closes
              rows = ColumnTexts(List(dialog));
          }),
          {500,
           [&](ce::HWND chooser) {
               EXPECT_NE(chooser, editor);
               EXPECT_EQ(ce::GetWindow(chooser, ce::GW_OWNER), editor) << "the chooser stands over the editor";
               SendCommand(chooser, kCommandSelectAll);
               SendCommand(chooser, ce::IDOK);
           }},
          Then([&](ce::HWND dialog) { SendCommand(dialog, ce::IDCANCEL); })});
    EXPECT_EQ(rows, (Texts{u"alpha", u"bravo", u"charlie", u"delta", u"echo"})) << "alpha is not added twice";
    EXPECT_EQ(Names(), rows);
}

// One track and 29 stations make 30 rows, enough to scroll. With 20 as the top row, the drag
// starts at row 22; three moves at the edge bring the top to 17 and the selection to 19, above the
// row that was first in view.
TEST_F(PlaylistEditorTest, DragAtTheTopEdgeScrollsAndMovesOneRowPerMove) {
    MainWindow& window = OpenWith({"alpha"});
    for (int station = 1; station < 30; ++station) {
        window.Entries().AddFile(u"http://radio.example/" + ce::FromUtf8(std::to_string(station)));
    }
    int topBefore = -1, topAfter = -1;
    Rows selected;
    Edit({Then([&](ce::HWND dialog) {
              const ce::HWND list = List(dialog);
              // Index 29 is the last row. Showing it scrolls the list to its end, which leaves
              // rows above the view for the drag to scroll into.
              ce::SendMessage(list, ce::LVM_ENSUREVISIBLE, 29, 0);
              topBefore = static_cast<int>(ce::SendMessage(list, ce::LVM_GETTOPINDEX, 0, 0));
              BeginDrag(dialog, topBefore + 2);
          }),
          Then([&](ce::HWND dialog) {
              ce::RECT client;
              ce::GetClientRect(List(dialog), &client);
              for (int move = 0; move < 3; ++move) {
                  // The y coordinate goes 1, 2, 1, which keeps the pointer at the top edge while
                  // still changing its position on each call.
                  ce::POINT edge{client.right / 2, 1 + move % 2};
                  ce::ClientToScreen(List(dialog), &edge);
                  ce::HostMouseMove(edge);
              }
          }),
          Then([&](ce::HWND dialog) {
              ce::POINT edge{0, 0};
              ce::ClientToScreen(List(dialog), &edge);
              ce::HostMouseButton(ce::MouseButton::kLeft, false, edge);
          }),
          Then([&](ce::HWND dialog) {
              topAfter = static_cast<int>(ce::SendMessage(List(dialog), ce::LVM_GETTOPINDEX, 0, 0));
              selected = SelectedRows(List(dialog));
              SendCommand(dialog, ce::IDCANCEL);
          })});
    // Stops the test here if the list was not scrolled far enough. Three rows of scrolling need
    // more than three rows above the view, otherwise the sums below would measure the start of the
    // list instead.
    ASSERT_GT(topBefore, 3) << "the list was scrolled down";
    EXPECT_EQ(topAfter, topBefore - 3) << "one row up per move";
    EXPECT_EQ(selected, Rows{topBefore - 1}) << "the selection one row up per move, past the first visible row";
}

// The hand-over of a second start replaces the playlist under the open editor.
TEST_F(PlaylistEditorTest, AHandOverReplacesTheRowsEndsADragAndTheNewRowsPlay) {
    // The drag holds row 2 of three when a playlist of two replaces it, so the dragged row no
    // longer exists. The editor has to drop the drag, show the new rows and select the new current
    // entry, and OK must then play from the new playlist.
    MainWindow& window = OpenWith({"alpha", "bravo", "charlie"});
    Texts rows;
    std::vector<int> images;
    Rows selected;
    ce::HWND capture = nullptr;
    Edit({Then([&](ce::HWND dialog) { BeginDrag(dialog, 2); }), Then([&](ce::HWND dialog) {
              capture = ce::GetCapture();
              // Each path ends with a null and one more null ends the list. Appending the nulls as
              // single characters keeps them in the string, so size() counts them; the message
              // wants bytes, hence twice that number of 16-bit units.
              const std::u16string handed =
                  ce::WidePath(Named("delta")) + u'\0' + ce::WidePath(Named("echo")) + u'\0' + u'\0';
              const ce::COPYDATASTRUCT data{kCommandLineTag, static_cast<std::uint32_t>(handed.size() * 2),
                                            handed.data()};
              // SendMessage returns after the main window has handled the data, so the string
              // behind the pointer lives long enough and the rows can be read on the next line.
              ce::SendMessage(window.Handle(), ce::WM_COPYDATA, 0, reinterpret_cast<ce::LPARAM>(&data));
              rows = ColumnTexts(List(dialog));
              images = Images(List(dialog));
              selected = SelectedRows(List(dialog));
              EXPECT_EQ(ce::GetCapture(), nullptr) << "the drag ended with the rows it moved";
              // The button that BeginDrag pressed is still down. Its release arrives after the
              // drag has ended and must move nothing; it also leaves the mouse up for the last
              // step.
              ce::HostMouseButton(ce::MouseButton::kLeft, false, RowPoint(dialog, 0));
          }),
          Then([&](ce::HWND dialog) {
              Select(dialog, {1});
              SendCommand(dialog, ce::IDOK);
          })});
    EXPECT_NE(capture, nullptr) << "the drag had begun";
    EXPECT_EQ(rows, (Texts{u"delta", u"echo"}));
    EXPECT_EQ(images, (std::vector<int>{1, 0}));
    EXPECT_EQ(selected, Rows{0}) << "the new current entry, as when the editor opens";
    EXPECT_EQ(Names(), (Texts{u"delta", u"echo"}));
    EXPECT_EQ(window.Entries().CurrentIndex(), 1) << "the row played is the entry it shows";
}

// Changes made by the main window while the editor is open, without and with the multi-select
// mode: the rows follow, the selection (and the checks) stay with their entries, the current
// entry's mark with it.
class PlaylistEditorFollowTest : public PlaylistEditorTest, public ::testing::WithParamInterface<bool> {};

// Runs once in each mode. Each change is made straight on the playlist or the main window while
// the editor is open, and the list is read right after it, with no step in between, so the rows
// must follow before the call returns.
TEST_P(PlaylistEditorFollowTest, ChangesByOthersKeepTheSelectionWithItsEntries) {
    struct Case {
        const char* change;
        std::function<void(MainWindow&)> act;
        Texts rows;
        Rows selected;
        std::vector<int> images;
    };
    // The cases build on one another in a single dialog, so their order matters and a new one
    // changes what the later ones expect. Bravo and alpha are selected at the start. Deleting
    // delta makes bravo current, and the reversal puts it at row 2. Opening the previous entry
    // moves the mark to charlie at row 1 but leaves the selection, and deleting alpha leaves bravo
    // alone selected.
    const std::vector<Case> cases = {
        {"the current entry deleted",
         [](MainWindow& window) { window.Entries().Delete(0); },
         {u"bravo", u"echo", u"alpha"},
         {0, 2},
         {1, 0, 0}},
        {"sorted",
         [](MainWindow& window) { window.Entries().Sort(PlaylistSortKey::Name); },
         {u"alpha", u"bravo", u"echo"},
         {0, 1},
         {0, 1, 0}},
        {"added",
         [](MainWindow& window) { window.Entries().AddFile(ce::WidePath(Named("charlie"))); },
         {u"alpha", u"bravo", u"echo", u"charlie"},
         {0, 1},
         {0, 1, 0, 0}},
        {"moved up",
         [](MainWindow& window) { window.Entries().MoveUp(3); },
         {u"alpha", u"bravo", u"charlie", u"echo"},
         {0, 1},
         {0, 1, 0, 0}},
        {"reversed",
         [](MainWindow& window) { window.Entries().Sort(PlaylistSortKey::Reverse); },
         {u"echo", u"charlie", u"bravo", u"alpha"},
         {2, 3},
         {0, 0, 1, 0}},
        {"the previous entry opened",
         [](MainWindow& window) { window.OnCommand(kCommandPrevious); },
         {u"echo", u"charlie", u"bravo", u"alpha"},
         {2, 3},
         {0, 1, 0, 0}},
        {"a selected entry deleted",
         [](MainWindow& window) { window.Entries().Delete(3); },
         {u"echo", u"charlie", u"bravo"},
         {2},
         {0, 1, 0}},
    };
    const bool multiSelect = GetParam();
    MainWindow& window = OpenWith({"delta", "bravo", "echo", "alpha"});
    Edit({Then([&](ce::HWND dialog) {
        // Selected before the mode is switched on, so the mode starts with two rows that must
        // receive their checks at once. None of them is the current entry, delta at row 0.
        Select(dialog, {1, 3});
        if (multiSelect) SendCommand(dialog, kCommandPlaylistEditorMultiSelect);
        for (const Case& each : cases) {
            each.act(window);
            const Rows selected = SelectedRows(List(dialog));
            EXPECT_EQ(ColumnTexts(List(dialog)), each.rows) << each.change;
            EXPECT_EQ(Names(), each.rows) << each.change;
            EXPECT_EQ(selected, each.selected) << each.change;
            EXPECT_EQ(Images(List(dialog)), each.images) << each.change;
            if (multiSelect) {
                // In this mode the checks mirror the selection, so they must be equal after each
                // change. The plain run has no check boxes to compare.
                EXPECT_EQ(CheckedRows(List(dialog)), selected) << each.change;
            }
        }
        SendCommand(dialog, ce::IDCANCEL);
    })});
}

// Bool() gives false and true, so each test of the suite runs twice. The names become part of the
// test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Modes, PlaylistEditorFollowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             return mode.param ? "MultiSelect" : "Plain";
                         });

// Tags read after the list showed (the default playlist's) rename the rows they belong to.
TEST_F(PlaylistEditorTest, TagsReadLaterRenameTheirRows) {
    ce::testing::TemporaryFolder folder;
    // The file name f-track and the title foxtrot differ on purpose, so the row's text tells
    // whether the tag has been read.
    const std::string track = folder.Native() + "/f-track.mp3";
    playertest::Run("sox -D -n -r 44100 -c 2 -b 16 " + folder.Native() + "/f.wav synth 1 sine 440");
    playertest::Run("lame --quiet -b 64 --tt foxtrot " + folder.Native() + "/f.wav " + track);
    MainWindow& window = OpenWith({"alpha"});
    Texts before, after;
    Edit({Then([&](ce::HWND dialog) {
        // Set before the file is added, so the new row first shows the file's name without its
        // extension. ReadPendingTags then fetches the title, and the open editor must rename that
        // row and leave alpha's as it was.
        window.Entries().SetDeferredTags(true);
        window.Entries().AddFile(ce::WidePath(track));
        before = ColumnTexts(List(dialog));
        window.Entries().ReadPendingTags(10);
        after = ColumnTexts(List(dialog));
        SendCommand(dialog, ce::IDCANCEL);
    })});
    EXPECT_EQ(before, (Texts{u"alpha", u"f-track"}));
    EXPECT_EQ(after, (Texts{u"alpha", u"foxtrot"}));
}

}  // namespace
