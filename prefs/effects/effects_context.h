// What every page of the effects sheet shares for one run of the sheet, and messages to its items.
// Internal to prefs/effects.
#pragma once

#include <array>
#include <string>

#include "engine/map_api.h"
#include "platform/dialogs/property_sheet.h"

// The groups of a preset, in file order.
enum PresetGroup { kGroupEqualizer, kGroupSurround, kGroupChorus, kGroupReverb, kGroupEcho, kGroupBassBoost };
inline constexpr int kPresetGroupCount = 6;
using PresetGroups = std::array<bool, kPresetGroupCount>;

struct EffectsContext {
    PlayerEngine* engine = nullptr;
    std::u16string presetName;  // typed in the save dialog (in and out)
    PresetGroups saveFlags{};  // the groups the save dialog writes
};

// At a page's WM_INITDIALOG: keeps the sheet's context, which the page's record carries.
inline EffectsContext* KeepPageContext(ce::HWND page, ce::LPARAM initParameter) {
    auto* context =
        reinterpret_cast<EffectsContext*>(reinterpret_cast<const ce::PROPSHEETPAGE*>(initParameter)->lParam);
    ce::SetWindowLongPtr(page, ce::DWLP_USER, reinterpret_cast<ce::LONG_PTR>(context));
    return context;
}

inline EffectsContext* PageContext(ce::HWND page) {
    return reinterpret_cast<EffectsContext*>(ce::GetWindowLongPtr(page, ce::DWLP_USER));
}

inline ce::LRESULT SendItem(ce::HWND page, int item, ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) {
    return ce::SendDlgItemMessage(page, item, message, wParam, lParam);
}

// True for the sheet's notice that the page is being shown.
inline bool IsPageShown(ce::UINT message, ce::LPARAM lParam) {
    return message == ce::WM_NOTIFY && reinterpret_cast<const ce::NMHDR*>(lParam)->code == ce::PSN_SETACTIVE;
}
