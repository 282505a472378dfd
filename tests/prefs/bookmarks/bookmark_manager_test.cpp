// The bookmark manager: its rows from the slots, and each command changing the slots in place.
#include "prefs/bookmarks/bookmark_manager.h"

#include <gtest/gtest.h>

#include "app/settings/bookmark_store.h"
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
using Texts = std::vector<std::u16string>;

class BookmarkManagerTest : public playertest::PlayerTest {
protected:
    // Runs the manager over the player window with the steps, the chooser answering chosen_.
    void Manage(const std::vector<dialogtest::TimedStep>& steps) {
        MainWindow& window = Open();
        settings_ = &window.Settings();
        for (const auto& [slot, path] : filled_) settings_->bookmarks[slot] = path;
        dialogtest::RunDialogSteps(
            window.Handle(),
            [&] {
                ManageBookmarks(window.Handle(), *settings_, [this](ce::HWND owner) {
                    ++chooserRuns_;
                    EXPECT_TRUE(ce::IsWindow(owner));
                    return chosen_;
                });
            },
            steps);
        EXPECT_TRUE(ce::IsWindowEnabled(window.Handle()));
    }

    static ce::HWND List(ce::HWND dialog) { return ce::GetDlgItem(dialog, kControlBookmarkList); }

    static void SelectRow(ce::HWND dialog, int row, int list = kControlBookmarkList) {
        const ce::UINT marks = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
        ce::LVITEM item{ce::LVIF_STATE, row, 0, marks, marks, nullptr, 0, 0, 0};
        ce::SendDlgItemMessage(dialog, list, ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row),
                               reinterpret_cast<ce::LPARAM>(&item));
    }

    std::vector<std::pair<int, std::u16string>> filled_;
    std::optional<std::u16string> chosen_;
    int chooserRuns_ = 0;
    AppSettings* settings_ = nullptr;
};

TEST_F(BookmarkManagerTest, RowsNumberTheEightSlotsAndTitleTheFilledOnes) {
    filled_ = {{0, u"/music/Song.Live.mp3"}, {3, u"http://radio.example/live"}, {7, u"/music/"}};
    Texts numbers, titles;
    std::vector<int> selected;
    Manage({Then([&](ce::HWND dialog) {
        numbers = ColumnTexts(List(dialog), 0);
        titles = ColumnTexts(List(dialog), 1);
        selected = SelectedRows(List(dialog));
        SendCommand(dialog, ce::IDOK);
    })});
    EXPECT_EQ(numbers, (Texts{u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"}));
    EXPECT_EQ(titles, (Texts{u"Song", u"", u"", u"http://radio.example/live", u"", u"", u"", u"/music/"}));
    EXPECT_EQ(selected, std::vector<int>{0});
}

TEST_F(BookmarkManagerTest, CommandsMoveClearAndFillTheSelectedSlotInPlace) {
    filled_ = {{0, u"/music/a.mp3"}, {7, u"/music/h.mp3"}};
    Texts afterMoves, afterClear;
    Manage({Then([&](ce::HWND dialog) {
                SendCommand(dialog, kCommandBookmarkUp);  // row 0 up: nothing
                SendCommand(dialog, kCommandBookmarkDown);
                SendCommand(dialog, kCommandBookmarkDown);
                afterMoves = ColumnTexts(List(dialog), 1);
                EXPECT_EQ(SelectedRows(List(dialog)), std::vector<int>{2});
                SelectRow(dialog, 7);
                SendCommand(dialog, kCommandBookmarkDown);  // row 7 down: nothing
                SendCommand(dialog, kCommandBookmarkClear);
                afterClear = ColumnTexts(List(dialog), 1);
                SelectRow(dialog, 4);
                SendCommand(dialog, kCommandBacklight);  // the main window's 40152 is not the file button
                EXPECT_EQ(chooserRuns_, 0);
                SendCommand(dialog, kCommandBookmarkChooseFile);  // the chooser gives nothing
                chosen_ = u"/music/Chosen one.ogg";
                SendCommand(dialog, kCommandBookmarkChooseFile);
            }),
            Then([&](ce::HWND dialog) {
                EXPECT_EQ(dialogtest::CellText(List(dialog), 4, 1), u"Chosen one");
                SendCommand(dialog, ce::IDCANCEL);
            })});
    EXPECT_EQ(afterMoves, (Texts{u"", u"", u"a", u"", u"", u"", u"", u"h"}));
    EXPECT_EQ(afterClear, (Texts{u"", u"", u"a", u"", u"", u"", u"", u""}));
    EXPECT_EQ(chooserRuns_, 2);
    EXPECT_EQ(settings_->bookmarks[2], u"/music/a.mp3");
    EXPECT_EQ(settings_->bookmarks[4], u"/music/Chosen one.ogg");
    EXPECT_FALSE(settings_->bookmarks[0].has_value());
    EXPECT_FALSE(settings_->bookmarks[7].has_value());

    // The next save writes exactly the filled slots; the cleared one leaves no value.
    SaveBookmarks(*settings_);
    AppSettings loaded(240, 320);
    LoadBookmarks(loaded);
    EXPECT_EQ(loaded.bookmarks, settings_->bookmarks);
}

TEST_F(BookmarkManagerTest, MainWindowCommandRunsTheManagerOnTheWindowsSlotsWithTheChooser) {
    MainWindow& window = Open();
    window.Settings().bookmarks[0] = u"/music/a.mp3";
    window.Settings().bookmarkPositions[0] = 9000;
    SetLastFolder(ce::WidePath(playertest::TrackFolder()));
    std::u16string chosenTitle;
    int positionMoved = -1;
    dialogtest::RunDialogSteps(window.Handle(), [&] { Command(kCommandBookmarkManager); },
                               {Then([&](ce::HWND dialog) {
                                    ASSERT_NE(List(dialog), nullptr);
                                    SendCommand(dialog, kCommandBookmarkDown);
                                    positionMoved = window.Settings().bookmarkPositions[1];
                                    SendCommand(dialog, kCommandBookmarkDown);
                                    SendCommand(dialog, kCommandBookmarkChooseFile);  // returns once the chooser closes
                                    chosenTitle = dialogtest::CellText(List(dialog), 2, 1);
                                    SendCommand(dialog, ce::IDOK);
                                }),
                                {500, [&](ce::HWND chooser) {
                                     // One file, chosen as its row is selected.
                                     const ce::HWND files = ce::GetDlgItem(chooser, kControlChooserList);
                                     ASSERT_NE(files, nullptr);
                                     ASSERT_EQ(dialogtest::CellText(files, 0), u"one.mp3");
                                     SelectRow(chooser, 0, kControlChooserList);
                                     SendCommand(chooser, ce::IDOK);
                                 }}});
    EXPECT_EQ(positionMoved, 9000) << "the position moves with its slot";
    EXPECT_FALSE(window.Settings().bookmarks[1].has_value());
    EXPECT_EQ(window.Settings().bookmarks[2], ce::WidePath(playertest::Track("one")));
    EXPECT_EQ(window.Settings().bookmarkPositions[2], 0) << "a chosen file starts at its beginning";
    EXPECT_EQ(chosenTitle, u"one");
}

}  // namespace
