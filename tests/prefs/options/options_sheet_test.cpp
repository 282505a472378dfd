// The options sheet through the main window's command: each page shows the settings, OK stores
// what its controls hold (clamped where the page clamps), Cancel stores nothing, and decoder and
// streaming options changed while a track plays wait for the engine to stop.
#include <cstdlib>
#include <cstring>

#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/list_view.h"
#include "platform/controls/up_down.h"
#include "resources/control_ids.h"
#include "resources/string_ids.h"
#include "tests/prefs/options/options_fixture.h"

namespace {

using optionstest::OptionsTest;

// The settings are changed before the sheet opens, since its pages fill their controls from them.
// Inside the sheet the tested controls are set to other values, so a page that failed to store
// would leave the old ones visible below.
TEST_F(OptionsTest, PagesShowTheSettingsAndOkStoresTheirControls) {
    MainWindow& window = Open();
    MainSettings& settings = FullSettings(window);
    settings.DrawPeek = 0;
    settings.ScrollTitle = 1;
    settings.DispAutoOff = 30;
    settings.DispEnableBattery = 1;
    ce::CopyWide(settings.SkinFile, u"/skins/old.qvs");
    RunModal({[&] {
        const ce::HWND general = ShowPage(optionstest::kGeneral);
        EXPECT_FALSE(Checked(general, kControlGeneralDrawPeek));
        EXPECT_TRUE(Checked(general, kControlGeneralScrollTitle));
        ce::CheckDlgButton(general, kControlGeneralDrawPeek, 1);
        ce::CheckDlgButton(general, kControlGeneralScrollTitle, 0);
        const ce::HWND display = ShowPage(optionstest::kDisplay);
        // The list works with row indexes and not seconds: 30 seconds is row 5, and row 2 chosen
        // below is stored as 10.
        EXPECT_EQ(ce::SendDlgItemMessage(display, kControlDisplayAutoOff, ce::LB_GETCURSEL, 0, 0), 5);
        EXPECT_TRUE(Checked(display, kControlDisplayEnableBattery));
        ce::SendDlgItemMessage(display, kControlDisplayAutoOff, ce::LB_SETCURSEL, 2, 0);  // 10 s
        ce::CheckDlgButton(display, kControlDisplayEnableBattery, 0);
        const ce::HWND skins = ShowPage(optionstest::kSkins);
        EXPECT_EQ(Text(skins, kControlSkinFile), u"/skins/old.qvs");
        // An empty skin name is a valid choice and must replace the old path, not be ignored.
        ce::SetDlgItemText(skins, kControlSkinFile, u"");
        const ce::HWND plugins = ShowPage(optionstest::kPlugins);
        EXPECT_EQ(ce::SendDlgItemMessage(plugins, kControlPluginList, ce::LVM_GETITEMCOUNT, 0, 0), 0);
        // With no plug-in there is no row to select, so the settings button stays disabled.
        EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(plugins, kControlPluginSettings)));
        Close(true);
    }});
    EXPECT_EQ(settings.DrawPeek, 1);
    EXPECT_EQ(settings.ScrollTitle, 0);
    EXPECT_EQ(settings.DispAutoOff, 10);
    EXPECT_EQ(settings.DispEnableBattery, 0);
    EXPECT_EQ(ce::WideView(settings.SkinFile), u"");
    // A modal sheet disables its owner; if it were not enabled again, the player would take no
    // more input.
    EXPECT_TRUE(ce::IsWindowEnabled(window.Handle()));
}

