// The about box's dialog: its text follows the engine on a 500 ms timer and its size.
#include "prefs/about/about_box.h"

#include <algorithm>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/timers.h"
#include "prefs/about/buffer_information.h"
#include "prefs/dialog_common/dialog_object.h"
#include "prefs/dialog_common/dialog_tool_bar.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"

namespace {

constexpr ce::UINT_PTR kRefreshTimer = 100;
constexpr ce::UINT kRefreshPeriodMs = 500;

class AboutBox {
public:
    explicit AboutBox(PlayerEngine* engine) : engine_(engine) {}

    void Initialize(ce::HWND dialog);
    void Layout() const;
    void RunCommand(int command) const;
    ce::INT_PTR Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);

private:
    void ShowFigures() const;
    void Close(ce::INT_PTR result) const;

    PlayerEngine* engine_;
    ce::HWND dialog_ = nullptr;
};

void AboutBox::Initialize(ce::HWND dialog) {
    dialog_ = dialog;
    prefs::SetUpFullScreen(dialog);
    // A bar of its own, empty, covers the player's, whose buttons would act behind the box.
    prefs::CreateDialogToolBar(dialog, 0, 0, {});
    ShowFigures();
    ce::SetTimer(dialog, kRefreshTimer, kRefreshPeriodMs, nullptr);
}

void AboutBox::ShowFigures() const {
    const std::u16string text = BufferInformationText(ReadBufferFigures(engine_));
    ce::SetDlgItemText(dialog_, kControlAboutBufferInformation, text.c_str());
}

// The text keeps its top-left corner and fills the dialog but for its left margin on each side
// and at the bottom.
void AboutBox::Layout() const {
    prefs::StretchControl(dialog_, ce::GetDlgItem(dialog_, kControlAboutBufferInformation), true);
}

void AboutBox::RunCommand(int command) const {
    if (command == ce::IDOK || command == ce::IDCANCEL) Close(command);
}

void AboutBox::Close(ce::INT_PTR result) const {
    ce::KillTimer(dialog_, kRefreshTimer);
    ce::EndDialog(dialog_, result);
}

ce::INT_PTR AboutBox::Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM) {
    switch (message) {
        case ce::WM_TIMER:
            if (wParam == kRefreshTimer) ShowFigures();
            return 1;
        default:
            return 0;
    }
}

}  // namespace

void ShowAbout(ce::HWND owner, PlayerEngine* engine) {
    AboutBox box(engine);
    prefs::RunDialog(kDialogAbout, owner, box);
}
