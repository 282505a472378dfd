// Percent escapes (%XX) of bytes in URIs and queries: each caller says which bytes stay as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ce {

// The unreserved characters of a URI: ASCII letters and digits, '-', '.', '_' and '~'.
bool IsUnreservedUriByte(unsigned char byte);

// Every byte for which keep is false becomes %XX (upper-case hex).
std::string PercentEncode(std::string_view bytes, bool (*keep)(unsigned char byte));

// Each %XX (hex of either case) turned back into its byte, zero included; other bytes as they
// are. Nothing when a '%' is not followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace ce