TEST_F(OptionsTest, ThePluginPageListsTheLoadedPluginsAndOffersSettingsForTheSelectedRow) {
    // The path must be set before the window opens, because the plug-ins are loaded during Open.
    // It is removed right after, so that tests run later in this process do not load them.
    setenv("TAVORIN_PLUGIN_PATH", TAVORIN_TEST_PLUGIN_FOLDER, 1);
    Open();
    unsetenv("TAVORIN_PLUGIN_PATH");
    RunModal({[&] {
        const ce::HWND page = ShowPage(optionstest::kPlugins);
        const ce::HWND list = ce::GetDlgItem(page, kControlPluginList);
        std::vector<std::u16string> names;
        for (int index = 0; index < ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0); ++index) {
            // A zeroed buffer for each row; the subitem stays 0, the column with the plug-in's
            // name.
            char16_t name[64] = {};
            ce::LVITEM row{};
            row.pszText = name;
            row.cchTextMax = 64;
            ce::SendMessage(list, ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(index),
                            reinterpret_cast<ce::LPARAM>(&row));
            names.push_back(name);
        }
        // The libraries the scan refuses have no row; the rude one's overlong name is cut.
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0], u"No capabilities");
        EXPECT_EQ(names[1], u"Tone generator");
        // Only the start is compared, as the overlong name does not arrive whole.
        EXPECT_EQ(names[2].substr(0, 3), u"RRR");
        EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(page, kControlPluginSettings)));
        ce::LVITEM selected{};
        selected.state = selected.stateMask = ce::LVIS_SELECTED;
        // Selecting the row makes the list notify the page, and the page enables the settings
        // button in response. The button was disabled just before, so the selection is what
        // changed it.
        ce::SendMessage(list, ce::LVM_SETITEMSTATE, 0, reinterpret_cast<ce::LPARAM>(&selected));
        EXPECT_TRUE(ce::IsWindowEnabled(ce::GetDlgItem(page, kControlPluginSettings)));
        ce::SendMessage(page, ce::WM_COMMAND, kControlPluginSettings, 0);  // the plug-in's own settings
        Close(true);
    }});
}

// Changes controls on four pages before cancelling, so a page that wrote a setting at once instead
// of waiting for OK would be caught.
TEST_F(OptionsTest, CancelLeavesEverySettingAsItWas) {
    MainWindow& window = Open();
    MainSettings& settings = FullSettings(window);
    // Copies taken before the sheet runs; references would follow any change and the comparisons
    // below would prove nothing.
    const std::vector<KeyBinding> keyMap = settings.keyMap;
    const MapOutputOptions output = settings.output;
    RunModal({[&] {
        ce::CheckDlgButton(ShowPage(optionstest::kGeneral), kControlGeneralTrayIcon, 0);
        ce::SetDlgItemText(ShowPage(optionstest::kDecoder), kControlDecoderBufferLength, u"900");
        ce::SetDlgItemText(ShowPage(optionstest::kSkins), kControlSkinFile, u"/elsewhere.qvs");
        const ce::HWND keys = ShowPage(optionstest::kKeys);
        ce::SendMessage(keys, ce::WM_COMMAND, kControlKeyReset, 0);
        ce::CheckDlgButton(keys, kControlKeyCaptureInBackground, 1);
        Close(false);
    }});
    EXPECT_EQ(settings.TrayIcon, 1);
    EXPECT_EQ(std::memcmp(&settings.output, &output, sizeof output), 0);
    EXPECT_EQ(ce::WideView(settings.SkinFile), u"");
    EXPECT_EQ(settings.keyMap, keyMap);
    // The background box is stored inverted, so if its tick had been kept, this would be 0.
    EXPECT_EQ(settings.ReleaseKeyMap, 1);
}

