// UTF-16 helpers: bounded copies, UTF-8 conversion, locale-free case folding and number parsing.
#include "platform/base/wide_string.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace ce {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The range from tab to carriage return takes in line feed, vertical tab and form feed, the same
// set as isspace in the C locale.
bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::size_t SkipBlanks(std::u16string_view text) {
    std::size_t index = 0;
    while (index < text.size() && IsBlank(text[index])) ++index;
    return index;
}

// A lone surrogate passes through the first branch unchanged, which FromUtf8 relies on for its
// escapes. U+1F600 becomes 0xF600 after the subtraction and is split into D83D DE00.
void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (code >> 10));
        out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
}

// Lies above every code point, so it cannot be mistaken for a decoded character.
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kFirstEscape = 0xDC80;
constexpr char32_t kLastEscape = 0xDCFF;

// Decodes one UTF-8 sequence at text[index], advancing index. Overlong forms, surrogates and
// values past U+10FFFF are invalid; an invalid lead or cut sequence consumes one byte and gives
// kInvalid.
char32_t DecodeUtf8(std::string_view text, std::size_t& index) {
    // The caller guarantees that index is inside text.
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    std::size_t extra;
    char32_t code;
    char32_t minimum;
    // C0 and C1 are left out because they could only start overlong forms; 80 to BF are
    // continuation bytes and never lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
        return kInvalid;
    }
    // Works on a copy, so a failure leaves index just past the lead and the following bytes are
    // tried afresh: E2 82 41 gives two invalid bytes and then 'A'.
    std::size_t next = index;
    for (std::size_t i = 0; i < extra; ++i, ++next) {
        if (next >= text.size()) return kInvalid;
        const auto byte = static_cast<unsigned char>(text[next]);
        if ((byte & 0xC0) != 0x80) return kInvalid;
        code = (code << 6) | (byte & 0x3F);
    }
    // Catches what the lead byte alone cannot: E0 80 80 is overlong, ED A0 80 is the surrogate
    // D800, and F4 90 80 80 is 0x110000.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kInvalid;
    index = next;
    return code;
}

// Latin Extended-A and the Cyrillic supplement pair upper and lower case in adjacent code points.
char16_t LowerOfPair(char16_t c, bool upperIsEven) {
    return ((c & 1) == 0) == upperIsEven ? static_cast<char16_t>(c + 1) : c;
}

}  // namespace

// Surrogates are not filtered here and would come out as three bytes; ToUtf8 replaces them before
// calling.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t WideLength(const char16_t* text) {
    if (text == nullptr) return 0;
    std::size_t length = 0;
    while (text[length] != 0) ++length;
    return length;
}

std::size_t CopyWide(char16_t* destination, std::size_t capacity, std::u16string_view text) {
    // Must come first: capacity - 1 would wrap around for 0. Text must not overlap destination.
    if (capacity == 0) return 0;
    const std::size_t count = text.size() < capacity - 1 ? text.size() : capacity - 1;
    text.copy(destination, count);
    destination[count] = 0;
    return count;
}

bool CopyWideExact(char16_t* destination, std::size_t capacity, std::u16string_view text) {
    // Equality fails too, since the terminator needs a place: 259 characters are the most that fit
    // in 260.
    if (text.size() >= capacity) return false;
    CopyWide(destination, capacity, text);
    return true;
}

std::string ToUtf8(std::u16string_view text, Utf8Invalid invalid) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Pairs are tested before escapes, because a valid low half can lie in the escape range:
        // U+1F480 is D83D DC80, and its second unit must not turn into the byte 80.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (invalid == Utf8Invalid::Escape && code >= kFirstEscape && code <= kLastEscape) {
            out += static_cast<char>(code & 0xFF);
            continue;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        AppendUtf8(out, code);
    }
    return out;
}

std::u16string FromUtf8(std::string_view text, Utf8Invalid invalid) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const std::size_t start = index;
        char32_t code = DecodeUtf8(text, index);
        if (code == kInvalid) {
            // Only bytes from 0x80 up can fail to decode, so the escape always falls in DC80 to
            // DCFF; byte E9 becomes DCE9. Since decoding never yields a lone high surrogate, an
            // escape cannot pair up with the unit before it on the way back.
            code = invalid == Utf8Invalid::Escape ? 0xDC00 | static_cast<unsigned char>(text[start]) : kReplacement;
        }
        AppendUtf16(out, code);
    }
    return out;
}

