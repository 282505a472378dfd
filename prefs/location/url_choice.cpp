// The URL dialog's OK, apart from its window so that every case is plain to test.
#include "prefs/location/url_choice.h"

#include "platform/base/wide_string.h"

namespace {

// Turns the dialog's text into an address: trims it, compares it with the selected history entry,
// adds the scheme where needed and checks the length.
constexpr std::u16string_view kScheme = u"http://";
constexpr std::u16string_view kBlanks = u" \t\r\n";

std::u16string_view Trimmed(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<UrlChoice> ChooseUrl(std::u16string_view text, std::optional<std::u16string_view> chosenEntry) {
    const std::u16string_view typed = Trimmed(text);
    if (typed.empty()) return std::nullopt;
    UrlChoice choice{std::u16string(typed), true};
    if (chosenEntry && typed == *chosenEntry) {
        choice.remember = false;
    } else if (!typed.starts_with(kScheme)) {
        choice.url.insert(0, kScheme);
    }
    // The longest address taken is 259 characters, the terminator being the 260th; 252 typed
    // characters plus the 7 of the scheme just reach it.
    if (choice.url.size() >= ce::kMaxPath) return std::nullopt;
    return choice;
}
