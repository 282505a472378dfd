// Parsing of the screen options and their environment variables.
#include "platform/host/screen_options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace ce {

namespace {

// Larger screens would exceed the bitmap size limit; larger values are typing errors.
constexpr int kMaxSide = 8192;
constexpr int kMaxDpi = 1200;
constexpr int kMaxZoom = 8;

// Accepts only text that is a number from 1 to maximum in its entirety. from_chars skips no spaces
// and stops at the first foreign character, so "12a" fails the end check; empty text and numbers
// too big for an int fail with an error. Too large a value is refused, not reduced.
std::optional<int> ParseNumber(std::string_view text, int maximum) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > maximum) {
        return std::nullopt;
    }
    return value;
}

bool ApplyScreen(std::string_view text, ScreenOptions* options) {
    // Splits at the first x: "240x320" gives 240 and 320, while "240x320x2" fails because "320x2"
    // is not a number.
    const size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) {
        return false;
    }
    const std::optional<int> width = ParseNumber(text.substr(0, cross), kMaxSide);
    const std::optional<int> height = ParseNumber(text.substr(cross + 1), kMaxSide);
    if (!width || !height) {
        return false;
    }
    // Stored only once both sides have parsed, so a bad height does not leave a new width behind.
    options->width = *width;
    options->height = *height;
    return true;
}

bool ApplyNumber(std::string_view text, int maximum, int* field) {
    const std::optional<int> value = ParseNumber(text, maximum);
    if (value) {
        *field = *value;
    }
    return value.has_value();
}

// Applies one named option; false for an unknown name or a bad value.
bool ApplyOption(std::string_view name, std::string_view value, ScreenOptions* options) {
    if (name == "screen") return ApplyScreen(value, options);
    if (name == "dpi") return ApplyNumber(value, kMaxDpi, &options->dpi);
    if (name == "zoom") return ApplyNumber(value, kMaxZoom, &options->zoom);
    return false;
}

// Lets the parser tell a name it does not know, which ends the options, from a known name with a
// bad value, which makes them invalid.
bool IsOptionName(std::string_view name) { return name == "screen" || name == "dpi" || name == "zoom"; }

}  // namespace

// Reads the environment first and the arguments second, so an argument overrides its variable. A
// bad value in either place makes the whole result invalid, even if a later one for the same
// option is good.
ParsedScreenOptions ParseScreenOptions(const std::vector<std::string>& arguments,
                                       const char* (*getVariable)(const char*)) {
    ParsedScreenOptions parsed;
    bool valid = true;
    static constexpr std::pair<const char*, const char*> kVariables[] = {
        {"TAVORIN_SCREEN", "screen"}, {"TAVORIN_DPI", "dpi"}, {"TAVORIN_ZOOM", "zoom"}};
    for (const auto& [variable, name] : kVariables) {
        const char* value = getVariable(variable);
        // A variable set to nothing counts as unset.
        if (value != nullptr && *value != '\0') {
            // ApplyOption comes before the && so that it still runs after an earlier failure.
            valid = ApplyOption(name, value, &parsed.options) && valid;
        }
    }
    size_t index = 0;
    while (index < arguments.size()) {
        std::string_view argument = arguments[index];
        // The separator itself is consumed; what follows it is left over untouched, even if it
        // looks like an option.
        if (argument == "--") {
            ++index;
            break;
        }
        if (!argument.starts_with("--")) {
            break;
        }
        argument.remove_prefix(2);
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        // Only the local view lost its dashes, so the unknown argument is handed on complete.
        if (!IsOptionName(name)) {
            break;
        }
        // Both spellings are taken: "--zoom=2" uses one argument, "--zoom" followed by "2" uses
        // two.
        if (equals != std::string_view::npos) {
            valid = ApplyOption(name, argument.substr(equals + 1), &parsed.options) && valid;
            ++index;
        } else if (index + 1 < arguments.size()) {
            valid = ApplyOption(name, arguments[index + 1], &parsed.options) && valid;
            index += 2;
        } else {
            valid = false;
            ++index;
        }
    }
    // With "--dpi=96", "song", "--zoom", "2" the loop stops at "song", so the last three remain
    // and the zoom is not applied.
    parsed.remaining.assign(arguments.begin() + static_cast<std::ptrdiff_t>(index), arguments.end());
    if (!valid) {
        // One bad value discards the good ones too, leaving the defaults.
        parsed.options = ScreenOptions{};
        parsed.valid = false;
    }
    return parsed;
}

}  // namespace ce
