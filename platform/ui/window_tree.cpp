// Creating and destroying windows, the parent/child and owner links, and z-order.
#include <algorithm>

#include "platform/ui/screen.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// Keeps the window tree: children in their parent's list and top-level windows in one shared list,
// both front to back, with top-most windows ahead of the others. CreateWindowEx fills in the
// window, links it and then sends the creation messages. DestroyTreeWindow first destroys owned
// windows, then sends the farewell messages through the subtree and releases each member.
// PlaceInZOrder sets the place and the top-most flag, and keeps owned windows in front of their
// owners. The thread id here is zero until a first creation claims it.
std::atomic<ThreadId> userInterfaceThread{0};

// The first thread that creates a tree window owns the tree; true on that thread.
bool ClaimUserInterfaceThread() {
    ThreadId expected = 0;
    const ThreadId current = CurrentThreadId();
    // A failed exchange writes the stored owner into expected. With owner 7, thread 7 reads back 7
    // and passes, while thread 9 also reads 7 and is refused.
    return userInterfaceThread.compare_exchange_strong(expected, current) || expected == current;
}

// Parents are listed before their children, so DestroyTreeWindow gets the WM_DESTROY order by
// walking forwards and the WM_NCDESTROY order by walking backwards.
void CollectSubtree(HWND window, std::vector<HWND>* windows) {
    windows->push_back(window);
    for (HWND child : window->children) {
        CollectSubtree(child, windows);
    }
}

// Unlinking a window that has already left its list changes nothing; DestroyTreeWindow relies on
// this, as it unlinks the root twice.
void Unlink(HWND window) {
    if (window->windowClass == nullptr) {
        return;
    }
    std::vector<HWND>& siblings = Siblings(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
}

// The end of a window's band in the top-level list: top-most windows come first.
std::size_t BandStart(const std::vector<HWND>& windows, bool topmost) {
    if (topmost) {
        return 0;
    }
    // Counts the top-most windows at the front. With flags 1, 1, 0, 0 the result is 2, which is
    // both the end of the top-most band and the first ordinary place.
    std::size_t index = 0;
    while (index < windows.size() && (windows[index]->exStyle & WS_EX_TOPMOST) != 0) {
        ++index;
    }
    return index;
}

bool IsTopmost(HWND window) { return (window->exStyle & WS_EX_TOPMOST) != 0; }

// Gives windows.size() when the window is not in the list.
std::size_t IndexOf(const std::vector<HWND>& windows, HWND window) {
    return static_cast<std::size_t>(std::find(windows.begin(), windows.end(), window) - windows.begin());
}

// An owned window never sits below its owner within a band, and the windows a window owns stay
// just above it, in their order.
void KeepOwnedAbove(std::vector<HWND>& windows, HWND window) {
    const HWND owner = window->owner;
    // Windows in different bands are left alone, as the band outranks ownership. In one band,
    // {owner, other, window} becomes {window, owner, other}.
    if (owner != nullptr && IsTopmost(owner) == IsTopmost(window) &&
        IndexOf(windows, window) > IndexOf(windows, owner)) {
        windows.erase(windows.begin() + static_cast<std::ptrdiff_t>(IndexOf(windows, window)));
        // The owner stood before the erased window, so its index is still right after the erase.
        windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(IndexOf(windows, owner)), window);
    }
    // Gathers the windows owned by this one, directly or through other owners, that have ended up
    // behind it. {window, a, b} with both owned becomes {a, b, window}; owned windows already in
    // front stay where they are.
    std::vector<HWND> lifted;
    for (std::size_t index = IndexOf(windows, window) + 1; index < windows.size(); ++index) {
        if (IsTopmost(windows[index]) == IsTopmost(window) && IsOwnedBy(windows[index], window)) {
            lifted.push_back(windows[index]);
        }
    }
    if (lifted.empty()) {
        return;
    }
    windows.erase(
        std::remove_if(windows.begin(), windows.end(),
                       [&](HWND member) { return std::find(lifted.begin(), lifted.end(), member) != lifted.end(); }),
        windows.end());
    // The index is looked up after the removal, so the lifted windows land directly in front of
    // window in their former order.
    windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(IndexOf(windows, window)), lifted.begin(),
                   lifted.end());
}

}  // namespace

// Follows the chain of owners, so an owner's owner counts as well.
bool IsOwnedBy(HWND window, HWND owner) {
    for (HWND above = window->owner; above != nullptr; above = above->owner) {
        if (above == owner) {
            return true;
        }
    }
    return false;
}

// The list is never freed, so code that runs while the program exits can still use it.
std::vector<HWND>& TopLevelWindows() {
    static std::vector<HWND>* windows = new std::vector<HWND>;
    return *windows;
}

// This is the live list, not a copy: creating, destroying or reordering windows while iterating
// over it invalidates the iterators.
std::vector<HWND>& Siblings(HWND window) {
    return window->parent != nullptr ? window->parent->children : TopLevelWindows();
}

