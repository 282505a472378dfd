// The LRCLIB-style search request and its JSON answer.
#include "prefs/lyrics_search/lrclib_api.h"

#include "platform/base/wide_string.h"
#include "prefs/lyrics_search/json_value.h"

namespace {

// Percent-encoding of RFC 3986: the unreserved characters stay.
std::string EncodeComponent(std::u16string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char raw : ce::ToUtf8(text)) {
        const auto byte = static_cast<unsigned char>(raw);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || raw == '-' || raw == '.' || raw == '_' || raw == '~';
        if (unreserved) {
            encoded += raw;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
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
    const JsonValue::Array* entries = document ? document->AsArray() : nullptr;
    if (entries == nullptr) return results;
    for (const JsonValue& entry : *entries) {
        SearchResult result;
        result.artist = ce::FromUtf8(entry.Text("artistName"));
        result.title = ce::FromUtf8(entry.Text("trackName"));
        result.text = entry.Text("syncedLyrics");
        if (result.text.empty()) {
            result.text = entry.Text("plainLyrics");
            result.synced = false;
        }
        if (!result.text.empty()) results.push_back(std::move(result));
    }
    return results;
}
