// The page in a running sheet: rows ticked from mimeapps.list, "Очистить все" and a tick, then OK
// giving mp3 back to its old opener and making Ogg ours.
#include "prefs/associations/associations_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "app/settings/main_settings.h"
#include "platform/controls/button_control.h"
#include "platform/controls/list_view.h"
#include "platform/registry/registry.h"
#include "platform/ui/activation.h"
#include "prefs/associations/desktop_associations.h"
#include "prefs/options/option_page.h"
#include "resources/built_in_resources.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "tests/platform/controls/bars/bar_test.h"
#include "tests/support/temporary_folder.h"

namespace {

// Runs the associations page in a real property sheet, with a script that acts on it while the
// sheet is open. Configuration, data and registry all point into a temporary folder, so the user's
// own associations are not touched. The test sets up an earlier opener, takes mp3 over, changes
// the ticks and confirms. It then compares mimeapps.list as a whole, which also catches entries
// that should not be there.
class AssociationsPageTest : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        // The page's template is looked up among these resources, and its controls need their
        // window classes before the sheet is built.
        RegisterBuiltInResources();
        ASSERT_TRUE(ce::RegisterButtonClass());
        ASSERT_TRUE(ce::RegisterListViewClass());
        setenv("XDG_CONFIG_HOME", (folder_.Native() + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_.Native() + "/data").c_str(), 1);
        ce::RegistryReopen(ce::WidePath(folder_.Native() + "/registry.txt"));
        owner_ = MakeParent();
    }
    void TearDown() override {
        // Moves the registry to another file, so later tests do not go on with this one's values.
        ce::RegistryReopen(ce::WidePath(folder_.Native() + "/unused.txt"));
        BarTest::TearDown();
    }
    // Reads the file afresh on each call, so it shows what is on disk at that moment; a missing
    // file gives an empty string.
    std::string List() const {
        std::ifstream file(folder_.Native() + "/config/mimeapps.list");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Finds the page through the active window, so it works only while the sheet is in front.
    static ce::HWND Page() {
        const ce::HWND sheet = ce::GetActiveWindow();
        return reinterpret_cast<ce::HWND>(ce::SendMessage(sheet, ce::PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // A list view keeps its tick as a state image: 2 is ticked, 1 is not.
    static bool Ticked(ce::HWND list, int row) {
        return (ce::SendMessage(list, ce::LVM_GETITEMSTATE, row, ce::LVIS_STATEIMAGEMASK) & ce::LVIS_STATEIMAGEMASK) ==
               ce::INDEXTOSTATEIMAGEMASK(2);
    }

    ce::testing::TemporaryFolder folder_;
    ce::HWND owner_ = nullptr;
};

TEST_F(AssociationsPageTest, ShowsTheStateAndAppliesOnlyOnOk) {
    // Row 1 is mp3/mpa (audio/mpeg), row 3 Ogg, as the design's list orders them.
    std::filesystem::create_directories(folder_.Native() + "/config");
    std::ofstream(folder_.Native() + "/config/mimeapps.list") << "[Default Applications]\naudio/mpeg=other.desktop;\n";
    const FileTypeRow mpeg{{"mp3"}, {"audio/mpeg"}, false, {}};
    // Takes mp3 over from other.desktop before the page opens, so row 1 starts ticked and there is
    // an old opener to give back.
    ASSERT_TRUE(Associate(mpeg));

    MainSettings settings(240, 320);
    OptionsContext context{settings, nullptr};
    ce::PROPSHEETPAGE page{};
    page.pszTemplate = kPageAssociations;
    page.pfnDlgProc = AssociationsPageProcedure;
    // The page gets only the address, so the context and the settings it refers to must live until
    // the sheet has closed.
    page.lParam = reinterpret_cast<ce::LPARAM>(&context);
    ce::PROPSHEETHEADER header;
    header.dwFlags = ce::PSH_PROPSHEETPAGE;
    header.hwndParent = owner_;
    header.nPages = 1;
    header.ppsp = &page;
    bartest::Script script(owner_);
    // The sheet does not return until it is closed, so the steps are queued beforehand and run
    // inside it.
    script.Then([this] {
        const ce::HWND list = ce::GetDlgItem(Page(), kControlAssociationList);
        ASSERT_NE(list, nullptr);
        // Makes sure that rows 1 and 3 exist before they are used.
        EXPECT_GE(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0), 6);
        EXPECT_FALSE(Ticked(list, 0));
        EXPECT_TRUE(Ticked(list, 1));
        ce::SendMessage(Page(), ce::WM_COMMAND, kControlAssociationClearAll, 0);
        EXPECT_FALSE(Ticked(list, 1));
        ce::LVITEM item{};
        item.stateMask = ce::LVIS_STATEIMAGEMASK;
        item.state = ce::INDEXTOSTATEIMAGEMASK(2);
        // Sets the row's state directly, as a tick by the user would leave it.
        ce::SendMessage(list, ce::LVM_SETITEMSTATE, 3, reinterpret_cast<ce::LPARAM>(&item));
        EXPECT_NE(List().find("audio/mpeg=tavorin.desktop;"), std::string::npos);  // nothing before OK
        // Return presses the sheet's default button, OK.
        bartest::Key(ce::VK_RETURN);
    });
    script.Start();
    EXPECT_EQ(ce::PropertySheet(&header), 1);
    // A fatal check inside the step leaves only the step, so the script's end is checked here as
    // well.
    EXPECT_TRUE(script.Finished());
    // Clearing row 1 restored the earlier opener instead of deleting the line, and the Ogg row
    // added one line for each of its two types.
    EXPECT_EQ(List(),
              "[Default Applications]\naudio/mpeg=other.desktop;\naudio/ogg=tavorin.desktop;\n"
              "audio/x-vorbis+ogg=tavorin.desktop;\n");
    // An association names a desktop entry, which has to exist for the desktop to start the
    // program.
    std::ifstream entry(folder_.Native() + "/data/applications/tavorin.desktop");
    EXPECT_TRUE(entry.good());
}

}  // namespace