ThreadId UserInterfaceThread() { return userInterfaceThread.load(); }

bool IsTreeWindow(HWND window) { return IsOwnWindow(window) && window->windowClass != nullptr; }

// The window leaves its list first, so every index below counts the siblings without it. Handles
// both a new window and one that is already placed.
void PlaceInZOrder(HWND window, HWND insertAfter) {
    std::vector<HWND>& siblings = Siblings(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    const bool topLevel = window->parent == nullptr;
    std::size_t index = 0;
    if (insertAfter == HWND_BOTTOM) {
        // Going to the bottom also gives up the top-most flag; otherwise the window could sink no
        // lower than the end of its band.
        window->exStyle &= ~WS_EX_TOPMOST;
        index = siblings.size();
    } else if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        if (topLevel) {
            window->exStyle =
                insertAfter == HWND_TOPMOST ? window->exStyle | WS_EX_TOPMOST : window->exStyle & ~WS_EX_TOPMOST;
        }
    } else if (insertAfter != HWND_TOP) {
        const auto found = std::find(siblings.begin(), siblings.end(), insertAfter);
        // Directly behind insertAfter, or at the front when that is not a sibling.
        index = found != siblings.end() ? static_cast<std::size_t>(found - siblings.begin()) + 1 : 0;
        if (topLevel && found != siblings.end()) {
            // Standing behind a window means joining its band, so the flag is copied from it.
            window->exStyle = (window->exStyle & ~WS_EX_TOPMOST) | (insertAfter->exStyle & WS_EX_TOPMOST);
        }
    }
    if (topLevel) {
        const bool topmost = (window->exStyle & WS_EX_TOPMOST) != 0;
        const std::size_t start = BandStart(siblings, topmost);
        const std::size_t end = topmost ? BandStart(siblings, false) : siblings.size();
        // Keeps the place inside the band. With 2 top-most windows among 5 siblings, an ordinary
        // window has places 2 to 5, so HWND_TOP, index 0, becomes 2.
        index = std::clamp(insertAfter == HWND_BOTTOM ? end : std::max(index, start), start, end);
    }
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), window);
    if (topLevel) {
        KeepOwnedAbove(siblings, window);
    }
}

// Returns null if the class or parent will not do, on a thread other than the tree's, or when a
// handler refuses or destroys the window. The thread claim is tested last, so a call turned down
// for its class or parent claims nothing.
HWND CreateWindowEx(std::uint32_t exStyle, const char16_t* className, const char16_t* windowName, std::uint32_t style,
                    int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    const WindowClass* windowClass = FindWindowClass(className);
    const bool child = (style & WS_CHILD) != 0;
    // A window going away takes no new children or owned windows: they would outlive it.
    if (windowClass == nullptr || (child && parent == nullptr) ||
        (parent != nullptr && (!IsTreeWindow(parent) || parent->destroying)) || !ClaimUserInterfaceThread()) {
        return nullptr;
    }
    static constexpr TreeHooks kTreeHooks{FindWindowToPaint, DestroyTreeWindow};
    InstallTreeHooks(&kTreeHooks);
    auto* window = new WindowData;
    window->procedure = windowClass->info.procedure;
    window->thread = CurrentThreadId();
    window->queue = CurrentQueue();
    window->windowClass = windowClass;
    // Visibility is held back until the creation messages have been handled; ShowWindow below
    // brings the window up. The CREATESTRUCT still carries the style as asked for.
    window->style = style & ~WS_VISIBLE;
    window->exStyle = exStyle;
    window->instance = instance;
    window->extra.resize(static_cast<std::size_t>(windowClass->info.windowExtra));
    const SIZE screen = Screen::Get().Size();
    // A default x makes y meaningless, and a default width does the same to height, so each pair
    // is replaced together.
    if (x == CW_USEDEFAULT) {
        x = 0;
        y = 0;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : screen.cx;
        height = child ? 0 : screen.cy;
    }
    // Negative sizes count as zero: x 10 with width -5 gives left 10 and right 10.
    window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (child) {
        window->parent = parent;
        // For a child the menu argument carries its identifier, which GetDlgItem looks for.
        window->identifier = static_cast<int>(reinterpret_cast<std::uintptr_t>(menu));
    } else if (parent != nullptr) {
        // Owners are top-level windows, since DestroyTreeWindow looks for owned windows only when
        // the window has no parent.
        window->owner = TopLevelOf(parent);
    }
    {
        WindowTable& table = Windows();
        std::lock_guard lock(table.mutex);
        table.windows.insert(window);
    }
    // A new top-level window comes to the front; a new child goes behind its siblings, so the
    // children stand in creation order from the front, which is their tab order.
    PlaceInZOrder(window, child ? HWND_BOTTOM : HWND_TOP);

    // Lives on this stack frame, so a handler must copy what it wants to keep beyond the message.
    CREATESTRUCT create{param, instance, menu, parent, height, width, y, x, style, windowName, className, exStyle};
    const LPARAM createParam = reinterpret_cast<LPARAM>(&create);
    // The tests run from left to right, so WM_CREATE is sent only if WM_NCCREATE succeeded and
    // left the window alive.
    if (CallProcedure(window, WM_NCCREATE, 0, createParam) == 0 || !IsWindow(window) ||
        CallProcedure(window, WM_CREATE, 0, createParam) == -1 || !IsWindow(window)) {
        DestroyWindow(window);
        return nullptr;
    }
    // Handlers may destroy the window at any step; CallProcedure and ShowWindow check the handle.
    const RECT rect = window->rect;
    CallProcedure(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.right - rect.left, rect.bottom - rect.top));
    // Uses the copied rectangle, because the WM_SIZE handler may have destroyed the window.
    CallProcedure(window, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
    if ((style & WS_VISIBLE) != 0) {
        ShowWindow(window, SW_SHOW);
    }
    return IsWindow(window) ? window : nullptr;
}

