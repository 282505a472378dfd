// The URL dialog on the device screen at 240 x 320 / 96 dpi and 480 x 640 / 192 dpi: the combo box
// as wide as the dialog less its margins, "Отменить" at the right edge. With
// TAVORIN_SCREENSHOT_FOLDER set, each screen is written there as a PNG, the list dropped down.
#include <cstdlib>

#include "app/settings/location_history.h"
#include "platform/base/dpi.h"
#include "platform/controls/combo_box.h"
#include "platform/gfx/picture.h"
#include "platform/host/headless_host.h"
#include "platform/registry/registry.h"
#include "platform/shell/shell.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "prefs/location/open_url_dialog.h"
#include "resources/built_in_resources.h"
#include "resources/control_ids.h"
#include "tests/platform/controls/bars/bar_test.h"
#include "tests/support/temporary_folder.h"

namespace {

// Runs the URL dialog on two simulated device screens and measures where its controls end up. For
// each screen a headless host and the shell are started, then a two-step script drives the modal
// dialog: the first step drops the list down, the second measures, optionally saves a picture, and
// cancels. The screen's size and dpi are shared by the whole process, so they are put back after
// the test.
class OpenUrlLayout : public bartest::BarTest {
protected:
    void TearDown() override {
        BarTest::TearDown();
        ce::SetScreenDpi(96, 96);
        ce::Screen::Get().Resize(saved_.cx, saved_.cy);
    }

    ce::testing::TemporaryFolder home_;
    // Taken when the fixture is constructed, before a host changes the screen, so TearDown can
    // restore the real starting size.
    ce::SIZE saved_ = ce::Screen::Get().Size();
};

TEST_F(OpenUrlLayout, ReadsWellAtBothScreenSizes) {
    RegisterBuiltInResources();
    // Points the registry at a file in the temporary folder, so the history holds just the two
    // entries added below.
    ce::RegistryReopen(home_.Child(u"registry.txt"));
    ASSERT_TRUE(AddLocation(u"http://radio.example/jazz"));
    ASSERT_TRUE(AddLocation(u"http://127.0.0.1:8000/тавор"));
    const ce::HWND owner = MakeParent();
    const struct { int width, height, dpi; } screens[] = {{240, 320, 96}, {480, 640, 192}};
    for (const auto& screen : screens) {
        ce::HeadlessHost host;
        ASSERT_TRUE(host.Start({screen.width, screen.height, screen.dpi, 1}));
        ASSERT_TRUE(ce::StartShell(&host));
        ce::HWND dialog = nullptr;
        bartest::Script script(owner);
        // Dropping the list in a step of its own lets the next step find it open, for both the
        // measurements and the picture.
        script.Then([&dialog] {
            dialog = ce::GetActiveWindow();
            ce::SendDlgItemMessage(dialog, kControlOpenUrlAddress, ce::CB_SHOWDROPDOWN, 1, 0);
        });
        script.Then([&dialog, &screen] {
            uitest::Pump();
            ce::RECT client, combo, cancel;
            ce::GetClientRect(dialog, &client);
            // Treats the rectangle as two points and maps them to screen coordinates, the system
            // GetWindowRect uses; without this the edges could not be compared.
            ce::MapWindowPoints(dialog, nullptr, reinterpret_cast<ce::POINT*>(&client), 2);
            ce::GetWindowRect(ce::GetDlgItem(dialog, kControlOpenUrlAddress), &combo);
            ce::GetWindowRect(ce::GetDlgItem(dialog, ce::IDCANCEL), &cancel);
            // The gap is 2 pixels at both 96 and 192 dpi; it does not scale with the screen.
            EXPECT_EQ(cancel.right, client.right - 2);
            EXPECT_EQ(client.right - combo.right, combo.left - client.left);
            if (const char* shots = std::getenv("TAVORIN_SCREENSHOT_FOLDER")) {
                const std::string name =
                    "/open_url_" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png";
                EXPECT_TRUE(ce::SavePng(ce::Screen::Get().Bitmap(), ce::FromUtf8(shots + name)));
            }
            ce::SendDlgItemMessage(dialog, kControlOpenUrlAddress, ce::CB_SHOWDROPDOWN, 0, 0);
            // Posted rather than sent, so this step can return before the dialog handles the
            // cancel.
            ce::PostMessage(dialog, ce::WM_COMMAND, ce::IDCANCEL, 0);
        });
        script.Start();
        char16_t result[ce::kMaxPath] = {};
        EXPECT_FALSE(OpenUrlDialog(owner, result));
        EXPECT_TRUE(script.Finished());
        // The shell was started on this host, so it stops first, while the host is still running.
        ce::StopShell();
        host.Stop();
    }
}

}  // namespace