// Maps one unit to one unit, so lengths never change and WideCompareNoCase can compare position by
// position. Surrogates match no range and come back as they are.
char16_t WideToLower(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if (c >= 0xC0 && c <= 0xDE) return c == 0xD7 ? c : static_cast<char16_t>(c + 32);
    // Dotted capital I (0x130) becomes a plain 'i' instead of its neighbour, the dotless i.
    if (c >= 0x100 && c <= 0x137) return c == 0x130 ? u'i' : LowerOfPair(c, true);
    // The parity flips here: 0x138 has no partner, so capitals are odd from 0x139 and even again
    // from 0x14A.
    if (c >= 0x139 && c <= 0x148) return LowerOfPair(c, false);
    if (c >= 0x14A && c <= 0x177) return LowerOfPair(c, true);
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return LowerOfPair(c, false);
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return static_cast<char16_t>(c + 37);
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return static_cast<char16_t>(c + 63);
    // 0x3A2 is unassigned; adding 32 to it would produce the final sigma, 0x3C2.
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return static_cast<char16_t>(c + 32);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
    // The gaps leave out signs and combining marks (0x482 to 0x489) and the block from 0x4C0,
    // which has its own rules below.
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
        return LowerOfPair(c, true);
    }
    if (c == 0x4C0) return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE) return LowerOfPair(c, false);
    return c;
}

std::u16string WideToLower(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = WideToLower(c);
    return out;
}

int WideCompareNoCase(std::u16string_view a, std::u16string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        // Order follows the lowered code units, not any language's alphabet.
        const int difference = static_cast<int>(WideToLower(a[i])) - static_cast<int>(WideToLower(b[i]));
        if (difference != 0) return difference;
    }
    if (a.size() == b.size()) return 0;
    // With an equal common part the shorter text sorts first.
    return a.size() < b.size() ? -1 : 1;
}

double WideToDouble(std::u16string_view text) {
    std::size_t index = SkipBlanks(text);
    bool negative = false;
    if (index < text.size() && (text[index] == u'+' || text[index] == u'-')) {
        // The sign is taken here because from_chars refuses a leading '+'. A second sign ends the
        // copy below, so "--5" gives 0.
        negative = text[index++] == u'-';
    }
    // from_chars reads the same grammar as strtod in the "C" locale, minus the sign we took.
    std::string ascii;
    // Letters are copied too; from_chars stops at the first character that does not fit, so
    // "3.5dB" gives 3.5.
    while (index < text.size() && text[index] < 0x80 && text[index] != u'+' && text[index] != u'-') {
        ascii += static_cast<char>(text[index++]);
        // An exponent sign belongs to the number.
        if ((ascii.back() == 'e' || ascii.back() == 'E') && index < text.size() &&
            (text[index] == u'+' || text[index] == u'-')) {
            ascii += static_cast<char>(text[index++]);
        }
    }
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // No number at all gives plain 0, even after a minus.
    if (result.ec == std::errc::invalid_argument) return 0;
    // Out of range: from_chars leaves value alone, strtod gives HUGE_VAL or 0.
    if (result.ec == std::errc::result_out_of_range) {
        const auto exponent = ascii.find_first_of("eE");
        const bool tiny = exponent != std::string::npos && ascii.find('-', exponent) != std::string::npos;
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

long WideToLong(std::u16string_view text) {
    std::size_t index = SkipBlanks(text);
    bool negative = false;
    if (index < text.size() && (text[index] == u'+' || text[index] == u'-')) {
        negative = text[index++] == u'-';
    }
    // Accumulate towards the sign so that LONG_MIN is reachable; saturate as strtol does.
    long value = 0;
    bool overflow = false;
    for (; index < text.size() && text[index] >= u'0' && text[index] <= u'9'; ++index) {
        const int digit = text[index] - u'0';
        if (overflow) continue;
        if (negative) {
            // Tests before multiplying, since signed overflow is undefined. Division truncates
            // towards zero, which gives the exact lowest value that can still take this digit.
            if (value < (LONG_MIN + digit) / 10)
                overflow = true;
            else
                value = value * 10 - digit;
        } else {
            // With a 64-bit long, 922337203685477580 may still take a 7, reaching LONG_MAX, but
            // for an 8 the limit drops to ...579 and the number saturates.
            if (value > (LONG_MAX - digit) / 10)
                overflow = true;
            else
                value = value * 10 + digit;
        }
    }
    if (overflow) return negative ? LONG_MIN : LONG_MAX;
    return value;
}

}  // namespace ce
