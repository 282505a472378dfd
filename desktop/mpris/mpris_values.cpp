// The bus's spelling of the player's values.
#include "desktop/mpris/mpris_values.h"

#include <array>

#include "platform/base/path.h"
#include "platform/base/percent_encoding.h"
#include "platform/base/wide_string.h"

namespace {

// Translates between the player's values and their text on the bus. The functions towards the bus
// return a string for every value, falling back to "Stopped", "None" or the "no track" path; those
// from the bus return nothing for text they do not accept, and the caller chooses between an error
// and silence. kLoopNames serves both directions, its index being the repeat number.
constexpr std::string_view kTrackPrefix = "/org/tavorin/track/";
constexpr std::string_view kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
constexpr std::array<const char*, 3> kLoopNames = {"None", "Playlist", "Track"};

// A file URL keeps the path's separators.
bool IsUrlPathByte(unsigned char byte) { return ce::IsUnreservedUriByte(byte) || byte == '/'; }

}  // namespace

const char* PlaybackStatusName(MprisStatus status) {
    switch (status) {
        case MprisStatus::kPlaying:
            return "Playing";
        case MprisStatus::kPaused:
            return "Paused";
        case MprisStatus::kStopped:
            break;
    }
    return "Stopped";
}

// A number outside 0 to 2 reads as "None" and never indexes past the table.
const char* LoopStatusName(int repeat) {
    return repeat >= 0 && repeat < static_cast<int>(kLoopNames.size()) ? kLoopNames[repeat] : kLoopNames[0];
}

// The match is exact, case included: "Track" gives 2, "track" gives nothing.
std::optional<int> RepeatOfLoopStatus(std::string_view name) {
    for (std::size_t repeat = 0; repeat < kLoopNames.size(); ++repeat) {
        if (name == kLoopNames[repeat]) return static_cast<int>(repeat);
    }
    return std::nullopt;
}

std::string TrackObjectPath(std::int64_t serial) {
    if (serial <= 0) return std::string(kNoTrack);
    return std::string(kTrackPrefix) + std::to_string(serial);
}

std::optional<std::int64_t> TrackSerialOf(std::string_view path) {
    if (path == kNoTrack) return 0;
    if (!path.starts_with(kTrackPrefix)) return std::nullopt;
    const std::string_view digits = path.substr(kTrackPrefix.size());
    // Eighteen digits stay below the 64-bit limit, so the sum in the loop cannot overflow.
    // Refusing a leading zero leaves each serial one spelling: "7" is taken, "07" is not, and 0
    // comes only from the "no track" path.
    if (digits.empty() || digits.size() > 18 || digits.front() == '0') return std::nullopt;
    std::int64_t serial = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        serial = serial * 10 + (digit - '0');
    }
    return serial;
}

std::string LocationUrl(std::u16string_view location) {
    // Anything holding "://" counts as an address and is not encoded again.
    if (location.find(u"://") != std::u16string_view::npos) return ce::ToUtf8(location);
    return "file://" + ce::PercentEncode(ce::NativePath(location), &IsUrlPathByte);
}

std::optional<std::u16string> LocationOfUri(std::string_view uri) {
    if (uri.starts_with("http://") && uri.size() > 7) return ce::FromUtf8(uri);
    constexpr std::string_view kFileScheme = "file://";
    if (!uri.starts_with(kFileScheme)) return std::nullopt;
    std::string_view rest = uri.substr(kFileScheme.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    rest = rest.substr(slash);
    // A query or fragment names no file.
    if (rest.find_first_of("?#") != std::string_view::npos) return std::nullopt;
    // No path can hold a zero byte.
    const std::optional<std::string> bytes = ce::PercentDecode(rest);
    // Tested after decoding, since "%00" becomes a zero byte only there; a malformed escape ends
    // here too.
    if (!bytes || bytes->find('\0') != std::string::npos) return std::nullopt;
    return ce::WidePath(*bytes);
}
