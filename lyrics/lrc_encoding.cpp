/*
 * Picks the code page for decoding 8-bit lyrics. Bytes that are well formed as UTF-8 settle it at
 * once; the rest go to uchardet, whose answer is upper-cased and looked up in a table of code
 * pages. A detector that cannot be made, fails or gives a name outside the table leaves the ANSI
 * code page.
 */
#include "lyrics/lrc_encoding.h"

#include <uchardet/uchardet.h>

#include <string>

#include "platform/base/code_page.h"

namespace {

struct GuessedCharset {
    const char* name;
    unsigned codePage;
};

// The detector's names (upper case) of the character sets lyrics come in.
constexpr GuessedCharset kGuesses[] = {
    {"WINDOWS-1250", 1250}, {"WINDOWS-1251", 1251}, {"WINDOWS-1252", 1252},
    {"WINDOWS-1253", 1253}, {"WINDOWS-1255", 1255}, {"WINDOWS-1256", 1256},
    {"WINDOWS-1257", 1257}, {"WINDOWS-1258", 1258}, {"ISO-8859-1", 1252},
    {"ISO-8859-15", 1252},  {"ISO-8859-5", 28595},  {"KOI8-R", 20866},
    {"KOI8-U", 21866},      {"IBM866", 866},        {"MAC-CYRILLIC", 10007},
    {"SHIFT_JIS", 932},     {"EUC-JP", 20932},      {"GB18030", 54936},
    {"GB2312", 936},        {"GBK", 936},           {"BIG5", 950},
    {"EUC-KR", 949},        {"UHC", 949},           {"TIS-620", 874},
    {"WINDOWS-874", 874},
};

// Checks lead and continuation bytes only, so plain ASCII and empty input pass as UTF-8.
bool IsUtf8(std::string_view bytes) {
    std::size_t index = 0;
    while (index < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[index]);
        // The lead byte's high bits give the sequence length: 0xE4 >> 4 is 0xE, so three bytes; a
        // stray continuation byte such as 0x80 gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 pass U+10FFFF. A
        // sequence cut off by the end of the bytes also fails.
        if (length == 0 || lead == 0xC0 || lead == 0xC1 || lead > 0xF4 || index + length > bytes.size()) return false;
        for (std::size_t next = 1; next < length; ++next)
            if ((static_cast<unsigned char>(bytes[index + next]) & 0xC0) != 0x80) return false;
        index += length;
    }
    return true;
}

std::string Upper(const char* name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace

unsigned DetectLyricsCodePage(std::string_view bytes) {
    if (IsUtf8(bytes)) return ce::kCodePageUtf8;
    uchardet_t detector = uchardet_new();
    if (detector == nullptr) return ce::kCodePageAnsi;
    unsigned codePage = ce::kCodePageAnsi;
    if (uchardet_handle_data(detector, bytes.data(), bytes.size()) == 0) {
        // Ends the input so that the detector settles on a charset before its name is asked for.
        uchardet_data_end(detector);
        const std::string name = Upper(uchardet_get_charset(detector));
        for (const GuessedCharset& guess : kGuesses)
            if (name == guess.name) codePage = guess.codePage;
    }
    uchardet_delete(detector);
    return codePage;
}