// The stored stream sizes are counts of 2 KB blocks, rounded down: 9 KB gives 4 blocks and 6 KB
// gives 3. 5000 KB is held to 512 blocks, which is 1024 KB. In the last row 64 KB would be 32
// blocks, but the prebuffer is cut to the 10 blocks of the 20 KB buffer.
TEST_F(OptionsTest, TypedBufferSizesAreClampedAndThePrebufferNeverExceedsTheBuffer) {
    const struct {
        const char16_t* bufferMs;
        const char16_t* prebufferPercent;
        const char16_t* streamKilobytes;
        const char16_t* streamPrebufferKilobytes;
        // The buffer length is held between 20 and 5000 ms. An empty field is stored as the lower
        // limit, 20, while an empty percentage becomes 0.
        std::int32_t storedMs;
        std::int32_t storedPercent;
        std::int32_t storedBlocks;  // the defaults are 32 and 16
        std::int32_t storedPrebufferBlocks;
    } cases[] = {
        {u"7000", u"150", u"9", u"6", 5000, 100, 4, 3},
        {u"5", u"", u"2", u"", 20, 0, 32, 16},  // too small a stream number keeps the count
        {u"", u"40", u"5000", u"3000", 20, 40, 512, 512},
        {u"500", u"10", u"20", u"64", 500, 10, 10, 10},  // prebuffer over the buffer
    };
    MainWindow& window = Open();
    MainSettings& settings = FullSettings(window);
    for (const auto& c : cases) {
        SCOPED_TRACE(ce::ToUtf8(c.bufferMs) + " " + ce::ToUtf8(c.streamKilobytes));
        // Puts the counts back before each case. The second case expects 32 and 16 to be kept, and
        // without this it would find the 4 and 3 stored by the first.
        settings.streaming.bufferBlocks = 32;
        settings.streaming.prebufferBlocks = 16;
        RunModal({[&] {
            const ce::HWND decoder = ShowPage(optionstest::kDecoder);
            ce::SetDlgItemText(decoder, kControlDecoderBufferLength, c.bufferMs);
            ce::SetDlgItemText(decoder, kControlDecoderPrebuffer, c.prebufferPercent);
            const ce::HWND streaming = ShowPage(optionstest::kStreaming);
            ce::SetDlgItemText(streaming, kControlStreamBuffer, c.streamKilobytes);
            ce::SetDlgItemText(streaming, kControlStreamPrebuffer, c.streamPrebufferKilobytes);
            Close(true);
        }});
        EXPECT_EQ(settings.output.bufferLenMs, c.storedMs);
        EXPECT_EQ(settings.output.prebufferPercent, c.storedPercent);
        EXPECT_EQ(settings.streaming.bufferBlocks, c.storedBlocks);
        EXPECT_EQ(settings.streaming.prebufferBlocks, c.storedPrebufferBlocks);
    }
}

// The starting values lie close to the ends of the ranges, so a step that overshoots must stop at
// the limit: 4980 goes up to 5000 and not past it, 97 to 100, and 3 down to 0.
TEST_F(OptionsTest, ArrowsStepTheNumbersWithinTheirRanges) {
    const struct {
        optionstest::Page page;
        int edit;
        int upDown;
        const char16_t* before;
        bool larger;
        const char16_t* after;
    } cases[] = {
        {optionstest::kDecoder, kControlDecoderBufferLength, kControlDecoderBufferLengthUpDown, u"4980", true, u"5000"},
        {optionstest::kDecoder, kControlDecoderBufferLength, kControlDecoderBufferLengthUpDown, u"60", false, u"20"},
        {optionstest::kDecoder, kControlDecoderPrebuffer, kControlDecoderPrebufferUpDown, u"97", true, u"100"},
        {optionstest::kDecoder, kControlDecoderPrebuffer, kControlDecoderPrebufferUpDown, u"3", false, u"0"},
        {optionstest::kStreaming, kControlStreamBuffer, kControlStreamBufferUpDown, u"1023", true, u"1024"},
        {optionstest::kStreaming, kControlStreamPrebuffer, kControlStreamPrebufferUpDown, u"5", false, u"4"},
    };
    Open();
    RunModal({[&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(ce::ToUtf8(c.before));
            const ce::HWND page = ShowPage(c.page);
            ce::SetDlgItemText(page, c.edit, c.before);
            // Builds the notification an arrow click would send. A delta of -1 means larger here
            // and 1 smaller. The position is left at 0, so the page has to take the current number
            // from the edit field.
            ce::NMUPDOWN step{{ce::GetDlgItem(page, c.upDown), static_cast<ce::UINT_PTR>(c.upDown), ce::UDN_DELTAPOS},
                              0,
                              c.larger ? -1 : 1};
            // The message is handled before the call returns, so the new text can be checked in
            // the same step.
            ce::SendMessage(page, ce::WM_NOTIFY, static_cast<ce::WPARAM>(c.upDown),
                            reinterpret_cast<ce::LPARAM>(&step));
            EXPECT_EQ(Text(page, c.edit), c.after);
        }
        // The numbers were only a trial, so the sheet is cancelled and stores none of them.
        Close(false);
    }});
}

