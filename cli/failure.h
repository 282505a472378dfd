// Why a tavorin-cli command could not use a path, in one text per reason, and how a failure is told:
// the same text in the JSON line's "error" field and on standard error.
#pragma once

#include <string>
#include <string_view>

class JsonLine;

// The user's text for a reason: an errno value, or one of the base layer's own codes.
std::string ReasonText(unsigned reason);

// The player refuses a path of 260 characters or more rather than cut it.
bool IsPathTooLong(std::u16string_view path);

// Why path cannot be read as a file, found without opening it (so a pipe never blocks): a path of
// 260 characters or more, a missing file, a folder, a file that is not a regular file, no
// permission to read. 0 for a readable regular file.
unsigned ReadableFileReason(std::u16string_view path);

// Adds "error" to line (when not null) and writes "tavorin-cli: <path>: <reason>" to standard error.
void ReportFailure(JsonLine* line, std::string_view path, std::string_view reason);
