// The tree view as the folder chooser uses it: inserting and walking items, expansion that
// notifies every time (the parent fills children on expansion and drops them on collapse),
// collapse-reset, selection that notifies also when the program selects, the "has children"
// button, keys after the key-down notification, taps, and sorting children.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/wide_string.h"
#include "tests/platform/controls/views/view_test.h"

namespace {

using uitest::Pump;
using Codes = std::vector<ce::UINT>;

// The window is 290 high, the figure the scrolling test compares with at the end.
constexpr ce::RECT kTree{10, 10, 250, 300};

// The tree exists before each test body runs. Tests build items with Insert, read the structure
// back through Next, Text and Children, and may set `answer_` to act as the parent while a
// notification is being sent.
class TreeView : public viewtest::ViewTest {
protected:
    void SetUp() override {
        // The base part comes first, since View creates the tree inside what it prepares. A failed
        // assertion here keeps the test body from running.
        ViewTest::SetUp();
        tree_ = View(ce::kTreeViewClass, ce::WS_BORDER | ce::TVS_HASBUTTONS | ce::TVS_HASLINES | ce::TVS_LINESATROOT,
                     kTree);
        ASSERT_NE(tree_, nullptr);
    }

    // Returns the new item's handle, or null when the tree refuses the parent; the result is not
    // checked here, so a test can expect the refusal. The item's value is the length of its text.
    // `children` set to 1 claims children that need not exist yet.
    ce::HTREEITEM Insert(ce::HTREEITEM parent, const std::u16string& text, ce::HTREEITEM after = ce::TVI_LAST,
                         int children = 0) {
        ce::TVINSERTSTRUCT insert{};
        insert.hParent = parent;
        insert.hInsertAfter = after;
        insert.item.mask = ce::TVIF_TEXT | ce::TVIF_CHILDREN | ce::TVIF_PARAM;
        insert.item.pszText = const_cast<char16_t*>(text.c_str());
        insert.item.cChildren = children;
        insert.item.lParam = static_cast<ce::LPARAM>(text.size());
        return reinterpret_cast<ce::HTREEITEM>(Send(ce::TVM_INSERTITEM, 0, reinterpret_cast<ce::LPARAM>(&insert)));
    }
    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) const {
        return ce::SendMessage(tree_, message, wParam, lParam);
    }
    // Lets callers pass a handle where the message expects it in lParam, without a cast at each
    // call.
    ce::LRESULT Send(ce::UINT message, ce::WPARAM wParam, ce::HTREEITEM item) const {
        return Send(message, wParam, reinterpret_cast<ce::LPARAM>(item));
    }
    ce::HTREEITEM Next(ce::HTREEITEM item, ce::UINT code) const {
        return reinterpret_cast<ce::HTREEITEM>(Send(ce::TVM_GETNEXTITEM, code, item));
    }
    // A question mark stands for an item the tree does not know, so a failed lookup differs from
    // an empty text.
    std::u16string Text(ce::HTREEITEM item) const {
        char16_t buffer[64] = {};
        ce::TVITEM record{};
        record.mask = ce::TVIF_TEXT;
        record.hItem = item;
        record.pszText = buffer;
        record.cchTextMax = 64;
        return Send(ce::TVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&record)) ? std::u16string(buffer) : u"?";
    }
    // Follows the sibling chain from the first child, so the result also shows the order. It works
    // on collapsed items too.
    std::vector<std::u16string> Children(ce::HTREEITEM parent) const {
        std::vector<std::u16string> texts;
        for (ce::HTREEITEM child = Next(parent, ce::TVGN_CHILD); child != nullptr; child = Next(child, ce::TVGN_NEXT)) {
            texts.push_back(Text(child));
        }
        return texts;
    }
    // The screen point of an item's text, or of its button.
    ce::POINT Point(ce::HTREEITEM item, bool button = false) const {
        ce::RECT rect{};
        // The message expects the item's handle in the first bytes of the rectangle that it later
        // fills with the answer. Copying the bytes avoids writing a handle through a pointer to a
        // different type.
        std::memcpy(&rect, &item, sizeof(item));
        EXPECT_TRUE(Send(ce::TVM_GETITEMRECT, 1, reinterpret_cast<ce::LPARAM>(&rect)));
        const int indent = static_cast<int>(Send(ce::TVM_GETINDENT));
        // The button sits in the indent cell directly before the text, so its centre is half an
        // indent to the left. For an item without a button, this is the place where one would be.
        ce::POINT point{button ? rect.left - indent / 2 : rect.left + 3, (rect.top + rect.bottom) / 2};
        ce::ClientToScreen(tree_, &point);
        return point;
    }
    // The folder chooser's handling: fills two children on expansion, drops them on collapse.
    void FillOnExpand() {
        // The changes are made from inside the notification, so the tree must cope with insertion,
        // sorting and deletion during its own expansion. Zero is returned in the end, which lets
        // the expansion go on.
        answer_ = [this](const ce::NMHDR* header) -> ce::LRESULT {
            // The cast is harmless for other notifications because the larger record is read only
            // after the code has matched.
            const auto* notice = reinterpret_cast<const ce::NMTREEVIEW*>(header);
            if (header->code == ce::TVN_ITEMEXPANDING && notice->action == ce::TVE_EXPAND) {
                Insert(notice->itemNew.hItem, u"Music", ce::TVI_LAST, 1);
                Insert(notice->itemNew.hItem, u"Books", ce::TVI_LAST, 0);
                // Inserted as Music, Books; sorting turns that into Books, Music, the order the
                // tests expect.
                Send(ce::TVM_SORTCHILDREN, 0, notice->itemNew.hItem);
            }
            if (header->code == ce::TVN_ITEMEXPANDED && notice->action == ce::TVE_COLLAPSE) {
                // The item is already collapsed at this point, so the nested message only drops
                // the children. It sends no further expansion notifications and does not call
                // itself again.
                Send(ce::TVM_EXPAND, ce::TVE_COLLAPSE | ce::TVE_COLLAPSERESET, notice->itemNew.hItem);
            }
            return 0;
        };
    }

    ce::HWND tree_ = nullptr;
};

