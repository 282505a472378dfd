// Percent escapes of bytes, both ways.
#include "platform/base/percent_encoding.h"

#include "platform/base/hex_digit.h"

namespace ce {

// Fits PercentEncode's keep parameter. The explicit ASCII ranges do not depend on the locale.
bool IsUnreservedUriByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

// For the result to decode back, keep must refuse '%' itself.
std::string PercentEncode(std::string_view bytes, bool (*keep)(unsigned char byte)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(bytes.size());
    for (const char raw : bytes) {
        // char may be signed; without the cast a byte such as 0xC3 could give a negative index
        // into kHex. As unsigned it gives 12 and 3, so "%C3".
        const auto byte = static_cast<unsigned char>(raw);
        if (keep(byte)) {
            encoded += raw;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '%') {
            bytes += text[index];
            continue;
        }
        // Both digits must lie inside the text: "%4" fails here, while "%41" goes on and gives 4 *
        // 16 + 1 = 65, 'A'.
        if (index + 2 >= text.size()) return std::nullopt;
        const int high = HexDigitValue(text[index + 1]);
        const int low = HexDigitValue(text[index + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        // The loop's own step passes the third character. Decoded bytes are not read again, so
        // "%2541" gives "%41".
        index += 2;
    }
    return bytes;
}

}  // namespace ce
