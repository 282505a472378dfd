// The file is checked first, so that a pipe or device never reaches the engine and every refusal
// has its reason; what passes the check and still does not open is a format no decoder takes.
#include "cli/open_track.h"

#include "cli/failure.h"
#include "platform/base/last_error.h"

bool OpenTrack(PlayerEngine* engine, const std::u16string& path, unsigned* reason) {
    *reason = ReadableFileReason(path);
    if (*reason != 0) {
        mapClose(engine);
        return false;
    }
    if (mapOpen(engine, path.c_str()) != 0) return true;
    *reason = ce::kErrorUnknownFormat;
    return false;
}