TEST_F(TreeView, InsertsWalksAndDeletesItems) {
    const ce::HTREEITEM b = Insert(ce::TVI_ROOT, u"b");
    // A null parent means the top level, just like TVI_ROOT. Placed first, "a" goes before "b",
    // and the sorted "c" lands after it.
    const ce::HTREEITEM a = Insert(nullptr, u"a", ce::TVI_FIRST);
    const ce::HTREEITEM c = Insert(ce::TVI_ROOT, u"c", ce::TVI_SORT);
    const ce::HTREEITEM child = Insert(b, u"child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(Send(ce::TVM_GETCOUNT), 4);
    EXPECT_EQ(Next(nullptr, ce::TVGN_ROOT), a);
    EXPECT_EQ(Next(a, ce::TVGN_NEXT), b);
    EXPECT_EQ(Next(b, ce::TVGN_NEXT), c);
    EXPECT_EQ(Next(c, ce::TVGN_PREVIOUS), b);
    EXPECT_EQ(Next(child, ce::TVGN_PARENT), b);
    EXPECT_EQ(Next(a, ce::TVGN_PARENT), nullptr);
    EXPECT_EQ(Next(b, ce::TVGN_CHILD), child);
    EXPECT_EQ(Next(nullptr, ce::TVGN_FIRSTVISIBLE), a);
    EXPECT_EQ(Next(a, ce::TVGN_NEXTVISIBLE), b);
    EXPECT_EQ(Next(b, ce::TVGN_NEXTVISIBLE), c);  // child is inside the collapsed b
    // An arbitrary number is no item of this tree: the handle is looked up, not followed as a
    // pointer.
    EXPECT_EQ(Insert(reinterpret_cast<ce::HTREEITEM>(0x1234), u"x"), nullptr);

    ce::TVITEM record{};
    record.mask = ce::TVIF_PARAM | ce::TVIF_CHILDREN;
    record.hItem = b;
    ASSERT_TRUE(Send(ce::TVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&record)));
    // The value is the length of "b". The children field reads 1 although 0 was given on
    // insertion, because a real child exists by now.
    EXPECT_EQ(record.lParam, 1);
    EXPECT_EQ(record.cChildren, 1);

    // Deleting the selection's branch moves the selection to a neighbour first.
    Send(ce::TVM_SELECTITEM, ce::TVGN_CARET, child);
    Take();
    EXPECT_TRUE(Send(ce::TVM_DELETEITEM, 0, b));
    auto notices = Take();
    // Changing and changed for the selection, then one deletion for each of the two items. The
    // caret is on "c" before anything is deleted, so it never points to a removed item.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[1].code, ce::TVN_SELCHANGED);
    EXPECT_EQ(notices[1].treeItem, c);
    EXPECT_EQ(notices[2].treeItem, child);  // children before their parent
    EXPECT_EQ(notices[3].treeItem, b);
    EXPECT_EQ(Next(nullptr, ce::TVGN_CARET), c);
    EXPECT_EQ(Next(a, ce::TVGN_NEXT), c);
    EXPECT_FALSE(Send(ce::TVM_DELETEITEM, 0, b));  // gone: refused, not followed

    EXPECT_TRUE(Send(ce::TVM_DELETEITEM, 0, ce::TVI_ROOT));
    EXPECT_EQ(Send(ce::TVM_GETCOUNT), 0);
    // Only "a" and "c" were left. The selection is cleared first, with its usual pair, and then
    // both items go.
    EXPECT_EQ(TakeCodes(), (Codes{ce::TVN_SELCHANGING, ce::TVN_SELCHANGED, ce::TVN_DELETEITEM, ce::TVN_DELETEITEM}));
    EXPECT_EQ(Next(nullptr, ce::TVGN_CARET), nullptr);
}

