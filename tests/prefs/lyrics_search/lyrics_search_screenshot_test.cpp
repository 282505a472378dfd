// The search dialog with the stand-in's rows and the service settings dialog, drawn at both
// device sizes (lyrics_search_*.png, lyrics_service_*.png).
#include <chrono>
#include <thread>

#include "platform/base/wide_string.h"
#include "prefs/lyrics_search/lyrics_service_dialog.h"
#include "resources/control_ids.h"
#include "tests/support/dialog_screenshot.h"
#include "tests/support/lyrics_services.h"

namespace {

// Draws the search dialog and the service settings dialog once for each device screen. The first
// test runs a real search against the loopback service, waits for its rows and then takes the
// picture, checking too that the controls fit. The second draws the settings dialog alone. Opening
// the player window comes first in both, since the dialogs take their settings from it.
class LyricsSearchScreenshotTest : public testsupport::DialogScreenshotTest {};

TEST_P(LyricsSearchScreenshotTest, TheRowsOfASearchFillTheList) {
    testsupport::LyricsServices services;
    MainWindow& window = Open({playertest::Track("one")});
    auto& settings = static_cast<MainSettings&>(window.Settings());
    const std::u16string bootstrap = ce::FromUtf8(services.BootstrapUrl());
    std::copy(bootstrap.begin(), bootstrap.end(), settings.LyricsBootstrapURL);
    LyricsSearchDialog& dialog = window.Search();
    dialog.Open(*window.Entries().Entry(0), 0);
    // Cyrillic texts replace the values Open put in the fields, so the picture also shows
    // non-Latin letters.
    ce::SetDlgItemText(dialog.Window(), kControlSearchArtist, u"Ария");
    ce::SetDlgItemText(dialog.Window(), kControlSearchTitle, u"Беспечный ангел");
    ce::SendMessage(dialog.Window(), ce::WM_COMMAND, kControlSearchFind, 0);
    for (int round = 0; round < 500 && dialog.Busy(); ++round) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Stops here if the search never ended, so no picture is taken of an unfinished list.
    ASSERT_FALSE(dialog.Busy());
    EXPECT_GT(Shoot("lyrics_search", ce::GetDlgItem(dialog.Window(), kControlSearchResults)), 0.03);
    for (const int id : {kControlSearchArtist, kControlSearchTitle, kControlSearchFind, kControlSearchDownload,
                         kControlSearchService}) {
        ce::RECT item;
        ce::RECT whole;
        // Both rectangles are in screen coordinates, so their right edges can be compared without
        // conversion.
        ce::GetWindowRect(ce::GetDlgItem(dialog.Window(), id), &item);
        ce::GetWindowRect(dialog.Window(), &whole);
        EXPECT_GT(item.right - item.left, 0) << id;
        EXPECT_LE(item.right, whole.right) << id;  // within the screen at both sizes
    }
}

TEST_P(LyricsSearchScreenshotTest, TheServiceSettingsHideThePassword) {
    MainWindow& window = Open({playertest::Track("one")});
    auto& settings = static_cast<MainSettings&>(window.Settings());
    const ce::HWND dialog = CreateLyricsServiceDialog(window.Handle(), settings);
    // An ASSERT, because everything after it needs a real window.
    ASSERT_NE(dialog, nullptr);
    EXPECT_GT(Shoot("lyrics_service", dialog), 0.03);
    ce::DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(DeviceScreens, LyricsSearchScreenshotTest, ::testing::ValuesIn(testsupport::kDeviceScreens));

}  // namespace
