// Stand-ins for the lyrics services on the loopback server: the bootstrap service (bootstrap
// page, backquote answer, downloads and their failures) and an LRCLIB-style JSON API.
#pragma once

#include <atomic>
#include <string>

#include "tests/support/loopback_http.h"

namespace testsupport {

inline constexpr char kServiceLyrics[] = "[00:01.00]First line\n[00:03.50]Second line\n";
inline constexpr char kLrclibSynced[] = "[00:02.00]Synced from the API\n[00:04.00]Its second line\n";
inline constexpr char kLrclibPlain[] = "Plain first line\nPlain second line\n";

// Paths: /songsearch.htm answers "<base>/search"; /search answers one row per download kind
// ("Ok", "Empty" with no address, "Missing" 404, "Slow", "Large" past 1 MB, "File" redirecting
// to a file: address, "Hops" redirecting six times), none when the title is "Nothing", and 404
// while searchFails. /api/search (LRCLIB) gives a synced and a plain entry, [] for the artist
// "Nobody". slowMs delays /slow and every answer while slowAll.
class LyricsServices {
public:
    LyricsServices();

    std::string Base() const { return server_.Base(); }
    std::string BootstrapUrl() const { return Base() + "/songsearch.htm"; }
    LoopbackHttpServer& Server() { return server_; }

    std::atomic<bool> searchFails{false};
    std::atomic<bool> slowAll{false};
    std::atomic<int> slowMs{30000};

private:
    HttpReply Reply(const std::string& target);
    HttpReply ServiceAnswer(const std::string& target);

    LoopbackHttpServer server_;
};

}  // namespace testsupport