TEST_F(TreeView, ExpansionNotifiesEveryTimeSoCollapsedFoldersFillAgain) {
    FillOnExpand();
    const ce::HTREEITEM root = Insert(ce::TVI_ROOT, u"Device", ce::TVI_LAST, 1);
    // Three rounds, because a tree that remembers a first expansion would notify in round 0 and
    // stay silent later, leaving the folder empty.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(Send(ce::TVM_EXPAND, ce::TVE_EXPAND, root));
        EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"Books", u"Music"})) << round;
        auto notices = Take();
        // Just the expansion pair: inserting and sorting the children inside it sends nothing.
        ASSERT_EQ(notices.size(), 2u);
        EXPECT_EQ(notices[0].code, ce::TVN_ITEMEXPANDING);
        EXPECT_EQ(notices[0].treeItem, root);
        EXPECT_EQ(notices[0].action, ce::TVE_EXPAND);
        EXPECT_EQ(notices[1].code, ce::TVN_ITEMEXPANDED);

        EXPECT_TRUE(Send(ce::TVM_EXPAND, ce::TVE_COLLAPSE, root));
        EXPECT_TRUE(Children(root).empty());
        // The two deletions follow the expanded notification because the parent asks for the reset
        // while handling it.
        EXPECT_EQ(TakeCodes(),
                  (Codes{ce::TVN_ITEMEXPANDING, ce::TVN_ITEMEXPANDED, ce::TVN_DELETEITEM, ce::TVN_DELETEITEM}));
    }
    // The user's taps on the button notify just the same.
    Pump();
    // The button is still there although the children were dropped, since the item was inserted
    // with the children mark.
    Tap(Point(root, true));
    EXPECT_EQ(Children(root).size(), 2u);
    auto codes = TakeCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), ce::TVN_ITEMEXPANDING), codes.end());
    Pump();
    Tap(Point(root, true));
    EXPECT_TRUE(Children(root).empty());

    // A parent that refuses the expansion keeps the item collapsed.
    answer_ = [](const ce::NMHDR* header) -> ce::LRESULT { return header->code == ce::TVN_ITEMEXPANDING; };
    // This answer replaces the filling handler and is nonzero for the expanding notification,
    // which makes the message return false.
    EXPECT_FALSE(Send(ce::TVM_EXPAND, ce::TVE_EXPAND, root));
    ce::TVITEM record{};
    record.mask = ce::TVIF_STATE;
    record.hItem = root;
    record.stateMask = ce::TVIS_EXPANDED;
    Send(ce::TVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&record));
    EXPECT_EQ(record.state, 0u);
}

