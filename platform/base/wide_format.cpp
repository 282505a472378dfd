// printf-style formatting into UTF-16, with numbers printed the same way in every locale.
#include "platform/base/wide_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/base/wide_string.h"

namespace ce {

namespace {

// Bounds that keep a hostile format string from asking for an enormous result.
constexpr int kMaxWidth = 4096;
// Keeps AppendFloat within its buffer: 309 integer digits, the point and 64 decimals make 374 of
// 400 characters. Raise both together.
constexpr int kMaxPrecision = 64;

// One parsed conversion, filled by WideFormatList. By the time a value is printed, width is not
// negative and precision is -1 or more.
struct Spec {
    bool leftAlign = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    int width = 0;
    int precision = -1;  // -1: none given
    // 0 reads an int, 1 a long, 2 or more a long long; any 'l' outweighs an 'h' for integers.
    int longCount = 0;  // number of 'l'
    bool shortSize = false;
};

// Bounds from above only, so a precision of -1 passes through unchanged.
int Clamp(int value, int limit) { return value > limit ? limit : value; }

// Reads digits or '*' for a width or precision.
int ReadCount(const char16_t*& cursor, va_list& arguments) {
    // A '*' takes its int from the argument list, so it must be read before the value it applies
    // to. The result may be negative; the caller handles that.
    if (*cursor == u'*') {
        ++cursor;
        return va_arg(arguments, int);
    }
    int value = 0;
    while (*cursor >= u'0' && *cursor <= u'9') {
        // Stops accumulating once the limit is reached, so a long run of digits cannot overflow
        // the int; the remaining digits are still skipped.
        if (value < kMaxWidth) value = value * 10 + (*cursor - u'0');
        ++cursor;
    }
    return value;
}

// Pads body (whose sign or prefix is the first prefixLength characters) to the field width.
void AppendField(std::u16string& out, const Spec& spec, std::u16string_view body, std::size_t prefixLength,
                 bool zeroAllowed) {
    const std::size_t width = static_cast<std::size_t>(Clamp(spec.width, kMaxWidth));
    const std::size_t padding = body.size() < width ? width - body.size() : 0;
    // Left alignment is tested first and so overrides the '0' flag, as in C.
    if (spec.leftAlign) {
        out += body;
        out.append(padding, u' ');
    } else if (spec.zeroPad && zeroAllowed) {
        // Zeros go between the sign and the digits: -42 with "%05d" has a prefix of 1 and a
        // padding of 2, giving "-0042".
        out += body.substr(0, prefixLength);
        out.append(padding, u'0');
        out += body.substr(prefixLength);
    } else {
        out.append(padding, u' ');
        out += body;
    }
}

void AppendAscii(std::u16string& out, std::string_view text) {
    for (char c : text) out += static_cast<char16_t>(static_cast<unsigned char>(c));
}

// '+' wins over ' '. A result of 0 means no sign, which callers test before appending.
char16_t SignOf(const Spec& spec, bool negative) {
    if (negative) return u'-';
    if (spec.plusSign) return u'+';
    if (spec.spaceSign) return u' ';
    return 0;
}

void AppendInteger(std::u16string& out, const Spec& spec, std::uint64_t magnitude, bool negative, int base,
                   bool upper) {
    // 64 bits need at most 20 decimal or 16 hexadecimal digits, so to_chars cannot run out of room
    // here.
    std::array<char, 32> digits;
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, base).ptr;
    std::string_view text(digits.data(), static_cast<std::size_t>(end - digits.data()));
    // An explicit precision of 0 prints no digits for 0, as C does.
    if (spec.precision == 0 && magnitude == 0) text = {};
    std::u16string body;
    if (const char16_t sign = SignOf(spec, negative)) body += sign;
    const std::size_t prefixLength = body.size();
    const int precision = Clamp(spec.precision, kMaxWidth);
    // Precision is a minimum number of digits, filled with zeros after the sign: 255 with "%.4x"
    // gives "00ff".
    if (precision > static_cast<int>(text.size())) body.append(precision - text.size(), u'0');
    for (char c : text) body += static_cast<char16_t>(upper && c >= 'a' ? c - 'a' + 'A' : c);
    // A given precision switches off zero padding, as in C, so "%06.3d" of 5 gives "   005".
    AppendField(out, spec, body, prefixLength, spec.precision < 0);
}

void AppendFloat(std::u16string& out, const Spec& spec, double value) {
    const int precision = spec.precision < 0 ? 6 : Clamp(spec.precision, kMaxPrecision);
    // 309 integer digits at most for a double, plus the point and the fraction.
    std::array<char, 400> digits;
    // The sign is taken off by its bit, so -0.0 keeps its minus and to_chars never writes a sign
    // of its own that zero padding would land in front of.
    const double magnitude = std::signbit(value) ? -value : value;
    auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed, precision).ptr;
    std::u16string body;
    if (const char16_t sign = SignOf(spec, std::signbit(value) && !std::isnan(value))) body += sign;
    const std::size_t prefixLength = body.size();
    AppendAscii(body, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    // Infinity and NaN are padded with spaces even under the '0' flag.
    AppendField(out, spec, body, prefixLength, std::isfinite(value));
}

void AppendText(std::u16string& out, const Spec& spec, std::u16string_view text) {
    // For text, precision is a maximum length, counted in UTF-16 units.
    if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size()) {
        text = text.substr(0, static_cast<std::size_t>(spec.precision));
    }
    AppendField(out, spec, text, 0, false);
}

