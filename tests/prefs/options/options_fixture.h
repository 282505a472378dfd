// The player's main window on the headless host with the shell, and the options sheet run from
// its command with steps that act inside the sheet's modal loop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs/property_sheet.h"
#include "platform/shell/shell.h"
#include "platform/ui/activation.h"
#include "resources/command_ids.h"
#include "tests/app/player_fixture.h"
#include "tests/platform/controls/bars/bar_test.h"

namespace optionstest {

// Sheet page positions.
enum Page { kGeneral, kDecoder, kStreaming, kSkins, kAssociations, kPlugins, kKeys, kDisplay, kLyricsText };

class OptionsTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        ASSERT_TRUE(ce::StartShell(&host_));
    }

    void TearDown() override {
        ce::StopShell();
        PlayerTest::TearDown();
    }

    // Runs command (the options sheet by default) with each step on a timer tick inside whatever
    // modal loop waits then; every step must have run when the command returns.
    void RunModal(std::vector<std::function<void()>> steps, std::uint16_t command = kCommandOptions) {
        RunWith(std::move(steps), [this, command] { Command(command); });
    }

    // The same around any call that runs a modal loop.
    void RunWith(std::vector<std::function<void()>> steps, const std::function<void()>& call) {
        bartest::Script script(window_->Handle());
        for (auto& step : steps) script.Then(std::move(step));
        script.Start();
        call();
        EXPECT_TRUE(script.Finished());
    }

    // The active window: the sheet, or a dialog over it.
    static ce::HWND Active() { return ce::GetActiveWindow(); }

    static ce::HWND ShowPage(Page page) {
        const ce::HWND sheet = Active();
        ce::SendMessage(sheet, ce::PSM_SETCURSEL, static_cast<ce::WPARAM>(page), 0);
        return reinterpret_cast<ce::HWND>(ce::SendMessage(sheet, ce::PSM_GETCURRENTPAGEHWND, 0, 0));
    }

    // Closes the active sheet or dialog with OK or Cancel.
    static void Close(bool ok) {
        ce::PostMessage(Active(), ce::WM_COMMAND, static_cast<ce::WPARAM>(ok ? ce::IDOK : ce::IDCANCEL), 0);
    }

    static std::u16string Text(ce::HWND dialog, int id) {
        char16_t text[300] = {};
        ce::GetDlgItemText(dialog, id, text, 300);
        return text;
    }

    static bool Checked(ce::HWND dialog, int id) { return ce::IsDlgButtonChecked(dialog, id) != 0; }

    // The window keeps the full settings behind its base-class view of them.
    static MainSettings& FullSettings(MainWindow& window) { return static_cast<MainSettings&>(window.Settings()); }
};

}  // namespace optionstest
