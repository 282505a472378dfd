// The lyrics service's protocol: the query's text encoding, the search request and the answer's
// result lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A row of the result list. address is where the lyrics download from; text, when the search
// answer carried the lyrics themselves (an LRCLIB-style API), is the file's content instead.
struct SearchResult {
    std::u16string artist;
    std::u16string title;
    std::string address;
    std::string text;
    bool synced = true;  // with text: an LRC file; false: plain lyrics for the .txt fallback
};

// Every byte of text in codePage that is not an ASCII letter becomes %XX (upper-case hex).
std::string EncodeQueryText(std::u16string_view text, unsigned codePage);

struct SearchQuery {
    std::u16string searchUrl;
    std::u16string artist;
    std::u16string title;
    std::u16string language;
    std::u16string user;
    std::u16string password;
};

// "<url>?singer=..&title=..&lang=..&user=..&pass=..&count=15"; artist and title encoded, the
// rest in codePage as given.
std::string SearchRequest(const SearchQuery& query, unsigned codePage);

// The answer's lines, split at CR and LF: "artist`title`address" each; lines with fewer than two
// backquotes are skipped. Lines are converted from codePage, at most 1023 characters each.
std::vector<SearchResult> ParseSearchAnswer(std::string_view answer, unsigned codePage);