TEST_F(TreeView, CollapseResetDropsChildrenAndMovesTheSelectionUp) {
    const ce::HTREEITEM root = Insert(ce::TVI_ROOT, u"Device");
    const ce::HTREEITEM music = Insert(root, u"Music");
    Send(ce::TVM_EXPAND, ce::TVE_EXPAND, root);
    EXPECT_TRUE(Send(ce::TVM_SELECTITEM, ce::TVGN_CARET, music));
    Take();

    // The reset flag goes together with the collapse flag. It deletes the children and also clears
    // the mark of having been expanded once, so both state bits read 0 afterwards.
    EXPECT_TRUE(Send(ce::TVM_EXPAND, ce::TVE_COLLAPSE | ce::TVE_COLLAPSERESET, root));
    EXPECT_EQ(Next(root, ce::TVGN_CHILD), nullptr);
    EXPECT_EQ(Next(nullptr, ce::TVGN_CARET), root);
    ce::TVITEM record{};
    record.mask = ce::TVIF_STATE;
    record.hItem = root;
    record.stateMask = ce::TVIS_EXPANDED | ce::TVIS_EXPANDEDONCE;
    Send(ce::TVM_GETITEM, 0, reinterpret_cast<ce::LPARAM>(&record));
    EXPECT_EQ(record.state, 0u);
    const auto notices = Take();
    const auto changed = std::find_if(notices.begin(), notices.end(),
                                      [](const viewtest::Notice& notice) { return notice.code == ce::TVN_SELCHANGED; });
    ASSERT_NE(changed, notices.end());
    EXPECT_EQ(changed->treeItem, root);
    // The old item has been deleted by now; its handle is only compared, not passed to the tree.
    EXPECT_EQ(changed->treeOld, music);
}

TEST_F(TreeView, ProgrammaticSelectionNotifiesAtOnce) {
    const ce::HTREEITEM root = Insert(ce::TVI_ROOT, u"Device");
    const ce::HTREEITEM music = Insert(root, u"Music");
    Take();
    EXPECT_TRUE(Send(ce::TVM_SELECTITEM, ce::TVGN_CARET, music));
    auto notices = Take();
    // Selecting a hidden item expands its parent first.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[0].code, ce::TVN_SELCHANGING);
    EXPECT_EQ(notices[1].code, ce::TVN_ITEMEXPANDING);
    EXPECT_EQ(notices[3].code, ce::TVN_SELCHANGED);
    EXPECT_EQ(notices[3].treeItem, music);
    EXPECT_EQ(notices[3].treeOld, nullptr);
    EXPECT_EQ(notices[3].action, ce::TVC_UNKNOWN);
    EXPECT_EQ(Next(nullptr, ce::TVGN_CARET), music);

    EXPECT_TRUE(Send(ce::TVM_SELECTITEM, ce::TVGN_CARET, music));
    // Selecting the current item again succeeds but changes nothing, so nothing is sent.
    EXPECT_TRUE(Take().empty());

    answer_ = [](const ce::NMHDR* header) -> ce::LRESULT { return header->code == ce::TVN_SELCHANGING; };
    EXPECT_FALSE(Send(ce::TVM_SELECTITEM, ce::TVGN_CARET, root));
    EXPECT_EQ(Next(nullptr, ce::TVGN_CARET), music);
}

