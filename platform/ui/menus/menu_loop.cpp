// The menu loop behind popup menus and menu-bar popups: the open levels, their placement on the
// screen, the stylus and key handling, and the nested message loop that keeps everything else
// flowing while a menu is open.
#include <algorithm>
#include <vector>

#include "platform/ui/input.h"
#include "platform/ui/menus/menu_panel.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/screen.h"

namespace ce {
namespace {

// The rectangle moved inside the screen (and cut to it when larger).
RECT KeepOnScreen(RECT rect) {
    const SIZE screen = Screen::Get().Size();
    // The size is cut first, because std::clamp needs an upper bound that is not below 0. On a
    // screen 240 wide, a rectangle from 200 to 300 keeps its width and moves to 140.
    const int width = std::min<int>(rect.right - rect.left, screen.cx);
    const int height = std::min<int>(rect.bottom - rect.top, screen.cy);
    const int left = std::clamp<int>(rect.left, 0, screen.cx - width);
    const int top = std::clamp<int>(rect.top, 0, screen.cy - height);
    return RECT{left, top, left + width, top + height};
}

RECT PlaceAtPoint(SIZE size, POINT point, UINT flags) {
    // Right alignment is tested before centring and wins when both are set; with neither, the
    // point is the left edge. Centring a width of 100 on x 150 gives 100.
    const int left = (flags & TPM_RIGHTALIGN) != 0    ? point.x - size.cx
                     : (flags & TPM_CENTERALIGN) != 0 ? point.x - size.cx / 2
                                                      : point.x;
    const int top = (flags & TPM_BOTTOMALIGN) != 0    ? point.y - size.cy
                    : (flags & TPM_VCENTERALIGN) != 0 ? point.y - size.cy / 2
                                                      : point.y;
    return KeepOnScreen(RECT{left, top, left + size.cx, top + size.cy});
}

// A sub-menu opens to the right of its item, or to the left when the right has no room.
RECT PlaceBeside(SIZE size, const RECT& parent, const RECT& item) {
    // On a screen 240 wide, a panel 80 wide beside a parent from 150 to 230 would end at 310, so
    // it opens at 70. If the left has no room either, KeepOnScreen moves it over the parent.
    int left = parent.right;
    if (left + size.cx > Screen::Get().Size().cx) {
        left = parent.left - size.cx;
    }
    return KeepOnScreen(RECT{left, item.top, left + size.cx, item.top + size.cy});
}

// Relies on the key messages being numbered in one run from WM_KEYDOWN to WM_CHAR.
bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_CHAR; }

bool IsPointerMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK; }

// One run of one menu. levels_ is the chain of open panels, the root first and each further one
// the sub-menu of an item in the level before. Input handlers change the selection, the chain, or
// done_ and chosen_, and Run checks the outcome between messages. Nothing resets done_, so an
// object serves a single run.
class MenuLoop {
public:
    MenuLoop(HWND owner, UINT flags, bool tracked, UINT buttonCommand)
        : owner_(owner), flags_(flags), tracked_(tracked), buttonCommand_(buttonCommand) {}

    // Returns 0 when the menu did not open. Otherwise gives the chosen command with TPM_RETURNCMD
    // (0 for none), or 1 without it.
    int Run(HMENU popup, POINT point, int position);

private:
    bool Notifies() const { return (flags_ & TPM_NONOTIFY) == 0; }
    // False when the menu can no longer go on: owner, menus or windows gone, capture lost.
    bool Intact() const;
    // Sends WM_INITMENUPOPUP and opens the level at the place place() gives for its size.
    template <typename Place>
    bool OpenLevel(HMENU menu, int position, UINT buttonCommand, Place place);
    void OpenSubMenu(std::size_t level, int index, bool selectFirst);
    void CloseDeeperThan(std::size_t level);
    void HandleKey(WPARAM key);
    void HandlePointer(const MSG& message);
    // The deepest level containing the point, or levels_.size().
    std::size_t LevelAt(POINT screenPoint) const;
    void Hover(std::size_t level, int hit, bool open);
    void MoveSelection(int step);
    // Only records the choice. The panels stay open until Run leaves its loop, so a handler may
    // still be working on a level when it calls this.
    void Choose(UINT command) {
        chosen_ = command;
        done_ = true;
    }
    void Close();

