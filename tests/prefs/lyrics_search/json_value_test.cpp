// The JSON reader behind the LRCLIB-style answers.
#include "prefs/lyrics_search/json_value.h"

#include <gtest/gtest.h>

namespace {

// Parses one nested document and checks its decoded members, then feeds ParseJson malformed or too
// deeply nested texts, which must give no document at all.
TEST(JsonValueTest, ReadsStringsWithEscapesInsideArraysAndObjects) {
    const auto document =
        ParseJson(R"( [ {"a": "x\ny\"\u0416\ud83c\udfb5", "n": -1.5e2, "t": true, "z": null}, [] ] )");
    ASSERT_TRUE(document);
    const JsonValue::Array* items = document->AsArray();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 2u);
    // The escape 0416 becomes the two UTF-8 bytes D0 96. The surrogates d83c and dfb5 join into
    // one code point, U+1F3B5, written as four bytes.
    EXPECT_EQ((*items)[0].Text("a"), "x\ny\"\xD0\x96\xF0\x9F\x8E\xB5");
    EXPECT_EQ((*items)[0].Text("n"), "");  // not a string
    EXPECT_EQ((*items)[0].Text("missing"), "");
}

TEST(JsonValueTest, RefusesMalformedText) {
    for (const char* text : {"", "[", "[1,]", "{\"a\" 1}", "\"open", "[1] 2", "\"\\x\"", "tru"}) {
        EXPECT_FALSE(ParseJson(text)) << text;
    }
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']')));  // too deep
}

}  // namespace
