// The main window's hot keys: the key map's keys (and the media keys it leaves free) claimed
// while the player is active and given back around menus, hold changes and deactivation; hold
// mode, which locks the window and most keys; and the turning of WM_HOTKEY into the bound
// command, posted to the window. User-interface thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/settings/main_settings.h"
#include "platform/ui/window.h"

// Timer of the window that ends the hold notice.
inline constexpr ce::UINT_PTR kTimerHoldNotice = 12;
inline constexpr ce::UINT kHoldNoticeMilliseconds = 1500;

// The commands the media keys post when the key map binds no command to them.
std::vector<KeyBinding> MediaKeyBindings();

class HotKeys {
public:
    // settings must outlive the object; noticeChanged runs when the hold notice starts or ends
    // (the window redraws its title box).
    HotKeys(ce::HWND window, const MainSettings& settings, std::function<void()> noticeChanged);
    // Gives every claim back.
    ~HotKeys();
    HotKeys(const HotKeys&) = delete;
    HotKeys& operator=(const HotKeys&) = delete;

    // Both do nothing when already done. While hold is on the Enter, arrow and application keys
    // are claimed whether bound or not, so that they reach the window and are refused there.
    void Claim();
    void Release();
    bool Claimed() const { return claimed_; }

    // WM_ACTIVATE; activation also ends the menu state. With ReleaseKeyMap set and hold off, an
    // inactive player keeps only the show/hide key (unless the window is disabled), so that it
    // still brings the window back; otherwise every key stays claimed.
    void OnActivate(bool active);
    bool Active() const { return active_; }

    // A menu of the window opens (its loop starts, or a popup is being prepared): the menu keys go
    // back so the menu reads the pad; the others stay claimed, so a hot key closes it and acts.
    void OnMenuOpening();
    // The menu loop ended, however it ended: the claims are those of the window's state again.
    void OnExitMenuLoop();
    bool InMenu() const { return inMenu_; }
    // A key press that reached the playlist control while a menu is open ends the menu state as a
    // hot key does: the keys are claimed again, and a bound key is posted as its hot key, so it
    // closes the menu and acts. True when it was posted (the list leaves the key).
    bool TakeListKey(int key);

    // Hold on disables the window, off enables it, except under a modal dialog, which enables it
    // itself when it closes; ApplyHold puts the hold back once it has. The window comes to the
    // front when it is not active, and the hold notice shows.
    void ToggleHold(bool modalDialogOpen);
    void ApplyHold();
    bool Hold() const { return hold_; }

    bool HoldNotice() const { return holdNotice_; }
    void ShowHoldNotice();
    // Timer kTimerHoldNotice.
    void OnNoticeTimer();

    // WM_HOTKEY. popupShown: a popup menu of the window is tracked. True when the window should
    // switch the display on: DispAutoOn is set and a bound key acted (its command posted, or the
    // hold notice shown) with a command that does not switch the display itself.
    bool OnHotKey(ce::WPARAM wParam, ce::LPARAM lParam, bool popupShown);

private:
    std::vector<KeyBinding> Bindings() const;
    void ClaimKey(int key, ce::UINT modifiers);
    // Claims what the state asks for: every key while active, in hold or with ReleaseKeyMap off,
    // less the menu keys while a menu is open; else the lone show/hide key.
    void FollowState();
    void ClaimShowHideAlone();
    void ReleaseShowHideAlone();

    ce::HWND window_;
    const MainSettings& settings_;
    std::function<void()> noticeChanged_;
    std::vector<int> claimedKeys_;  // identifiers (key codes) of the claims made by Claim
    bool showHideAlone_ = false;  // the lone show/hide claim of an inactive player stands
    bool claimed_ = false;
    bool active_ = false;
    bool inMenu_ = false;
    bool hold_ = false;
    bool holdNotice_ = false;
};
