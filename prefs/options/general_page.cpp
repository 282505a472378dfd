// The general page: check boxes, each one setting of its own, and the interface's language.
#include <array>
#include <string_view>

#include "platform/base/wide_string.h"
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"
#include "resources/string_ids.h"

namespace {

constexpr CheckBoxField<AppSettings> kBoxes[] = {
    {kControlGeneralDrawPeek, &AppSettings::DrawPeek},
    {kControlGeneralSaveDefPlayList, &AppSettings::SaveDefPlayList},
    {kControlGeneralAddExisting, &AppSettings::AddExisting},
    {kControlGeneralResume, &AppSettings::Resume},
    {kControlGeneralPlayOnStart, &AppSettings::PlayOnStart},
    {kControlGeneralScrollTitle, &AppSettings::ScrollTitle},
    {kControlGeneralTrayIcon, &AppSettings::TrayIcon},
    {kControlGeneralShowBubble, &AppSettings::ShowBubble},
};

// The stored tags in list order; the first, empty, follows the locale.
constexpr std::array<std::u16string_view, kLanguageNameCount> kLanguageTags = {u"", u"ru", u"en"};

constexpr std::array<ListChoice, kLanguageNameCount> kLanguages = {{
    {0, kStringLanguageNameFirst},
    {1, kStringLanguageNameFirst + 1},
    {2, kStringLanguageNameFirst + 2},
}};

// A tag the list does not offer (typed into the store by hand) shows as the language it gives:
// Russian when it begins with "ru", else English.
std::int32_t LanguageIndex(std::u16string_view tag) {
    if (tag.empty()) return 0;
    return tag.starts_with(kLanguageTags[1]) ? 1 : 2;
}

class GeneralPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override {
        ShowBoxes(kBoxes, Settings());
        shownLanguage_ = LanguageIndex(ce::WideView(Settings().Language));
        FillChoices(kControlGeneralLanguage, kLanguages, shownLanguage_);
    }

    void Apply() override {
        StoreBoxes(kBoxes, Settings());
        // An untouched list keeps whatever the store held.
        const std::int32_t chosen = SelectedChoice(kControlGeneralLanguage, kLanguages, shownLanguage_);
        if (chosen != shownLanguage_) {
            ce::CopyWide(Settings().Language, kLanguageTags[static_cast<std::size_t>(chosen)]);
        }
    }

private:
    std::int32_t shownLanguage_ = 0;
};

}  // namespace

ce::INT_PTR GeneralPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<GeneralPage>(page, message, wParam, lParam);
}
