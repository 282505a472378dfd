// The effects sheet, driven from a timer inside its modal loop on a headless device screen: the
// pages show the engine's values when shown and write every change to it at once, the reset
// button, the presets saved, loaded and deleted through the list and the save dialog, and with
// TAVORIN_SCREENSHOT_FOLDER set, every page drawn at 480 x 640 and 240 x 320.
#include "prefs/effects/effects_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/audio/wave_out.h"
#include "platform/base/dpi.h"
#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "platform/controls/button_control.h"
#include "platform/controls/list_view.h"
#include "platform/controls/trackbar.h"
#include "platform/dialogs/property_sheet.h"
#include "platform/gfx/picture.h"
#include "platform/host/headless_host.h"
#include "platform/shell/shell.h"
#include "platform/ui/activation.h"
#include "platform/ui/message_queue.h"
#include "resources/built_in_resources.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/platform/controls/bars/bar_test.h"
#include "tests/prefs/effects/engine_effects.h"
#include "tests/support/temporary_folder.h"

namespace {

using ce::HWND;

// Each test hands Run a list of steps. Run brings up a headless host with a shell and opens the
// sheet over an owner window, and the sheet's modal loop calls the steps one after another until
// one of them closes it. Steps act on a page through the small helpers, which send messages to a
// control by its identifier, and then read the engine back through its own getters, so the
// controls and the engine are checked apart. Whatever goes through the message queue shows only in
// a later step. One test also plays a file through the engine the sheet has set and compares the
// output with the command line's.
ce::LRESULT Item(HWND page, int identifier, ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) {
    return ce::SendDlgItemMessage(page, identifier, message, wParam, lParam);
}

// Sends only the key press, straight to the control, so it needs no keyboard focus and the change
// is made by the time it returns.
void Key(HWND page, int identifier, int key) { Item(page, identifier, ce::WM_KEYDOWN, static_cast<ce::WPARAM>(key)); }

void Click(HWND page, int identifier) { Item(page, identifier, ce::BM_CLICK); }

bool Checked(HWND page, int identifier) { return ce::IsDlgButtonChecked(page, identifier) != 0; }

int Position(HWND page, int identifier) { return static_cast<int>(Item(page, identifier, ce::TBM_GETPOS)); }

class EffectsSheet : public bartest::BarTest {
protected:
    // TAVORIN_HOME is set before the engine is created and before any sheet opens, so that presets
    // are read from and written to this test's temporary folder.
    void SetUp() override {
        BarTest::SetUp();
        // No control classes registered beforehand: the sheet registers what it needs, as the
        // player registers only its own window's.
        RegisterBuiltInResources();
        ::setenv("TAVORIN_HOME", home_.Native().c_str(), 1);
        engine_ = mapCreate();
    }

    void TearDown() override {
        mapDestroy(engine_);
        ::unsetenv("TAVORIN_HOME");
        BarTest::TearDown();
        // The DPI is global to the process, and some tests run on a screen of 192; without this
        // the value would carry over to the next test.
        ce::SetScreenDpi(96, 96);
    }

    // Runs the sheet on a fresh screen with the steps, each inside the modal loop; the last one
    // closes the sheet.
    void Run(const std::vector<std::function<void()>>& steps, ce::ScreenOptions screen = {}) {
        // The host must be running before the shell starts on it, and the two are stopped in the
        // opposite order.
        ce::HeadlessHost host;
        ASSERT_TRUE(host.Start(screen));
        ASSERT_TRUE(ce::StartShell(&host));
        const HWND owner = MakeParent();
        bartest::Script script(owner);
        // The sheet exists only once ShowEffects is running, so its window can be picked up no
        // earlier than in the first step.
        script.Then([] { sheet_ = ce::GetActiveWindow(); });
        for (const auto& step : steps) script.Then(step);
        // Started before ShowEffects, which does not return until the sheet has closed; nothing
        // after that call could drive the sheet.
        script.Start();
        ShowEffects(owner, engine_);
        // Catches a sheet that closed before every step had its turn, which would otherwise leave
        // expectations unchecked without notice.
        EXPECT_TRUE(script.Finished());
        ce::StopShell();
        host.Stop();
    }

