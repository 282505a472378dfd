// The lyrics service's query encoding, request and answer lines.
#include "prefs/lyrics_search/search_query.h"

#include "platform/base/code_page.h"
#include "platform/base/percent_encoding.h"
#include "platform/base/wide_string.h"

namespace {

// Builds the request address for a lyrics query and turns the line-based answer into result rows.
// Artist and title are converted to the code page and then percent-encoded, while the other values
// are only converted. The parser judges each line on its own, so a malformed line costs no other
// row.
constexpr std::size_t kMaxAnswerLine = 1023;

// Digits and spaces are not letters, so they get escaped too: "A 1" becomes "A%20%31" in an
// ASCII-based code page.
bool IsAsciiLetter(unsigned char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

}  // namespace

std::string EncodeQueryText(std::u16string_view text, unsigned codePage) {
    return ce::PercentEncode(ce::WideToMultiByte(codePage, text), &IsAsciiLetter);
}

std::string SearchRequest(const SearchQuery& query, unsigned codePage) {
    return ce::WideToMultiByte(codePage, query.searchUrl) + "?singer=" + EncodeQueryText(query.artist, codePage) +
           "&title=" + EncodeQueryText(query.title, codePage) +
           "&lang=" + ce::WideToMultiByte(codePage, query.language) +
           "&user=" + ce::WideToMultiByte(codePage, query.user) +
           "&pass=" + ce::WideToMultiByte(codePage, query.password) + "&count=15";
}

std::vector<SearchResult> ParseSearchAnswer(std::string_view answer, unsigned codePage) {
    std::vector<SearchResult> results;
    std::size_t start = 0;
    while (start < answer.size()) {
        std::size_t end = answer.find_first_of("\r\n", start);
        // The last line may lack a line break; it then runs to the end of the answer.
        if (end == std::string_view::npos) end = answer.size();
        std::u16string line = ce::MultiByteToWide(codePage, answer.substr(start, end - start));
        // Steps over one break character. A CR LF pair therefore yields an empty line in between,
        // which has no backquote and is skipped.
        start = end + 1;
        if (line.size() > kMaxAnswerLine) line.resize(kMaxAnswerLine);
        const std::size_t first = line.find(u'`');
        // Without a first backquote, npos is passed on, because npos + 1 would wrap to 0 and
        // search from the start.
        const std::size_t second = first == std::u16string::npos ? first : line.find(u'`', first + 1);
        if (second == std::u16string::npos) continue;
        SearchResult result;
        result.artist = line.substr(0, first);
        // In "A`Bc`D" the backquotes are at 1 and 4, so the title is the 2 characters from 2,
        // "Bc". Further backquotes stay in the address.
        result.title = line.substr(first + 1, second - first - 1);
        result.address = ce::ToUtf8(std::u16string_view(line).substr(second + 1));
        results.push_back(std::move(result));
    }
    return results;
}