// The track must be playing before the sheet opens, since that is what makes the page's change
// wait and brings up the message box.
TEST_F(OptionsTest, OutputOptionsChangedWhilePlayingWaitForTheNextTrackAndSaySo) {
    MainWindow& window = Open({playertest::Track("one")});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    // Kept outside the steps because the message box is gone once the command returns.
    std::u16string boxCaption;
    RunModal({[&] {
                  ce::SetDlgItemText(ShowPage(optionstest::kDecoder), kControlDecoderBufferLength, u"800");
                  Close(true);
              },
              [&] {  // the message box over the player
                  char16_t caption[64] = {};
                  ce::GetWindowText(Active(), caption, 64);
                  boxCaption = caption;
                  // The box has its own modal loop, so it must be closed here before the command
                  // can return.
                  Close(true);
              }});
    EXPECT_EQ(boxCaption, u"Pocket Kesmara");
    MapOutputOptions engine{};
    mapGetOutputOptions(window.Engine(), &engine);
    // The two sides differ on purpose at this point: the settings hold the new 800 ms while the
    // engine goes on with its old length, so the playing track is not disturbed.
    EXPECT_NE(engine.bufferLenMs, 800);
    EXPECT_EQ(window.Settings().output.bufferLenMs, 800);
    // The engine has to stop before it can take the new length; the check comes after the next
    // Play, when the waiting options must have reached it.
    Command(kCommandStop);
    window.Play(0);
    mapGetOutputOptions(window.Engine(), &engine);
    EXPECT_EQ(engine.bufferLenMs, 800);
}

TEST_F(OptionsTest, TheLanguageListStoresItsTagAndSaysTheChangeWaitsForTheNextStart) {
    MainWindow& window = Open();
    MainSettings& settings = FullSettings(window);
    // Works on the active window, so it may be called only from a step, while the sheet is open.
    const auto shown = [] {
        return ce::SendDlgItemMessage(ShowPage(optionstest::kGeneral), kControlGeneralLanguage, ce::CB_GETCURSEL, 0, 0);
    };
    // A tag typed into the store by hand shows as the language it gives and outlives an untouched OK.
    ce::CopyWide(settings.Language, u"de");
    // The stored tag shows as row 2, but OK without a new choice must keep the text de and not
    // write the tag belonging to that row.
    RunModal({[&] {
        EXPECT_EQ(shown(), 2);
        EXPECT_EQ(
            ce::SendDlgItemMessage(ShowPage(optionstest::kGeneral), kControlGeneralLanguage, ce::CB_GETCOUNT, 0, 0), 3);
        Close(true);
    }});
    EXPECT_EQ(ce::WideView(settings.Language), u"de");

    bool told = false;
    // Two steps are needed because a changed language opens a notice after OK. Without the notice
    // the command would return after the first step, and RunWith would report the script as
    // unfinished.
    RunModal({[&] {
                  ce::SendDlgItemMessage(ShowPage(optionstest::kGeneral), kControlGeneralLanguage, ce::CB_SETCURSEL, 1,
                                         0);
                  Close(true);
              },
              [&] {
                  // The active window must be something other than the player's main window, which
                  // shows that the notice is open; OK then dismisses it.
                  told = Active() != window.Handle();
                  Close(true);
              }});
    EXPECT_TRUE(told) << "the change is said to wait for the next start";
    EXPECT_EQ(ce::WideView(settings.Language), u"ru");
    // Reopening shows the stored ru as row 1. Choosing row 0 and cancelling brings no notice, so
    // one step is enough here.
    RunModal({[&] {
        EXPECT_EQ(shown(), 1);
        ce::SendDlgItemMessage(ShowPage(optionstest::kGeneral), kControlGeneralLanguage, ce::CB_SETCURSEL, 0, 0);
        Close(false);
    }});
    EXPECT_EQ(ce::WideView(settings.Language), u"ru") << "Cancel stores nothing";
}

}  // namespace
