// Test support for the shell tests: a headless host at 240 x 320 and 96 dpi (so the bars are
// 26 pixels high) with the shell started on it, and readers of what it shows.
#pragma once

#include <gtest/gtest.h>

#include "platform/gfx/gdi.h"
#include "platform/host/headless_host.h"
#include "platform/shell/shell.h"
#include "resources/built_in_resources.h"
#include "tests/platform/ui/recording_window.h"

namespace shelltest {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 320;
inline constexpr int kBar = 26;
inline const ce::COLORREF kBarColour = ce::GetSysColor(ce::COLOR_ACTIVECAPTION);

class ShellTest : public uitest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterBuiltInResources();  // the title-bar OK's text
        ASSERT_TRUE(host_.Start({kWidth, kHeight, 96, 1}));
        ASSERT_TRUE(ce::StartShell(&host_));
        Settle();
    }

    void TearDown() override {
        ce::StopShell();
        WindowTest::TearDown();
        host_.Stop();
    }

    // Handles everything waiting and presents, as the host's loop does between waits.
    void Settle() {
        int exitCode = 0;
        ASSERT_TRUE(host_.RunPending(&exitCode));
    }

    ce::COLORREF FramePixel(int x, int y) const {
        return ce::ColourFromPixel(ce::BitmapPixels(host_.Frame())[y * ce::BitmapSize(host_.Frame()).cx + x]);
    }

    // Presented pixels inside area that are (or, with match false, are not) of colour.
    int CountFrame(ce::RECT area, ce::COLORREF colour, bool match = true) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += (FramePixel(x, y) == colour) == match ? 1 : 0;
            }
        }
        return count;
    }

    // A titled visible top-level window, which becomes the active one.
    ce::HWND CreateTitled(const std::string& name, const char16_t* title, ce::RECT rect) {
        ce::HWND window = Create(name, ce::WS_VISIBLE, rect);
        ce::SetWindowText(window, title);
        return window;
    }

    ce::HeadlessHost host_;
};

}  // namespace shelltest
