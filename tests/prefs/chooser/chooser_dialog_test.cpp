// The chooser driven inside its modal loop on a temporary tree: the start folder opened in the
// tree, the types and sizes listed, ticked rows returned in order, the subfolder search over a
// link back up, one chosen row without check boxes, cancel still moving the last folder, a
// folder without permission, and the folder mode.
#include <sys/stat.h>

#include "platform/controls/button_control.h"
#include "tests/prefs/chooser/chooser_fixture.h"

namespace {

using choosertest::Names;
using choosertest::Next;
using choosertest::Write;

// Drives the chooser through scripts whose steps run inside its modal loop, then checks what came
// back. Each script's first step goes through FindDialog, which stores the dialog that the readers
// and actions of the fixture work on. Run gives true for OK and false for cancel; the chosen paths
// are then read from context_.result and the folder to reopen from LastFolder. context_ lives as
// long as the test, so a second run starts from what the first left in it.
class Chooser : public choosertest::ChooserTest {};

TEST_F(Chooser, ListsTheStartFoldersTypesWithSizesAndReturnsTheTickedRowsInOrder) {
    context_.startFolder = Music();
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        EXPECT_EQ(SelectedChain(), ChainOf(Music()));
        // Subfolders in name order, the hidden one left out.
        EXPECT_EQ(Children(Selected()), (Names{u"sub", u"Песни"}));
        // mp3 files first, then ogg; hidden and other types left out; each row's size.
        const std::vector<std::pair<std::u16string, std::u16string>> rows{
            {u"a.mp3", u"1024B"}, {u"b.mp3", u"1.0KB"}, {u"c.OGG", u"1.0MB"}};
        // c.OGG is listed for the type ogg, so types match whatever their case.
        EXPECT_EQ(Rows(), rows);
        EXPECT_TRUE(ce::IsWindowVisible(ce::GetDlgItem(dialog_, kCommandSelectAll)));
        // The lower row is ticked first, so a result kept in the order of ticking would give c.OGG
        // before a.mp3 and fail.
        Tick(2);
        Tick(0);
        Press(ce::IDOK);
    }));
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(context_.result, (Names{Music(u"a.mp3"), Music(u"c.OGG")}));
    EXPECT_FALSE(context_.includeSubfolders);
    EXPECT_EQ(LastFolder(), Music());
}

TEST_F(Chooser, WithSubfoldersEveryFolderFollowsItsParentOnceDespiteTheLinkBackUp) {
    context_.startFolder = Music();
    context_.includeSubfolders = true;
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        EXPECT_EQ(ce::IsDlgButtonChecked(dialog_, kControlChooserSubfolders), 1u);
        // Music's own three files come first, then those of sub, sub/deeper and Песни. The link
        // sub/up leads back to music; if it were followed, a.mp3 would show a second time.
        EXPECT_EQ(RowNames(), (Names{u"a.mp3", u"b.mp3", u"c.OGG", u"s.mp3", u"d.ogg", u"Весна.mp3"}));
        Press(kCommandSelectAll);
    }));
    // Press only posts, so select-all takes effect after its step has returned; OK therefore has a
    // step of its own.
    script.Then([this] { Press(ce::IDOK); });
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(context_.result, (Names{Music(u"a.mp3"), Music(u"b.mp3"), Music(u"c.OGG"), Music(u"sub/s.mp3"),
                                      Music(u"sub/deeper/d.ogg"), Music(u"Песни/Весна.mp3")}));

    // Unticked, the folder's own files only; the box's state comes back.
    bartest::Script untick(owner_);
    untick.Then(FindDialog([this] {
        // The first run left includeSubfolders true, so the box opens ticked and one click clears
        // it. The click is sent, not posted, so the new rows can be read on the next line.
        ce::SendDlgItemMessage(dialog_, kControlChooserSubfolders, ce::BM_CLICK, 0, 0);
        EXPECT_EQ(RowNames(), (Names{u"a.mp3", u"b.mp3", u"c.OGG"}));
        Press(ce::IDOK);
    }));
    ASSERT_TRUE(Run(untick));
    EXPECT_FALSE(context_.includeSubfolders);
}

