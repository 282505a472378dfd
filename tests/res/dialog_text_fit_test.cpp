// Every text of the dialog templates fits its control in Russian and in English at both device
// sizes: drawn from the templates alone (pages as children of the player window), the code behind
// each dialog left out. The option pages and the small dialogs are also shot as template_<name>_*.png
// in the language the environment chooses.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/wide_string.h"
#include "platform/controls/control_look.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/text.h"
#include "platform/res/resources.h"
#include "platform/ui/dialogs/dialog.h"
#include "resources/dialog_ids.h"
#include "skin/small_slider.h"
#include "tests/support/dialog_screenshot.h"

namespace {

struct Shown {
    std::uint16_t id;
    const char* name;
};

// The bubble draws no text; the chooser and the search lay their controls out again at run time.
constexpr Shown kTemplates[] = {
    {kPageGeneral, "general"},
    {kPagePlugins, "plugins"},
    {kPageStreaming, "streaming"},
    {kPageDecoder, "decoder"},
    {kPageAssociations, "file_types"},
    {kPageSkins, "skins"},
    {kPageKeys, "keys"},
    {kPageDisplay, "display"},
    {kPageLyricsText, "lyrics_text"},
    {kPagePresets, "presets"},
    {kPageReverb, "reverb"},
    {kPageEqualizer, "equalizer"},
    {kPageSurround, "surround"},
    {kPageBassBoost, "bass_boost"},
    {kDialogAbout, "about"},
    {kDialogOpenUrl, "open_url"},
    {kDialogSavePreset, "save_preset"},
    {kDialogSleepTimer, "sleep_timer"},
    {kDialogBookmarkManager, "bookmarks"},
    {kDialogFontSettings, "font"},
    {kDialogLyricsService, "lyrics_service"},
    {kDialogPlaylistEditor, "playlist_editor"},
};

ce::INT_PTR QuietProcedure(ce::HWND, ce::UINT message, ce::WPARAM, ce::LPARAM) {
    return message == ce::WM_INITDIALOG ? 1 : 0;
}

// The texts of dialog (made from dialogTemplate) that need more room than their controls give.
// Children stand in template order from the front.
std::vector<std::string> ClippedTexts(ce::HWND dialog, const ce::DialogTemplate& dialogTemplate) {
    std::vector<std::string> clipped;
    ce::HWND control = ce::GetWindow(dialog, ce::GW_CHILD);
    for (const ce::DialogItem& item : dialogTemplate.items) {
        const ce::HWND current = control;
        control = ce::GetWindow(control, ce::GW_HWNDNEXT);
        const bool label = item.className == ce::kStaticClass && (item.style & 0x1F) != ce::SS_ICON;
        if ((!label && item.className != ce::kButtonClass) || item.text.empty()) continue;
        ce::RECT client;
        ce::GetClientRect(current, &client);
        const ce::HDC dc = ce::GetDC(current);
        const auto font = reinterpret_cast<ce::HGDIOBJ>(ce::SendMessage(current, ce::WM_GETFONT, 0, 0));
        const ce::HGDIOBJ old = ce::SelectObject(dc, font);
        const bool check = item.className == ce::kButtonClass && (item.style & 0xF) == ce::BS_AUTOCHECKBOX;
        const bool wraps = label || (item.style & ce::BS_MULTILINE) != 0;
        // A button keeps a margin inside its frame; a check box's square and gap stand left of its text.
        int room = client.right - client.left - (label ? 0 : ce::ScaleX(4));
        if (check) room -= std::min<int>(ce::CheckSquareSize(dc), client.bottom - client.top);
        ce::RECT need{0, 0, room, 0};
        const std::u16string text(item.text);
        ce::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &need,
                     ce::DT_CALCRECT | (wraps ? ce::DT_WORDBREAK : ce::DT_SINGLELINE));
        ce::SelectObject(dc, old);
        ce::ReleaseDC(current, dc);
        if (need.right - need.left > room || need.bottom - need.top > client.bottom - client.top) {
            clipped.push_back(ce::ToUtf8(item.text));
        }
    }
    return clipped;
}

class DialogTextFitTest : public testsupport::DialogScreenshotTest {};

TEST_P(DialogTextFitTest, EveryTextFitsItsControlInBothLanguages) {
    MainWindow& window = Open({playertest::Track("one")});
    const std::string chosen = ce::ChooseLanguage({});
    ASSERT_TRUE(InstallSmallSlider());  // the equalizer's bands
    for (const std::string_view language : {ce::kBaseLanguage, ce::kEnglishLanguage}) {
        ce::SelectLanguage(language);
        for (const Shown& shown : kTemplates) {
            SCOPED_TRACE(std::string(language) + " " + shown.name);
            const ce::HWND dialog = ce::CreateDialogParam(nullptr, shown.id, window.Handle(), QuietProcedure, 0);
            ASSERT_NE(dialog, nullptr);
            ce::ShowWindow(dialog, ce::SW_SHOW);
            ce::BringWindowToTop(dialog);  // a page stands behind the window's own children
            EXPECT_EQ(ClippedTexts(dialog, *ce::FindDialog(shown.id)), std::vector<std::string>());
            if (language == chosen) Shoot(std::string("template_") + shown.name, dialog);
            ce::DestroyWindow(dialog);
        }
    }
    ce::SelectLanguage(chosen);
    ReleaseSmallSlider();
}

INSTANTIATE_TEST_SUITE_P(DeviceScreens, DialogTextFitTest, ::testing::ValuesIn(testsupport::kDeviceScreens));

}  // namespace
