// The general page: check boxes, each one setting of its own.
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"

namespace {

struct GeneralBox {
    int control;
    std::int32_t AppSettings::*field;
};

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

class GeneralPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override { ShowBoxes(kBoxes, Settings()); }

    void Apply() override { StoreBoxes(kBoxes, Settings()); }
};

}  // namespace

ce::INT_PTR GeneralPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<GeneralPage>(page, message, wParam, lParam);
}
