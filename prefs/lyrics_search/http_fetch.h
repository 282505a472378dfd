// One HTTP GET for the lyrics search, on libcurl: only http and https (redirects too), at most
// five redirects, a body limit, a 15 s connect and a 60 s total limit, and a cancel flag. Blocks
// the calling thread, so the dialog runs it on a worker thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

struct FetchLimits {
    std::size_t maxBody = 1024 * 1024;
    long connectSeconds = 15;
    long totalSeconds = 60;
};

enum class FetchStatus {
    kOk,
    kRefused,  // not an http or https address, or an empty one
    kFailed,  // connection, protocol, a status of 400 or more, too many redirects, time limit
    kTooLarge,
    kCancelled,
};

struct FetchResult {
    FetchStatus status = FetchStatus::kFailed;
    std::string body;
};

// Delivers the body piece by piece; false stops the transfer as failed.
class FetchSink {
public:
    virtual ~FetchSink() = default;
    virtual bool Write(const char* data, std::size_t size) = 0;
};

// Reads the body into result.body (up to maxBody bytes; more is kTooLarge, the body dropped).
FetchResult HttpGet(const std::string& address, const FetchLimits& limits, const std::atomic<bool>& cancel);
// The same, the body going to sink as it arrives (result.body stays empty).
FetchStatus HttpGetInto(const std::string& address, const FetchLimits& limits, const std::atomic<bool>& cancel,
                        FetchSink& sink);
