// Test support for the dialog tests: stand-in control classes with names of their own (the real
// controls may be linked into the same program), a recording dialog procedure with a per-test
// hook, and a fixture that cleans up after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "tests/platform/ui/recording_window.h"

namespace dialogtest {

inline constexpr ce::UINT BM_GETCHECK = 0x00F0;
inline constexpr ce::UINT BM_SETCHECK = 0x00F1;
inline constexpr ce::UINT BM_SETSTYLE = 0x00F4;
inline constexpr ce::UINT BM_CLICK = 0x00F5;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x0009;

// Arrays with one address across the program: ControlProcedure stores that address in the window
// and later compares pointers, not text.
inline constexpr char16_t kPushButton[] = u"TestPushButton";
inline constexpr char16_t kRadioButton[] = u"TestRadioButton";
inline constexpr char16_t kAllKeysList[] = u"TestAllKeysList";
inline constexpr char16_t kTransparentLabel[] = u"TestTransparentLabel";

// "id MESSAGE" lines of what the stand-in controls and the dialog procedure received.
inline std::vector<std::string> events;

// Messages without a name here come out in decimal, so BM_SETCHECK would read "241".
inline std::string Name(ce::UINT message) {
    switch (message) {
        case ce::WM_KEYDOWN:
            return "KEYDOWN";
        case ce::WM_CHAR:
            return "CHAR";
        case ce::WM_SETFOCUS:
            return "SETFOCUS";
        case BM_CLICK:
            return "CLICK";
        case BM_SETSTYLE:
            return "SETSTYLE";
        case ce::WM_LBUTTONDOWN:
            return "LBUTTONDOWN";
        default:
            return std::to_string(message);
    }
}

inline ce::LRESULT ControlProcedure(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    const int id = ce::GetDlgCtrlID(window);
    const auto style = static_cast<std::uint32_t>(ce::GetWindowLongPtr(window, ce::GWL_STYLE));
    // Word 0 holds the class name the window was made with.
    auto is = [&](const char16_t* name) {
        return ce::GetWindowLongPtr(window, 0) == reinterpret_cast<ce::LONG_PTR>(name);
    };
    switch (message) {
        case ce::WM_CREATE: {
            // The creator's string may sit at another address, so the text is compared here and
            // the matching constant's own address is stored for is().
            const std::u16string_view className = reinterpret_cast<const ce::CREATESTRUCT*>(lParam)->className;
            for (const char16_t* name : {kPushButton, kRadioButton, kAllKeysList, kTransparentLabel}) {
                if (className == name) {
                    ce::SetWindowLongPtr(window, 0, reinterpret_cast<ce::LONG_PTR>(name));
                }
            }
            return 0;
        }
        case ce::WM_GETDLGCODE:
            if (is(kPushButton)) {
                // The low four bits of the style hold the button type, so a BM_SETSTYLE changes
                // what this answers from then on.
                return ce::DLGC_BUTTON |
                       ((style & 0x0F) == ce::BS_DEFPUSHBUTTON ? ce::DLGC_DEFPUSHBUTTON : ce::DLGC_UNDEFPUSHBUTTON);
            }
            if (is(kRadioButton)) {
                return ce::DLGC_BUTTON | ce::DLGC_RADIOBUTTON;
            }
            return is(kAllKeysList) ? ce::DLGC_WANTALLKEYS : 0;
        case BM_SETSTYLE:
            // Swaps the low four bits and keeps the rest: style 0x50010001 with wParam 0 becomes
            // 0x50010000. wParam is not masked, so it must fit in those four bits.
            ce::SetWindowLongPtr(window, ce::GWL_STYLE, static_cast<ce::LONG_PTR>((style & ~0x0Fu) | wParam));
            events.push_back(std::to_string(id) + " SETSTYLE " + std::to_string(wParam));
            return 0;
        case BM_SETCHECK:
            // Byte offset 8 is the second of the two LONG_PTR slots reserved at registration,
            // after the class name in the first.
            ce::SetWindowLongPtr(window, 8, static_cast<ce::LONG_PTR>(wParam));
            return 0;
        case BM_GETCHECK:
            return ce::GetWindowLongPtr(window, 8);
        case BM_CLICK:
        case ce::WM_KEYDOWN:
        case ce::WM_CHAR:
        case ce::WM_SETFOCUS:
        case ce::WM_LBUTTONDOWN:
            // Only a key press carries its code: Return on control 5 gives "5 KEYDOWN 13", a tap
            // just "5 LBUTTONDOWN".
            events.push_back(std::to_string(id) + " " + Name(message) +
                             (message == ce::WM_KEYDOWN ? " " + std::to_string(wParam) : ""));
            return 0;
        case ce::WM_NCHITTEST:
            if (is(kTransparentLabel)) {
                return ce::HTTRANSPARENT;
            }
            break;
        default:
            break;
    }
    return ce::DefWindowProc(window, message, wParam, lParam);
}

// The static runs the registration once per process, since the classes outlast a single test. Its
// result is kept, so after a failure each later test fails here too.
inline void RegisterControlClasses() {
    static const bool registered = [] {
        bool all = true;
        for (const char16_t* name : {kPushButton, kRadioButton, kAllKeysList, kTransparentLabel}) {
            ce::WNDCLASS windowClass;
            windowClass.procedure = ControlProcedure;
            windowClass.windowExtra = 2 * sizeof(ce::LONG_PTR);
            windowClass.className = name;
            // The call stands left of &&, so the remaining classes are still registered after one
            // fails.
            all = ce::RegisterClass(&windowClass) != 0 && all;
        }
        return all;
    }();
    ASSERT_TRUE(registered);
}

// The test's reaction to a dialog message; return true for handled.
using DialogHook = std::function<ce::INT_PTR(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM)>;
// Called from RecordingDialogProcedure; while it is empty, each message counts as unhandled.
inline DialogHook hook;

// A command is logged before the hook runs, whatever the hook returns: control 1 gives "dialog
// COMMAND 1".
inline ce::INT_PTR RecordingDialogProcedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_COMMAND) {
        events.push_back("dialog COMMAND " + std::to_string(ce::LOWORD(wParam)));
    }
    return hook ? hook(dialog, message, wParam, lParam) : 0;
}

