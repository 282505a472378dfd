// The texts a station exchange is made of: where a request goes and what it says, and what the
// response's status line and headers tell. Pure functions over bounded text, for the network
// thread and for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every text of a request (URL, proxy, user agent) fits a 260-byte buffer with its terminator.
inline constexpr std::size_t kRequestTextLimit = 259;
// The response header buffer: the headers and their blank line must end within 2,047 bytes.
inline constexpr std::size_t kHeaderBufferSize = 2048;
// A header value is read up to the end of its line, at most this many bytes.
inline constexpr std::size_t kHeaderValueLimit = 256;

inline constexpr int kDefaultHttpPort = 80;

struct RequestTarget {
    std::string host;  // host name or dotted address to connect to
    int port;
    std::string path;  // what the request line asks for
};

// Where a request for url goes: with a proxy, to the proxy's host and port asking for the whole
// URL; else to the URL's host and port asking for the text from the first "/" after the host
// ("/" when none). Host and port are read as "http://host:port" when the text starts with
// "http://", else as "host:port"; a missing port is 80. False for an empty host, a port outside
// 1 to 65535, or a text that does not fit kRequestTextLimit.
bool ParseRequestTarget(std::string_view url, std::string_view proxy, bool useProxy, RequestTarget* target);

// The GET request for path to host. Empty when a text holds a line break or a zero byte, which
// would change the request's meaning.
std::string FormatStreamRequest(std::string_view path, std::string_view host, std::string_view userAgent);

// The status code from a status line of any protocol ("HTTP/1.0 200 OK", "ICY 200 OK"): the
// number after the first word. -1 when there is none.
int ParseStatusCode(std::string_view response);

// The offset just past the blank line that ends the headers, or 0 while it has not arrived.
std::size_t FindHeaderEnd(std::string_view response);

// The text after "key" and one separator character, up to the end of its line (at most
// kHeaderValueLimit bytes), without leading spaces. The key is looked for anywhere in headers,
// case-sensitively; found tells whether it occurs, the result whether a value was read.
bool ReadHeaderValue(std::string_view headers, std::string_view key, bool* found, std::string* value);

// The value of the first "Location: " line, or false when there is none or it is empty.
bool ParseLocation(std::string_view headers, std::string* location);

// The number after "icy-metaint:"; 0 when absent, not a positive number, or beyond 2^31 - 1.
std::uint32_t ParseMetaInterval(std::string_view headers);

struct StationHeaders {
    bool icyStation;  // one of the station keys occurred
    std::string name;
    std::string genre;
    std::string url;
    std::uint32_t metaInterval;
};

// The station's texts: "icy-name", "ice-name", "icy-genre", "ice-genre", "icy-url", "ice-url" in
// this order, a later key's value replacing an earlier one; and the metadata interval.
StationHeaders ParseStationHeaders(std::string_view headers);
