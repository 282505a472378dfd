// The search dialog in the player window against the loopback stand-ins: search, download and
// reload for the playing entry, the messages of each failure, rows kept per entry, and a slow
// service that leaves the window responsive until closing cancels it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/replace_file.h"
#include "platform/base/wide_string.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_view.h"
#include "platform/ui/virtual_keys.h"
#include "prefs/lyrics_search/lyrics_service_dialog.h"
#include "resources/control_ids.h"
#include "resources/string_ids.h"
#include "tests/app/player_fixture.h"
#include "tests/support/lyrics_services.h"

namespace {

// Drives the search dialog inside a real player window by sending it the commands its buttons
// would send. OpenSearch starts playback, points the settings at the loopback services and records
// message ids; Press then sends a command and pumps messages until the dialog is no longer busy.
// Tests compare the rows, the recorded ids and the files beside the tracks. The slow-service tests
// send Find directly, because they need the dialog while it is still busy.
template <std::size_t N>
void CopyToArray(char16_t (&array)[N], const std::u16string& text) {
    // Strictly less keeps one place for the terminator: an array of 32 takes at most 31
    // characters. A failed ASSERT leaves only this function, so the test goes on with the array
    // unchanged.
    ASSERT_LT(text.size(), N);
    std::copy(text.begin(), text.end(), array);
    array[text.size()] = u'\0';
}

// The cast is unchecked and holds only while the window's settings object really is a
// MainSettings.
MainSettings& SettingsOf(MainWindow& window) { return static_cast<MainSettings&>(window.Settings()); }

class LyricsSearchDialogTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Downloads are saved beside the tracks, so files from an earlier test must go before a
        // window opens; otherwise lyrics could be loaded before any download.
        for (const char* name : {"one.lrc", "one.txt", "two.lrc"}) {
            std::filesystem::remove(playertest::TrackFolder() + "/" + name);
        }
    }

    // The window with two tracks, the first playing, its dialog's messages recorded.
    LyricsSearchDialog& OpenSearch(std::int32_t provider = kLyricsProviderBootstrap) {
        MainWindow& window = Open({playertest::Track("one"), playertest::Track("two")});
        // The reload on closing applies to the playing entry, so playback must have begun. EXPECT
        // is used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(WaitForState(MAP_PLAYING));
        MainSettings& settings = SettingsOf(window);
        CopyToArray(settings.LyricsBootstrapURL, ce::FromUtf8(services_.BootstrapUrl()));
        CopyToArray(settings.LrclibURL, ce::FromUtf8(services_.Base()));
        settings.LyricsProvider = provider;
        // The sink receives string ids, so tests can compare the messages and their order without
        // their wording.
        window.Search().SetMessageSink([this](std::uint16_t text) { messages_.push_back(text); });
        return window.Search();
    }

    // Sends a button's command and waits for the work it starts. Pumping lets the answer reach the
    // dialog while the request runs elsewhere. The wait is bounded: 500 rounds of 10 ms give at
    // least 5 seconds before the test fails. A command that starts no work skips the loop.
    void Press(LyricsSearchDialog& dialog, int id) {
        ce::SendMessage(dialog.Window(), ce::WM_COMMAND, id, 0);
        for (int round = 0; round < 500 && dialog.Busy(); ++round) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(dialog.Busy());
    }

    void SelectRow(LyricsSearchDialog& dialog, int row) {
        // State and state mask both name the selected bit, so the other state bits stay as they
        // are. The row travels in the message's first parameter, not in this structure.
        ce::LVITEM state{ce::LVIF_STATE, 0, 0, ce::LVIS_SELECTED, ce::LVIS_SELECTED, nullptr, 0, 0, 0};
        ce::SendDlgItemMessage(dialog.Window(), kControlSearchResults, ce::LVM_SETITEMSTATE, row,
                               reinterpret_cast<ce::LPARAM>(&state));
    }

    int Rows(LyricsSearchDialog& dialog) {
        return static_cast<int>(
            ce::SendDlgItemMessage(dialog.Window(), kControlSearchResults, ce::LVM_GETITEMCOUNT, 0, 0));
    }

    // The result of the read is ignored, so a file that cannot be read shows up only in the
    // caller's comparison.
    std::string Content(const std::string& name) {
        std::string content;
        ce::ReadWholeFile(ce::WidePath(playertest::TrackFolder() + "/" + name), content);
        return content;
    }

    testsupport::LyricsServices services_;
    std::vector<std::uint16_t> messages_;
};

