// Test support for the chooser: a temporary tree with music files of known sizes, a hidden file
// and folder, a Cyrillic name, a link back up and a path too long for the player; the dialog run
// inside its modal loop with readers of its tree and list.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/wide_string.h"
#include "platform/controls/list_view.h"
#include "platform/controls/tree_view.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "prefs/chooser/chooser.h"
#include "resources/built_in_resources.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "tests/platform/controls/bars/bar_test.h"
#include "tests/support/temporary_folder.h"

namespace choosertest {

using Names = std::vector<std::u16string>;

// Builds a small music tree on disk, runs the chooser over it from a script and reads its tree and
// list through window messages. SetUp fills folder_ and context_; a test adjusts context_ and
// hands Run a script whose first step comes from FindDialog. That step sets dialog_, from which
// Tree and List look up their controls at each call, so the readers and actions must not be used
// before it. Readers send their messages and have the answer on return, while Press posts and
// takes effect only after the step.
inline void Write(const std::string& path, std::size_t bytes) { std::ofstream(path) << std::string(bytes, 'x'); }

// The control copies the text into the local buffer, which holds kMaxPath units with the closing
// null. The buffer starts zeroed, so an item that yields nothing reads as an empty string.
inline std::u16string ItemText(ce::HWND tree, ce::HTREEITEM item) {
    char16_t text[ce::kMaxPath] = {};
    ce::TVITEM record{ce::TVIF_HANDLE | ce::TVIF_TEXT, item, 0, 0, text, static_cast<int>(ce::kMaxPath), 0, 0, 0, 0};
    ce::SendMessage(tree, ce::TVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&record));
    return text;
}

// code names the relation to item: child, next sibling or parent. For TVGN_CARET the item plays no
// part and may be null. A null answer means there is no such item and ends the loops below.
inline ce::HTREEITEM Next(ce::HWND tree, ce::UINT code, ce::HTREEITEM item) {
    return reinterpret_cast<ce::HTREEITEM>(
        ce::SendMessage(tree, ce::TVM_GETNEXTITEM, code, reinterpret_cast<ce::LPARAM>(item)));
}

