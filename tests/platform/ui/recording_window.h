// Test support for the window-system tests: a window class whose procedure records every message
// it receives (and lets a test answer some), a fixture that cleans up after each test, and
// readers of the screen's pixels.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/gdi.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace uitest {

struct Received {
    ce::HWND window;
    ce::UINT message;
    ce::WPARAM wParam;
    ce::LPARAM lParam;
};

// A test's own answer to a message; nullopt passes it to the default procedure.
using Handler = std::function<std::optional<ce::LRESULT>(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM)>;

inline std::vector<Received> received;
inline Handler handler;
inline std::map<ce::HWND, std::string> names;

inline ce::LRESULT RecordingProcedure(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    received.push_back(Received{window, message, wParam, lParam});
    if (handler) {
        if (std::optional<ce::LRESULT> answer = handler(window, message, wParam, lParam)) {
            return *answer;
        }
    }
    return ce::DefWindowProc(window, message, wParam, lParam);
}

inline constexpr const char16_t* kRecordingClass = u"RecordingWindow";
inline constexpr ce::COLORREF kBackground = ce::RGB(255, 255, 255);

// Registered once per process: double clicks, a white background, two words of extra bytes.
inline void RegisterRecordingClass() {
    static const bool registered = [] {
        ce::WNDCLASS windowClass;
        windowClass.style = ce::CS_DBLCLKS | ce::CS_HREDRAW | ce::CS_VREDRAW;
        windowClass.procedure = RecordingProcedure;
        windowClass.windowExtra = 2 * sizeof(ce::LONG_PTR);
        windowClass.background = reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH));
        windowClass.className = kRecordingClass;
        return ce::RegisterClass(&windowClass) != 0;
    }();
    ASSERT_TRUE(registered);
}

inline std::string MessageName(ce::UINT message) {
    static const std::map<ce::UINT, std::string> known = {
        {ce::WM_CREATE, "CREATE"},
        {ce::WM_DESTROY, "DESTROY"},
        {ce::WM_MOVE, "MOVE"},
        {ce::WM_SIZE, "SIZE"},
        {ce::WM_SETFOCUS, "SETFOCUS"},
        {ce::WM_KILLFOCUS, "KILLFOCUS"},
        {ce::WM_ENABLE, "ENABLE"},
        {ce::WM_SETTEXT, "SETTEXT"},
        {ce::WM_GETTEXT, "GETTEXT"},
        {ce::WM_GETTEXTLENGTH, "GETTEXTLENGTH"},
        {ce::WM_PAINT, "PAINT"},
        {ce::WM_CLOSE, "CLOSE"},
        {ce::WM_ERASEBKGND, "ERASEBKGND"},
        {ce::WM_SHOWWINDOW, "SHOWWINDOW"},
        {ce::WM_NCCREATE, "NCCREATE"},
        {ce::WM_NCDESTROY, "NCDESTROY"},
        {ce::WM_KEYDOWN, "KEYDOWN"},
        {ce::WM_KEYUP, "KEYUP"},
        {ce::WM_CHAR, "CHAR"},
        {ce::WM_TIMER, "TIMER"},
        {ce::WM_MOUSEMOVE, "MOUSEMOVE"},
        {ce::WM_LBUTTONDOWN, "LBUTTONDOWN"},
        {ce::WM_LBUTTONUP, "LBUTTONUP"},
        {ce::WM_LBUTTONDBLCLK, "LBUTTONDBLCLK"},
        {ce::WM_RBUTTONDOWN, "RBUTTONDOWN"},
        {ce::WM_RBUTTONUP, "RBUTTONUP"},
        {ce::WM_CAPTURECHANGED, "CAPTURECHANGED"},
    };
    const auto found = known.find(message);
    return found != known.end() ? found->second : std::to_string(message);
}

// "name MESSAGE" for each message received by a named window, in order. Names are looked up
// now, so the messages a window got while it was being created count.
inline std::vector<std::string> Log() {
    std::vector<std::string> lines;
    for (const Received& entry : received) {
        const auto name = names.find(entry.window);
        if (name != names.end()) {
            lines.push_back(name->second + " " + MessageName(entry.message));
        }
    }
    return lines;
}

// Dispatches everything waiting, paint and due timers included.
inline void Pump() {
    ce::MSG message;
    while (ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE)) {
        ce::DispatchMessage(&message);
    }
}

inline ce::COLORREF ScreenPixel(int x, int y) {
    const ce::HBITMAP bitmap = ce::Screen::Get().Bitmap();
    return ce::ColourFromPixel(ce::BitmapPixels(bitmap)[y * ce::BitmapSize(bitmap).cx + x]);
}

// Lets go of a modifier or the stylus a failed test left held, and of capture and focus, so the
// next test starts with nothing pressed.
inline void ReleaseHeldInput() {
    for (int key : {ce::VK_SHIFT, ce::VK_CONTROL}) {
        if (ce::GetKeyState(key) < 0) {
            ce::HostKeyUp(key);
        }
    }
    if (ce::GetKeyState(ce::VK_LBUTTON) < 0) {
        ce::HostMouseButton(ce::MouseButton::kLeft, false, {0, 0});
    }
    ce::ReleaseCapture();
    ce::SetFocus(nullptr);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterRecordingClass(); }

    void TearDown() override {
        handler = nullptr;
        for (ce::HWND window : created_) {
            ce::DestroyWindow(window);
        }
        Pump();
        received.clear();
        names.clear();
    }

    // A recording window with a name for the log; destroyed after the test if still there.
    ce::HWND Create(const std::string& name, std::uint32_t style, ce::RECT rect, ce::HWND parent = nullptr,
                    int identifier = 0, void* param = nullptr, std::uint32_t exStyle = 0) {
        ce::HWND window = ce::CreateWindowEx(
            exStyle, kRecordingClass, u"", style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
            parent, reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(identifier)), nullptr, param);
        if (window != nullptr) {
            names[window] = name;
            created_.push_back(window);
        }
        return window;
    }

private:
    std::vector<ce::HWND> created_;
};

}  // namespace uitest