TEST_F(LyricsSearchDialogTest, DownloadForThePlayingEntryIsShownWhenTheDialogCloses) {
    LyricsSearchDialog& dialog = OpenSearch();
    dialog.Open(*window_->Entries().Entry(0), 0);
    EXPECT_TRUE(ce::IsWindowVisible(dialog.Window()));
    char16_t title[64] = {};
    ce::GetDlgItemText(dialog.Window(), kControlSearchTitle, title, 64);
    EXPECT_EQ(std::u16string(title), u"one");  // the tag's title

    Press(dialog, kControlSearchFind);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Rows(dialog), 7);
    // The address learned from the bootstrap page is stored in the settings, where a later search
    // can use it directly.
    EXPECT_EQ(std::u16string(SettingsOf(*window_).SearchURL), ce::FromUtf8(services_.Base() + "/search"));
    EXPECT_TRUE(ce::IsWindowEnabled(ce::GetDlgItem(dialog.Window(), kControlSearchDownload)));

    Press(dialog, kControlSearchDownload);  // row 0 is selected after a search
    EXPECT_EQ(messages_, std::vector<std::uint16_t>{kStringLyricsDownloaded});
    EXPECT_EQ(Content("one.lrc"), testsupport::kServiceLyrics);
    // The file is already on disk, but the lyrics are loaded only when the dialog closes.
    EXPECT_FALSE(window_->Lyrics().IsLoaded());

    ce::SendMessage(dialog.Window(), ce::WM_COMMAND, ce::IDOK, 0);
    Pump();
    EXPECT_FALSE(ce::IsWindowVisible(dialog.Window()));
    ASSERT_TRUE(window_->Lyrics().IsLoaded());
    EXPECT_EQ(window_->Lyrics().LineAt(window_->Lyrics().TagAt(0).lineIndex).text, u"First line");
}

TEST_F(LyricsSearchDialogTest, EnterInAnEditSearchesThroughTheWindowsDialogKeyboard) {
    LyricsSearchDialog& dialog = OpenSearch();
    dialog.Open(*window_->Entries().Entry(0), 0);
    ce::MSG enter{ce::GetDlgItem(dialog.Window(), kControlSearchTitle), ce::WM_KEYDOWN, ce::VK_RETURN, 0};
    ASSERT_TRUE(window_->TakeDialogMessage(&enter));
    // Waiting for Busy alone could end too early, before the key has led to a search, so the loop
    // also goes on while there are no rows.
    for (int round = 0; round < 500 && (dialog.Busy() || Rows(dialog) == 0); ++round) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Rows(dialog), 7);
    ce::SendMessage(dialog.Window(), ce::WM_COMMAND, ce::IDOK, 0);
    ce::MSG other{window_->Handle(), ce::WM_KEYDOWN, ce::VK_RETURN, 0};
    EXPECT_FALSE(window_->TakeDialogMessage(&other));  // hidden: the window's keys are its own
}

