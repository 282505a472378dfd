// Request targets, the GET request and the response headers of an HTTP or ICY station.
#include "engine/stream/http_response.h"

namespace {

constexpr std::string_view kHttpPrefix = "http://";

// The same six characters that isspace accepts in the C locale, but independent of the locale and
// well defined for negative char values.
bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// One more than the largest 32-bit int, so callers recognise a saturated result by comparing with
// it.
constexpr long long kBeyondInt = 0x80000000LL;

// Reads a decimal number the way "%d" does (leading white space, optional sign) into value;
// false when no digit follows. A magnitude beyond the 32-bit range saturates at kBeyondInt.
bool ScanNumber(std::string_view text, std::size_t position, long long* value) {
    while (position < text.size() && IsScanSpace(text[position])) ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    const std::size_t firstDigit = position;
    long long number = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        // Digits past the limit are consumed but no longer added, so no length of input can
        // overflow: 99999999999 stops growing at 9999999999 and is then cut to 2147483648.
        if (number < kBeyondInt) number = number * 10 + (text[position] - '0');
        ++position;
    }
    if (position == firstDigit) return false;
    if (number > kBeyondInt) number = kBeyondInt;
    *value = negative ? -number : number;
    return true;
}

// "%256[^\r\n]" at position: at least one byte.
bool ScanLine(std::string_view text, std::size_t position, std::string* line) {
    if (position >= text.size()) return false;
    std::size_t end = position;
    while (end < text.size() && end - position < kHeaderValueLimit && text[end] != '\r' && text[end] != '\n') ++end;
    // An empty rest of the line counts as no value and leaves the caller's string untouched.
    if (end == position) return false;
    line->assign(text.substr(position, end - position));
    return true;
}

