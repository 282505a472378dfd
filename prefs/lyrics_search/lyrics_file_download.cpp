// The download of a result into a temporary file that replaces the lyrics file on success.
#include "prefs/lyrics_search/lyrics_file_download.h"

#include "platform/base/replace_file.h"

namespace {

// Streams a body through FileSink into the output of a FileReplacement, which DownloadLyricsFile
// commits only when HttpGetInto reports kOk. SaveLyricsFile already holds the bytes and replaces
// the file in one call.
class FileSink final : public FetchSink {
public:
    explicit FileSink(ce::File& file) : file_(file) {}
    bool Write(const char* data, std::size_t size) override {
        // Once a write has failed, no further one is tried.
        failed_ = failed_ || !file_.Write(data, static_cast<std::uint32_t>(size));
        return !failed_;
    }
    bool Failed() const { return failed_; }

private:
    ce::File& file_;
    bool failed_ = false;
};

}  // namespace

DownloadStatus DownloadLyricsFile(std::u16string_view path, const std::string& address, const FetchLimits& limits,
                                  const std::atomic<bool>& cancel) {
    ce::FileReplacement replacement;
    if (!replacement.Begin(path)) return DownloadStatus::kCannotCreate;
    FileSink sink(replacement.Output());
    switch (HttpGetInto(address, limits, cancel, sink)) {
        case FetchStatus::kOk:
            return replacement.Commit() ? DownloadStatus::kSaved : DownloadStatus::kCannotCreate;
        case FetchStatus::kCancelled:
            return DownloadStatus::kCancelled;
        default:
            // A failed write and a lost connection both come back from the fetch as kFailed; the
            // sink's own flag tells them apart, so the user hears about the file and not the
            // network.
            return sink.Failed() ? DownloadStatus::kCannotCreate : DownloadStatus::kNoConnection;
    }
}

DownloadStatus SaveLyricsFile(std::u16string_view path, std::string_view bytes) {
    return ce::ReplaceFile(path, bytes) ? DownloadStatus::kSaved : DownloadStatus::kCannotCreate;
}