    HWND owner_;
    UINT flags_;
    bool tracked_;
    UINT buttonCommand_;
    std::vector<OpenPanel> levels_;
    bool done_ = false;
    UINT chosen_ = 0;
    // The release of the press that opened the menu must not choose the item under it.
    bool pressed_ = false;
    // Set by a move over an item with a button held, so the press that opened the menu can be
    // dragged to an item and released there.
    bool dragged_ = false;
    // The host posts keys to the focus window: with none (a hidden owner) the menu holds it.
    bool holdsFocus_ = false;
};

// Points at the loop on Track's stack while one runs; it exists to refuse a second one.
MenuLoop* activeLoop = nullptr;

bool MenuLoop::Intact() const {
    // The root panel must hold the capture for the menu to see presses outside itself, so losing
    // it ends the menu. The empty test must come before front().
    if (!IsWindow(owner_) || levels_.empty() || GetCapture() != levels_.front().Window()) {
        return false;
    }
    return std::all_of(levels_.begin(), levels_.end(),
                       [](const OpenPanel& level) { return IsWindow(level.Window()) && IsMenu(level->Menu()); });
}

template <typename Place>
bool MenuLoop::OpenLevel(HMENU menu, int position, UINT buttonCommand, Place place) {
    if (Notifies()) {
        // Sent before the menu is measured, so the owner can still change the items and the panel
        // is sized for the result.
        SendMessage(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, buttonCommand));
    }
    // The handler may have destroyed the owner or the menu, or removed its items, so these are
    // checked after the message.
    if (!IsWindow(owner_) || !IsMenu(menu) || menu->items.empty()) {
        return false;
    }
    const HWND panel = MenuPanel::Open(menu, owner_, place(MenuPanel::Measure(menu)));
    if (panel == nullptr) {
        return false;
    }
    levels_.emplace_back(panel);
    return true;
}

void MenuLoop::OpenSubMenu(std::size_t level, int index, bool selectFirst) {
    const MenuPanel& parent = *levels_[level];
    const MenuItemData& item = parent.Menu()->items[static_cast<std::size_t>(index)];
    // A sub-menu already open from this item is left alone, so repeated moves over the item
    // neither reopen it nor close the levels beyond it.
    if (item.subMenu == nullptr || (level + 1 < levels_.size() && levels_[level + 1]->Menu() == item.subMenu)) {
        return;
    }
    CloseDeeperThan(level);
    // Both rectangles are copied before OpenLevel sends its message, whose handler could change
    // the menus or destroy the parent panel. parent and item are not used after that.
    const RECT parentRect = parent.ScreenRect();
    const RECT itemRect = parent.ItemScreenRect(index);
    if (OpenLevel(item.subMenu, index, 0, [&](SIZE size) { return PlaceBeside(size, parentRect, itemRect); }) &&
        selectFirst) {
        // Acts on the deepest level, which is the one just opened, and lands on its first
        // selectable item.
        MoveSelection(1);
    }
}

void MenuLoop::CloseDeeperThan(std::size_t level) {
    while (levels_.size() > level + 1) {
        levels_.pop_back();
    }
}

void MenuLoop::MoveSelection(int step) {
    MenuPanel& panel = *levels_.back();
    const auto& items = panel.Menu()->items;
    const int count = static_cast<int>(items.size());
    // Without a selection the start lies just outside the list, so the first step reaches an end.
    // With five items, down gives (-1 + 1 + 5) % 5 = 0 and up gives (5 - 1 + 5) % 5 = 4.
    int index = panel.Selected() >= 0 ? panel.Selected() : (step > 0 ? -1 : count);
    // Goes round once at most, so a menu with nothing selectable keeps its selection and does not
    // loop forever.
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (IsSelectable(items[static_cast<std::size_t>(index)])) {
            panel.Select(index);
            return;
        }
    }
}

