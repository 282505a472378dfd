// Whole-text number parsing with range checks for the tavorin-cli options.
#include "cli/option_values.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// Turns option text into numbers and rejects whatever is not wholly a number. ParseValues splits a
// list and passes each item to ParseInteger before its range check, while ParseSeconds handles
// fractions by itself. The parsers only return false; the message and exit status come from
// OptionError, for which RangeText can word the range.
bool ParseInteger(const char* text, std::int32_t* value) {
    if (text == nullptr || text[0] == 0) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old value would look like a
    // failure.
    errno = 0;
    const long long parsed = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != 0 || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    *value = static_cast<std::int32_t>(parsed);
    return true;
}

bool ParseValues(const char* text, std::span<const ValueRange> ranges, std::int32_t* values) {
    const std::string list(text);
    std::size_t start = 0;
    for (std::size_t index = 0; index < ranges.size(); ++index) {
        const std::size_t comma = list.find(',', start);
        const bool last = index + 1 == ranges.size();
        // Only the last item may lack a comma after it. With two ranges "3,4" passes, "3" fails at
        // the first item and "3,4,5" at the second.
        if (last != (comma == std::string::npos)) return false;
        const std::string item = list.substr(start, last ? std::string::npos : comma - start);
        // Values are stored as they are parsed, so after a failure the array may be partly filled.
        if (!ParseInteger(item.c_str(), &values[index])) return false;
        if (values[index] < ranges[index].lowest || values[index] > ranges[index].highest) return false;
        start = comma + 1;
    }
    return true;
}

bool ParseSeconds(const char* text, double* seconds) {
    char* end = nullptr;
    *seconds = std::strtod(text, &end);
    // end == text means no number was found, as for an empty text; isfinite turns away "inf",
    // "nan" and overflow such as 1e999.
    return end != text && *end == 0 && std::isfinite(*seconds) && *seconds >= 0;
}

std::string RangeText(ValueRange range) {
    const std::string lowest = std::to_string(range.lowest);
    return range.highest == INT32_MAX ? lowest + " or more" : lowest + " to " + std::to_string(range.highest);
}

ExitStatus OptionError(std::string_view option, std::string_view expected) {
    std::fprintf(stderr, "tavorin-cli: %.*s takes %.*s\n", static_cast<int>(option.size()), option.data(),
                 static_cast<int>(expected.size()), expected.data());
    return ExitStatus::kUsage;
}
