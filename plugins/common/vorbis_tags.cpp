// The Vorbis comment keys the player shows, and UTF-8 into its fixed UTF-16 fields.
#include "plugins/common/vorbis_tags.h"

#include <cstdint>

namespace {

// Only key is folded to upper case, so upper must already be in capitals.
bool SameKey(std::string_view key, std::string_view upper) {
    if (key.size() != upper.size()) return false;
    for (std::size_t index = 0; index < key.size(); ++index) {
        const char c = key[index];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c) != upper[index]) return false;
    }
    return true;
}

// The code point at text[at] and its length; an invalid or overlong sequence is U+FFFD of one byte.
char32_t NextCodePoint(std::string_view text, std::size_t at, std::size_t* length) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    *length = 1;
    if (lead < 0x80) return lead;
    // A count of 0 marks a continuation byte, 0x80 to 0xBF, where a sequence cannot start.
    const std::size_t count = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (count == 0 || lead > 0xF4 || at + count > text.size()) return 0xFFFD;
    // The shift leaves the lead's payload bits: for three bytes 0x7F >> 3 is 0x0F, so 0xE2 gives
    // 2.
    char32_t code = lead & (0x7F >> count);
    for (std::size_t index = 1; index < count; ++index) {
        const auto next = static_cast<std::uint8_t>(text[at + index]);
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past Unicode: 0xC0 0x80 decodes to 0, below
    // the 0x80 that two bytes must reach. length is still 1 here, so the caller resumes at the
    // next byte.
    if (code < kSmallest[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
    *length = count;
    return code;
}

// Stops at a zero byte as well as at the end of text, and ends the field with a zero even when
// text is empty.
void CopyText(std::string_view text, char16_t (&field)[DECODER_TAG_LENGTH]) {
    std::size_t written = 0;
    for (std::size_t at = 0, length = 0; at < text.size() && text[at] != 0; at += length) {
        const char32_t code = NextCodePoint(text, at, &length);
        const std::size_t units = code > 0xFFFF ? 2 : 1;
        // Counts both units of a pair before writing either, and keeps one place for the
        // terminator.
        if (written + units > DECODER_TAG_LENGTH - 1) break;
        if (units == 2) {
            field[written++] = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            field[written++] = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            field[written++] = static_cast<char16_t>(code);
        }
    }
    field[written] = 0;
}

// Text without a leading digit gives 0. The loop stops once value reaches INT32_MAX, so the 64-bit
// product cannot overflow, and a longer number is returned as INT32_MAX.
std::int32_t LeadingNumber(std::string_view text) {
    std::int64_t value = 0;
    for (std::size_t at = 0; at < text.size() && text[at] >= '0' && text[at] <= '9' && value < INT32_MAX; ++at)
        value = value * 10 + (text[at] - '0');
    return value < INT32_MAX ? static_cast<std::int32_t>(value) : INT32_MAX;
}

}  // namespace

void TakeVorbisComment(std::string_view comment, DecoderTagInfo& tags) {
    // Splits at the first '=', so a value may contain more of them. A comment without one is
    // ignored.
    const std::size_t equals = comment.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = comment.substr(0, equals);
    const std::string_view value = comment.substr(equals + 1);
    if (SameKey(key, "TITLE")) {
        CopyText(value, tags.title);
    } else if (SameKey(key, "ARTIST")) {
        CopyText(value, tags.artist);
    } else if (SameKey(key, "ALBUM")) {
        CopyText(value, tags.album);
    } else if (SameKey(key, "GENRE")) {
        CopyText(value, tags.genre);
    } else if (SameKey(key, "COMMENT") || (SameKey(key, "DESCRIPTION") && tags.comment[0] == 0)) {
        // DESCRIPTION fills the field only while it is empty; a COMMENT that comes later still
        // replaces it.
        CopyText(value, tags.comment);
    } else if (SameKey(key, "DATE")) {
        tags.year = LeadingNumber(value);
    } else if (SameKey(key, "TRACKNUMBER")) {
        tags.track = LeadingNumber(value);
    }
}
