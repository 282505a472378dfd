// Percent escapes: which bytes each byte set keeps, the escapes read back, and broken escapes.
#include "platform/base/percent_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ce {
namespace {

// Checks percent encoding and decoding separately against tables, then together over all 256 byte
// values. The encoder takes a function that tells which bytes stay as they are; this one and the
// next are the two extremes, used beside the library's own set for URIs.
bool KeepNothing(unsigned char) { return false; }
bool KeepEverything(unsigned char) { return true; }

using namespace std::string_literals;

TEST(PercentEncoding, EscapesEveryByteTheSetDoesNotKeep) {
    struct Case {
        std::string bytes;
        bool (*keep)(unsigned char);
        std::string encoded;
    };
    // The s suffix keeps the zero byte, since a plain literal would end the string there. With
    // KeepEverything even '%' passes unescaped, so such output need not decode again.
    const Case cases[] = {
        {"", &IsUnreservedUriByte, ""},
        {"AZaz09-._~", &IsUnreservedUriByte, "AZaz09-._~"},
        {"a b/c?d#e%f+g", &IsUnreservedUriByte, "a%20b%2Fc%3Fd%23e%25f%2Bg"},
        {"\xD0\xBF\xFF\x7F\x80", &IsUnreservedUriByte, "%D0%BF%FF%7F%80"},  // upper-case hex, bytes as unsigned
        {"a\0b"s, &IsUnreservedUriByte, "a%00b"},
        {"Ab 1", &KeepNothing, "%41%62%20%31"},
        {"a b%\xFF", &KeepEverything, "a b%\xFF"},
    };
    for (const Case& test : cases) EXPECT_EQ(PercentEncode(test.bytes, test.keep), test.encoded) << test.encoded;
}

TEST(PercentEncoding, DecodesEscapesOfEitherCaseAndRefusesBrokenOnes) {
    struct Case {
        std::string_view text;
        std::optional<std::string> bytes;
    };
    // A '%' must be followed by two hex digits, or the whole text is refused instead of being
    // partly decoded. In "%2541" only "%25" is an escape; the '%' it yields is not combined with
    // the "41" behind it.
    const Case cases[] = {
        {"", ""},
        {"plain/text+", "plain/text+"},  // '+' is no space here
        {"a%20b", "a b"},
        {"%d0%BF%Ff", "\xD0\xBF\xFF"},
        {"%00", "\0"s},
        {"%2541", "%41"},  // decoded once
        {"100%", std::nullopt},
        {"%4", std::nullopt},
        {"x%4", std::nullopt},
        {"%4g", std::nullopt},
        {"%g4", std::nullopt},
        {"%%41", std::nullopt},
        {"% 41", std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(PercentDecode(test.text), test.bytes) << test.text;
}

TEST(PercentEncoding, EveryByteReadsBackAsItself) {
    std::string every;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    // KeepEverything is left out: it would leave '%' followed by '&', which the decoder refuses.
    for (bool (*keep)(unsigned char) : {&KeepNothing, &IsUnreservedUriByte}) {
        EXPECT_EQ(PercentDecode(PercentEncode(every, keep)), every);
    }
}

}  // namespace
}  // namespace ce
