// The main window's messages that its menus and hot-key claims answer, routed in one place for the
// window and for the tests that drive the two without it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "lyrics/hot_key_claims.h"
#include "lyrics/main_menus.h"
#include "platform/controls/list_view.h"
#include "resources/control_ids.h"

// The answer, or nothing for a message that goes on (WM_ACTIVATE is watched and passed on).
// marks() is asked only when a popup opens.
template <typename MarksOf>
std::optional<ce::LRESULT> RouteMenuAndKeyMessage(MainMenus& menus, HotKeys& keys,
                                                  std::span<const std::optional<std::u16string>> bookmarks,
                                                  const MarksOf& marks, ce::UINT message, ce::WPARAM wParam,
                                                  ce::LPARAM lParam) {
    switch (message) {
        case ce::WM_ACTIVATE:
            keys.OnActivate(ce::LOWORD(wParam) != ce::WA_INACTIVE);
            return std::nullopt;
        case ce::WM_INITMENUPOPUP:
            keys.OnMenuOpening();
            menus.OnInitMenuPopup(reinterpret_cast<ce::HMENU>(wParam), ce::HIWORD(lParam), marks(), bookmarks);
            return 0;
        case ce::WM_ENTERMENULOOP:
            keys.OnMenuOpening();
            return 0;
        case ce::WM_EXITMENULOOP:
            keys.OnExitMenuLoop();
            return 0;
        case ce::WM_NOTIFY: {
            const auto* header = reinterpret_cast<const ce::NMHDR*>(lParam);
            if (header->idFrom == kControlMainPlaylist && header->code == ce::LVN_KEYDOWN &&
                keys.TakeListKey(reinterpret_cast<const ce::NMLVKEYDOWN*>(header)->wVKey)) {
                return 1;
            }
            return std::nullopt;
        }
        case ce::WM_HOTKEY:
            // 1: the key asks for the display to come on.
            return keys.OnHotKey(wParam, lParam, menus.PopupShown()) ? 1 : 0;
        default:
            return std::nullopt;
    }
}
