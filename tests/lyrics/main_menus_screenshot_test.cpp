// The main window's soft-key bar with an open menu and the display-mode popup, drawn by the
// headless host into TAVORIN_SCREENSHOT_FOLDER (skipped without it). One device size per run:
// the menus keep the font of the first screen they were drawn on for the process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lyrics/main_menus.h"
#include "platform/base/wide_string.h"
#include "platform/host/headless_host.h"
#include "platform/shell/menu_bar.h"
#include "platform/ui/window_object.h"
#include "resources/built_in_resources.h"
#include "resources/command_ids.h"
#include "tests/platform/menus/menu_script.h"

namespace {

// A white stand-in for the main window, which routes the menu-bar popups' marks.
class ShotOwner {
public:
    ShotOwner(ce::HWND window, const ce::CREATESTRUCT&) : window_(window) {}
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        // The pointer is null while the window is being created, so messages arriving before the
        // test sets it fall through to the default procedure.
        if (message == ce::WM_INITMENUPOPUP && menus != nullptr) {
            menus->OnInitMenuPopup(reinterpret_cast<ce::HMENU>(wParam), ce::HIWORD(lParam), kState, {});
            return 0;
        }
        return ce::DefWindowProc(window_, message, wParam, lParam);
    }
    // Not owned. It is filled in after construction because MainMenus is built on the window
    // handle, so the window and this object have to exist first.
    MainMenus* menus = nullptr;
    // No repeat, no shuffle, display mode 2, sentence mode 2, lyrics loaded and a row selected:
    // with both of the last two true, the tools menu shows no greyed items in the picture.
    static constexpr MenuMarkState kState{0, false, 2, 2, true, true};

private:
    ce::HWND window_;
};

struct ShotScreen {
    int width, height, dpi;
};

class MainMenusScreenshot : public ::testing::TestWithParam<ShotScreen> {};

TEST_P(MainMenusScreenshot, BarWithTheToolsMenuAndTheDisplayModePopup) {
    const char* folder = std::getenv("TAVORIN_SCREENSHOT_FOLDER");
    // Skips before any resource, host or window is set up, so there is nothing to undo on this
    // path.
    if (folder == nullptr) GTEST_SKIP() << "TAVORIN_SCREENSHOT_FOLDER not set";
    RegisterBuiltInResources();
    const ShotScreen screen = GetParam();
    {
        ce::HeadlessHost host;
        ASSERT_TRUE(host.Start({screen.width, screen.height, screen.dpi, 1}));
        ASSERT_TRUE(ce::RegisterWindowObjectClass<ShotOwner>(
            u"MainMenusShotOwner", 0, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH))));
        const ce::HWND owner = ce::CreateWindowEx(0, u"MainMenusShotOwner", u"", ce::WS_VISIBLE, 0, 0, screen.width,
                                                  screen.height, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
        {
            MainMenus menus(owner);
            ASSERT_TRUE(menus.CreateMenuBar());
            ce::WindowObject<ShotOwner>(owner)->menus = &menus;
            const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
            // The size is part of the file name so that the two screens don't overwrite each
            // other's pictures, as in main_menu_tools_480x640.png.
            const auto save = [&](const std::string& name) {
                host.SaveScreenshot(ce::FromUtf8(std::string(folder) + "/" + name + "_" + size + ".png"));
            };

            ce::RECT tools{};
            // Index 3 is the fourth button, the tools menu. The rectangle comes back in the bar's
            // own coordinates and has to be converted before it can be tapped on the screen.
            ce::SendMessage(menus.Bar(), ce::TB_GETITEMRECT, 3, reinterpret_cast<ce::LPARAM>(&tools));
            ce::POINT tap = menutest::Centre(tools);
            ce::ClientToScreen(menus.Bar(), &tap);
            // The steps have to be ready before the tap: an open menu runs its own message loop,
            // so the picture is taken from a timer callback inside that loop. The Escape step then
            // closes the menu, without which the loop would not end.
            menutest::steps = {[&] { save("main_menu_tools"); }, [] { menutest::Press(ce::VK_ESCAPE); }};
            ce::SetTimer(owner, 99, ce::kMinimumTimerPeriod, menutest::RunStep);
            menutest::Tap(tap);
            int exitCode = 0;
            host.RunPending(&exitCode);

            // Fills the steps again for the second menu, with the same order: picture first, then
            // Escape.
            menutest::steps = {[&] { save("main_menu_display_modes"); }, [] { menutest::Press(ce::VK_ESCAPE); }};
            ce::SetTimer(owner, 99, ce::kMinimumTimerPeriod, menutest::RunStep);
            // The state is handed over directly here, whereas the bar's popup gets its marks
            // through the owner's WM_INITMENUPOPUP handler.
            menus.ShowDisplayModeMenu(ShotOwner::kState);
            host.RunPending(&exitCode);
        }
        // The menus are already gone at this point, as their scope has closed; the messages left
        // by destroying the window are run before the host stops.
        ce::DestroyWindow(owner);
        int exitCode = 0;
        host.RunPending(&exitCode);
        host.Stop();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenusScreenshot,
                         ::testing::Values(ShotScreen{480, 640, 192}, ShotScreen{240, 320, 96}), [](const auto& info) {
                             // Names each instance by its size, for example 240x320, so a test
                             // filter can pick the single size a run should draw.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