bool HasBreakOrZero(std::string_view text) {
    // The explicit length keeps the zero byte in the search set; without it the view would end
    // after the line feed.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

bool ParseRequestTarget(std::string_view url, std::string_view proxy, bool useProxy, RequestTarget* target) {
    if (url.size() > kRequestTextLimit || proxy.size() > kRequestTextLimit) return false;
    const bool throughProxy = useProxy && !proxy.empty();
    const std::string_view address = throughProxy ? proxy : url;

    std::size_t hostStart = address.starts_with(kHttpPrefix) ? kHttpPrefix.size() : 0;
    // The search starts behind the prefix, whose own colon and slashes would otherwise end the
    // host.
    std::size_t hostEnd = address.find_first_of(":/", hostStart);
    if (hostEnd == std::string_view::npos) hostEnd = address.size();
    if (hostEnd == hostStart) return false;

    long long port = kDefaultHttpPort;
    if (hostEnd < address.size() && address[hostEnd] == ':') {
        long long number = 0;
        // Reading stops at the first character that is no digit, so a path may follow directly.
        // Without digits after the colon the default port stays. An oversized number arrives
        // saturated and fails the range check instead of wrapping into it.
        if (ScanNumber(address, hostEnd + 1, &number)) port = number;
    }
    if (port < 1 || port > 65535) return false;

    target->host.assign(address.substr(hostStart, hostEnd - hostStart));
    target->port = static_cast<int>(port);
    if (throughProxy) {
        target->path.assign(url);
    } else {
        // hostEnd is an offset into address, which is the URL itself in this branch. A URL without
        // a path asks for the root.
        const std::size_t slash = url.find('/', hostEnd);
        target->path.assign(slash == std::string_view::npos ? std::string_view("/") : url.substr(slash));
    }
    return true;
}

std::string FormatStreamRequest(std::string_view path, std::string_view host, std::string_view userAgent) {
    // A line break in one of these texts would end its header line early and let the rest pass as
    // further headers. The result is then empty, which the caller has to check before sending.
    if (HasBreakOrZero(path) || HasBreakOrZero(host) || HasBreakOrZero(userAgent)) return {};
    std::string request;
    // The fixed text is 68 characters long, so the string is allocated once.
    request.reserve(96 + path.size() + host.size() + userAgent.size());
    request.append("GET ").append(path).append(" HTTP/1.0\r\nHost: ").append(host);
    // Icy-MetaData asks the station to insert titles into the audio; the spacing comes back in the
    // header that ParseMetaInterval reads.
    request.append("\r\nAccept: */*\r\nIcy-MetaData:1\r\nUser-Agent: ").append(userAgent).append("\r\n\r\n");
    return request;
}

// The first word is skipped whatever it says, so "HTTP/1.0 200 OK" and "ICY 200 OK" both give 200.
// A missing word or number gives -1.
int ParseStatusCode(std::string_view response) {
    std::size_t position = 0;
    while (position < response.size() && IsScanSpace(response[position])) ++position;
    const std::size_t wordStart = position;
    while (position < response.size() && !IsScanSpace(response[position])) ++position;
    if (position == wordStart) return -1;
    long long code = 0;
    // Both saturated ends are refused, so the cast below cannot lose anything.
    if (!ScanNumber(response, position, &code) || code >= kBeyondInt || code <= -kBeyondInt) return -1;
    return static_cast<int>(code);
}

// Returns the offset of the first body byte. 0 can mean "not complete yet" because a real end is
// at least 4.
std::size_t FindHeaderEnd(std::string_view response) {
    const std::size_t blank = response.find("\r\n\r\n");
    return blank == std::string_view::npos ? 0 : blank + 4;
}

// Takes the first place where the key's exact spelling occurs, even inside another line. found and
// the result differ when the key is there with nothing after it: found is then true and value
// stays as it was.
bool ReadHeaderValue(std::string_view headers, std::string_view key, bool* found, std::string* value) {
    const std::size_t position = headers.find(key);
    *found = position != std::string_view::npos;
    if (!*found) return false;
    std::string line;
    // The extra 1 steps over the colon: "icy-name: Radio" yields " Radio", and the leading blanks
    // are removed below.
    if (!ScanLine(headers, position + key.size() + 1, &line)) return false;
    const std::size_t first = line.find_first_not_of(' ');
    value->assign(first == std::string::npos ? std::string() : line.substr(first));
    return true;
}

bool ParseLocation(std::string_view headers, std::string* location) {
    constexpr std::string_view kKey = "Location: ";
    const std::size_t position = headers.find(kKey);
    // The key already contains the colon and the blank, so the value starts right behind it.
    return position != std::string_view::npos && ScanLine(headers, position + kKey.size(), location);
}

std::uint32_t ParseMetaInterval(std::string_view headers) {
    constexpr std::string_view kKey = "icy-metaint";
    const std::size_t position = headers.find(kKey);
    long long interval = 0;
    if (position == std::string_view::npos || !ScanNumber(headers, position + kKey.size() + 1, &interval)) return 0;
    // A missing, zero, negative or saturated interval all become 0, so callers have one value to
    // test for.
    return interval > 0 && interval < kBeyondInt ? static_cast<std::uint32_t>(interval) : 0;
}

StationHeaders ParseStationHeaders(std::string_view headers) {
    struct StationKey {
        std::string_view key;
        std::string StationHeaders::*text;
    };
    // Order matters where both spellings are present: the later ice- entry replaces the text of
    // the icy- one.
    static constexpr StationKey kKeys[] = {
        {"icy-name", &StationHeaders::name},   {"ice-name", &StationHeaders::name},
        {"icy-genre", &StationHeaders::genre}, {"ice-genre", &StationHeaders::genre},
        {"icy-url", &StationHeaders::url},     {"ice-url", &StationHeaders::url},
    };
    StationHeaders station = {};
    for (const StationKey& entry : kKeys) {
        bool found = false;
        std::string value;
        // A key with nothing behind its colon does not erase a text found earlier, but it still
        // marks the station as an ICY one below.
        if (ReadHeaderValue(headers, entry.key, &found, &value)) station.*entry.text = value;
        station.icyStation = station.icyStation || found;
    }
    station.metaInterval = ParseMetaInterval(headers);
    return station;
}