TEST_F(TreeView, KeysWalkTheTreeAfterTheKeyDownNotification) {
    FillOnExpand();
    const ce::HTREEITEM root = Insert(ce::TVI_ROOT, u"Device", ce::TVI_LAST, 1);
    const ce::HTREEITEM other = Insert(ce::TVI_ROOT, u"Other");
    ce::SetFocus(tree_);
    Send(ce::TVM_SELECTITEM, ce::TVGN_CARET, root);
    Take();
    struct Case {
        int key;
        std::u16string caret;
        bool expanded;  // root
    };
    // Right opens Device, then steps to its first child. Down passes from the last child to Other.
    // Left goes from Music to its parent, and a second Left collapses that parent, so the next
    // Down skips straight to Other.
    for (const Case& step :
         {Case{ce::VK_RIGHT, u"Device", true}, Case{ce::VK_RIGHT, u"Books", true}, Case{ce::VK_DOWN, u"Music", true},
          Case{ce::VK_DOWN, u"Other", true}, Case{ce::VK_UP, u"Music", true}, Case{ce::VK_LEFT, u"Device", true},
          Case{ce::VK_LEFT, u"Device", false}, Case{ce::VK_DOWN, u"Other", false}}) {
        Key(step.key);
        const auto notices = Take();
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.front().code, ce::TVN_KEYDOWN);
        EXPECT_EQ(notices.front().key, step.key);
        EXPECT_EQ(Text(Next(nullptr, ce::TVGN_CARET)), step.caret) << "key " << step.key;
        // Having a child is a fair measure of being open here, because the handler fills Device on
        // expansion and empties it on collapse.
        EXPECT_EQ(Next(root, ce::TVGN_CHILD) != nullptr, step.expanded) << "key " << step.key;
    }
    EXPECT_EQ(Next(nullptr, ce::TVGN_CARET), other);
    Key(ce::VK_RETURN);
    EXPECT_EQ(TakeCodes(), (Codes{ce::TVN_KEYDOWN, ce::NM_RETURN}));
}

TEST_F(TreeView, HasChildrenMarkShowsAButtonBeforeAnyChildExists) {
    const ce::HTREEITEM marked = Insert(ce::TVI_ROOT, u"Card", ce::TVI_LAST, 1);
    const ce::HTREEITEM plain = Insert(ce::TVI_ROOT, u"Empty");
    Pump();
    ce::TVHITTESTINFO hit{};
    hit.pt = Point(marked, true);
    // Point gives screen coordinates, while the hit test wants them relative to the tree.
    ce::ScreenToClient(tree_, &hit.pt);
    EXPECT_EQ(reinterpret_cast<ce::HTREEITEM>(Send(ce::TVM_HITTEST, 0, reinterpret_cast<ce::LPARAM>(&hit))), marked);
    EXPECT_EQ(hit.flags, ce::TVHT_ONITEMBUTTON);
    hit.pt = Point(plain, true);
    ce::ScreenToClient(tree_, &hit.pt);
    Send(ce::TVM_HITTEST, 0, reinterpret_cast<ce::LPARAM>(&hit));
    EXPECT_NE(hit.flags, ce::TVHT_ONITEMBUTTON);

    // The button is drawn: the arrow's ink sits in the button cell, none beside the plain item.
    const auto inkIn = [](ce::POINT centre, int reach) {
        // Counts the pixels in the button text colour in a square around the point; a reach of 3
        // covers 7 by 7 pixels. The tree also has connecting lines, and these must use another
        // colour for the count beside the plain item to be zero.
        int ink = 0;
        for (int y = centre.y - reach; y <= centre.y + reach; ++y) {
            for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
                ink += uitest::ScreenPixel(x, y) == ce::GetSysColor(ce::COLOR_BTNTEXT);
            }
        }
        return ink;
    };
    EXPECT_GT(inkIn(Point(marked, true), 3), 0);
    EXPECT_EQ(inkIn(Point(plain, true), 3), 0);

    Take();
    // Without children or the mark there is nothing to open: the message fails and the parent is
    // not asked.
    EXPECT_FALSE(Send(ce::TVM_EXPAND, ce::TVE_EXPAND, plain));
    EXPECT_TRUE(Take().empty());
    Tap(Point(marked, true));
    // The button expands without selecting the item or reporting a click. The pair is sent even
    // though no handler adds a child here.
    EXPECT_EQ(TakeCodes(), (Codes{ce::NM_SETFOCUS, ce::TVN_ITEMEXPANDING, ce::TVN_ITEMEXPANDED}));
}