class ChooserTest : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        RegisterBuiltInResources();
        ASSERT_TRUE(folder_.Valid());
        owner_ = MakeParent();
        // The last folder is kept outside the fixture, so without this a test could open where an
        // earlier one stopped.
        SetLastFolder(u"");
        // music/: files of the sizes the size column tells apart, other types, hidden names, a
        // subfolder with its own file, a link to music itself and a Cyrillic folder.
        ASSERT_TRUE(ce::CreateFolders(folder_.Child(u"music/sub/deeper")));
        ASSERT_TRUE(ce::CreateFolders(folder_.Child(u"music/Песни")));
        ASSERT_TRUE(ce::CreateFolders(folder_.Child(u"music/.hidden")));
        // b.mp3 is created before a.mp3, so a list in order of creation would not pass for a
        // sorted one. The sizes sit at the steps of the size column: 1024 is still shown in bytes,
        // while 1025 and 1048577 are one byte past a step.
        Write(folder_.File("music/b.mp3"), 1025);
        Write(folder_.File("music/a.mp3"), 1024);
        Write(folder_.File("music/c.OGG"), 1048577);
        Write(folder_.File("music/notes.txt"), 3);
        Write(folder_.File("music/.secret.mp3"), 3);
        Write(folder_.File("music/.hidden/x.mp3"), 3);
        Write(folder_.File("music/sub/s.mp3"), 10);
        Write(folder_.File("music/sub/deeper/d.ogg"), 10);
        Write(folder_.File("music/Песни/Весна.mp3"), 2048);
        // A relative link target counts from the folder that holds the link, so ".." in music/sub
        // means music.
        ASSERT_EQ(symlink("..", folder_.File("music/sub/up").c_str()), 0);
        context_.extensions = {u"mp3", u"ogg"};
        context_.checkBoxes = true;
    }

    std::u16string Music(std::u16string_view rest = {}) const {
        return rest.empty() ? folder_.Child(u"music") : ce::JoinPath(folder_.Child(u"music"), rest);
    }

    // Runs the chooser with the script's steps (the first finds the dialog).
    bool Run(bartest::Script& script, bool folderMode = false) {
        // The script has to be started first, because the chooser call below returns only when the
        // dialog closes. For the same reason a script must end with a step that closes it.
        script.Start();
        const bool chosen = folderMode ? ChooseFolder(context_, owner_) : ChooseFiles(context_, owner_);
        // Catches a dialog that closed before all steps had run, whose checks would otherwise be
        // skipped unnoticed.
        EXPECT_TRUE(script.Finished());
        // A modal dialog disables its owner while it runs and has to enable it again on the way
        // out.
        EXPECT_TRUE(ce::IsWindowEnabled(owner_));
        return chosen;
    }

    // The returned step runs inside the modal loop, when the active window is the chooser. A
    // failed ASSERT leaves just this step, so then is not called on a window without the tree.
    std::function<void()> FindDialog(std::function<void()> then = [] {}) {
        return [this, then] {
            dialog_ = ce::GetActiveWindow();
            ASSERT_NE(Tree(), nullptr);
            then();
        };
    }

    ce::HWND Tree() const { return ce::GetDlgItem(dialog_, kControlChooserTree); }
    ce::HWND List() const { return ce::GetDlgItem(dialog_, kControlChooserList); }
    ce::HTREEITEM Selected() const { return Next(Tree(), ce::TVGN_CARET, nullptr); }

    // The texts from the device down to the selected item.
    Names SelectedChain() const {
        Names chain;
        // Climbs from the selected item to the root and puts each text in front, so the device
        // ends up first. Without a selection the chain is empty.
        for (ce::HTREEITEM item = Selected(); item != nullptr; item = Next(Tree(), ce::TVGN_PARENT, item)) {
            chain.insert(chain.begin(), ItemText(Tree(), item));
        }
        return chain;
    }

    // The device, then the components of path below '/'.
    static Names ChainOf(std::u16string_view path) {
        Names chain{u"Мое оборудование"};
        // Starts past the leading '/'. For "/tmp/music" the parts are 1 to 4 and 5 to 10, giving
        // the device, "tmp" and "music"; "/" gives the device alone.
        std::size_t start = 1;
        while (start < path.size()) {
            std::size_t end = path.find(u'/', start);
            if (end == std::u16string_view::npos) end = path.size();
            chain.emplace_back(path.substr(start, end - start));
            start = end + 1;
        }
        return chain;
    }

    // Lists the items the tree holds at this moment, not the folders on disk, so a collapsed
    // folder may show none.
    Names Children(ce::HTREEITEM item) const {
        Names names;
        for (ce::HTREEITEM child = Next(Tree(), ce::TVGN_CHILD, item); child != nullptr;
             child = Next(Tree(), ce::TVGN_NEXT, child)) {
            names.push_back(ItemText(Tree(), child));
        }
        return names;
    }

    // Compares the whole name with its case. No match gives null, which Select reports as a
    // failure.
    ce::HTREEITEM ChildNamed(ce::HTREEITEM parent, std::u16string_view name) const {
        for (ce::HTREEITEM child = Next(Tree(), ce::TVGN_CHILD, parent); child != nullptr;
             child = Next(Tree(), ce::TVGN_NEXT, child)) {
            if (ItemText(Tree(), child) == name) return child;
        }
        return nullptr;
    }

    void Select(ce::HTREEITEM item) const {
        ASSERT_NE(item, nullptr);
        // Sent, so the dialog has reacted to the new selection on return and its list can be read
        // straight away.
        ce::SendMessage(Tree(), ce::TVM_SELECTITEM, ce::TVGN_CARET, reinterpret_cast<ce::LPARAM>(item));
    }

    // Each row's name and size column.
    std::vector<std::pair<std::u16string, std::u16string>> Rows() const {
        std::vector<std::pair<std::u16string, std::u16string>> rows;
        const int count = static_cast<int>(ce::SendMessage(List(), ce::LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            std::pair<std::u16string, std::u16string> texts;
            for (int column = 0; column < 2; ++column) {
                // A fresh zeroed buffer for each cell keeps one cell's text from showing up in the
                // next.
                char16_t buffer[ce::kMaxPath] = {};
                ce::LVITEM item{};
                item.iSubItem = column;
                item.pszText = buffer;
                item.cchTextMax = static_cast<int>(ce::kMaxPath);
                ce::SendMessage(List(), ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(row),
                                reinterpret_cast<ce::LPARAM>(&item));
                (column == 0 ? texts.first : texts.second) = buffer;
            }
            rows.push_back(std::move(texts));
        }
        return rows;
    }

    Names RowNames() const {
        Names names;
        for (const auto& row : Rows()) names.push_back(row.first);
        return names;
    }

    void Tick(int row) const {
        ce::LVITEM item{};
        // The check box is the row's state image, where 1 is unticked and 2 ticked. The mask
        // limits the change to it, so selection and focus stay as they were.
        item.stateMask = ce::LVIS_STATEIMAGEMASK;
        item.state = ce::INDEXTOSTATEIMAGEMASK(2);
        ce::SendMessage(List(), ce::LVM_SETITEMSTATE, static_cast<ce::WPARAM>(row),
                        reinterpret_cast<ce::LPARAM>(&item));
    }

    void Press(int identifier) const {
        // Posted because OK may open a message box with a loop of its own; a sent command would
        // hold the step until that box closed.
        ce::PostMessage(dialog_, ce::WM_COMMAND, static_cast<ce::WPARAM>(identifier),
                        reinterpret_cast<ce::LPARAM>(ce::GetDlgItem(dialog_, identifier)));
    }

    ce::testing::TemporaryFolder folder_;
    ce::HWND owner_ = nullptr;
    // Set by FindDialog and not cleared when the dialog closes, so each run needs its own
    // FindDialog step.
    ce::HWND dialog_ = nullptr;
    // Both input and output: a test sets the start folder, types and boxes, and the run leaves the
    // result and the subfolder choice here.
    ChooserContext context_;
};

}  // namespace choosertest
