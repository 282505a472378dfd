// Shared by the menu and hot-key tests: a recording main window whose menus and hot keys are
// routed as the main window routes them, with the commands it got.
#pragma once

#include <memory>
#include <optional>

#include "lyrics/hot_key_claims.h"
#include "lyrics/main_menus.h"
#include "lyrics/menu_key_messages.h"
#include "platform/ui/activation.h"
#include "platform/ui/hot_keys.h"
#include "tests/platform/menus/menu_script.h"

namespace parts_test {

class MainWindowParts : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        settings_ = std::make_unique<MainSettings>(480, 640);
        settings_->keyMap.clear();
    }
    void TearDown() override {
        hotKeys_.reset();
        menus_.reset();
        MenuTest::TearDown();
    }

    // Routes the owner's (or window's) messages to fresh menus and hot keys of that window.
    void Attach(ce::HWND window) {
        main_ = window;
        menus_ = std::make_unique<MainMenus>(window);
        hotKeys_ = std::make_unique<HotKeys>(window, *settings_, [this] { ++noticeChanges_; });
        uitest::handler = [this](ce::HWND target, ce::UINT message, ce::WPARAM wParam,
                                 ce::LPARAM lParam) -> std::optional<ce::LRESULT> {
            if (target != main_ || hotKeys_ == nullptr) return std::nullopt;
            return RouteMenuAndKeyMessage(
                *menus_, *hotKeys_, settings_->bookmarks, [this] { return marks_; }, message, wParam, lParam);
        };
    }

    // The commands the main window got since the last call.
    std::vector<std::uint16_t> Posted() {
        std::vector<std::uint16_t> commands;
        for (const uitest::Received& entry : uitest::received) {
            if (entry.window == main_ && entry.message == ce::WM_COMMAND) {
                commands.push_back(static_cast<std::uint16_t>(ce::LOWORD(entry.wParam)));
            }
        }
        uitest::received.clear();
        return commands;
    }

    // A key pressed and let go, then everything it caused handled.
    std::vector<std::uint16_t> PressAndRun(int key) {
        uitest::received.clear();
        menutest::Press(key);
        uitest::Pump();
        return Posted();
    }

    std::unique_ptr<MainSettings> settings_;
    MenuMarkState marks_;
    ce::HWND main_ = nullptr;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<HotKeys> hotKeys_;
    int noticeChanges_ = 0;
};

}  // namespace parts_test
