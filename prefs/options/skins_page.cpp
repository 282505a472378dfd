// The skins page: the skin file, which the player loads as soon as the sheet closes with OK.
#include "platform/base/wide_string.h"
#include "prefs/chooser/chooser.h"
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"

namespace {

class SkinsPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override { ce::SetDlgItemText(page_, kControlSkinFile, Settings().SkinFile); }

    void Apply() override { ce::GetDlgItemText(page_, kControlSkinFile, Settings().SkinFile, ce::kMaxPath); }

    void Command(int id, int) override {
        if (id == kControlSkinBrowse) Browse();
    }

private:
    // The chooser's subfolder box and the folder of the file chosen are kept at once, also when
    // the sheet is cancelled later; the file waits for OK in the edit.
    void Browse() {
        ChooserContext chooser;
        chooser.extensions = {u"qvs"};
        chooser.includeSubfolders = Settings().SearchSubFolders != 0;
        if (!ChooseFiles(chooser, page_)) return;
        Settings().SearchSubFolders = chooser.includeSubfolders ? 1 : 0;
        if (chooser.result.empty()) return;
        const std::u16string& file = chooser.result.front();
        ce::SetDlgItemText(page_, kControlSkinFile, file.c_str());
        ce::CopyWide(Settings().LastDir, file.substr(0, file.rfind(u'/')));
    }
};

}  // namespace

ce::INT_PTR SkinsPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<SkinsPage>(page, message, wParam, lParam);
}
