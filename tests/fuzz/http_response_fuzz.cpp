// Fuzzes the parsing of station responses and request targets: every parser must stay inside
// its input and keep its bounds whatever the bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/stream/http_response.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), std::min(size, kHeaderBufferSize - 1));
    ParseStatusCode(input);
    const std::size_t end = FindHeaderEnd(input);
    if (end > input.size()) std::abort();
    const std::string_view headers = end != 0 ? input.substr(0, end) : input;

    std::string location;
    if (ParseLocation(headers, &location) && (location.empty() || location.size() > kHeaderValueLimit)) std::abort();
    const StationHeaders station = ParseStationHeaders(headers);
    if (station.name.size() > kHeaderValueLimit || station.genre.size() > kHeaderValueLimit ||
        station.url.size() > kHeaderValueLimit) {
        std::abort();
    }

    // The same bytes as a URL and as a proxy text.
    RequestTarget target;
    const std::string_view url = input.substr(0, input.size() / 2), proxy = input.substr(input.size() / 2);
    for (const bool useProxy : {false, true}) {
        if (!ParseRequestTarget(url, proxy, useProxy, &target)) continue;
        if (target.host.empty() || target.host.size() > kRequestTextLimit || target.path.size() > kRequestTextLimit ||
            target.port < 1 || target.port > 65535) {
            std::abort();
        }
        FormatStreamRequest(target.path, target.host, "fuzz");
    }
    return 0;
}
