// Test support for the basic controls: a recording parent at a known place on the screen, the
// controls made as its children, the WM_COMMAND notifications the parent heard, and readers of
// what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/controls/button_control.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/static_control.h"
#include "tests/platform/ui/recording_window.h"

namespace controltest {

// The parent's client area starts here on the screen.
inline constexpr ce::POINT kOrigin{20, 30};

struct Command {
    int id;
    int code;
    bool operator==(const Command&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Command& command) {
    return out << "{" << command.id << ", 0x" << std::hex << command.code << std::dec << "}";
}

class ControlTest : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(ce::RegisterStaticClass());
        ASSERT_TRUE(ce::RegisterButtonClass());
        ASSERT_TRUE(ce::RegisterEditClass());
        parent_ = Create("parent", ce::WS_VISIBLE, {kOrigin.x, kOrigin.y, kOrigin.x + 300, kOrigin.y + 240});
        ASSERT_NE(parent_, nullptr);
    }

    void TearDown() override {
        uitest::ReleaseHeldInput();
        WindowTest::TearDown();
    }

    // A control of className at rect (the parent's client coordinates), named for the log.
    ce::HWND Control(std::u16string_view className, const std::string& name, const char16_t* text, std::uint32_t style,
                     ce::RECT rect, int id) {
        ce::HWND control =
            ce::CreateWindowEx(0, className.data(), text, ce::WS_CHILD | ce::WS_VISIBLE | style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, parent_,
                               reinterpret_cast<ce::HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
        if (control != nullptr) {
            // In template order, as dialogs make their controls: each one behind those before.
            ce::SetWindowPos(control, ce::HWND_BOTTOM, 0, 0, 0, 0,
                             ce::SWP_NOMOVE | ce::SWP_NOSIZE | ce::SWP_NOACTIVATE);
            uitest::names[control] = name;
        }
        return control;
    }

    // The WM_COMMAND notifications the parent received, in order, then forgets them.
    std::vector<Command> TakeCommands() {
        std::vector<Command> commands;
        for (const uitest::Received& entry : uitest::received) {
            if (entry.window == parent_ && entry.message == ce::WM_COMMAND) {
                commands.push_back(Command{ce::LOWORD(entry.wParam), ce::HIWORD(entry.wParam)});
            }
        }
        uitest::received.clear();
        return commands;
    }

    static std::u16string TextOf(ce::HWND window) {
        std::u16string text(static_cast<std::size_t>(ce::GetWindowTextLength(window)) + 1, u'\0');
        text.resize(static_cast<std::size_t>(ce::GetWindowText(window, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    // A tap (press and release) at a point of the parent's client area.
    static void Tap(ce::POINT point) {
        Press(point);
        Release(point);
    }
    static void Press(ce::POINT point) { ce::HostMouseButton(ce::MouseButton::kLeft, true, Screen(point)); }
    static void Release(ce::POINT point) { ce::HostMouseButton(ce::MouseButton::kLeft, false, Screen(point)); }
    static void Move(ce::POINT point) { ce::HostMouseMove(Screen(point)); }
    static ce::POINT Screen(ce::POINT point) { return {kOrigin.x + point.x, kOrigin.y + point.y}; }

    static void Key(int key) {
        ce::HostKeyDown(key);
        ce::HostKeyUp(key);
    }
    // A key with Ctrl or Shift held.
    // The messages are handled while the modifier is still down: the key state is read then.
    static void KeyWith(int modifier, int key) {
        ce::HostKeyDown(modifier);
        Key(key);
        uitest::Pump();
        ce::HostKeyUp(modifier);
    }
    static void Type(std::u16string_view text) {
        for (char16_t unit : text) {
            ce::HostChar(unit);
        }
    }

    // A pixel of the parent's client area as drawn on the screen.
    static ce::COLORREF Pixel(int x, int y) { return uitest::ScreenPixel(kOrigin.x + x, kOrigin.y + y); }
    // How many pixels of colour lie in rect (the parent's client coordinates).
    static int CountPixels(ce::RECT rect, ce::COLORREF colour) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                count += Pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }
    // Text is smoothed, so its ink is told by darkness rather than by one colour.
    static bool IsDark(ce::COLORREF colour) {
        return ce::GetRValue(colour) + ce::GetGValue(colour) + ce::GetBValue(colour) < 300;
    }
    static int CountDark(ce::RECT rect) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                count += IsDark(Pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    // The rows of rect that hold at least one dark pixel.
    static std::vector<int> DarkRows(ce::RECT rect) {
        std::vector<int> rows;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (IsDark(Pixel(x, y))) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    }

    ce::HWND parent_ = nullptr;
};

}  // namespace controltest
