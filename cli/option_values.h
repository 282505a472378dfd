// Numbers given as option values, taken whole and only within their documented ranges: a value
// outside is a usage error, never clamped.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cli/exit_status.h"

struct ValueRange {
    std::int32_t lowest;
    std::int32_t highest;
};

// A decimal integer, the whole text; false otherwise.
bool ParseInteger(const char* text, std::int32_t* value);
// Exactly ranges.size() comma-separated integers, the whole text, each within its range.
bool ParseValues(const char* text, std::span<const ValueRange> ranges, std::int32_t* values);
// A finite decimal number of seconds, 0 or more, the whole text.
bool ParseSeconds(const char* text, double* seconds);

// "0 to 20", or "0 or more" when there is no upper bound.
std::string RangeText(ValueRange range);

// Writes "tavorin-cli: OPTION takes EXPECTED" to standard error and returns ExitStatus::kUsage.
ExitStatus OptionError(std::string_view option, std::string_view expected);
