// The search and the download as blocking jobs: what they need from the settings and the
// dialog, and what they give back. The dialog runs them on a worker thread.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/main_settings.h"
#include "prefs/lyrics_search/http_fetch.h"
#include "prefs/lyrics_search/lyrics_file_download.h"
#include "prefs/lyrics_search/search_query.h"

struct SearchJob {
    std::int32_t provider = kLyricsProviderBootstrap;
    std::u16string searchUrl;  // empty: bootstrap first
    std::u16string bootstrapUrl;
    std::u16string lrclibUrl;
    SearchQuery query;  // query.searchUrl is filled by the job
    unsigned codePage = 0;
    FetchLimits limits;
};

enum class SearchOutcome { kResults, kNoResults, kNoConnection, kCancelled };

struct SearchAnswer {
    SearchOutcome outcome = SearchOutcome::kNoConnection;
    std::vector<SearchResult> results;
    // The SearchURL setting's new value: the bootstrap's answer, or empty after a failed search.
    std::optional<std::u16string> searchUrl;
};

// The job's values from the settings (SearchURL, the bootstrap address, the account, provider).
SearchJob SearchJobFrom(const MainSettings& settings);
// LyricsBootstrapURL, else "http://<LyricsServiceHost>/songsearch.htm", else empty.
std::u16string BootstrapAddress(const MainSettings& settings);

SearchAnswer RunSearch(const SearchJob& job, const std::atomic<bool>& cancel);

// Where a result goes: the entry's lyrics file, or beside it with .txt for plain lyrics.
std::u16string ResultPath(const std::u16string& lyricsPath, const SearchResult& result);
// Downloads the result's address, or writes the lyrics it carries.
DownloadStatus RunDownload(const std::u16string& path, const SearchResult& result, const FetchLimits& limits,
                           const std::atomic<bool>& cancel);
