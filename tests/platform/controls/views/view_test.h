// Test support for the list and tree views: a recording parent at the screen's top-left corner
// (its client coordinates are screen coordinates), the views as its children, the WM_NOTIFY
// records it heard, and stylus and key input driven through the host entry points.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/list_view.h"
#include "platform/controls/tree_view.h"
#include "platform/shell/hold_gesture.h"
#include "tests/platform/ui/recording_window.h"

namespace viewtest {

// The fixture's handler catches WM_NOTIFY at the parent, flattens each record into a Notice
// through Record, and then lets the test's answer_ callback choose the reply. WM_DRAWITEM goes to
// drawItem_ when one is set, and the parent's other messages stay unhandled. A test makes a view
// with View, drives it with Tap, Key or KeyWith, which pump the queue themselves, and compares
// what Take or TakeCodes returns. Views made here share this one id, which the handler expects in
// both the header and wParam.
inline constexpr int kViewId = 2008;

// What the parent heard through WM_NOTIFY, copied while the record lived.
struct Notice {
    ce::UINT code;
    int item = -1;  // list row, -1 for none
    // Filled together with oldState from the NMLISTVIEW records; zero for the codes that Record
    // does not unpack that way.
    ce::UINT newState = 0;
    ce::UINT oldState = 0;
    // Set for list changes, list clicks and the hold gesture; a tree click leaves it at {0, 0}.
    ce::POINT point{0, 0};
    int key = 0;
    // TVN_DELETEITEM is the exception: there it holds itemOld, the same handle as treeOld.
    ce::HTREEITEM treeItem = nullptr;  // itemNew of tree notices
    ce::HTREEITEM treeOld = nullptr;
    ce::UINT action = 0;
};

class ViewTest : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(ce::RegisterListViewClass());
        ASSERT_TRUE(ce::RegisterTreeViewClass());
        ce::InstallHoldGesture();  // as the shell does when it starts
        parent_ = Create("parent", ce::WS_VISIBLE, {0, 0, 400, 480});
        ASSERT_NE(parent_, nullptr);
        uitest::handler = [this](ce::HWND window, ce::UINT message, ce::WPARAM wParam,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            if (window != parent_) {
                return std::nullopt;
            }
            if (message == ce::WM_NOTIFY) {
                const auto* header = reinterpret_cast<const ce::NMHDR*>(lParam);
                EXPECT_EQ(header->idFrom, static_cast<ce::UINT_PTR>(kViewId));
                EXPECT_EQ(wParam, static_cast<ce::WPARAM>(kViewId));
                Record(header);
                if (answer_) {
                    return answer_(header);
                }
                return 0;
            }
            if (message == ce::WM_DRAWITEM && drawItem_) {
                return drawItem_(reinterpret_cast<const ce::DRAWITEMSTRUCT*>(lParam));
            }
            return std::nullopt;
        };
    }

    void TearDown() override {
        uitest::ReleaseHeldInput();
        ce::SetGestureRecognizer(nullptr);
        WindowTest::TearDown();
    }

    ce::HWND View(std::u16string_view className, std::uint32_t style, ce::RECT rect) {
        ce::HWND view =
            ce::CreateWindowEx(0, className.data(), u"", ce::WS_CHILD | ce::WS_VISIBLE | style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, parent_,
                               reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(kViewId)), nullptr, nullptr);
        if (view != nullptr) {
            uitest::names[view] = "view";
        }
        if (className == ce::kListViewClass) {
            list_ = view;
        }
        return view;
    }

    // The notices heard since the last call, then forgets them.
    std::vector<Notice> Take() {
        std::vector<Notice> taken;
        taken.swap(notices_);
        return taken;
    }
    // Just the codes of Take().
    std::vector<ce::UINT> TakeCodes() {
        std::vector<ce::UINT> codes;
        // Taking the codes uses up the whole notices; call Take instead when rows, states or
        // points matter too.
        for (const Notice& notice : Take()) {
            codes.push_back(notice.code);
        }
        return codes;
    }

    static void Tap(ce::POINT point) {
        ce::HostMouseButton(ce::MouseButton::kLeft, true, point);
        ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
        uitest::Pump();
    }
    static void Key(int key) {
        ce::HostKeyDown(key);
        ce::HostKeyUp(key);
        uitest::Pump();
    }
    // A key pressed with a modifier held.
    static void KeyWith(int modifier, int key) {
        ce::HostKeyDown(modifier);
        // Key pumps while the modifier is still down, so a view that asks for the key state while
        // handling the press finds it held.
        Key(key);
        ce::HostKeyUp(modifier);
        uitest::Pump();
    }

    ce::HWND parent_ = nullptr;
    ce::HWND list_ = nullptr;  // the last list view made
    // The parent's answer to a notification (default 0) and to WM_DRAWITEM (default: unhandled).
    std::function<ce::LRESULT(const ce::NMHDR*)> answer_;
    std::function<ce::LRESULT(const ce::DRAWITEMSTRUCT*)> drawItem_;

private:
    void Record(const ce::NMHDR* header) {
        Notice notice{header->code};
        switch (header->code) {
            case ce::LVN_ITEMCHANGING:
            case ce::LVN_ITEMCHANGED:
            case ce::LVN_BEGINDRAG:
            case ce::LVN_COLUMNCLICK:
            case ce::LVN_INSERTITEM:
            case ce::LVN_DELETEITEM: {
                const auto* list = reinterpret_cast<const ce::NMLISTVIEW*>(header);
                notice.item = header->code == ce::LVN_COLUMNCLICK ? list->iSubItem : list->iItem;
                notice.newState = list->uNewState;
                notice.oldState = list->uOldState;
                notice.point = list->ptAction;
                break;
            }
            case ce::NM_CLICK:
            case ce::NM_DBLCLK:
            case ce::NM_RCLICK:
                // A tree sends a bare header; a list the row and the point.
                if (header->hwndFrom == list_) {
                    const auto* activate = reinterpret_cast<const ce::NMITEMACTIVATE*>(header);
                    notice.item = activate->iItem;
                    notice.point = activate->ptAction;
                }
                break;
            case ce::LVN_KEYDOWN:
                notice.key = reinterpret_cast<const ce::NMLVKEYDOWN*>(header)->wVKey;
                break;
            case ce::TVN_KEYDOWN:
                notice.key = reinterpret_cast<const ce::NMTVKEYDOWN*>(header)->wVKey;
                break;
            case ce::LVN_GETDISPINFO:
                notice.item = reinterpret_cast<const ce::NMLVDISPINFO*>(header)->item.iItem;
                break;
            case ce::GN_CONTEXTMENU: {
                const auto* hold = reinterpret_cast<const ce::NMRGINFO*>(header);
                notice.point = hold->ptAction;
                notice.item = static_cast<int>(hold->dwItemSpec);
                break;
            }
            case ce::TVN_SELCHANGING:
            case ce::TVN_SELCHANGED:
            case ce::TVN_ITEMEXPANDING:
            case ce::TVN_ITEMEXPANDED:
            case ce::TVN_DELETEITEM: {
                const auto* tree = reinterpret_cast<const ce::NMTREEVIEW*>(header);
                notice.treeItem = header->code == ce::TVN_DELETEITEM ? tree->itemOld.hItem : tree->itemNew.hItem;
                notice.treeOld = tree->itemOld.hItem;
                notice.action = tree->action;
                break;
            }
            default:
                break;
        }
        notices_.push_back(notice);
    }

    std::vector<Notice> notices_;
};

}  // namespace viewtest