    // Shows page index of the sheet and returns it.
    static HWND Page(int index) {
        // The selection is sent, not posted, so the page asked for on the next line is already the
        // new one.
        ce::SendMessage(sheet_, ce::PSM_SETCURSEL, static_cast<ce::WPARAM>(index), 0);
        return reinterpret_cast<HWND>(ce::SendMessage(sheet_, ce::PSM_GETCURRENTPAGEHWND, 0, 0));
    }

    // Posted, so that the calling step finishes before the sheet handles the OK and goes away.
    static void Close() { ce::PostMessage(sheet_, ce::WM_COMMAND, ce::IDOK, 0); }

    // Reads the engine, not the controls, so a test sees what the sheet really wrote.
    MapEqualizer Equalizer() const {
        MapEqualizer equalizer;
        mapGetEqualizer(engine_, &equalizer);
        return equalizer;
    }
    MapEffect Effect(std::int32_t kind) const {
        MapEffect effect;
        mapGetEffect(engine_, kind, &effect);
        return effect;
    }

    // Static, so that Page, Close and steps without a capture can use it. It is set afresh in each
    // Run and is stale once that Run returns.
    static inline HWND sheet_ = nullptr;
    ce::testing::TemporaryFolder home_;
    // Made in SetUp and destroyed in TearDown, so it outlives each Run and keeps what the sheet
    // wrote after the sheet has closed.
    PlayerEngine* engine_ = nullptr;
};

}  // namespace

