// Reaching a dialog's items by identifier: text, numbers, check marks and messages.
#include <limits>
#include <string>

#include "platform/ui/dialogs/dialog_state.h"

namespace ce {

// The calls here turn an identifier into a control with GetDlgItem and then read or change it
// through its window text or a button message, keeping no state between calls. The number
// functions sit on the text ones: SetDlgItemInt formats digits for SetDlgItemText, and
// GetDlgItemInt parses what GetDlgItemText returns. A missing control is reported as false, zero
// or empty text.
bool SetDlgItemText(HWND dialog, int identifier, const char16_t* text) {
    const HWND item = GetDlgItem(dialog, identifier);
    return item != nullptr && SetWindowText(item, text);
}

int GetDlgItemText(HWND dialog, int identifier, char16_t* buffer, int capacity) {
    const HWND item = GetDlgItem(dialog, identifier);
    if (item == nullptr) {
        // Without a control the buffer still becomes an empty string, so a caller that ignores the
        // returned length does not read stale characters.
        if (buffer != nullptr && capacity > 0) {
            buffer[0] = 0;
        }
        return 0;
    }
    return GetWindowText(item, buffer, capacity);
}

bool SetDlgItemInt(HWND dialog, int identifier, UINT value, bool isSigned) {
    const std::string digits = isSigned ? std::to_string(static_cast<std::int32_t>(value)) : std::to_string(value);
    const std::u16string text(digits.begin(), digits.end());
    return SetDlgItemText(dialog, identifier, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int identifier, bool* translated, bool isSigned) {
    if (translated != nullptr) {
        *translated = false;
    }
    char16_t text[32];
    const int length = GetDlgItemText(dialog, identifier, text, 32);
    int index = 0;
    while (index < length && (text[index] == u' ' || text[index] == u'\t')) {
        ++index;
    }
    const bool negative = isSigned && index < length && text[index] == u'-';
    index += negative ? 1 : 0;
    const int firstDigit = index;
    std::int64_t value = 0;
    // A negative number may reach 2147483648, one more than a positive one, so "-2147483648" still
    // parses. The check after each digit keeps the 64-bit value from overflowing.
    const std::int64_t limit = isSigned ? std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0)
                                        : std::int64_t{std::numeric_limits<std::uint32_t>::max()};
    for (; index < length && text[index] >= u'0' && text[index] <= u'9'; ++index) {
        value = value * 10 + (text[index] - u'0');
        if (value > limit) {
            return 0;
        }
    }
    // Trailing blanks are fine; anything else means no number.
    for (int rest = index; rest < length; ++rest) {
        if (text[rest] != u' ' && text[rest] != u'\t') {
            return 0;
        }
    }
    // Empty text, blanks alone or a lone minus sign end here, with translated still false.
    if (index == firstDigit) {
        return 0;
    }
    if (translated != nullptr) {
        *translated = true;
    }
    // A negative result comes back as its 32-bit pattern: "-5" gives 0xFFFFFFFB, which the caller
    // casts back to a signed type.
    return static_cast<UINT>(negative ? -value : value);
}

bool CheckDlgButton(HWND dialog, int identifier, UINT check) {
    const HWND item = GetDlgItem(dialog, identifier);
    if (item == nullptr) {
        return false;
    }
    SendMessage(item, BM_SETCHECK, check, 0);
    return true;
}

UINT IsDlgButtonChecked(HWND dialog, int identifier) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, identifier, BM_GETCHECK, 0, 0));
}

bool CheckRadioButton(HWND dialog, int first, int last, int checkIdentifier) {
    bool found = false;
    for (int identifier = first; identifier <= last; ++identifier) {
        const HWND item = GetDlgItem(dialog, identifier);
        if (item != nullptr) {
            // Every control found in the range is set or cleared, so an identifier outside the
            // range clears them all and the result is false.
            SendMessage(item, BM_SETCHECK, identifier == checkIdentifier ? 1 : 0, 0);
            found = found || identifier == checkIdentifier;
        }
    }
    return found;
}

LRESULT SendDlgItemMessage(HWND dialog, int identifier, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND item = GetDlgItem(dialog, identifier);
    return item != nullptr ? SendMessage(item, message, wParam, lParam) : 0;
}

}  // namespace ce
