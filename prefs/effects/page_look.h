// What every page of the effects sheet shares: its look, messages to its items, and the sheet's
// callback. Internal to prefs/effects.
#pragma once

#include "platform/dialogs/property_sheet.h"

// The page's shared answers: the title label in the highlight colour (WM_CTLCOLORSTATIC) and, on
// a 240 x 320 screen, a separator line under the title (WM_PAINT, after drawExtra when given).
// True when the message was answered, with the answer in *result.
bool AnswerPageLook(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam, ce::INT_PTR* result,
                    void (*drawExtra)(ce::HWND page, ce::HDC dc) = nullptr);

inline ce::LRESULT SendItem(ce::HWND page, int item, ce::UINT message, ce::WPARAM wParam = 0, ce::LPARAM lParam = 0) {
    return ce::SendDlgItemMessage(page, item, message, wParam, lParam);
}

// Puts the tabs at the bottom.
int SheetCallback(ce::HWND sheet, ce::UINT message, ce::LPARAM lParam);
