// The LRCLIB-style search request and its JSON answer.
#include "prefs/lyrics_search/lrclib_api.h"

#include "platform/base/percent_encoding.h"
#include "platform/base/wide_string.h"
#include "prefs/lyrics_search/json_value.h"

namespace {

// Builds the search address and turns the JSON answer into results. LrclibSearchRequest passes
// artist and title through EncodeComponent, so that an '&' in a name cannot begin another
// parameter. ParseLrclibAnswer takes its strings from the tree that ParseJson built.
std::string EncodeComponent(std::u16string_view text) {
    return ce::PercentEncode(ce::ToUtf8(text), &ce::IsUnreservedUriByte);
}

}  // namespace

std::string LrclibSearchRequest(std::u16string_view baseUrl, std::u16string_view artist, std::u16string_view title) {
    std::string base = ce::ToUtf8(baseUrl);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/api/search?artist_name=" + EncodeComponent(artist) + "&track_name=" + EncodeComponent(title);
}

std::vector<SearchResult> ParseLrclibAnswer(std::string_view answer) {
    std::vector<SearchResult> results;
    const std::optional<JsonValue> document = ParseJson(answer);
    // Points into document, which therefore has to outlive the loop.
    const JsonValue::Array* entries = document ? document->AsArray() : nullptr;
    if (entries == nullptr) return results;
    for (const JsonValue& entry : *entries) {
        SearchResult result;
        result.artist = ce::FromUtf8(entry.Text("artistName"));
        result.title = ce::FromUtf8(entry.Text("trackName"));
        result.text = entry.Text("syncedLyrics");
        // Synced lyrics win; plain ones are taken only without them and are marked as not synced.
        // An entry that is no object yields empty texts and is dropped below.
        if (result.text.empty()) {
            result.text = entry.Text("plainLyrics");
            result.synced = false;
        }
        if (!result.text.empty()) results.push_back(std::move(result));
    }
    return results;
}
