// The second provider: an LRCLIB-style web API. The search answer is a JSON array whose entries
// carry the lyrics themselves (synced as LRC, else plain text), so a download needs no request.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prefs/lyrics_search/search_query.h"

// "<base>/api/search?artist_name=..&track_name=..", the values UTF-8 and percent-encoded.
std::string LrclibSearchRequest(std::u16string_view baseUrl, std::u16string_view artist, std::u16string_view title);

// Entries without lyrics are left out; nothing for an answer that is no JSON array.
std::vector<SearchResult> ParseLrclibAnswer(std::string_view answer);
