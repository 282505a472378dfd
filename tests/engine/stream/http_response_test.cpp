// Request targets, the request text and the parsing of station response headers.
#include "engine/stream/http_response.h"

#include <gtest/gtest.h>

namespace {

// Feeds fixed URLs, header texts and status lines to the station protocol functions and compares
// what they return. The functions under test take text and give back values or an output
// parameter, so no connection is needed. The cases follow the course of a request: splitting URL
// and proxy into host, port and path, formatting the request bytes, then reading the status code,
// header end, station texts, metadata interval and redirect target from the answer. Most of them
// sit at limits: longest texts, ports out of range, missing values and numbers too large for their
// type.
struct TargetCase {
    const char* url;
    const char* proxy;
    bool useProxy;
    bool accepted;
    const char* host;
    int port;
    const char* path;
};

TEST(RequestTargetTest, HostPortAndPathComeFromUrlOrProxy) {
    // A port that is not a number falls back to 80 ("abc", or nothing after the colon), while a
    // number outside 1 to 65535 refuses the URL, as 0, 65536 and -80 show. A colon counts as a
    // port separator only before the first slash, so "/a:b/c" stays a path.
    const TargetCase cases[] = {
        {"http://radio.example:8000/stream", "", false, true, "radio.example", 8000, "/stream"},
        {"http://radio.example", "", false, true, "radio.example", 80, "/"},
        {"http://radio.example/", "", false, true, "radio.example", 80, "/"},
        {"http://10.0.0.1:8080", "", false, true, "10.0.0.1", 8080, "/"},
        {"http://radio.example:/live", "", false, true, "radio.example", 80, "/live"},
        {"http://radio.example:abc/live", "", false, true, "radio.example", 80, "/live"},
        {"http://radio.example/a:b/c", "", false, true, "radio.example", 80, "/a:b/c"},
        // Through a proxy the request asks for the whole URL; the proxy may lack "http://".
        {"http://radio.example:8000/stream", "http://cache.lan:3128", true, true, "cache.lan", 3128,
         "http://radio.example:8000/stream"},
        {"http://radio.example/stream", "cache.lan:3128", true, true, "cache.lan", 3128, "http://radio.example/stream"},
        {"http://radio.example/stream", "cache.lan", true, true, "cache.lan", 80, "http://radio.example/stream"},
        // A proxy that is off or empty is not used.
        {"http://radio.example/stream", "cache.lan:3128", false, true, "radio.example", 80, "/stream"},
        {"http://radio.example/stream", "", true, true, "radio.example", 80, "/stream"},
        {"http://", "", false, false, "", 0, ""},
        {"http://:8000/stream", "", false, false, "", 0, ""},
        {"http://radio.example:0/", "", false, false, "", 0, ""},
        {"http://radio.example:65536/", "", false, false, "", 0, ""},
        {"http://radio.example:-80/", "", false, false, "", 0, ""},
        {"http://radio.example:99999999999999999999/", "", false, false, "", 0, ""},
    };
    for (const TargetCase& entry : cases) {
        SCOPED_TRACE(std::string(entry.url) + " via " + entry.proxy);
        RequestTarget target = {};
        ASSERT_EQ(ParseRequestTarget(entry.url, entry.proxy, entry.useProxy, &target), entry.accepted);
        // A refused URL promises nothing about target, so its fields are compared only for
        // accepted ones.
        if (!entry.accepted) continue;
        EXPECT_EQ(target.host, entry.host);
        EXPECT_EQ(target.port, entry.port);
        EXPECT_EQ(target.path, entry.path);
    }
}

TEST(RequestTargetTest, TextsBeyondTheirBuffersAreRefusedNotCut) {
    RequestTarget target = {};
    const std::string longest = "http://" + std::string(kRequestTextLimit - 7, 'h');
    ASSERT_TRUE(ParseRequestTarget(longest, "", false, &target));
    EXPECT_EQ(target.host.size(), kRequestTextLimit - 7);
    EXPECT_FALSE(ParseRequestTarget(longest + "h", "", false, &target));
    EXPECT_FALSE(ParseRequestTarget("http://a/", "http://" + std::string(kRequestTextLimit, 'p'), true, &target));
}

TEST(StreamRequestTest, RequestBytesAreExact) {
    EXPECT_EQ(FormatStreamRequest("/stream", "radio.example", "Tavorin (WindowsCE)"),
              "GET /stream HTTP/1.0\r\nHost: radio.example\r\nAccept: */*\r\nIcy-MetaData:1\r\n"
              "User-Agent: Tavorin (WindowsCE)\r\n\r\n");
}

TEST(StreamRequestTest, LineBreaksCannotAddHeaders) {
    // A carriage return, line feed or zero byte in one of the three parts makes the result empty
    // instead of letting the part start a header line of its own.
    EXPECT_EQ(FormatStreamRequest("/a\r\nX-Evil: 1", "h", "agent"), "");
    EXPECT_EQ(FormatStreamRequest("/a", "h\n", "agent"), "");
    // The length 7 is given because a plain literal would end at the zero byte and hide it from
    // the check.
    EXPECT_EQ(FormatStreamRequest("/a", "h", std::string("agent\0x", 7)), "");
}

TEST(ResponseStatusTest, NumberAfterTheFirstWord) {
    // The first word is not compared with a known protocol name, so "ICY" and "HTTP/1.0" read
    // alike, and spaces before either word are skipped. A second word that is missing, not a
    // number or too large for an int gives -1.
    const std::pair<const char*, int> cases[] = {
        {"HTTP/1.0 200 OK\r\n", 200},
        {"ICY 200 OK\r\n", 200},
        {"HTTP/1.1 302 Found\r\n", 302},
        {"HTTP/1.0 404 Not Found\r\n", 404},
        {"  ICY  200\r\n", 200},
        {"ICY OK\r\n", -1},
        {"", -1},
        {"HTTP/1.0", -1},
        {"HTTP/1.0 99999999999 x", -1},
    };
    for (const auto& [line, code] : cases) EXPECT_EQ(ParseStatusCode(line), code) << line;
}

TEST(ResponseHeadersTest, HeaderEndIsAfterTheBlankLine) {
    EXPECT_EQ(FindHeaderEnd("ICY 200 OK\r\nicy-name:x\r\n\r\nAUDIO"), 26u);
    EXPECT_EQ(FindHeaderEnd("ICY 200 OK\r\nicy-name:x\r\n\r"), 0u);
}

TEST(ResponseHeadersTest, StationTextsInKeyOrderIceReplacingIcy) {
    const StationHeaders station = ParseStationHeaders(
        "ICY 200 OK\r\nice-name: Ice Name\r\nicy-name:Icy Name\r\nicy-genre:  Jazz \r\nicy-url:http://radio.example\r\n"
        "icy-metaint:8192\r\n\r\n");
    EXPECT_TRUE(station.icyStation);
    // The ice-name line comes first in the text and still wins, so the choice depends on the key
    // and not on which line is last.
    EXPECT_EQ(station.name, "Ice Name");
    // Spaces before a value are dropped, the one after "Jazz" is kept.
    EXPECT_EQ(station.genre, "Jazz ");
    EXPECT_EQ(station.url, "http://radio.example");
    EXPECT_EQ(station.metaInterval, 8192u);
}

TEST(ResponseHeadersTest, PlainHttpServerIsNoStation) {
    const StationHeaders station = ParseStationHeaders("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n");
    EXPECT_FALSE(station.icyStation);
    EXPECT_EQ(station.metaInterval, 0u);
    EXPECT_TRUE(station.name.empty());
}

TEST(ResponseHeadersTest, ValuesAreBoundedAndMayBeEmpty) {
    const StationHeaders station =
        ParseStationHeaders("ICY 200 OK\r\nicy-name:" + std::string(600, 'n') + "\r\nicy-genre:\r\n\r\n");
    // An empty genre is no error: the response still counts as a station, and the 600-character
    // name is cut to the limit rather than refused.
    EXPECT_TRUE(station.icyStation);
    EXPECT_EQ(station.name.size(), kHeaderValueLimit);
    EXPECT_TRUE(station.genre.empty());
    // A key at the very end of the text has no value to read.
    bool found = false;
    std::string value;
    // The key being present and its value being readable are reported apart: found becomes true
    // although the call returns false.
    EXPECT_FALSE(ReadHeaderValue("icy-name", "icy-name", &found, &value));
    EXPECT_TRUE(found);
}

TEST(ResponseHeadersTest, MetaIntervalNeedsAPositiveNumber) {
    // Zero stands for "no metadata in the stream", so values that are negative, unreadable or too
    // large for 32 bits end there too. The key is compared with its case, which is why
    // "Icy-MetaInt" gives 0.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"icy-metaint:16000\r\n", 16000},
        {"icy-metaint: 32\r\n", 32},
        {"icy-metaint:0\r\n", 0},
        {"icy-metaint:-5\r\n", 0},
        {"icy-metaint:x\r\n", 0},
        {"icy-metaint:99999999999\r\n", 0},
        {"icy-metaint", 0},
        {"Icy-MetaInt:100\r\n", 0},
    };
    for (const auto& [headers, interval] : cases) EXPECT_EQ(ParseMetaInterval(headers), interval) << headers;
}

TEST(ResponseHeadersTest, LocationLine) {
    std::string location;
    ASSERT_TRUE(ParseLocation("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:9/x\r\n\r\n", &location));
    EXPECT_EQ(location, "http://127.0.0.1:9/x");
    // Both an empty value and a key in lower case count as no redirect target.
    EXPECT_FALSE(ParseLocation("HTTP/1.0 302 Found\r\nLocation: \r\n\r\n", &location));
    EXPECT_FALSE(ParseLocation("HTTP/1.0 302 Found\r\nlocation: http://a/\r\n\r\n", &location));
    // A line that simply ends with the text is accepted, and its 407-character value is cut to the
    // header limit.
    ASSERT_TRUE(ParseLocation("Location: http://" + std::string(400, 'a'), &location));
    EXPECT_EQ(location.size(), kHeaderValueLimit);
}

}  // namespace
