// The display page: the automatic switch-off after a quiet time, switching on by a bound key, the
// battery rule and the backlight held on.
#include <array>

#include "platform/base/wide_format.h"
#include "platform/controls/list_box.h"
#include "platform/res/resources.h"
#include "prefs/options/display_power.h"
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"
#include "resources/string_ids.h"

namespace {

// Seconds; 0 is "never".
constexpr std::array kAutoOffChoices = {0, 5, 10, 15, 20, 30, 60, 90, 120, 180, 300};

struct DisplayBox {
    int control;
    std::int32_t MainSettings::*field;
};

// Pairs each check box with its setting for both directions: Init shows the boxes from this table
// and Apply stores them through it.
constexpr CheckBoxField<MainSettings> kBoxes[] = {
    {kControlDisplayAutoOn, &MainSettings::DispAutoOn},
    {kControlDisplayEnableBattery, &MainSettings::DispEnableBattery},
    {kControlDisplayAutoBacklight, &MainSettings::AlwaysTurnOnBackLight},
};

// The rows of the list stand in the order of kAutoOffChoices, and both methods use a row's number
// as an index into that array. Sorting the list or adding a row elsewhere would make Apply store
// the wrong time.
class DisplayPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override {
        // Held as a string of its own because WideFormat is given a pointer, which needs a
        // terminated text.
        const std::u16string format(ce::ResourceText(kStringAutoOffSeconds));
        for (std::size_t index = 0; index < kAutoOffChoices.size(); ++index) {
            const int seconds = kAutoOffChoices[index];
            // Zero gets its own text, as a count of 0 seconds would not read as "never".
            const std::u16string text = seconds == 0 ? std::u16string(ce::ResourceText(kStringAutoOffNone))
                                                     : ce::WideFormat(format.c_str(), seconds);
            ce::SendDlgItemMessage(page_, kControlDisplayAutoOff, ce::LB_ADDSTRING, 0,
                                   reinterpret_cast<ce::LPARAM>(text.c_str()));
            // A stored time that is not among the choices, such as 45, leaves the list without a
            // selection.
            if (seconds == Settings().DispAutoOff) {
                ce::SendDlgItemMessage(page_, kControlDisplayAutoOff, ce::LB_SETCURSEL, index, 0);
            }
        }
        ShowBoxes(kBoxes, Settings());
    }

    void Apply() override {
        const ce::LRESULT index = ce::SendDlgItemMessage(page_, kControlDisplayAutoOff, ce::LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives -1 when no row is selected. The sign is tested before the cast, which
        // would turn -1 into a huge index.
        if (index < 0 || static_cast<std::size_t>(index) >= kAutoOffChoices.size()) return;
        Settings().DispAutoOff = kAutoOffChoices[static_cast<std::size_t>(index)];
        StoreBoxes(kBoxes, Settings());
        // Has to follow StoreBoxes, which writes the setting read here; the backlight then changes
        // at once.
        ApplyBacklight(Settings().AlwaysTurnOnBackLight != 0);
    }
};

}  // namespace

ce::INT_PTR DisplayPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<DisplayPage>(page, message, wParam, lParam);
}