std::uint64_t ReadUnsigned(const Spec& spec, va_list& arguments) {
    if (spec.longCount >= 2) return va_arg(arguments, unsigned long long);
    if (spec.longCount == 1) return va_arg(arguments, unsigned long);
    // Variadic calls promote short to int, so the full int is read and then narrowed: 65537 with
    // "%hu" prints 1.
    const unsigned value = va_arg(arguments, unsigned);
    return spec.shortSize ? static_cast<unsigned short>(value) : value;
}

std::int64_t ReadSigned(const Spec& spec, va_list& arguments) {
    if (spec.longCount >= 2) return va_arg(arguments, long long);
    if (spec.longCount == 1) return va_arg(arguments, long);
    const int value = va_arg(arguments, int);
    // Narrowing restores the sign of a short: 65535 with "%hd" prints -1.
    return spec.shortSize ? static_cast<short>(value) : value;
}

}  // namespace

// The format alone decides which type is read from the list, so arguments must match its
// conversions in order and type.
std::u16string WideFormatList(const char16_t* format, va_list arguments) {
    std::u16string out;
    if (format == nullptr) return out;
    va_list list;
    // The helpers advance the list through a va_list reference. A parameter cannot serve for that
    // where va_list is an array type, because it decays to a pointer; the copy also leaves the
    // caller's list where it was.
    va_copy(list, arguments);
    const char16_t* cursor = format;
    while (*cursor != 0) {
        if (*cursor != u'%') {
            out += *cursor++;
            continue;
        }
        // Remembers the '%' so that an unknown conversion can be copied whole.
        const char16_t* start = cursor++;
        Spec spec;
        for (;; ++cursor) {
            if (*cursor == u'-')
                spec.leftAlign = true;
            else if (*cursor == u'0')
                spec.zeroPad = true;
            else if (*cursor == u'+')
                spec.plusSign = true;
            else if (*cursor == u' ')
                spec.spaceSign = true;
            else
                break;
        }
        spec.width = ReadCount(cursor, list);
        if (spec.width < 0) {
            spec.leftAlign = true;
            // A negative '*' width means left-aligned with its absolute value. INT32_MIN has no
            // positive counterpart in an int, so it goes straight to the limit.
            spec.width = spec.width == INT32_MIN ? kMaxWidth : -spec.width;
        }
        if (*cursor == u'.') {
            ++cursor;
            spec.precision = ReadCount(cursor, list);
            // A negative '*' precision counts as none given, whereas a bare "." reads as 0.
            if (spec.precision < 0) spec.precision = -1;
        }
        while (*cursor == u'l' || *cursor == u'h') {
            if (*cursor++ == u'l')
                ++spec.longCount;
            else
                spec.shortSize = true;
        }
        switch (*cursor) {
            case u'%':
                out += u'%';
                break;
            case u'd':
            case u'i': {
                const std::int64_t value = ReadSigned(spec, list);
                // Negating in unsigned arithmetic is defined even for the smallest value, whose
                // magnitude 2^63 does not fit in int64_t.
                const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
                AppendInteger(out, spec, magnitude, value < 0, 10, false);
                break;
            }
            case u'u':
            case u'x':
            case u'X':
                AppendInteger(out, spec, ReadUnsigned(spec, list), false, *cursor == u'u' ? 10 : 16, *cursor == u'X');
                break;
            case u'f':
            case u'F':
                AppendFloat(out, spec, va_arg(list, double));
                break;
            case u'c':
                AppendText(out, spec, std::u16string(1, static_cast<char16_t>(va_arg(list, int))));
                break;
            case u's':
            case u'S': {
                // %hs is narrow and %ls wide whatever the letter's case, as on the handheld.
                const bool narrow = spec.shortSize || (*cursor == u'S' && spec.longCount == 0);
                if (narrow) {
                    const char* text = va_arg(list, const char*);
                    AppendText(out, spec, text == nullptr ? u"(null)" : FromUtf8(text));
                } else {
                    const char16_t* text = va_arg(list, const char16_t*);
                    // The length is measured before any precision cuts it, so the text needs a
                    // terminator even with "%.5s".
                    AppendText(out, spec, text == nullptr ? u"(null)" : std::u16string_view(text));
                }
                break;
            }
            default:
                // Unknown or cut conversion: copy it, and stop at the terminator.
                out.append(start, cursor);
                // The terminator must not be stepped over by the increment below; a format ending
                // in "100%" gives "100%".
                if (*cursor == 0) {
                    va_end(list);
                    return out;
                }
                out += *cursor;
                break;
        }
        ++cursor;
    }
    va_end(list);
    return out;
}

std::u16string WideFormat(const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::u16string result = WideFormatList(format, arguments);
    va_end(arguments);
    return result;
}

std::size_t WideFormatInto(char16_t* destination, std::size_t capacity, const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::u16string result = WideFormatList(format, arguments);
    va_end(arguments);
    CopyWide(destination, capacity, result);
    // A result of capacity or more tells the caller that the text was cut: "12345" into 4 units
    // stores "123" and returns 5.
    return result.size();
}

}  // namespace ce
