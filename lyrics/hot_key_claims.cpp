// Claiming and giving back the bound keys, hold mode and the dispatch of hot keys.
#include "lyrics/hot_key_claims.h"

#include <algorithm>
#include <utility>

#include "platform/ui/activation.h"
#include "platform/ui/hot_keys.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/timers.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"

namespace {

// Enter, the arrows and the application buttons: locked by hold, claimed while it is on.
struct DeviceKey {
    int key;
    ce::UINT modifiers;
};
constexpr DeviceKey kDeviceKeys[] = {
    {ce::VK_RETURN, 0},         {ce::VK_LEFT, 0},           {ce::VK_UP, 0},
    {ce::VK_RIGHT, 0},          {ce::VK_DOWN, 0},           {ce::VK_APP1, ce::MOD_WIN},
    {ce::VK_APP2, ce::MOD_WIN}, {ce::VK_APP3, ce::MOD_WIN}, {ce::VK_APP4, ce::MOD_WIN},
    {ce::VK_APP5, ce::MOD_WIN}, {ce::VK_APP6, ce::MOD_WIN},
};

// The keys a menu reads: given back while a menu is open.
constexpr int kMenuKeys[] = {ce::VK_RETURN, ce::VK_LEFT, ce::VK_UP, ce::VK_RIGHT, ce::VK_DOWN};

// Commands a hot key still runs while a menu or popup is open or the window is disabled.
constexpr std::uint16_t kAlwaysPassing[] = {
    kCommandDisplayToggle, kCommandVolumeUp,         kCommandVolumeDown, kCommandRepeatCycle,
    kCommandPlayPause,     kCommandShowHide,         kCommandStop,       kCommandPrevious,
    kCommandNext,          kCommandRewind,           kCommandForward,    kCommandHold,
    kCommandHoldDisplay,   kCommandPlayStopSelected, kCommandEqualizer,  kCommandReverb,
    kCommandEcho,          kCommandSurround,         kCommandChorus,
};

// The lone show/hide claim has an identifier of its own (key codes end at 0xFF), so giving it
// back never takes the same key's claim in the full set.
constexpr int kShowHideAloneIdentifier = 0x100;

// Commands hold never blocks.
constexpr std::uint16_t kHoldPassing[] = {kCommandDisplayToggle, kCommandHold, kCommandHoldDisplay};

template <typename Range, typename Value>
bool Contains(const Range& range, Value value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Compares the key alone, so a device key counts as one whatever modifiers it is bound with.
bool IsDeviceKey(int key) {
    return std::any_of(std::begin(kDeviceKeys), std::end(kDeviceKeys),
                       [key](const DeviceKey& device) { return device.key == key; });
}

// Turns the key map's flags into the system's modifier bits; other flags, such as kKeyVirtual,
// have no counterpart and drop out.
ce::UINT HotKeyModifiers(std::uint8_t flags) {
    ce::UINT modifiers = 0;
    if (flags & kKeyAlt) modifiers |= ce::MOD_ALT;
    if (flags & kKeyControl) modifiers |= ce::MOD_CONTROL;
    if (flags & kKeyShift) modifiers |= ce::MOD_SHIFT;
    if (flags & kKeyWindows) modifiers |= ce::MOD_WIN;
    return modifiers;
}

}  // namespace

std::vector<KeyBinding> MediaKeyBindings() {
    return {
        {kKeyVirtual, ce::VK_REMOTE_PLAY, kCommandPlayPause},
        {kKeyVirtual, ce::VK_REMOTE_STOP, kCommandStop},
        {kKeyVirtual, ce::VK_REMOTE_PREVIOUS, kCommandPrevious},
        {kKeyVirtual, ce::VK_REMOTE_NEXT, kCommandNext},
        {kKeyVirtual, ce::VK_REMOTE_VOLUME_UP, kCommandVolumeUp},
        {kKeyVirtual, ce::VK_REMOTE_VOLUME_DOWN, kCommandVolumeDown},
    };
}

HotKeys::HotKeys(ce::HWND window, const MainSettings& settings, std::function<void()> noticeChanged)
    : window_(window), settings_(settings), noticeChanged_(std::move(noticeChanged)) {}

HotKeys::~HotKeys() {
    // Both kinds of claim are given back, since Release knows nothing of the lone show/hide claim.
    Release();
    ReleaseShowHideAlone();
    if (holdNotice_) {
        ce::KillTimer(window_, kTimerHoldNotice);
    }
}

std::vector<KeyBinding> HotKeys::Bindings() const {
    std::vector<KeyBinding> bindings = settings_.keyMap;
    for (const KeyBinding& media : MediaKeyBindings()) {
        // A media key the map binds under any modifiers keeps the map's command; its default is
        // then left out altogether.
        if (std::none_of(bindings.begin(), bindings.end(),
                         [&](const KeyBinding& bound) { return bound.key == media.key; })) {
            bindings.push_back(media);
        }
    }
    return bindings;
}

void HotKeys::ClaimKey(int key, ce::UINT modifiers) {
    // A key the system refuses (another program holds it) is simply not delivered.
    ce::RegisterHotKey(window_, key, modifiers, key);
    // Listed once however many bindings use the key, because the key code is also the claim's
    // identifier.
    if (!Contains(claimedKeys_, key)) {
        claimedKeys_.push_back(key);
    }
}

void HotKeys::Claim() {
    if (claimed_) {
        return;
    }
    if (hold_) {
        for (const DeviceKey& device : kDeviceKeys) {
            ClaimKey(device.key, device.modifiers);
        }
    }
    for (const KeyBinding& binding : Bindings()) {
        // In hold the device keys were already claimed above with their own modifiers; their
        // bindings are skipped so as not to claim the same identifier again.
        if (!hold_ || !IsDeviceKey(binding.key)) {
            ClaimKey(binding.key, HotKeyModifiers(binding.flags));
        }
    }
    claimed_ = true;
}

void HotKeys::Release() {
    for (const int key : claimedKeys_) {
        ce::UnregisterHotKey(window_, key);
    }
    claimedKeys_.clear();
    claimed_ = false;
}

void HotKeys::FollowState() {
    if (!hold_ && !active_ && settings_.ReleaseKeyMap != 0) {
        // The full set goes first: the system refuses a key combination that is already
        // registered, and the show/hide key may be in that set. The other branch releases the lone
        // claim before Claim for the same reason.
        Release();
        ClaimShowHideAlone();
        return;
    }
    ReleaseShowHideAlone();
    Claim();
    if (!inMenu_) {
        return;
    }
    for (const int key : kMenuKeys) {
        if (Contains(claimedKeys_, key)) {
            ce::UnregisterHotKey(window_, key);
            std::erase(claimedKeys_, key);
            // Marks the set as incomplete. Otherwise the next Claim would return at once and the
            // menu keys would stay unclaimed after the menu closes.
            claimed_ = false;
        }
    }
}

void HotKeys::ClaimShowHideAlone() {
    // A negative showHideBinding means there is no entry in keyMap to index.
    if (showHideAlone_ || settings_.showHideBinding < 0 || !ce::IsWindowEnabled(window_)) {
        return;
    }
    const int key = settings_.keyMap[settings_.showHideBinding].key;
    // Keeping the result means a refused claim is not given back later, and is tried again the
    // next time FollowState gets here.
    showHideAlone_ = ce::RegisterHotKey(window_, kShowHideAloneIdentifier, 0, key);
}

void HotKeys::ReleaseShowHideAlone() {
    if (showHideAlone_) {
        ce::UnregisterHotKey(window_, kShowHideAloneIdentifier);
        showHideAlone_ = false;
    }
}

void HotKeys::OnActivate(bool active) {
    active_ = active;
    if (active) {
        // Cleared before FollowState, which would otherwise hold the menu keys back from the
        // active window.
        inMenu_ = false;
    }
    FollowState();
}

void HotKeys::OnMenuOpening() {
    inMenu_ = true;
    FollowState();
}

void HotKeys::OnExitMenuLoop() {
    inMenu_ = false;
    FollowState();
}

bool HotKeys::TakeListKey(int key) {
    if (!inMenu_) {
        return false;
    }
    // The menu state ends for an unbound key too, although the function then returns false and the
    // list handles the key.
    inMenu_ = false;
    FollowState();
    const std::vector<KeyBinding> bindings = Bindings();
    const auto binding =
        std::find_if(bindings.begin(), bindings.end(), [key](const KeyBinding& bound) { return bound.key == key; });
    if (binding == bindings.end()) {
        return false;
    }
    // Built like a real WM_HOTKEY, with the modifiers in the low word and the key in the high
    // word, because OnHotKey reads both to find the binding. With inMenu_ already off, it
    // dispatches the message instead of posting it again.
    ce::PostMessage(window_, ce::WM_HOTKEY, static_cast<ce::WPARAM>(key),
                    ce::MAKELPARAM(static_cast<int>(HotKeyModifiers(binding->flags)), key));
    return true;
}

void HotKeys::ToggleHold(bool modalDialogOpen) {
    // Must precede the change of hold_: the two modes claim different sets, and with claimed_
    // still true Claim would keep the old one.
    Release();
    hold_ = !hold_;
    if (hold_ || !modalDialogOpen) {
        ce::EnableWindow(window_, !hold_);
    }
    // Follows EnableWindow because ClaimShowHideAlone asks whether the window is enabled.
    FollowState();
    if (!active_) {
        ce::SetForegroundWindow(window_);
    }
    ShowHoldNotice();
}

void HotKeys::ApplyHold() { ce::EnableWindow(window_, !hold_); }

void HotKeys::ShowHoldNotice() {
    holdNotice_ = true;
    // Setting a timer that is already running restarts it, so a repeated notice gets its full time
    // again.
    ce::SetTimer(window_, kTimerHoldNotice, kHoldNoticeMilliseconds, nullptr);
    noticeChanged_();
}

void HotKeys::OnNoticeTimer() {
    // Window timers repeat until killed; this one is meant to fire once.
    ce::KillTimer(window_, kTimerHoldNotice);
    holdNotice_ = false;
    noticeChanged_();
}

bool HotKeys::OnHotKey(ce::WPARAM wParam, ce::LPARAM lParam, bool popupShown) {
    if (inMenu_) {
        // The menu is gone by now: the key acts once the keys are claimed again.
        inMenu_ = false;
        // Claims are restored before the message is posted again. The false result leaves the
        // question of the display to the second pass, which runs the command.
        FollowState();
        ce::PostMessage(window_, ce::WM_HOTKEY, wParam, lParam);
        return false;
    }
    ce::MSG queued;
    // Empties the queue of further hot keys, so presses that piled up behind this one do not run
    // after it.
    while (ce::PeekMessage(&queued, window_, ce::WM_HOTKEY, ce::WM_HOTKEY, ce::PM_REMOVE)) {
    }
    const int key = ce::HIWORD(lParam);
    const ce::UINT modifiers = ce::LOWORD(lParam);
    const std::vector<KeyBinding> bindings = Bindings();
    auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const KeyBinding& bound) {
        return bound.key == key && HotKeyModifiers(bound.flags) == modifiers;
    });
    // The exact match with modifiers wins; the key alone is the fallback. Hold needs it: an
    // application button is then claimed with MOD_WIN even if its binding has no modifiers.
    if (binding == bindings.end()) {
        binding =
            std::find_if(bindings.begin(), bindings.end(), [&](const KeyBinding& bound) { return bound.key == key; });
    }
    if (binding == bindings.end()) {
        // An unbound key can still arrive in hold, where the device keys are claimed regardless of
        // bindings; the user is told why nothing happens.
        if (hold_) {
            ShowHoldNotice();
        }
        return false;
    }
    const std::uint16_t command = binding->command;
    // Hold disables the window, so this test already drops most commands in hold, without a
    // notice.
    if ((popupShown || !ce::IsWindowEnabled(window_)) && !Contains(kAlwaysPassing, command)) {
        return false;
    }
    // What remains depends on the key as well: in hold, volume up bound to the up arrow only shows
    // the notice, while the same command on a remote's volume key is posted.
    if (hold_ && !Contains(kHoldPassing, command) && IsDeviceKey(key)) {
        ShowHoldNotice();
    } else {
        ce::PostMessage(window_, ce::WM_COMMAND, command, 0);
    }
    // Reached after a posted command and after a refusal with the notice alike; the early returns
    // above leave the display alone.
    return settings_.DispAutoOn != 0 && command != kCommandDisplayToggle && command != kCommandHoldDisplay;
}
