// The lyrics service stand-ins' answers.
#include "tests/support/lyrics_services.h"

namespace testsupport {
namespace {

// Plays the lyrics services by mapping each request's path to a canned reply. The server calls
// Reply on its connection threads; Reply picks the answer by path and leaves the search rows to
// ServiceAnswer. The public switches are atomic because a test may change them while requests are
// being served.
HttpReply Answer(int status, std::string body, int delayMs = 0) { return {status, std::move(body), {}, delayMs}; }

HttpReply Redirect(std::string location) { return {302, {}, std::move(location), 0}; }

}  // namespace

// server_ is the last member, so the switches exist before its threads start and outlive them when
// it is destroyed.
LyricsServices::LyricsServices() : server_([this](const std::string& target) { return Reply(target); }) {}

HttpReply LyricsServices::ServiceAnswer(const std::string& target) {
    if (searchFails) return Answer(404, "no such search");
    // The ampersands on both sides match the whole value only, so "Nothing Else" still gets the
    // rows.
    if (target.find("&title=Nothing&") != std::string::npos) return Answer(200, "nothing found here\r\n");
    const std::string base = Base();
    std::string answer;
    for (const char* kind : {"Ok", "Empty", "Missing", "Slow", "Large", "File", "Hops"}) {
        const std::string address = std::string(kind) == "Empty" ? "" : base + "/lyrics/" + kind;
        // A row reads "Service artist`Ok`<base>/lyrics/Ok"; the one for Empty ends right after its
        // second backquote.
        answer += std::string("Service artist`") + kind + "`" + address + "\r\n";
    }
    return Answer(200, answer);
}

HttpReply LyricsServices::Reply(const std::string& target) {
    HttpReply reply;
    const auto path = target.substr(0, target.find('?'));
    if (path == "/songsearch.htm") {
        reply = Answer(200, Base() + "/search");
    } else if (path == "/search") {
        reply = ServiceAnswer(target);
    } else if (path == "/lyrics/Ok") {
        reply = Answer(200, kServiceLyrics);
    } else if (path == "/lyrics/Slow") {
        reply = Answer(200, kServiceLyrics, slowMs);
    } else if (path == "/lyrics/Large") {
        // 1048577 bytes, one more than 1 MiB.
        reply = Answer(200, std::string(1024 * 1024 + 1, 'x'));
    } else if (path == "/lyrics/File") {
        reply = Redirect("file:///etc/hostname");
    } else if (path.starts_with("/lyrics/Hops")) {
        // Each hop adds a plus sign, Hops to Hops+ to Hops++, and the prefix test matches again,
        // so the chain ends only when the client stops following.
        reply = Redirect(Base() + path + "+");
    } else if (path == "/api/search") {
        // The doubled backslashes send \n as a JSON escape, which a parser turns into the line
        // breaks of kLrclibSynced and kLrclibPlain.
        reply = Answer(200, target.find("artist_name=Nobody") != std::string::npos
                                ? "[]"
                                : std::string("[{\"id\":1,\"artistName\":\"Api artist\",\"trackName\":\"Synced\","
                                              "\"syncedLyrics\":\"") +
                                      "[00:02.00]Synced from the API\\n[00:04.00]Its second line\\n" +
                                      "\",\"plainLyrics\":\"x\"},{\"id\":2,\"artistName\":\"Api artist\","
                                      "\"trackName\":\"Plain\",\"syncedLyrics\":null,\"plainLyrics\":"
                                      "\"Plain first line\\nPlain second line\\n\"}]");
    } else {
        reply = Answer(404, "not here");
    }
    // Applied after the routing, so it delays error replies and redirects too.
    if (slowAll) reply.delayMs = slowMs;
    return reply;
}

}  // namespace testsupport