namespace {

TEST_F(EffectsSheet, TheEqualizerPageShowsTheEngineAndWritesEveryMoveAtOnce) {
    const MapEqualizer start{1, 20, {0, 5, 10, 15, 20, 40, 45, 50, 55, 63}};
    mapSetEqualizer(engine_, &start);
    Run({[this, &start] {
             const HWND page = Page(0);
             EXPECT_TRUE(Checked(page, kControlEqualizerOn));
             // The preamp's bar runs against its value: position = 64 - preamp, so 20 stands at
             // 44. The bands below use their value as the position.
             EXPECT_EQ(Position(page, kControlEqualizerPreamp), 64 - 20);
             for (int band = 0; band < 10; ++band)
                 EXPECT_EQ(Position(page, kControlEqualizerBands[band]), start.band[band]) << band;

             // Position 0 is the top of a band's bar, so Home takes band 3 from 15 to 0, and Up
             // takes band 9 from 63 to 62.
             Key(page, kControlEqualizerBands[3], ce::VK_HOME);
             EXPECT_EQ(Equalizer().band[3], 0);
             Key(page, kControlEqualizerBands[9], ce::VK_UP);
             EXPECT_EQ(Equalizer().band[9], 62);
             // Right moves the bar from 44 to 45, which lowers the preamp from 20 to 19.
             Key(page, kControlEqualizerPreamp, ce::VK_RIGHT);
             EXPECT_EQ(Equalizer().preamp, 64 - 45);
             Click(page, kControlEqualizerOn);
             EXPECT_EQ(Equalizer().enabled, 0);
             Click(page, kControlEqualizerReset);
         },
         [this] {
             // The reset's scroll came through the queue: flat, still off.
             const MapEqualizer flat = Equalizer();
             EXPECT_EQ(flat.enabled, 0);
             EXPECT_EQ(flat.preamp, 31);
             for (int band = 0; band < 10; ++band) EXPECT_EQ(flat.band[band], 31) << band;
             // The flat preamp of 31 on the reversed bar: 64 - 31 = 33.
             EXPECT_EQ(Position(Page(0), kControlEqualizerPreamp), 33);
             Close();
         }});
}

TEST_F(EffectsSheet, EffectPagesShowTheEngineWhenShownAndWriteTheirMapping) {
    // The values are reverb, echo, surround, chorus and bass boost, each effect as enabled, delay
    // and rate. Effects that share a page differ in their enabled state, so swapped boxes would
    // show.
    SetEngineEffects(engine_, {{1, 100, 24}, {0, 110, 20}, {1, 0, 60}, {0, 0, 35}, 7});
    Run({[this] {
        HWND page = Page(1);
        EXPECT_TRUE(Checked(page, kControlSurroundOn));
        EXPECT_EQ(Position(page, kControlSurroundLevel), 60);
        EXPECT_FALSE(Checked(page, kControlThreeDOn));
        EXPECT_EQ(Position(page, kControlThreeDLevel), 35);
        // The level is moved while the effect is still off, and must reach the engine all the
        // same; turning the effect on afterwards must not lose it.
        Key(page, kControlThreeDLevel, ce::VK_END);
        Click(page, kControlThreeDOn);
        EXPECT_EQ(Effect(MAP_CHORUS3D).rate, 100);
        EXPECT_EQ(Effect(MAP_CHORUS3D).enabled, 1);
        // Surround shares the page with the 3D effect and must not change with it.
        EXPECT_EQ(Effect(MAP_SURROUND).rate, 60);

        page = Page(2);
        EXPECT_TRUE(Checked(page, kControlReverbOn));
        // The delay maps to a step of 25 from 50: (100 - 50) / 25 = 2. The echo's 110 gives 2.4
        // and also shows as 2.
        EXPECT_EQ(Position(page, kControlReverbLevel), 2);
        EXPECT_EQ(Position(page, kControlEchoLevel), 2);  // (110 - 50) / 25
        Key(page, kControlReverbLevel, ce::VK_RIGHT);
        // One step right is position 3, so the delay is 50 + 3 * 25 = 125, and the rate moves
        // along with it from 24 to 26.
        EXPECT_EQ(Effect(MAP_REVERB).delay, 125);
        EXPECT_EQ(Effect(MAP_REVERB).rate, 26);
        Click(page, kControlEchoOn);
        EXPECT_EQ(Effect(MAP_ECHO).enabled, 1);
        EXPECT_EQ(Effect(MAP_ECHO).delay, 110);  // a box leaves the delay as it was

        page = Page(3);
        EXPECT_EQ(Position(page, kControlBassBoostLevel), 7);
        Key(page, kControlBassBoostLevel, ce::VK_END);
        EXPECT_EQ(mapGetBassBoost(engine_), 20);

        // Pages read the engine again whenever they are shown.
        mapSetBassBoost(engine_, 4);
        // Page 3 is the current one, so another page is selected first to have it shown again.
        Page(0);
        EXPECT_EQ(Position(Page(3), kControlBassBoostLevel), 4);
        Close();
    }});
}

// Returns the whole file, or an empty string if it can't be opened. POSIX text mode changes no
// bytes, so this also serves for captured audio.
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(EffectsSheet, PresetsAreSavedOverTheirOwnFileLoadedAndDeleted) {
    std::filesystem::create_directories(home_.File("Presets"));
    // The name is in lower case, so that saving as FOO later differs from it only in case.
    std::ofstream(home_.File("Presets/foo.EQF")) << "[Tavorin]\nVersion=100\n";
    const MapEffect echo{1, 150, 28};
    mapSetEffect(engine_, MAP_ECHO, &echo);
    // Declared outside Run because the first step fills them in and a later step uses them.
    HWND page = nullptr;
    HWND list = nullptr;
    Run({[&] {
             page = Page(4);
             list = ce::GetDlgItem(page, kControlPresetList);
             ASSERT_EQ(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 1);
             EXPECT_FALSE(ce::IsWindowEnabled(ce::GetDlgItem(page, kControlPresetDelete)));
             // Posted, so that this step ends before the save dialog opens; the next step then
             // finds the dialog as the active window.
             ce::PostMessage(ce::GetDlgItem(page, kCommandSave), ce::BM_CLICK, 0, 0);
         },
         [] {
             // The save dialog: a forbidden character keeps it open.
             const HWND dialog = ce::GetActiveWindow();
             ASSERT_NE(dialog, sheet_);
             ce::SetDlgItemText(dialog, kControlSavePresetName, u"a/b");
             // Sent, so the refusal has been handled by the time the next line looks at the
             // dialog.
             ce::SendMessage(dialog, ce::WM_COMMAND, ce::IDOK, 0);
             EXPECT_TRUE(ce::IsWindowVisible(dialog));
             // Leaves the echo as the only group to save, which is why the file read below has one
             // section after its header.
             for (int box : {kControlSavePresetEqualizer, kControlSavePresetSurround, kControlSavePresetThreeD,
                             kControlSavePresetReverb, kControlSavePresetBassBoost})
                 ce::CheckDlgButton(dialog, box, 0);
             ce::SetDlgItemText(dialog, kControlSavePresetName, u"FOO");
             // This OK closes the dialog, so it is posted to let the step finish first.
             ce::PostMessage(dialog, ce::WM_COMMAND, ce::IDOK, 0);
         },
         [&] {
             // Saved over foo.EQF, whose item is selected: no second file, no second item.
             EXPECT_EQ(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 1);
             EXPECT_EQ(ce::SendMessage(list, ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(-1), ce::LVNI_SELECTED), 0);
             EXPECT_EQ(ReadText(home_.File("Presets/foo.EQF")),
                       "[Tavorin]\nVersion=100\n\n[Tavorin Echo]\nEnable=1\nDelay=150\nRate=28\n");
             EXPECT_FALSE(std::filesystem::exists(home_.File("Presets/FOO.EQF")));
             EXPECT_TRUE(ce::IsWindowEnabled(ce::GetDlgItem(page, kControlPresetDelete)));

             // The engine is moved away from the saved values, so 150 and enabled can only come
             // back from the file.
             const MapEffect other{0, 50, 20};
             mapSetEffect(engine_, MAP_ECHO, &other);
             Click(page, kControlPresetLoad);
             EXPECT_EQ(Effect(MAP_ECHO).delay, 150);
             EXPECT_EQ(Effect(MAP_ECHO).enabled, 1);

             // The click is sent, so both the item and its file must be gone when it returns.
             Click(page, kControlPresetDelete);
             EXPECT_EQ(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 0);
             EXPECT_FALSE(std::filesystem::exists(home_.File("Presets/foo.EQF")));
             Close();
         }});
}

// How many pixels of the page's client rectangle area have colour on the screen.
int PixelsOf(HWND page, ce::RECT area, ce::COLORREF colour) {
    // The rectangle is converted as two points, its corners, to screen coordinates. It was passed
    // by value, so the caller's copy stays in client coordinates.
    ce::MapWindowPoints(page, nullptr, reinterpret_cast<ce::POINT*>(&area), 2);
    const ce::HDC dc = ce::GetDC(nullptr);
    int count = 0;
    // The right and bottom edges are exclusive, so {0, 24, w, 25} covers exactly one row.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += ce::GetPixel(dc, x, y) == colour ? 1 : 0;
    ce::ReleaseDC(nullptr, dc);
    return count;
}

// The control's rectangle in the page's client coordinates, ready for PixelsOf. The control must
// exist, so callers check for an optional one such as the title first.
ce::RECT ClientPlace(HWND page, int identifier) {
    ce::RECT place;
    ce::GetWindowRect(ce::GetDlgItem(page, identifier), &place);
    ce::MapWindowPoints(nullptr, page, reinterpret_cast<ce::POINT*>(&place), 2);
    return place;
}

// The pages draw their title and the line under it as every other dialog does (a page without a
// title has no line), the equalizer's curve beside them.
TEST_F(EffectsSheet, EveryPageHasTheDialogsTitleLook) {
    for (const ce::ScreenOptions screen : {ce::ScreenOptions{480, 640, 192, 1}, ce::ScreenOptions{240, 320, 96, 1}}) {
        std::vector<std::function<void()>> steps;
        for (int index = 0; index < 5; ++index) {
            // The page is selected in one step and examined in the next, so that the modal loop
            // runs in between. The index is captured by value because the inner loop is over
            // before Run calls any step.
            steps.push_back([index] { Page(index); });
            steps.push_back([index, screen] {
                uitest::Pump();
                const HWND page = Page(index);
                ce::RECT client;
                ce::GetClientRect(page, &client);
                const ce::COLORREF frame = ce::GetSysColor(ce::COLOR_WINDOWFRAME);
                // At 240 wide the line is row 24, one pixel high, and must fill the page's whole
                // width. In the other cases only the last pixel of that row is tested, and it must
                // not have the frame colour.
                if (screen.width == 240 && ce::GetDlgItem(page, kControlTitle) != nullptr) {
                    EXPECT_EQ(PixelsOf(page, {0, 24, client.right, 25}, frame), client.right) << index;
                } else {
                    EXPECT_EQ(PixelsOf(page, {client.right - 1, 24, client.right, 25}, frame), 0) << index;
                }
                if (ce::GetDlgItem(page, kControlTitle) != nullptr) {
                    const int title =
                        PixelsOf(page, ClientPlace(page, kControlTitle), ce::GetSysColor(ce::COLOR_HIGHLIGHT));
                    EXPECT_GT(title, 0) << index;
                }
                if (index == 0) {
                    const ce::RECT below{0, ClientPlace(page, kControlEqualizerPreamp).bottom, client.right,
                                         client.bottom};
                    const int area = (below.right - below.left) * (below.bottom - below.top);
                    // More pixels than the page is wide must differ from the background. An empty
                    // area fails, and so does a single one-pixel line across it: 240 such pixels
                    // on a page 240 wide are not enough.
                    EXPECT_LT(PixelsOf(page, below, ce::GetSysColor(ce::COLOR_WINDOW)), area - client.right);
                }
            });
        }
        steps.push_back([] { Close(); });
        Run(steps, screen);
    }
}

TEST_F(EffectsSheet, ScreenshotsOfEveryPage) {
    const char* folder = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
    if (folder == nullptr) GTEST_SKIP() << "TAVORIN_SCREENSHOT_FOLDER is not set";
    const MapEqualizer curve{1, 29, {22, 24, 28, 31, 34, 36, 33, 29, 26, 24}};
    mapSetEqualizer(engine_, &curve);
    // The empty braces set echo and chorus to zero, which is off.
    SetEngineEffects(engine_, {{1, 125, 26}, {}, {1, 0, 40}, {}, 8});
    std::filesystem::create_directories(home_.File("Presets"));
    for (const char* name : {"Моя", "Rock", "Вечер"})
        std::ofstream(home_.File("Presets/" + std::string(name) + ".EQF")) << "[Tavorin]\nVersion=100\n";
    // The order must match the page indices 0 to 4, as the step uses its index for both.
    const char* names[] = {"equalizer", "surround", "reverb", "bass_boost", "presets"};
    for (const ce::ScreenOptions screen : {ce::ScreenOptions{480, 640, 192, 1}, ce::ScreenOptions{240, 320, 96, 1}}) {
        std::vector<std::function<void()>> steps;
        for (int index = 0; index < 5; ++index) {
            steps.push_back([index] { Page(index); });
            // names is captured by reference, which holds because it outlives both Run calls.
            steps.push_back([index, &names, folder, screen] {
                uitest::Pump();
                const std::string path = std::string(folder) + "/effects_" + names[index] + "_" +
                                         std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png";
                // Saves the whole screen rather than the page, so the sheet's frame is in the
                // picture too.
                EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(path)));
            });
        }
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        steps.push_back([] { ce::PostMessage(ce::GetDlgItem(Page(4), kCommandSave), ce::BM_CLICK, 0, 0); });
        steps.push_back([folder, size] {
            uitest::Pump();
            const std::string path = std::string(folder) + "/effects_save_preset_" + size + ".png";
            EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(path)));
            // Cancelled, so no preset is written and the second screen starts from the same list.
            // The dialog has to go before the last step closes the sheet.
            ce::PostMessage(ce::GetActiveWindow(), ce::WM_COMMAND, ce::IDCANCEL, 0);
        });
        steps.push_back([] { Close(); });
        Run(steps, screen);
    }
}

}  // namespace