TEST_F(Chooser, TheTreeLeavesOutALinkBackUpAndReadsAFolderAgainAfterACollapse) {
    context_.startFolder = Music(u"sub");
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        // sub also holds the link up, which names its own parent music and so is not offered as a
        // child.
        EXPECT_EQ(Children(Selected()), (Names{u"deeper"}));
        // Created after the tree has read sub, so it can appear only if the folder is read again.
        ASSERT_TRUE(ce::CreateFolder(Music(u"sub/later")));
        // Collapsing drops the child items, which is what makes the next expand go back to the
        // disk.
        ce::SendMessage(Tree(), ce::TVM_EXPAND, ce::TVE_COLLAPSE, reinterpret_cast<ce::LPARAM>(Selected()));
        EXPECT_EQ(Children(Selected()), Names{});
        ce::SendMessage(Tree(), ce::TVM_EXPAND, ce::TVE_EXPAND, reinterpret_cast<ce::LPARAM>(Selected()));
        EXPECT_EQ(Children(Selected()), (Names{u"deeper", u"later"}));
        // A folder without subfolders refuses to expand.
        const ce::HTREEITEM deeper = ChildNamed(Selected(), u"deeper");
        EXPECT_EQ(ce::SendMessage(Tree(), ce::TVM_EXPAND, ce::TVE_EXPAND, reinterpret_cast<ce::LPARAM>(deeper)), 0);
        Press(ce::IDCANCEL);
    }));
    EXPECT_FALSE(Run(script));
}

TEST_F(Chooser, WithoutCheckBoxesOkReturnsTheChosenRowOrNone) {
    context_.checkBoxes = false;
    context_.startFolder = Music();
    // -1 stands for no chosen row: OK still ends the dialog with true, but with an empty result.
    // Row 1 is b.mp3, since the rows are sorted by name.
    for (const int row : {-1, 1}) {
        SCOPED_TRACE(row);
        bartest::Script script(owner_);
        script.Then(FindDialog([this, row] {
            EXPECT_FALSE(ce::IsWindowVisible(ce::GetDlgItem(dialog_, kCommandSelectAll)));
            if (row >= 0) {
                ce::LVITEM item{};
                item.state = item.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
                ce::SendMessage(List(), ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row),
                                reinterpret_cast<ce::LPARAM>(&item));
            }
            Press(ce::IDOK);
        }));
        ASSERT_TRUE(Run(script));
        EXPECT_EQ(context_.result, row < 0 ? Names{} : Names{Music(u"b.mp3")});
    }
}

TEST_F(Chooser, CancelStillMovesTheLastFolderWhereTheNextChooserOpens) {
    context_.startFolder = Music();
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        // Selecting a folder is enough to move the last folder; neither OK nor a chosen file is
        // needed.
        Select(ChildNamed(Selected(), u"Песни"));
        EXPECT_EQ(RowNames(), (Names{u"Весна.mp3"}));
        Press(ce::IDCANCEL);
    }));
    EXPECT_FALSE(Run(script));
    EXPECT_EQ(LastFolder(), Music(u"Песни"));

    // With no start folder given, the chooser falls back to the last folder, here the one reached
    // before the cancel.
    context_.startFolder.reset();
    bartest::Script next(owner_);
    next.Then(FindDialog([this] {
        EXPECT_EQ(SelectedChain(), ChainOf(Music(u"Песни")));
        Press(ce::IDCANCEL);
    }));
    EXPECT_FALSE(Run(next));
}

