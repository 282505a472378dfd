// The keys page: a key is captured only after Enter (or a double tap) on a row, moves away from
// another row holding it, and works in the main window once the sheet closes with OK; the reset
// and the background box wait for OK too; the names the keys are shown by.
#include "platform/controls/list_view.h"
#include "platform/res/resources.h"
#include "platform/ui/virtual_keys.h"
#include "prefs/options/key_tables.h"
#include "resources/control_ids.h"
#include "resources/string_ids.h"
#include "tests/prefs/options/options_fixture.h"

namespace {

using optionstest::OptionsTest;

// Row numbers in the key list, sent as item indexes in the list messages, so they must follow the
// order in which the page lists its commands.
constexpr int kRowPlayPause = 0;
constexpr int kRowStop = 2;
constexpr int kRowRewind = 4;

// Reads the second column, subitem 1, where the key's name stands. The zeroed buffer gives an
// empty string if the list writes nothing, and a name beyond 63 characters would be cut.
std::u16string KeyShown(ce::HWND page, int row) {
    char16_t text[64] = {};
    ce::LVITEM item{};
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = 64;
    ce::SendDlgItemMessage(page, kControlKeyList, ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(row),
                           reinterpret_cast<ce::LPARAM>(&item));
    return text;
}

// Puts the selection and the keyboard focus on a row, so that a key pressed next goes to the list
// and acts on that row.
void SelectRow(ce::HWND page, int row) {
    ce::LVITEM state{};
    // The mask names the bits to change and the state their new values; using one value for both
    // switches the two bits on and leaves the others alone.
    state.state = state.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
    ce::SendDlgItemMessage(page, kControlKeyList, ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row),
                           reinterpret_cast<ce::LPARAM>(&state));
    ce::SetFocus(ce::GetDlgItem(page, kControlKeyList));
}

// Searching from -1 starts before the first row, so row 0 can be found too. The result is -1 when
// no row is selected.
int SelectedRow(ce::HWND page) {
    return static_cast<int>(ce::SendDlgItemMessage(page, kControlKeyList, ce::LVM_GETNEXTITEM,
                                                   static_cast<ce::WPARAM>(-1), ce::LVNI_SELECTED));
}

// The steps run on separate timer ticks inside the sheet's modal loop. A key pressed at the end of
// one step is handled by that loop before the next step looks at the result, so presses and their
// checks must stay in different steps.
TEST_F(OptionsTest, AKeyPressedAfterEnterIsBoundMovesFromItsOldRowAndWorksAfterOk) {
    MainWindow& window = Open({playertest::Track("one")});
    ASSERT_TRUE(WaitForState(MAP_PLAYING));
    // Declared outside the steps because the later ones use the page that the first one finds.
    ce::HWND page = nullptr;
    RunModal({[&] {
                  page = ShowPage(optionstest::kKeys);
                  EXPECT_EQ(KeyShown(page, kRowPlayPause), u"ОК(&O)");
                  ce::SetFocus(ce::GetDlgItem(page, kControlKeyList));
                  host_.PressKey(ce::VK_DOWN);  // outside a capture the arrows only move the selection
              },
              [&] {
                  EXPECT_EQ(SelectedRow(page), 1);
                  EXPECT_EQ(KeyShown(page, kRowPlayPause), u"ОК(&O)");
                  EXPECT_EQ(KeyShown(page, 1), ce::ResourceText(kStringNoKey));
                  SelectRow(page, kRowStop);
                  // This Enter only starts the capture, which the changed hint confirms in the
                  // next step; the Enter pressed there is the key that gets bound.
                  host_.PressKey(ce::VK_RETURN);
              },
              [&] {
                  EXPECT_EQ(Text(page, kControlKeyHint), ce::ResourceText(kStringPressAnyKey));
                  host_.PressKey(ce::VK_RETURN);  // captured: the action key now stops
              },
              [&] {
                  EXPECT_EQ(KeyShown(page, kRowStop), u"ОК(&O)");
                  EXPECT_EQ(KeyShown(page, kRowPlayPause), ce::ResourceText(kStringNoKey));
                  EXPECT_EQ(Text(page, kControlKeyHint), ce::ResourceText(kStringKeyHint));
                  SelectRow(page, kRowRewind);
                  host_.PressKey(ce::VK_RETURN);
              },
              [&] { host_.PressKey(ce::VK_APP1); },
              [&] {
                  EXPECT_EQ(KeyShown(page, kRowRewind), u"Button1");
                  Close(true);
              }});
    // Only rows holding a key give an entry, in row order: stop is row 2 and rewind row 4, while
    // play/pause lost its key to stop. The hardware button also carries the Windows flag.
    const std::vector<KeyBinding> bound = {
        {kKeyVirtual, ce::VK_RETURN, kCommandStop},
        {kKeyVirtual | kKeyWindows, ce::VK_APP1, kCommandRewind},
    };
    EXPECT_EQ(FullSettings(window).keyMap, bound);
    // Enter began as the play/pause key, so reaching the stopped state shows that the main window
    // already uses the new map.
    host_.PressKey(ce::VK_RETURN);
    Pump();
    EXPECT_TRUE(WaitForState(MAP_STOPPED));
}