TEST_F(LyricsSearchDialogTest, EachFailureHasItsMessageAndKeepsTheOldFile) {
    LyricsSearchDialog& dialog = OpenSearch();
    dialog.Open(*window_->Entries().Entry(1), 1);  // not the playing entry
    ce::SetDlgItemText(dialog.Window(), kControlSearchTitle, u"");
    Press(dialog, kControlSearchFind);
    ce::SetDlgItemText(dialog.Window(), kControlSearchTitle, u"Nothing");
    Press(dialog, kControlSearchFind);
    EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(dialog.Window(), kControlSearchDownload)));
    // The empty title gives the first message and the search for "Nothing" the second; the order
    // shows which press caused which.
    EXPECT_EQ(messages_, (std::vector<std::uint16_t>{kStringEnterTitle, kStringLyricsNotFound}));

    ce::SetDlgItemText(dialog.Window(), kControlSearchTitle, u"Song");
    Press(dialog, kControlSearchFind);
    // Written after the search and before the downloads, so each failing row has an existing file
    // it could damage.
    ASSERT_TRUE(ce::ReplaceFile(ce::WidePath(playertest::TrackFolder() + "/two.lrc"), "[00:00.00]Mine\n"));
    // Drops the two messages from above; the comparison below then counts one per failed row.
    messages_.clear();
    for (const int row : {1, 2, 4, 5}) {  // empty address, 404, too large, file: redirect
        SelectRow(dialog, row);
        Press(dialog, kControlSearchDownload);
    }
    EXPECT_EQ(messages_, std::vector<std::uint16_t>(4, kStringNoConnection));
    EXPECT_EQ(Content("two.lrc"), "[00:00.00]Mine\n");

    // Row 0 has the address that downloads well in the first test, so the missing reload comes
    // from the entry not playing and not from a failed download.
    SelectRow(dialog, 0);
    Press(dialog, kControlSearchDownload);
    ce::SendMessage(dialog.Window(), ce::WM_COMMAND, ce::IDOK, 0);
    EXPECT_FALSE(window_->Lyrics().IsLoaded());  // entry 1 is not playing: no reload

    dialog.Open(*window_->Entries().Entry(1), 1);
    EXPECT_EQ(Rows(dialog), 7);  // the same entry keeps its rows
    // Rows belong to one entry: opening for entry 0 clears the seven found for entry 1, and with
    // nothing to select Download is disabled.
    dialog.Open(*window_->Entries().Entry(0), 0);
    EXPECT_EQ(Rows(dialog), 0);
    EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(dialog.Window(), kControlSearchDownload)));
}

TEST_F(LyricsSearchDialogTest, ASlowServiceLeavesTheWindowResponsiveAndClosingCancels) {
    LyricsSearchDialog& dialog = OpenSearch();
    services_.slowAll = true;
    dialog.Open(*window_->Entries().Entry(0), 0);
    // Sent directly, because Press would wait until the search is over.
    ce::SendMessage(dialog.Window(), ce::WM_COMMAND, kControlSearchFind, 0);
    ASSERT_TRUE(dialog.Busy());
    EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(dialog.Window(), kControlSearchFind)));
    // The window's own messages are handled at once while the request waits.
    for (int round = 0; round < 20; ++round) {
        // Times one timer message and one pump. If the request ran on the window's thread, this
        // would wait for the slow service and pass the 500 ms limit.
        const auto sent = std::chrono::steady_clock::now();
        ce::SendMessage(window_->Handle(), ce::WM_TIMER, kTimerPosition, 0);
        Pump();
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(500));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Still busy after the rounds, so all the timings above were taken while the request was
    // waiting.
    EXPECT_TRUE(dialog.Busy());

    const auto closed = std::chrono::steady_clock::now();
    ce::SendMessage(dialog.Window(), ce::WM_COMMAND, ce::IDOK, 0);
    // Closing only asks the request to stop; pumping lets its end arrive. The loop would allow 5
    // seconds or more, but the check below demands less than 3.
    for (int round = 0; round < 500 && dialog.Busy(); ++round) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(dialog.Busy());
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(3));
    EXPECT_TRUE(messages_.empty());  // a cancel says nothing
    EXPECT_TRUE(ce::IsWindowEnabled(ce::GetDlgItem(dialog.Window(), kControlSearchFind)));
}

TEST_F(LyricsSearchDialogTest, OpeningForAnotherEntryDropsTheRunningSearch) {
    LyricsSearchDialog& dialog = OpenSearch();
    services_.slowAll = true;
    dialog.Open(*window_->Entries().Entry(0), 0);
    ce::SendMessage(dialog.Window(), ce::WM_COMMAND, kControlSearchFind, 0);
    ASSERT_TRUE(dialog.Busy());
    // The dialog is not closed first: opening it for entry 1 must itself abandon entry 0's search.
    // The wait below gives a late answer time to arrive, so a wrongly accepted one would show as
    // rows.
    dialog.Open(*window_->Entries().Entry(1), 1);
    for (int round = 0; round < 500 && dialog.Busy(); ++round) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(dialog.Busy());
    EXPECT_EQ(Rows(dialog), 0);  // entry 0's rows never reach entry 1
    EXPECT_TRUE(messages_.empty());
}