TEST_F(Chooser, StartsAtTheDeepestFolderItFinds) {
    std::u16string deep = Music();
    for (int level = 0; level < 6; ++level) {
        // Each level adds a '/' and 50 letters, so six levels add 306 characters and pass 300
        // whatever the length of the temporary path.
        deep = ce::JoinPath(deep, std::u16string(50, static_cast<char16_t>(u'a' + level)));
        ASSERT_TRUE(ce::CreateFolder(deep));
    }
    Write(ce::ToUtf8(deep) + "/far.mp3", 1);
    // The cut falls on the last '/' at or before index kMaxPath - 1, so the folder kept has at
    // most 259 characters. If Music() had 20, the separators would stand at 20, 71, 122, 173, 224
    // and 275, and the cut would be at 224.
    const std::u16string deepestFitting = deep.substr(0, deep.rfind(u'/', ce::kMaxPath - 1));
    // The start path is followed for as long as the tree offers its components: sub/missing/more
    // stops at sub, and .hidden exists but is not shown, so music is opened.
    const struct {
        std::u16string start;
        std::u16string opened;
    } cases[] = {
        {Music(u"sub/deeper"), Music(u"sub/deeper")},
        {Music(u"sub/missing/more"), Music(u"sub")},
        {Music(u".hidden"), Music()},
        {Music(u"SUB/deeper"), Music()},  // names compare with their case
        {deep, deepestFitting},  // 300 characters: the folders past 259 are not offered
    };
    ASSERT_GT(deep.size(), 300u);
    for (const auto& c : cases) {
        SCOPED_TRACE(ce::ToUtf8(c.start));
        context_.startFolder = c.start;
        bartest::Script script(owner_);
        script.Then(FindDialog([this, &c] {
            EXPECT_EQ(SelectedChain(), ChainOf(c.opened));
            Press(ce::IDCANCEL);
        }));
        EXPECT_FALSE(Run(script));
    }
}

TEST_F(Chooser, AFolderWithoutPermissionIsShownButRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
    ASSERT_TRUE(ce::CreateFolder(Music(u"закрыта")));
    // Written before the permissions go, as it could not be created afterwards. With a matching
    // file inside, an empty list can only come from the refusal.
    Write(folder_.File("music/закрыта/x.mp3"), 1);
    ASSERT_EQ(chmod(folder_.File("music/закрыта").c_str(), 0), 0);
    context_.startFolder = Music();
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        // By plain code units П (U+041F) would come before з (U+0437); this order needs a sort
        // that does not put capitals first.
        EXPECT_EQ(Children(Selected()), (Names{u"sub", u"закрыта", u"Песни"}));
        const ce::HTREEITEM locked = ChildNamed(Selected(), u"закрыта");
        EXPECT_EQ(ce::SendMessage(Tree(), ce::TVM_EXPAND, ce::TVE_EXPAND, reinterpret_cast<ce::LPARAM>(locked)), 0);
        Select(locked);
        EXPECT_EQ(RowNames(), Names{});
        // A refused folder does not become the last folder, which stays at music.
        EXPECT_EQ(LastFolder(), Music());
        Press(ce::IDOK);
    }));
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(context_.result, Names{});

    // Folder mode: OK on it says so and the dialog stays.
    bartest::Script folders(owner_);
    folders.Then(FindDialog([this] {
        EXPECT_FALSE(ce::IsWindowVisible(List()));
        Select(ChildNamed(Selected(), u"закрыта"));
        Press(ce::IDOK);
    }));
    folders.Then([this] {
        // The refusal opens a message box owned by the chooser, with dialog_ still holding the
        // chooser from the first step. Return closes the box and the chooser becomes active again.
        const ce::HWND box = ce::GetActiveWindow();
        ASSERT_NE(box, dialog_);
        EXPECT_EQ(ce::GetWindow(box, ce::GW_OWNER), dialog_);
        bartest::Key(ce::VK_RETURN);
    });
    folders.Then([this] {
        EXPECT_EQ(ce::GetActiveWindow(), dialog_);
        // The selection is still on the locked folder, so sub is looked up among its siblings
        // through the parent.
        Select(ChildNamed(Next(Tree(), ce::TVGN_PARENT, Selected()), u"sub"));
        Press(ce::IDOK);
    });
    ASSERT_TRUE(Run(folders, true));
    EXPECT_EQ(LastFolder(), Music(u"sub"));
    // Permission is given back because the file inside could not be listed or deleted without it.
    chmod(folder_.File("music/закрыта").c_str(), 0700);
}

}  // namespace