bool DestroyTreeWindow(HWND window) {
    {
        WindowTable& table = Windows();
        std::lock_guard lock(table.mutex);
        // Set before any handler runs, so that CreateWindowEx refuses new children and owned
        // windows from here on.
        window->destroying = true;
    }
    if (window->parent == nullptr) {
        // A copy, because each DestroyWindow below changes the real list.
        const std::vector<HWND> topLevel = TopLevelWindows();
        for (HWND owned : topLevel) {
            // Destroying one owned window may have taken others with it.
            if (IsWindow(owned) && owned->owner == window) {
                DestroyWindow(owned);
            }
        }
    }
    std::vector<HWND> subtree;
    CollectSubtree(window, &subtree);
    // Handlers of owned windows may have added children up to now. The subtree is collected after
    // them and then closed to newcomers.
    for (HWND member : subtree) {
        member->destroying = true;
    }
    // The destroyed window hears its deactivation before WM_DESTROY.
    if (window->parent == nullptr) {
        PassActivationOn(window);
    }
    if (IsDrawn(window)) {
        const RECT area = ScreenRect(window);
        // Hidden before the exposure, so the area goes to the windows underneath and the desktop
        // instead of back to this window.
        window->style &= ~WS_VISIBLE;
        ExposeScreenArea(area);
    }
    // Parents hear WM_DESTROY before their children and WM_NCDESTROY after them; every member
    // is still a valid window while it handles either.
    for (HWND member : subtree) {
        CallProcedure(member, WM_DESTROY, 0, 0);
    }
    Unlink(window);
    for (auto member = subtree.rbegin(); member != subtree.rend(); ++member) {
        CallProcedure(*member, WM_NCDESTROY, 0, 0);
        // Out of its parent's list before it is freed: the parent's own WM_NCDESTROY may walk it.
        Unlink(*member);
        // Everything that refers to the member or belongs to it goes before the member is retired.
        // Setting a null region frees its shape, without a redraw because the area was exposed
        // above.
        ForgetInput(*member);
        ForgetActivation(*member);
        ForgetHotKeys(*member);
        ForgetPaint(*member);
        SetWindowRgn(*member, nullptr, false);
        RetireWindow(*member);
    }
    return true;
}

// A top-level window reports its owner here, so a result does not prove that the window is a
// child.
HWND GetParent(HWND window) {
    if (!IsTreeWindow(window)) {
        return nullptr;
    }
    return window->parent != nullptr ? window->parent : window->owner;
}

// True at any depth below parent, but false for the parent itself and for windows that are merely
// owned.
bool IsChild(HWND parent, HWND window) {
    if (!IsTreeWindow(window)) {
        return false;
    }
    for (HWND above = window->parent; above != nullptr; above = above->parent) {
        if (above == parent) {
            return true;
        }
    }
    return false;
}

HWND GetWindow(HWND window, UINT command) {
    if (!IsTreeWindow(window)) {
        return nullptr;
    }
    if (command == GW_OWNER) {
        return window->owner;
    }
    if (command == GW_CHILD) {
        return window->children.empty() ? nullptr : window->children.front();
    }
    const std::vector<HWND>& siblings = Siblings(window);
    const auto position = std::find(siblings.begin(), siblings.end(), window);
    switch (command) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        // Next means one place further back in z-order, previous one place nearer the front.
        case GW_HWNDNEXT:
            return position + 1 != siblings.end() ? *(position + 1) : nullptr;
        case GW_HWNDPREV:
            return position != siblings.begin() ? *(position - 1) : nullptr;
        default:
            return nullptr;
    }
}

// Looks at direct children only; if identifiers repeat, the one nearest the front wins.
HWND GetDlgItem(HWND parent, int identifier) {
    if (!IsTreeWindow(parent)) {
        return nullptr;
    }
    for (HWND child : parent->children) {
        if (child->identifier == identifier) {
            return child;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window) { return IsTreeWindow(window) ? window->identifier : 0; }

}  // namespace ce
