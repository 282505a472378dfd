// The skins page: the skin file, which the player loads as soon as the sheet closes with OK.
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"

namespace {

class SkinsPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override { ce::SetDlgItemText(page_, kControlSkinFile, Settings().SkinFile); }

    void Apply() override { ce::GetDlgItemText(page_, kControlSkinFile, Settings().SkinFile, ce::kMaxPath); }
};

}  // namespace

ce::INT_PTR SkinsPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<SkinsPage>(page, message, wParam, lParam);
}
