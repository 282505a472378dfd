// Test support for menus: a fixture whose steps run one per timer tick inside a running menu
// loop (the loop runs inside the tracking call, so input has to come from there), and readers of
// the open menu panels.
#pragma once

#include <deque>
#include <functional>

#include "platform/base/dpi.h"
#include "platform/ui/menus/menu_panel.h"
#include "platform/ui/menus/popup_menu.h"
#include "platform/ui/window_object.h"
#include "resources/built_in_resources.h"
#include "tests/platform/ui/recording_window.h"

namespace menutest {

inline std::deque<std::function<void()>> steps;

// Timers come only when nothing else waits, so each step sees the input before it handled and
// the panels painted.
inline void RunStep(ce::HWND window, ce::UINT, ce::UINT_PTR id, std::uint32_t) {
    if (steps.empty()) {
        ce::KillTimer(window, id);
        return;
    }
    const std::function<void()> step = std::move(steps.front());
    steps.pop_front();
    step();
}

// The frontmost top-level window: the deepest open menu level while a menu is open.
inline ce::HWND FrontWindow(ce::HWND any) { return ce::GetWindow(any, ce::GW_HWNDFIRST); }

inline const ce::MenuPanel& PanelOf(ce::HWND window) { return *ce::WindowObject<ce::MenuPanel>(window); }

inline ce::POINT Centre(const ce::RECT& rect) {
    return ce::POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

inline void Tap(ce::POINT point) {
    ce::HostMouseButton(ce::MouseButton::kLeft, true, point);
    ce::HostMouseButton(ce::MouseButton::kLeft, false, point);
}

inline void Press(int key) {
    ce::HostKeyDown(key);
    ce::HostKeyUp(key);
}

class MenuTest : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterBuiltInResources();
        ce::Screen::Get().Resize(480, 640);
        owner_ = Create("owner", ce::WS_VISIBLE, ce::RECT{0, 0, 480, 600});
        ce::SetFocus(owner_);
        steps.clear();
    }

    void TearDown() override {
        steps.clear();
        WindowTest::TearDown();
    }

    // The steps run one per tick once the next menu loop waits.
    void Script(std::initializer_list<std::function<void()>> script) {
        steps.assign(script.begin(), script.end());
        ce::SetTimer(owner_, 99, ce::kMinimumTimerPeriod, RunStep);
    }

    // A tap on the centre of item index of the frontmost open level.
    void TapItem(int index) { Tap(Centre(PanelOf(FrontWindow(owner_)).ItemScreenRect(index))); }

    // Messages the owner got, without timers, paints and the other windows' messages.
    std::vector<uitest::Received> OwnerMessages(ce::UINT message) const {
        std::vector<uitest::Received> found;
        for (const uitest::Received& entry : uitest::received) {
            if (entry.window == owner_ && entry.message == message) {
                found.push_back(entry);
            }
        }
        return found;
    }

    ce::HWND owner_ = nullptr;
};

}  // namespace menutest
