// The URL dialog inside its modal loop over a fresh settings store: the history shown newest
// first and limited to five, OK extending it or, for a chosen entry, leaving it, cancel leaving
// it and the result, the edit's limit and a text too long for the result refused.
#include "prefs/location/open_url_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/settings/location_history.h"
#include "platform/controls/combo_box.h"
#include "platform/registry/registry.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "resources/built_in_resources.h"
#include "resources/control_ids.h"
#include "tests/platform/controls/bars/bar_test.h"
#include "tests/support/temporary_folder.h"

namespace {

using Names = std::vector<std::u16string>;

class OpenUrl : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        RegisterBuiltInResources();
        ASSERT_TRUE(home_.Valid());
        ce::RegistryReopen(home_.Child(u"registry.txt"));
        owner_ = MakeParent();
    }

    bool Run(bartest::Script& script) {
        script.Start();
        const bool chosen = OpenUrlDialog(owner_, result_);
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(ce::IsWindowEnabled(owner_));
        return chosen;
    }

    std::function<void()> FindDialog(std::function<void()> then) {
        return [this, then] {
            dialog_ = ce::GetActiveWindow();
            ASSERT_NE(Combo(), nullptr);
            then();
        };
    }

    ce::HWND Combo() const { return ce::GetDlgItem(dialog_, kControlOpenUrlAddress); }

    Names Listed() const {
        Names entries;
        const auto count = ce::SendMessage(Combo(), ce::CB_GETCOUNT, 0, 0);
        for (ce::LRESULT index = 0; index < count; ++index) {
            char16_t text[ce::kMaxPath] = {};
            ce::SendMessage(Combo(), ce::CB_GETLBTEXT, index, reinterpret_cast<ce::LPARAM>(text));
            entries.emplace_back(text);
        }
        return entries;
    }

    void Ok() const { ce::PostMessage(dialog_, ce::WM_COMMAND, ce::IDOK, 0); }

    // Types a line into the combo box's edit and confirms it, as six users' additions would.
    bool Enter(std::u16string_view text) {
        bartest::Script script(owner_);
        script.Then(FindDialog([this, text] {
            ce::SetWindowText(Combo(), std::u16string(text).c_str());
            Ok();
        }));
        return Run(script);
    }

    ce::testing::TemporaryFolder home_;
    ce::HWND owner_ = nullptr;
    ce::HWND dialog_ = nullptr;
    char16_t result_[ce::kMaxPath] = {};
};

TEST_F(OpenUrl, SixAdditionsListTheLastFiveNewestFirstAndARepeatMovesToTheTop) {
    for (const char16_t* url : {u"one", u"two", u"three", u"four", u"five", u"six"}) {
        ASSERT_TRUE(Enter(url));
        EXPECT_EQ(std::u16string(result_), u"http://" + std::u16string(url));
    }
    ASSERT_TRUE(Enter(u"http://three"));
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        EXPECT_EQ(Listed(), (Names{u"http://three", u"http://six", u"http://five", u"http://four", u"http://three"}));
        ce::PostMessage(dialog_, ce::WM_COMMAND, ce::IDCANCEL, 0);
    }));
    ce::CopyWide(result_, u"kept");
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(std::u16string(result_), u"kept");
    EXPECT_EQ(ReadLocation(5), u"http://two");  // the one that just left the five
}

TEST_F(OpenUrl, AChosenEntryReturnsUnchangedAndLeavesTheHistory) {
    ASSERT_TRUE(WriteLocation(0, u"HTTP://Upper"));
    ASSERT_TRUE(WriteLocation(1, u"http://second"));
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        ce::SendMessage(Combo(), ce::CB_SETCURSEL, 0, 0);
        Ok();
    }));
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(std::u16string(result_), u"HTTP://Upper");
    EXPECT_EQ(ReadLocationHistory(), (Names{u"HTTP://Upper", u"http://second"}));
}

TEST_F(OpenUrl, TheEditHoldsWhatFitsAndAnEmptyOrTooLongTextKeepsTheDialog) {
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        // Typing stops at the limit.
        ce::SetFocus(Combo());
        for (int count = 0; count < 260; ++count) ce::HostChar(u'a');
    }));
    script.Then([this] {
        EXPECT_EQ(ce::GetWindowTextLength(Combo()), 252);
        // Text put in by other means past it is refused rather than cut.
        ce::SetWindowText(Combo(), std::u16string(300, u'b').c_str());
        Ok();
    });
    script.Then([this] {
        EXPECT_EQ(ce::GetActiveWindow(), dialog_);
        ce::SetWindowText(Combo(), u"   ");
        Ok();
    });
    script.Then([this] {
        EXPECT_EQ(ce::GetActiveWindow(), dialog_);
        ce::PostMessage(dialog_, ce::WM_COMMAND, ce::IDCANCEL, 0);
    });
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(ReadLocationHistory(), Names{});
}

}  // namespace
