// The dialog procedures of the effects sheet's pages and of the save-preset dialog. Each page
// gets the sheet's EffectsContext through its page record. Internal to prefs/effects.
#pragma once

#include "platform/ui/dialogs/dialog.h"

ce::INT_PTR EqualizerPage(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
ce::INT_PTR SurroundPage(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
ce::INT_PTR ReverbPage(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
ce::INT_PTR BassBoostPage(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
ce::INT_PTR PresetPage(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
// lParam of WM_INITDIALOG: the EffectsContext; OK stores the name and the groups there.
ce::INT_PTR SavePresetDialog(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
