// Test support for the host tests: a window class that fills itself with a colour and records
// the messages it gets, and a fixture that destroys the windows a test left behind.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/gdi.h"
#include "platform/host/host.h"

namespace hosttest {

struct Received {
    ce::HWND window;
    ce::UINT message;
    ce::WPARAM wParam;
    ce::LPARAM lParam;
};

inline std::vector<Received> received;
inline ce::COLORREF paintColour = ce::RGB(200, 40, 10);

inline ce::LRESULT Procedure(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    received.push_back(Received{window, message, wParam, lParam});
    if (message == ce::WM_PAINT) {
        ce::PAINTSTRUCT paint;
        ce::HDC dc = ce::BeginPaint(window, &paint);
        ce::RECT client;
        ce::GetClientRect(window, &client);
        ce::HBRUSH brush = ce::CreateSolidBrush(paintColour);
        ce::FillRect(dc, &client, brush);
        ce::DeleteObject(brush);
        ce::EndPaint(window, &paint);
        return 0;
    }
    if (message == ce::WM_DESTROY) {
        ce::PostQuitMessage(7);
    }
    return ce::DefWindowProc(window, message, wParam, lParam);
}

inline constexpr const char16_t* kClass = u"HostTestWindow";

// The messages of one kind a window got, in order.
inline std::vector<Received> ReceivedOf(ce::HWND window, ce::UINT message) {
    std::vector<Received> found;
    for (const Received& entry : received) {
        if (entry.window == window && entry.message == message) {
            found.push_back(entry);
        }
    }
    return found;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = [] {
            ce::WNDCLASS windowClass;
            windowClass.style = ce::CS_DBLCLKS;
            windowClass.procedure = Procedure;
            windowClass.className = kClass;
            return ce::RegisterClass(&windowClass) != 0;
        }();
        ASSERT_TRUE(registered);
        received.clear();
    }

    void TearDown() override {
        for (ce::HWND window : windows_) {
            if (ce::IsWindow(window)) {
                ce::DestroyWindow(window);
            }
        }
        // The quit posted by the destruction must not end the next test's loop.
        ce::MSG message;
        while (ce::PeekMessage(&message, nullptr, 0, 0, ce::PM_REMOVE)) {
        }
    }

    ce::HWND Create(ce::RECT rect, ce::HWND owner = nullptr) {
        ce::HWND window =
            ce::CreateWindowEx(0, kClass, u"", ce::WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
        windows_.push_back(window);
        return window;
    }

private:
    std::vector<ce::HWND> windows_;
};

}  // namespace hosttest
