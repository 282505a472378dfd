// Downloading a result into the lyrics file: into a temporary file beside it, renamed over the
// old file only once the whole body arrived, so a failed download keeps the lyrics the user had.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "prefs/lyrics_search/http_fetch.h"

enum class DownloadStatus {
    kSaved,
    kCannotCreate,  // the file or its temporary could not be made or written
    kNoConnection,  // the address was refused or could not be read whole
    kCancelled,
};

DownloadStatus DownloadLyricsFile(std::u16string_view path, const std::string& address, const FetchLimits& limits,
                                  const std::atomic<bool>& cancel);

// The lyrics an answer carried themselves, written the same way.
DownloadStatus SaveLyricsFile(std::u16string_view path, std::string_view bytes);