TEST_F(LyricsSearchDialogTest, TheLrclibProviderSavesSyncedAsLrcAndPlainAsText) {
    LyricsSearchDialog& dialog = OpenSearch(kLyricsProviderLrclib);
    dialog.Open(*window_->Entries().Entry(0), 0);
    Press(dialog, kControlSearchFind);
    ASSERT_EQ(Rows(dialog), 2);
    // Row 1 holds plain lyrics and goes to one.txt, row 0 synced ones and goes to one.lrc. The
    // names differ, so neither download overwrites the other.
    SelectRow(dialog, 1);
    Press(dialog, kControlSearchDownload);
    EXPECT_EQ(Content("one.txt"), testsupport::kLrclibPlain);
    SelectRow(dialog, 0);
    Press(dialog, kControlSearchDownload);
    EXPECT_EQ(Content("one.lrc"), testsupport::kLrclibSynced);
    EXPECT_EQ(messages_, std::vector<std::uint16_t>(2, kStringLyricsDownloaded));
}

TEST_F(LyricsSearchDialogTest, TheServiceSettingsKeepTheirValuesOnDoneOnly) {
    OpenSearch();
    MainSettings& settings = SettingsOf(*window_);
    CopyToArray(settings.SearchURL, u"http://old/search");
    CopyToArray(settings.LyricsServicePassword, u"quillbox");
    const ce::HWND dialog = CreateLyricsServiceDialog(window_->Handle(), settings);
    const ce::HWND password = ce::GetDlgItem(dialog, kControlServicePassword);
    // The style hides the characters only on screen; GetWindowText still returns the real text,
    // which is how the stored password can be compared below.
    EXPECT_NE(ce::GetWindowLongPtr(password, ce::GWL_STYLE) & ce::ES_PASSWORD, 0);
    char16_t shown[32] = {};
    ce::GetWindowText(password, shown, 32);
    EXPECT_EQ(std::u16string(shown), u"quillbox");

    ce::SetDlgItemText(dialog, kControlServicePassword, u"changed");
    ce::SendMessage(dialog, ce::WM_COMMAND, ce::IDCANCEL, 0);
    EXPECT_EQ(std::u16string(settings.LyricsServicePassword), u"quillbox");
    EXPECT_EQ(std::u16string(settings.SearchURL), u"http://old/search");

    // The same dialog window is used again after Cancel. The field is set once more, so the test
    // does not depend on what Cancel left in it.
    ce::SetDlgItemText(dialog, kControlServicePassword, u"changed");
    ce::SetDlgItemText(dialog, kControlServiceBootstrap, u"");
    ce::SetDlgItemText(dialog, kControlServiceHost, u"lyrics.example");
    // The provider constant serves as the list index, so the order of the combo box items must
    // match the constants' values.
    ce::SendDlgItemMessage(dialog, kControlServiceProvider, ce::CB_SETCURSEL, kLyricsProviderLrclib, 0);
    ce::SendMessage(dialog, ce::WM_COMMAND, ce::IDOK, 0);
    EXPECT_FALSE(ce::IsWindowVisible(dialog));
    EXPECT_EQ(std::u16string(settings.LyricsServicePassword), u"changed");
    EXPECT_EQ(settings.LyricsProvider, kLyricsProviderLrclib);
    EXPECT_EQ(BootstrapAddress(settings), u"http://lyrics.example/songsearch.htm");
    EXPECT_EQ(settings.SearchURL[0], u'\0');  // the old service's search address is forgotten
    // The dialog is hidden by Done but its window still exists, so the test destroys it.
    ce::DestroyWindow(dialog);
}

}  // namespace
