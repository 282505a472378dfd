// What OK makes of the URL dialog's text: the address handed to the player and whether it goes
// to the top of the history.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The edit holds at most this many characters, so that "http://" and a terminator still fit the
// 260-character result.
inline constexpr std::size_t kMaxTypedUrl = 252;

struct UrlChoice {
    std::u16string url;
    bool remember;  // goes to the top of the history
};

// The text trimmed of blanks. Equal to the history entry still chosen in the list: that entry as
// it stands, the history left alone. Otherwise "http://" in front unless the text starts with it
// (compared exactly, case included), remembered. None when the text is empty or the address would
// not fit 260 characters with its terminator; the dialog then stays open.
std::optional<UrlChoice> ChooseUrl(std::u16string_view text, std::optional<std::u16string_view> chosenEntry);
