// The lyrics text page: the lyrics folder, the code page and alignment of lyrics files, and the
// lyrics font, previewed on the page and chosen in the font dialog when the sample is tapped.
#include <array>
#include <string>

#include "platform/base/wide_string.h"
#include "platform/controls/button_control.h"
#include "platform/gfx/font.h"
#include "platform/gfx/objects.h"
#include "prefs/chooser/chooser.h"
#include "prefs/font/font_dialog.h"
#include "prefs/font/font_sample.h"
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"
#include "resources/string_ids.h"

namespace {

constexpr std::array<ListChoice, kCodePageNameCount> kCodePages = {{
    {0, kStringCodePageNameFirst},
    {936, kStringCodePageNameFirst + 1},
    {950, kStringCodePageNameFirst + 2},
    {1256, kStringCodePageNameFirst + 3},
    {932, kStringCodePageNameFirst + 4},
    {949, kStringCodePageNameFirst + 5},
    {874, kStringCodePageNameFirst + 6},
}};

constexpr std::array<ListChoice, kAlignmentNameCount> kAlignments = {{
    {0, kStringAlignmentNameFirst},
    {1, kStringAlignmentNameFirst + 1},
    {2, kStringAlignmentNameFirst + 2},
}};

constexpr char16_t kSeparator = u'/';

class LyricsTextPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    ~LyricsTextPage() override {
        if (font_ != nullptr) ce::DeleteObject(font_);
    }

    void Init() override {
        ce::SetDlgItemText(page_, kControlLyricsFolder, Settings().LyricsFolder);
        SetChecked(kControlLyricsFolderOn, Settings().UseFolder != 0);
        EnableFolder(Settings().UseFolder != 0);
        FillChoices(kControlLyricsCodePage, kCodePages, Settings().LyricsEncode);
        FillChoices(kControlLyricsAlignment, kAlignments, Settings().LyricsAlign);
        font_ = ce::CreateFontIndirect(&fontRecord_);
        ShowAsFontSample(
            Item(kControlLyricsFont), [this] { return font_; }, [this] { ChooseFont(); });
    }

    void Apply() override {
        Settings().UseFolder = Checked(kControlLyricsFolderOn);
        std::u16string typed = Text(kControlLyricsFolder);
        // A folder typed by hand ends in a separator as one the chooser gives does; one that
        // would not fit with it is kept as typed.
        if (!typed.empty() && typed.back() != kSeparator && typed.size() + 1 < ce::kMaxPath) typed += kSeparator;
        ce::CopyWide(Settings().LyricsFolder, typed);
        Settings().LyricsEncode = SelectedChoice(kControlLyricsCodePage, kCodePages, 0);
        Settings().LyricsAlign = SelectedChoice(kControlLyricsAlignment, kAlignments, 1);
        Settings().lyricsFont = fontRecord_;
    }

    void Command(int id, int code) override {
        if (id == kControlLyricsFolderOn && code == ce::BN_CLICKED) EnableFolder(Checked(id) != 0);
        if (id == kControlLyricsFolderBrowse) BrowseFolder();
    }

    // The font sample spans the page, 4 pixels from each side.
    std::optional<ce::INT_PTR> Other(ce::UINT message, ce::WPARAM, ce::LPARAM lParam) override {
        if (message != ce::WM_SIZE) return std::nullopt;
        const ce::HWND label = Item(kControlLyricsFont);
        ce::RECT place{};
        ce::GetWindowRect(label, &place);
        ce::POINT origin{place.left, place.top};
        ce::ScreenToClient(page_, &origin);
        ce::MoveWindow(label, 4, origin.y, ce::LOWORD(lParam) - 8, place.bottom - place.top, true);
        return std::nullopt;
    }

private:
    // The folder chosen ends in a separator; it is stored with the rest on OK.
    void BrowseFolder() {
        ChooserContext chooser;
        const std::u16string shown = Text(kControlLyricsFolder);
        if (!shown.empty()) chooser.startFolder = shown;
        if (!ChooseFolder(chooser, page_)) return;
        std::u16string folder = LastFolder();
        if (folder.empty() || folder.back() != kSeparator) folder += kSeparator;
        ce::SetDlgItemText(page_, kControlLyricsFolder, folder.c_str());
    }

    std::u16string Text(int id) const {
        char16_t text[ce::kMaxPath] = {};
        ce::GetDlgItemText(page_, id, text, ce::kMaxPath);
        return std::u16string(ce::WideView(text));
    }

    void EnableFolder(bool enabled) {
        ce::EnableWindow(Item(kControlLyricsFolder), enabled);
        ce::EnableWindow(Item(kControlLyricsFolderBrowse), enabled);
    }

    // The font waits for OK like every other setting.
    void ChooseFont() {
        if (!ChooseLyricsFont(page_, fontRecord_)) return;
        const ce::HFONT made = ce::CreateFontIndirect(&fontRecord_);
        if (made == nullptr) return;
        if (font_ != nullptr) ce::DeleteObject(font_);
        font_ = made;
        ce::InvalidateRect(Item(kControlLyricsFont), nullptr, true);
    }

    FontRecord fontRecord_ = Settings().lyricsFont;
    ce::HFONT font_ = nullptr;
};

}  // namespace

ce::INT_PTR LyricsTextPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<LyricsTextPage>(page, message, wParam, lParam);
}