namespace {

// True only if the command exits with 0; its output is dropped, so a failure shows just as a
// failed assertion.
bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Plays path through engine into a capture file and returns what was written.
std::string CapturedPcm(PlayerEngine* engine, const std::string& path, const std::string& capture) {
    // The driver choice is global, so it is made before the engine opens the file and set back to
    // null at the end for the tests that follow.
    EXPECT_TRUE(ce::waveOutSelectDriver("capture:" + capture));
    const HWND window = ce::CreateMessageWindow(nullptr);
    mapSetNotifyWindow(engine, window);
    EXPECT_TRUE(mapOpen(engine, ce::WidePath(path).c_str()));
    EXPECT_TRUE(mapPlay(engine));
    ce::MSG message;
    // Playback ends when the engine posts MAP_STOPPED to the window; other messages for it are
    // taken and ignored.
    while (ce::GetMessage(&message, window, 0, 0)) {
        if (message.message == WM_MAP_STATE && message.wParam == MAP_STOPPED) break;
    }
    // The engine is told to forget the window before the window is destroyed, so no notification
    // goes to a dead handle.
    mapSetNotifyWindow(engine, nullptr);
    mapClose(engine);
    ce::DestroyWindow(window);
    ce::waveOutSelectDriver("null");
    return ReadText(capture);
}

TEST_F(EffectsSheet, TheSheetsEqualizerGivesTheSamePcmAsTheCommandLine) {
    const std::string wav = home_.File("tone.wav");
    const std::string mp3 = home_.File("tone.mp3");
    // Pink noise has energy across the whole spectrum, so a change to any band shows in the
    // output.
    ASSERT_TRUE(Shell("sox -D -n -r 44100 -c 2 -b 16 " + wav + " synth 2 pinknoise vol 0.3"));
    ASSERT_TRUE(Shell("lame --quiet -b 128 " + wav + " " + mp3));
    Run({[] {
        const HWND page = Page(0);
        Click(page, kControlEqualizerOn);
        Key(page, kControlEqualizerBands[0], ce::VK_HOME);
        Key(page, kControlEqualizerBands[4], ce::VK_END);
        Key(page, kControlEqualizerBands[9], ce::VK_NEXT);
        Key(page, kControlEqualizerPreamp, ce::VK_LEFT);
        Close();
    }});
    // A new engine is off and flat at 31. Left takes the preamp's bar from 33 to 32, and 64 - 32 =
    // 32; Page Down moves band 9 by 12, from 31 to 43; Home and End give 0 and 63.
    const MapEqualizer expected{1, 32, {0, 31, 31, 31, 63, 31, 31, 31, 31, 43}};
    const MapEqualizer set = Equalizer();
    EXPECT_EQ(set.enabled, expected.enabled);
    EXPECT_EQ(set.preamp, expected.preamp);
    for (int band = 0; band < 10; ++band) EXPECT_EQ(set.band[band], expected.band[band]) << band;

    const std::string ours = CapturedPcm(engine_, mp3, home_.File("sheet.wav"));
    const std::string reference = home_.File("cli.wav");
    // The list is the preamp and then the ten bands, the same values as expected above.
    ASSERT_TRUE(Shell(std::string(TAVORIN_CLI_PATH) + " decode " + mp3 + " -o " + reference +
                      " --eq 32,0,31,31,31,63,31,31,31,31,43"));
    const std::string theirs = ReadText(reference);
    // Two files that could not be read would compare equal as empty strings; the size rules that
    // out.
    ASSERT_GT(ours.size(), 100000u);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not the whole audio.
    EXPECT_TRUE(ours == theirs) << ours.size() << " and " << theirs.size() << " bytes";
    // And the equalizer made a difference.
    ASSERT_TRUE(Shell(std::string(TAVORIN_CLI_PATH) + " decode " + mp3 + " -o " + home_.File("flat.wav")));
    // Without this, the match above would also pass if both sides ignored the equalizer.
    EXPECT_FALSE(ReadText(home_.File("flat.wav")) == ours);
}

}  // namespace
