// Destruction watch by subclassing: the shell's procedure sits in front of the window's own.
#include "platform/shell/window_watch.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/ui/window.h"

namespace ce {
namespace {

// One entry per watched window: the procedure it had when first watched, and the functions to
// call, without duplicates.
struct Watch {
    WNDPROC previous;
    std::vector<WindowGone> callbacks;
};

// Touched on the user-interface thread only.
std::unordered_map<HWND, Watch>& Watches() {
    // Deliberately not freed, so the map outlives static destruction at exit.
    static auto* watches = new std::unordered_map<HWND, Watch>;
    return *watches;
}

LRESULT WatchProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Watches().find(window);
    if (found == Watches().end()) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    // Copied out because the entry may be erased before the call at the end.
    const WNDPROC previous = found->second.previous;
    if (message == WM_NCDESTROY) {
        // The list is moved out and the entry erased before any callback runs, so a callback can
        // itself call WatchForDestruction without disturbing this loop.
        const std::vector<WindowGone> callbacks = std::move(found->second.callbacks);
        Watches().erase(found);
        for (WindowGone gone : callbacks) {
            gone(window);
        }
    }
    return CallWindowProc(previous, window, message, wParam, lParam);
}

}  // namespace

bool WatchForDestruction(HWND window, WindowGone gone) {
    auto found = Watches().find(window);
    if (found == Watches().end()) {
        const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(window, GWLP_WNDPROC));
        if (previous == nullptr) {
            return false;
        }
        // Done once per window; a second time would record WatchProcedure as its own predecessor
        // and recurse without end.
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProcedure));
        found = Watches().emplace(window, Watch{previous, {}}).first;
    }
    std::vector<WindowGone>& callbacks = found->second.callbacks;
    if (std::find(callbacks.begin(), callbacks.end(), gone) == callbacks.end()) {
        callbacks.push_back(gone);
    }
    return true;
}

}  // namespace ce