void MenuLoop::HandleKey(WPARAM key) {
    MenuPanel& panel = *levels_.back();
    const int selected = panel.Selected();
    // Null without a selection, in which case Right and Return do nothing.
    const MenuItemData* item = selected >= 0 ? &panel.Menu()->items[static_cast<std::size_t>(selected)] : nullptr;
    switch (key) {
        case VK_UP:
            MoveSelection(-1);
            break;
        case VK_DOWN:
            MoveSelection(1);
            break;
        case VK_RIGHT:
            if (item != nullptr && IsPopupItem(*item)) {
                // Opening by key also selects an item in the new level, so the next arrow key
                // continues there; opening by pointer does not.
                OpenSubMenu(levels_.size() - 1, selected, true);
            }
            break;
        case VK_RETURN:
            if (item != nullptr && IsPopupItem(*item)) {
                OpenSubMenu(levels_.size() - 1, selected, true);
            } else if (item != nullptr) {
                Choose(item->id);
            }
            break;
        case VK_LEFT:
            if (levels_.size() > 1) {
                levels_.pop_back();
            }
            break;
        case VK_ESCAPE:
            // Escape backs out one level at a time. At the root it ends the menu with chosen_
            // still 0, where Left does nothing.
            if (levels_.size() > 1) {
                levels_.pop_back();
            } else {
                done_ = true;
            }
            break;
        default:
            break;
    }
}

std::size_t MenuLoop::LevelAt(POINT screenPoint) const {
    // Deepest first, because a sub-menu moved to fit the screen can cover its parent. The
    // decrement sits in the test so that the unsigned counter stops after 0: two levels are
    // visited as 1, then 0.
    for (std::size_t level = levels_.size(); level-- > 0;) {
        const RECT rect = levels_[level]->ScreenRect();
        if (PtInRect(&rect, screenPoint)) {
            return level;
        }
    }
    return levels_.size();
}

void MenuLoop::Hover(std::size_t level, int hit, bool open) {
    MenuPanel& panel = *levels_[level];
    const bool isItem = hit >= 0 && IsSelectable(panel.Menu()->items[static_cast<std::size_t>(hit)]);
    // Moving to another selectable item closes the sub-menus of the old one. A separator or greyed
    // item only clears the selection and leaves deeper levels open.
    if (isItem && hit != panel.Selected()) {
        CloseDeeperThan(level);
    }
    panel.Select(isItem ? hit : kMenuHitNone);
    if (isItem && open && IsPopupItem(panel.Menu()->items[static_cast<std::size_t>(hit)])) {
        OpenSubMenu(level, hit, false);
    }
}

void MenuLoop::HandlePointer(const MSG& message) {
    POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    // The root panel holds the capture, so the message is relative to it even when the pointer is
    // over a sub-menu. Screen coordinates let every level be tested.
    ClientToScreen(message.hwnd, &point);
    const std::size_t level = LevelAt(point);
    const bool inside = level < levels_.size();
    const int hit = inside ? levels_[level]->HitTest(point) : kMenuHitNone;
    switch (message.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            pressed_ = true;
            // A press outside all levels ends the menu without a choice.
            if (!inside) {
                done_ = true;
            } else if (hit == kMenuHitScrollUp || hit == kMenuHitScrollDown) {
                levels_[level]->ScrollPage(hit == kMenuHitScrollUp ? -1 : 1);
            } else {
                // A press selects the item and opens its sub-menu, but a command waits for the
                // release, so the user can still slide off it.
                Hover(level, hit, true);
            }
            break;
        case WM_MOUSEMOVE:
            if (inside) {
                const bool held = (message.wParam & (MK_LBUTTON | MK_RBUTTON)) != 0;
                dragged_ = dragged_ || (held && hit >= 0);
                // A plain move only shifts the selection; sub-menus open under a moving pointer
                // only while a button is held.
                Hover(level, hit, held);
            }
            break;
        default:  // a release
            if (inside && hit >= 0 && (pressed_ || dragged_)) {
                const MenuItemData& item = levels_[level]->Menu()->items[static_cast<std::size_t>(hit)];
                if (IsPopupItem(item)) {
                    // Releasing on a popup item opens its sub-menu and does not choose the item's
                    // id. If the press already opened it, OpenSubMenu returns early.
                    Hover(level, hit, true);
                } else if (IsSelectable(item)) {
                    Choose(item.id);
                }
            }
            break;
    }
}

void MenuLoop::Close() {
    // Capture and focus are given up only if the root panel still has them, since another window
    // may have taken them. This must come before levels_ is cleared, as it needs the root's
    // window.
    if (!levels_.empty() && GetCapture() == levels_.front().Window()) {
        ReleaseCapture();
    }
    if (holdsFocus_ && !levels_.empty() && GetFocus() == levels_.front().Window()) {
        SetFocus(nullptr);
    }
    levels_.clear();
}

