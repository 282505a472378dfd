// The lyrics search's HTTP GET on libcurl, with the limits that keep a network answer harmless.
#include "prefs/lyrics_search/http_fetch.h"

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace {

// Performs one blocking GET and sorts the way it ended into a FetchStatus. HttpGetInto checks the
// scheme, sets up a curl handle and lends both callbacks one Transfer that lives on its stack:
// OnBody counts the bytes and passes them to the sink, OnProgress polls the cancel flag. HttpGet
// runs the same path with a string as the sink.
constexpr long kMaxRedirects = 5;
constexpr char kAgent[] = "Tavorin (Linux)";

struct CurlRelease {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct Transfer {
    const FetchLimits& limits;
    const std::atomic<bool>& cancel;
    FetchSink& sink;
    std::size_t received = 0;
    bool tooLarge = false;
    bool sinkFailed = false;
};

// Any return value other than the piece's size makes libcurl abort the transfer. The limit is
// checked before the write, so the sink never gets more than maxBody bytes: with a limit of
// 1048576 and 1048000 received, a piece of 576 bytes passes and one of 577 is refused whole.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    if (transfer.received + bytes > transfer.limits.maxBody) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.received += bytes;
    if (!transfer.sink.Write(data, bytes)) {
        transfer.sinkFailed = true;
        return 0;
    }
    return bytes;
}

// A nonzero result ends curl_easy_perform with CURLE_ABORTED_BY_CALLBACK. libcurl calls this while
// no data arrives too, so a stalled transfer can still be cancelled.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->cancel.load() ? 1 : 0;
}

bool IsWebAddress(std::string_view address) {
    const auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (std::size_t index = 0; index < scheme.size(); ++index) {
            const char c = address[index];
            if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != scheme[index]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void GlobalInitOnce() {
    // A function-local static is initialised once even when several threads arrive together, which
    // matters as fetches run on worker threads.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

class StringSink final : public FetchSink {
public:
    explicit StringSink(std::string& body) : body_(body) {}
    bool Write(const char* data, std::size_t size) override {
        body_.append(data, size);
        return true;
    }

private:
    std::string& body_;
};

}  // namespace

FetchStatus HttpGetInto(const std::string& address, const FetchLimits& limits, const std::atomic<bool>& cancel,
                        FetchSink& sink) {
    if (!IsWebAddress(address)) return FetchStatus::kRefused;
    GlobalInitOnce();
    const std::unique_ptr<CURL, CurlRelease> handle(curl_easy_init());
    if (handle == nullptr) return FetchStatus::kFailed;
    CURL* curl = handle.get();
    Transfer transfer{limits, cancel, sink};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // A redirect to file:, ftp: or any other protocol fails rather than being followed.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.totalSeconds);
    // Stops an answer whose announced length is over the limit; OnBody's count covers one that
    // announces none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBody));
    // Keeps libcurl from using signals for its timeouts, which do not go with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this the page sent with a 404 would arrive as a body and count as kOk.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // direct, as the design asks
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; OnProgress, and with it the cancel flag, works only with
    // this at 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) return FetchStatus::kOk;
    // The flag is needed because a piece refused by OnBody shows up only as a general write error,
    // which would end as kFailed.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return FetchStatus::kTooLarge;
    if (code == CURLE_ABORTED_BY_CALLBACK) return FetchStatus::kCancelled;
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return FetchStatus::kRefused;
    return FetchStatus::kFailed;
}

FetchResult HttpGet(const std::string& address, const FetchLimits& limits, const std::atomic<bool>& cancel) {
    FetchResult result;
    StringSink sink(result.body);
    result.status = HttpGetInto(address, limits, cancel, sink);
    if (result.status != FetchStatus::kOk) result.body.clear();
    return result;
}
