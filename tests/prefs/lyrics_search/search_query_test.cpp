// The query's encoding, the request and the answer's lines.
#include "prefs/lyrics_search/search_query.h"

#include <gtest/gtest.h>

namespace {

// Checks the text side of the bootstrap provider without any network: encoding a name, building
// the request, and splitting the answer into rows. The code page matters in both directions, since
// names are turned into its bytes before percent encoding and the answer's bytes are read back
// through it.
TEST(SearchQueryTest, EveryByteButAsciiLettersIsPercentEncoded) {
    const struct {
        const char16_t* text;
        unsigned codePage;
        const char* encoded;
    } cases[] = {
        {u"1999", 1251, "%31%39%39%39"},
        {u"Abba 2", 1251, "Abba%20%32"},
        {u"AC/DC & Co.", 1252, "AC%2FDC%20%26%20Co%2E"},
        {u"Ария", 1251, "%C0%F0%E8%FF"},
        {u"Ария", 65001, "%D0%90%D1%80%D0%B8%D1%8F"},
        {u"", 1251, ""},
    };
    for (const auto& testCase : cases) {
        // The same four letters give four bytes in code page 1251 but eight in UTF-8 (65001).
        // Digits and the full stop are encoded too.
        EXPECT_EQ(EncodeQueryText(testCase.text, testCase.codePage), testCase.encoded) << testCase.encoded;
    }
}

TEST(SearchQueryTest, TheRequestCarriesEncodedNamesLanguageAndAccount) {
    const SearchQuery query{u"http://host/find", u"Abba", u"SOS 2", u"RUS", u"quillbox", u"secret"};
    EXPECT_EQ(SearchRequest(query, 1251),
              "http://host/find?singer=Abba&title=SOS%20%32&lang=RUS&user=quillbox&pass=secret&count=15");
}

TEST(SearchQueryTest, AnswerLinesWithTwoBackquotesBecomeRows) {
    const std::string answer =
        "Abba`SOS`http://host/1.lrc\r\n"
        "\r\n"
        "no backquote here\n"
        "one`backquote\n"
        "Nobody`Nothing`\n"
        "A`B`http://host/x?q=`y`\r"
        "\xC0\xF0\xE8\xFF`\xCF\xE5\xF1\xED\xFF`http://host/2.lrc";
    const std::vector<SearchResult> rows = ParseSearchAnswer(answer, 1251);
    // Seven lines, ended by CR LF, LF, CR or the end of the text, give four rows: the blank line
    // and those with fewer than two backquotes are skipped.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].artist, u"Abba");
    EXPECT_EQ(rows[0].title, u"SOS");
    EXPECT_EQ(rows[0].address, "http://host/1.lrc");
    EXPECT_EQ(rows[1].title, u"Nothing");
    EXPECT_EQ(rows[1].address, "");  // downloading it fails
    EXPECT_EQ(rows[2].address, "http://host/x?q=`y`");  // later backquotes belong to the address
    EXPECT_EQ(rows[3].artist, u"Ария");
    EXPECT_EQ(rows[3].title, u"Песня");
}

TEST(SearchQueryTest, AnEmptyAnswerHasNoRows) { EXPECT_TRUE(ParseSearchAnswer("", 1251).empty()); }

}  // namespace