// Registers the control classes before each test and afterwards destroys the dialogs made through
// Modeless(). A dialog created any other way is the test's own to destroy.
class DialogTest : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterControlClasses();
    }

    void TearDown() override {
        // Goes first: destroying the dialogs sends them messages, and a hook that captured the
        // test's locals would run after those are gone.
        hook = nullptr;
        for (ce::HWND dialog : dialogs_) {
            ce::DestroyWindow(dialog);
        }
        ce::SetFocus(nullptr);
        // Comes after the destruction and the focus change, as both can add lines.
        events.clear();
        WindowTest::TearDown();
    }

    // WM_INITDIALOG, carrying param, arrives before this returns, so a test that wants to handle
    // it must set `hook` first. A failed creation returns null and is not recorded.
    ce::HWND Modeless(const ce::DialogTemplate& dialogTemplate, ce::HWND owner = nullptr, ce::LPARAM param = 0) {
        const ce::HWND dialog =
            ce::CreateDialogIndirectParam(nullptr, &dialogTemplate, owner, RecordingDialogProcedure, param);
        if (dialog != nullptr) {
            dialogs_.push_back(dialog);
        }
        return dialog;
    }

    // Delivers what is queued through the dialog keyboard.
    static void PumpDialog(ce::HWND dialog) {
        ce::MSG message;
        while (ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE)) {
            // True means the message has been dealt with, so dispatching it as well would deliver
            // it twice.
            if (!ce::IsDialogMessage(dialog, &message)) {
                ce::DispatchMessage(&message);
            }
        }
    }

    // Pumps nothing and adds no character; the caller delivers the keys afterwards, for example
    // with PumpDialog().
    static void Press(int key) {
        ce::HostKeyDown(key);
        ce::HostKeyUp(key);
    }

private:
    std::vector<ce::HWND> dialogs_;
};

}  // namespace dialogtest