TEST_F(OptionsTest, ResetAndTheBackgroundBoxAreStoredOnOk) {
    MainWindow& window = Open();
    MainSettings& settings = FullSettings(window);
    // The setting is the inverse of the box: 0 shows it ticked, and clearing it stores 1.
    settings.ReleaseKeyMap = 0;
    RunModal({[&] {
        const ce::HWND page = ShowPage(optionstest::kKeys);
        EXPECT_TRUE(Checked(page, kControlKeyCaptureInBackground));  // the keys are kept
        // Sends what a click on the button would, its control id with notification code 0. The
        // list shows the reset keys at once, before OK stores them.
        ce::SendMessage(page, ce::WM_COMMAND, kControlKeyReset, 0);
        ce::CheckDlgButton(page, kControlKeyCaptureInBackground, 0);
        EXPECT_EQ(KeyShown(page, 4), u"Влево");
        EXPECT_EQ(KeyShown(page, 5), u"Вправо");
        Close(true);
    }});
    const std::vector<KeyBinding> reset = {
        {kKeyVirtual, ce::VK_RETURN, kCommandPlayPause},
        {kKeyVirtual, ce::VK_LEFT, kCommandRewind},
        {kKeyVirtual, ce::VK_RIGHT, kCommandForward},
    };
    EXPECT_EQ(settings.keyMap, reset);
    EXPECT_EQ(settings.ReleaseKeyMap, 1);
}

// This test runs without the options fixture, so it registers the string resources itself before
// asking for names.
TEST(KeyTables, KeysAreNamedByTheFirstEntryWithTheirCodeAndModifiersBecomeFlags) {
    RegisterBuiltInResources();
    EXPECT_EQ(KeyName(0), u"(Нет)");
    EXPECT_EQ(KeyName(ce::VK_RETURN), u"ОК(&O)");
    EXPECT_EQ(KeyName(ce::VK_APP6), u"Button6");
    EXPECT_EQ(KeyName(ce::VK_REMOTE_KEY1), u"Remote1");
    EXPECT_EQ(KeyName(ce::VK_REMOTE_MUTE), u"Remote7");
    EXPECT_EQ(KeyName(200), u"APP 200");
    EXPECT_EQ(FlagsFromModifiers(ce::MOD_WIN), kKeyVirtual | kKeyWindows);
    EXPECT_EQ(FlagsFromModifiers(ce::MOD_ALT | ce::MOD_SHIFT), kKeyVirtual | kKeyAlt | kKeyShift);
    // The table sizes are pinned here, so adding or removing a command or a key means changing
    // these counts too.
    EXPECT_EQ(BindableCommands().size(), 32u);
    EXPECT_EQ(CapturableKeys().size(), 22u);
}

}  // namespace