TEST_F(TreeView, TapSelectsAndDoubleTapToggles) {
    FillOnExpand();
    const ce::HTREEITEM root = Insert(ce::TVI_ROOT, u"Device", ce::TVI_LAST, 1);
    Pump();
    Tap(Point(root));
    auto notices = Take();
    // Gaining the focus takes the first place, then the selection pair, marked as caused by the
    // mouse, then the click.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[1].code, ce::TVN_SELCHANGING);
    EXPECT_EQ(notices[2].code, ce::TVN_SELCHANGED);
    EXPECT_EQ(notices[2].action, ce::TVC_BYMOUSE);
    EXPECT_EQ(notices[3].code, ce::NM_CLICK);
    Tap(Point(root));
    const auto codes = TakeCodes();
    ASSERT_FALSE(codes.empty());
    // The double click is reported before the item toggles; the handler then fills in the two
    // children.
    EXPECT_EQ(codes.front(), ce::NM_DBLCLK);
    EXPECT_EQ(Children(root).size(), 2u);
}

TEST_F(TreeView, SortsChildrenByNameWithoutRegardToCase) {
    const ce::HTREEITEM root = Insert(ce::TVI_ROOT, u"Device");
    for (const char16_t* name : {u"music", u"Видео", u"Books", u"apps", u"видео 2"}) {
        Insert(root, name);
    }
    EXPECT_TRUE(Send(ce::TVM_SORTCHILDREN, 0, root));
    // By plain character codes "Books" would come before "apps", so this order shows that case is
    // ignored. The Cyrillic names follow the Latin ones, the shorter of the two first.
    EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"apps", u"Books", u"music", u"Видео", u"видео 2"}));
    const ce::HTREEITEM sorted = Insert(root, u"Carts", ce::TVI_SORT);
    // "Carts" belongs between "Books" and "music", so the item before it must be the second child.
    // Sorted insertion relies on the siblings being in order already.
    EXPECT_EQ(Next(sorted, ce::TVGN_PREVIOUS), Next(Next(root, ce::TVGN_CHILD), ce::TVGN_NEXT));
}

TEST_F(TreeView, ScrollsToShowAnItemAndByTheBarsCodes) {
    std::vector<ce::HTREEITEM> items;
    for (int i = 0; i < 40; ++i) {
        items.push_back(Insert(ce::TVI_ROOT, u"Folder " + ce::FromUtf8(std::to_string(i))));
    }
    const int page = static_cast<int>(Send(ce::TVM_GETVISIBLECOUNT));
    // There must be more items than fit, or nothing would scroll; this also keeps the index 39 -
    // page below from going negative.
    ASSERT_LT(page, 40);
    EXPECT_TRUE(Send(ce::TVM_ENSUREVISIBLE, 0, items[39]));
    // The last item becomes the lowest full row, so with a page of 15, for example, the first
    // visible one is 40 - 15 = 25, and one line up shows 24.
    EXPECT_EQ(Next(nullptr, ce::TVGN_FIRSTVISIBLE), items[40 - page]);
    ce::SendMessage(tree_, ce::WM_VSCROLL, ce::SB_LINEUP, 0);
    EXPECT_EQ(Next(nullptr, ce::TVGN_FIRSTVISIBLE), items[39 - page]);
    ce::SendMessage(tree_, ce::WM_VSCROLL, ce::SB_TOP, 0);
    EXPECT_EQ(Next(nullptr, ce::TVGN_FIRSTVISIBLE), items[0]);
    ce::RECT rect{};
    std::memcpy(&rect, &items[39], sizeof(items[39]));
    // Scrolled off below, the item keeps a rectangle past the bottom.
    ASSERT_TRUE(Send(ce::TVM_GETITEMRECT, 0, reinterpret_cast<ce::LPARAM>(&rect)));
    EXPECT_GE(rect.top, kTree.bottom - kTree.top);
}

}  // namespace
