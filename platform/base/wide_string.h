// UTF-16 strings as the player's records and messages carry them: fixed arrays with a terminator,
// bounded copies, UTF-8 conversion for the native side, and case folding that knows Cyrillic.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ce {

// Paths and titles hold at most this many characters, the terminator included.
inline constexpr std::size_t kMaxPath = 260;

// Length of a terminated wide string; a null pointer has length 0.
std::size_t WideLength(const char16_t* text);

// Copies text into destination[capacity], cutting at capacity - 1 characters and always
// terminating. Returns the number of characters copied. Does nothing when capacity is 0.
std::size_t CopyWide(char16_t* destination, std::size_t capacity, std::u16string_view text);

// Copies only when the whole text and its terminator fit; otherwise leaves destination untouched
// and returns false. For paths, which must never be cut.
bool CopyWideExact(char16_t* destination, std::size_t capacity, std::u16string_view text);

template <std::size_t N>
std::size_t CopyWide(char16_t (&destination)[N], std::u16string_view text) {
    return CopyWide(destination, N, text);
}

// The text of a fixed array up to its terminator (or its end, whichever comes first).
template <std::size_t N>
std::u16string_view WideView(const char16_t (&array)[N]) {
    std::size_t length = 0;
    while (length < N && array[length] != 0) ++length;
    return {array, length};
}

// Appends one code point (up to U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// What UTF-8 <-> UTF-16 conversion does with what has no form on the other side. Replace: each
// byte that is not part of valid UTF-8, and each unpaired surrogate, becomes U+FFFD. Escape (for
// byte strings such as file names, without loss): such a byte 0x80..0xFF becomes the lone low
// surrogate U+DC80..U+DCFF and converts back to the same byte; other unpaired surrogates still
// become U+FFFD.
enum class Utf8Invalid { Replace, Escape };

std::string ToUtf8(std::u16string_view text, Utf8Invalid invalid = Utf8Invalid::Replace);
std::u16string FromUtf8(std::string_view text, Utf8Invalid invalid = Utf8Invalid::Replace);

// Lower-casing independent of the C locale: ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic (including Ё/Ѐ-Џ). Other characters are returned unchanged.
char16_t WideToLower(char16_t c);
std::u16string WideToLower(std::u16string_view text);

// Case-insensitive comparison with WideToLower: < 0, 0 or > 0.
int WideCompareNoCase(std::u16string_view a, std::u16string_view b);

// String to number as the handheld's runtime read them: leading blanks skipped, a prefix parsed,
// the rest ignored, "." as the decimal point whatever the locale; no number gives 0.
double WideToDouble(std::u16string_view text);
long WideToLong(std::u16string_view text);

}  // namespace ce
