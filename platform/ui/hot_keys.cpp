// Hot-key claims and the turning of a claimed key press into WM_HOTKEY for the claiming window.
#include "platform/ui/hot_keys.h"

#include <algorithm>
#include <vector>

#include "platform/ui/activation.h"
#include "platform/ui/input.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// Matches key presses against a list of claims, each a window, an identifier and a key with its
// modifiers. RegisterHotKey adds a claim only when no other has the same key and modifiers, so a
// lookup has at most one answer. The host's key-down entry point calls TakeHotKey once the key
// state is up to date, since the held modifiers are read from that state. The return value tells
// that caller whether the press was used up or goes on to the focus.
struct HotKey {
    HWND window;
    int identifier;
    UINT modifiers;
    UINT virtualKey;
};

// Touched on the user-interface thread only.
std::vector<HotKey>& Claims() {
    // Allocated once and not freed, so the list outlives the statics that are destroyed at exit.
    static std::vector<HotKey>* claims = new std::vector<HotKey>;
    return *claims;
}

constexpr UINT kModifierMask = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;

UINT HeldModifiers() {
    return (GetKeyState(VK_MENU) < 0 ? MOD_ALT : 0) | (GetKeyState(VK_CONTROL) < 0 ? MOD_CONTROL : 0) |
           (GetKeyState(VK_SHIFT) < 0 ? MOD_SHIFT : 0) | (GetKeyState(VK_LWIN) < 0 ? MOD_WIN : 0);
}

const HotKey* FindClaim(UINT modifiers, UINT virtualKey) {
    for (const HotKey& claim : Claims()) {
        if (claim.modifiers == modifiers && claim.virtualKey == virtualKey) {
            return &claim;
        }
    }
    return nullptr;
}

// The player is active when nothing is, or when the active window is the claimant's top-level
// window or one it owns (directly or through other owned windows).
bool PlayerIsActive(HWND claimant) {
    const HWND active = GetActiveWindow();
    if (active == nullptr) {
        return true;
    }
    const HWND topLevel = TopLevelOf(claimant);
    for (HWND window = active; window != nullptr; window = window->owner) {
        if (window == topLevel) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool RegisterHotKey(HWND window, int identifier, UINT modifiers, UINT virtualKey) {
    // Other bits are dropped, as HeldModifiers cannot produce them and such a claim would match no
    // press.
    modifiers &= kModifierMask;
    if (!IsTreeWindow(window) || virtualKey == 0 || virtualKey > 0xFF) {
        return false;
    }
    // Repeating a claim with the same window and identifier succeeds without a second entry; the
    // same window under another identifier is refused.
    if (const HotKey* taken = FindClaim(modifiers, virtualKey)) {
        return taken->window == window && taken->identifier == identifier;
    }
    Claims().push_back(HotKey{window, identifier, modifiers, virtualKey});
    return true;
}

bool UnregisterHotKey(HWND window, int identifier) {
    std::vector<HotKey>& claims = Claims();
    const auto removed = std::remove_if(claims.begin(), claims.end(), [&](const HotKey& claim) {
        return claim.window == window && claim.identifier == identifier;
    });
    // Compared before the erase, which invalidates the iterator.
    const bool found = removed != claims.end();
    claims.erase(removed, claims.end());
    return found;
}

bool TakeHotKey(int virtualKey) {
    const UINT held = HeldModifiers();
    const UINT key = static_cast<UINT>(virtualKey);
    const HotKey* claim = FindClaim(held, key);
    // The exact claim goes first. With only Ctrl held, 0x0002 is looked up, then 0x000A, which
    // finds a claim made with MOD_CONTROL | MOD_WIN.
    if (claim == nullptr && (held & MOD_WIN) == 0) {
        claim = FindClaim(held | MOD_WIN, key);
    }
    if (claim == nullptr || !IsTreeWindow(claim->window) || !PlayerIsActive(claim->window)) {
        return false;
    }
    PostMessage(claim->window, WM_HOTKEY, static_cast<WPARAM>(claim->identifier),
                MAKELPARAM(static_cast<int>(claim->modifiers), virtualKey));
    return true;
}

void ForgetHotKeys(HWND window) {
    std::vector<HotKey>& claims = Claims();
    claims.erase(
        std::remove_if(claims.begin(), claims.end(), [&](const HotKey& claim) { return claim.window == window; }),
        claims.end());
}

}  // namespace ce