int MenuLoop::Run(HMENU popup, POINT point, int position) {
    // Sent even if the menu then fails to open; the matching WM_EXITMENULOOP below is also sent
    // either way while the owner lives.
    SendMessage(owner_, WM_ENTERMENULOOP, tracked_, 0);
    const bool opened =
        OpenLevel(popup, position, buttonCommand_, [&](SIZE size) { return PlaceAtPoint(size, point, flags_); });
    if (opened) {
        // Taken before the loop starts, because Intact fails without it.
        SetCapture(levels_.front().Window());
        if (GetFocus() == nullptr) {
            SetFocus(levels_.front().Window());
            // Read back, because a handler called by SetFocus may have moved the focus on.
            holdsFocus_ = GetFocus() == levels_.front().Window();
        }
    }
    bool quit = false;
    int exitCode = 0;
    MSG hotKey{};
    bool hasHotKey = false;
    // Checked before each message, since handling the last one may have destroyed any window or
    // menu. If nothing opened, levels_ is empty and the loop is skipped.
    while (!done_ && Intact()) {
        MSG message;
        if (!GetMessage(&message, nullptr, 0, 0)) {
            // The quit message has now been taken from the queue, so it is posted again after the
            // cleanup for the outer loop to see.
            quit = true;
            exitCode = static_cast<int>(message.wParam);
            break;
        }
        if (message.message == WM_HOTKEY) {
            // Kept until the menu is closed, so that the hot key's handler runs outside this loop.
            hotKey = message;
            hasHotKey = true;
            break;
        }
        if (IsKeyMessage(message.message)) {
            // Releases and characters are dropped here as well, so the focus window sees none of
            // the keys typed into the menu.
            if (message.message == WM_KEYDOWN) {
                HandleKey(message.wParam);
            }
        } else if (IsPointerMessage(message.message) &&
                   std::any_of(levels_.begin(), levels_.end(),
                               [&](const OpenPanel& level) { return level.Window() == message.hwnd; })) {
            HandlePointer(message);
        } else {
            DispatchMessage(&message);
        }
    }
    Close();
    // Cleared before WM_EXITMENULOOP is sent, so the owner can open another menu from its handler.
    activeLoop = nullptr;
    const bool ownerAlive = IsWindow(owner_);
    if (ownerAlive) {
        SendMessage(owner_, WM_EXITMENULOOP, tracked_, 0);
    }
    if (quit) {
        PostQuitMessage(exitCode);
    }
    if (hasHotKey) {
        DispatchMessage(&hotKey);
    }
    // With TPM_RETURNCMD the command is the result and no WM_COMMAND is posted.
    if ((flags_ & TPM_RETURNCMD) != 0 || !opened) {
        return opened ? static_cast<int>(chosen_) : 0;
    }
    if (chosen_ != 0 && Notifies() && ownerAlive) {
        // Posted, so the owner handles the command only after this call has returned to its
        // caller.
        PostMessage(owner_, WM_COMMAND, chosen_, 0);
    }
    return 1;
}

int Track(HMENU popup, UINT flags, POINT point, HWND owner, bool tracked, int position, UINT buttonCommand) {
    // A handler that runs while a menu is open cannot start another; it gets 0 and no messages are
    // sent.
    if (activeLoop != nullptr || !IsMenu(popup) || !IsWindow(owner)) {
        return 0;
    }
    MenuLoop loop(owner, flags, tracked, buttonCommand);
    activeLoop = &loop;
    return loop.Run(popup, point, position);
}

}  // namespace

int TrackPopupMenuEx(HMENU popup, UINT flags, int x, int y, HWND owner, const TPMPARAMS*) {
    return Track(popup, flags, POINT{x, y}, owner, true, 0, 0);
}

int TrackPopupMenu(HMENU popup, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    return Track(popup, flags, POINT{x, y}, owner, true, 0, 0);
}

int TrackMenuBarPopup(HMENU popup, UINT flags, int x, int y, HWND owner, int position, UINT buttonCommand) {
    // The owner gets 0 as wParam of the enter and exit messages here, where the TrackPopupMenu
    // calls give 1. The position and button command travel with the root's WM_INITMENUPOPUP.
    return Track(popup, flags, POINT{x, y}, owner, false, position, buttonCommand);
}

bool IsMenuLoopActive() { return activeLoop != nullptr; }

}  // namespace ce
