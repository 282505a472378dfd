// Test support for the bar controls: a recording parent with the control as its child, taps and
// keys through the host entry points, the scroll messages and notifications the parent got, and
// a script of steps run from a timer inside a modal loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/clock.h"
#include "tests/platform/ui/recording_window.h"

namespace bartest {

// A scroll message as the parent got it: which message, the code, the high word, the sender.
struct Scroll {
    ce::UINT message;
    int code;
    int high;
    ce::HWND from;

    bool operator==(const Scroll&) const = default;
};

inline std::vector<Scroll> ScrollsTo(ce::HWND parent) {
    std::vector<Scroll> scrolls;
    for (const uitest::Received& entry : uitest::received) {
        if (entry.window == parent && (entry.message == ce::WM_HSCROLL || entry.message == ce::WM_VSCROLL)) {
            scrolls.push_back(Scroll{entry.message, ce::LOWORD(entry.wParam), ce::HIWORD(entry.wParam),
                                     reinterpret_cast<ce::HWND>(entry.lParam)});
        }
    }
    return scrolls;
}

inline ce::POINT ScreenPoint(ce::HWND window, ce::POINT client) {
    ce::ClientToScreen(window, &client);
    return client;
}

inline ce::POINT Centre(const ce::RECT& rect) {
    return ce::POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

inline void Press(ce::HWND window, ce::POINT client) {
    ce::HostMouseButton(ce::MouseButton::kLeft, true, ScreenPoint(window, client));
}

inline void Release(ce::HWND window, ce::POINT client) {
    ce::HostMouseButton(ce::MouseButton::kLeft, false, ScreenPoint(window, client));
}

inline void Tap(ce::HWND window, ce::POINT client) {
    Press(window, client);
    Release(window, client);
}

inline void Key(int virtualKey) {
    ce::HostKeyDown(virtualKey);
    ce::HostKeyUp(virtualKey);
}

// Handles messages, timers included, for about milliseconds.
inline void PumpFor(std::uint32_t milliseconds) {
    const std::uint32_t start = ce::GetTickCount();
    while (ce::GetTickCount() - start < milliseconds) {
        uitest::Pump();
        ce::WaitMessage(10);
    }
    uitest::Pump();
}

class BarTest : public uitest::WindowTest {
protected:
    void TearDown() override {
        ce::ReleaseCapture();
        ce::SetFocus(nullptr);
        WindowTest::TearDown();
    }

    // The recording parent, top-level and shown.
    ce::HWND MakeParent() { return Create("parent", ce::WS_VISIBLE, {0, 0, 400, 300}); }

    ce::HWND MakeControl(const std::u16string_view className, std::uint32_t style, ce::RECT rect, ce::HWND parent,
                         int identifier = 100) {
        return ce::CreateWindowEx(0, className.data(), u"", ce::WS_CHILD | ce::WS_VISIBLE | style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, parent,
                                  reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(identifier)), nullptr,
                                  nullptr);
    }
};

// Steps run one per timer tick, so that they run inside whatever loop is waiting then (a modal
// sheet or message box); the timer goes when the steps are done.
class Script {
public:
    explicit Script(ce::HWND window) : window_(window) { Current() = this; }
    ~Script() {
        ce::KillTimer(window_, kTimer);
        Current() = nullptr;
    }

    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void Start() { ce::SetTimer(window_, kTimer, 30, &Tick); }
    bool Finished() const { return next_ == steps_.size(); }

private:
    static constexpr ce::UINT_PTR kTimer = 77;

    static Script*& Current() {
        static Script* current = nullptr;
        return current;
    }

    static void Tick(ce::HWND, ce::UINT, ce::UINT_PTR, std::uint32_t) {
        Script* script = Current();
        if (script == nullptr || script->Finished()) {
            return;
        }
        if (script->next_ + 1 == script->steps_.size()) {
            ce::KillTimer(script->window_, kTimer);
        }
        script->steps_[script->next_++]();
    }

    ce::HWND window_;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
};

}  // namespace bartest
