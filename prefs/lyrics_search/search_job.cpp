// The lyrics search's requests in order: bootstrap when the search address is unknown, the
// query, the answer's rows; and the download of the chosen row.
#include "prefs/lyrics_search/search_job.h"

#include "platform/base/code_page.h"
#include "platform/res/resources.h"
#include "prefs/lyrics_search/lrclib_api.h"
#include "resources/string_ids.h"

namespace {

// Runs one search or one download as a blocking call and reports through the return value.
// SearchJobFrom copies what a search needs out of the settings, so RunSearch works from the job
// alone. The service's search may take two requests, one for the search address and one for the
// query, while the LRCLIB search takes one. The caller's cancel flag is handed to each request,
// and a cancelled search is reported apart from a failed one.
constexpr std::size_t kBootstrapBytes = 1024;
constexpr std::size_t kAnswerBytes = 10000;

// Whatever is not a cancel becomes kNoConnection, even kOk, which RunServiceSearch passes in when
// the bootstrap page held no address.
SearchAnswer Failed(const FetchResult& fetched) {
    SearchAnswer answer;
    answer.outcome =
        fetched.status == FetchStatus::kCancelled ? SearchOutcome::kCancelled : SearchOutcome::kNoConnection;
    return answer;
}

SearchAnswer WithResults(std::vector<SearchResult> results) {
    SearchAnswer answer;
    answer.outcome = results.empty() ? SearchOutcome::kNoResults : SearchOutcome::kResults;
    answer.results = std::move(results);
    return answer;
}

// The bootstrap page's text as the search address. A line break at its end would make every
// query fail, so trailing white space goes.
std::u16string SearchAddressOf(std::string body, unsigned codePage) {
    // Cut before the conversion, so the limit counts bytes of the page and not characters.
    if (body.size() > kBootstrapBytes) body.resize(kBootstrapBytes);
    std::u16string address = ce::MultiByteToWide(codePage, body);
    while (!address.empty() &&
           (address.back() == u'\n' || address.back() == u'\r' || address.back() == u' ' || address.back() == u'\t')) {
        address.pop_back();
    }
    // Leaves one place for a terminator in an array of kSearchUrlLength characters.
    if (address.size() >= static_cast<std::size_t>(kSearchUrlLength)) address.resize(kSearchUrlLength - 1);
    return address;
}

SearchAnswer RunServiceSearch(const SearchJob& job, const std::atomic<bool>& cancel) {
    // Stays without a value when the job already had an address. The answer then carries no new
    // SearchURL, which differs from carrying an empty one: empty asks for the stored address to be
    // dropped.
    std::optional<std::u16string> bootstrapped;
    std::u16string searchUrl = job.searchUrl;
    if (searchUrl.empty()) {
        const FetchResult page = HttpGet(ce::WideToMultiByte(job.codePage, job.bootstrapUrl), job.limits, cancel);
        if (page.status != FetchStatus::kOk) return Failed(page);
        searchUrl = SearchAddressOf(page.body, job.codePage);
        // A page of nothing but white space ends here, since the query would have no address to go
        // to.
        if (searchUrl.empty()) return Failed(page);
        bootstrapped = searchUrl;
    }
    SearchQuery query = job.query;
    // The job is const and its query comes without an address, so a copy receives the one found
    // above.
    query.searchUrl = searchUrl;
    FetchResult answer = HttpGet(SearchRequest(query, job.codePage), job.limits, cancel);
    if (answer.status != FetchStatus::kOk) {
        SearchAnswer failed = Failed(answer);
        // The next search bootstraps again; a cancel says nothing about the address.
        if (failed.outcome == SearchOutcome::kNoConnection) failed.searchUrl = u"";
        return failed;
    }
    if (answer.body.size() > kAnswerBytes) answer.body.resize(kAnswerBytes);
    SearchAnswer found = WithResults(ParseSearchAnswer(answer.body, job.codePage));
    found.searchUrl = bootstrapped;
    return found;
}

SearchAnswer RunLrclibSearch(const SearchJob& job, const std::atomic<bool>& cancel) {
    const FetchResult answer =
        HttpGet(LrclibSearchRequest(job.lrclibUrl, job.query.artist, job.query.title), job.limits, cancel);
    // Failed leaves searchUrl without a value, so a failed LRCLIB search does not disturb the
    // other provider's stored address.
    if (answer.status != FetchStatus::kOk) return Failed(answer);
    return WithResults(ParseLrclibAnswer(answer.body));
}

}  // namespace

std::u16string BootstrapAddress(const MainSettings& settings) {
    if (settings.LyricsBootstrapURL[0] != u'\0') return settings.LyricsBootstrapURL;
    if (settings.LyricsServiceHost[0] == u'\0') return {};
    return u"http://" + std::u16string(settings.LyricsServiceHost) + u"/songsearch.htm";
}

SearchJob SearchJobFrom(const MainSettings& settings) {
    SearchJob job;
    job.provider = settings.LyricsProvider;
    job.searchUrl = settings.SearchURL;
    job.bootstrapUrl = BootstrapAddress(settings);
    job.lrclibUrl = settings.LrclibURL;
    job.query.user = settings.LyricsServiceUser;
    job.query.password = settings.LyricsServicePassword;
    job.query.language = std::u16string(ce::ResourceText(kStringSearchLanguage));
    return job;
}

SearchAnswer RunSearch(const SearchJob& job, const std::atomic<bool>& cancel) {
    // A provider value other than LRCLIB's, even an unknown one, takes the service's path.
    return job.provider == kLyricsProviderLrclib ? RunLrclibSearch(job, cancel) : RunServiceSearch(job, cancel);
}

std::u16string ResultPath(const std::u16string& lyricsPath, const SearchResult& result) {
    // synced matters only for a result that carries text; one with just an address keeps the
    // entry's lyrics path.
    if (result.text.empty() || result.synced) return lyricsPath;
    const std::size_t dot = lyricsPath.rfind(u'.');
    // For "\Music\song.lrc" the dot is at 11 and the result is "\Music\song.txt". With no dot,
    // rfind gives npos, substr keeps the whole path and .txt is appended.
    return lyricsPath.substr(0, dot) + u".txt";
}

DownloadStatus RunDownload(const std::u16string& path, const SearchResult& result, const FetchLimits& limits,
                           const std::atomic<bool>& cancel) {
    // Carried text wins over the address, and the limits and the cancel flag then play no part.
    if (!result.text.empty()) return SaveLyricsFile(path, result.text);
    return DownloadLyricsFile(path, result.address, limits, cancel);
}
