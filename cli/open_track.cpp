// Opening a track in the engine, which names the reason of a refusal itself (a pipe or device is
// refused without waiting, a file it cannot decode is an unknown format).
#include "cli/open_track.h"

#include "platform/base/last_error.h"

bool OpenTrack(PlayerEngine* engine, const std::u16string& path, unsigned* reason) {
    ce::SetLastError(0);
    if (mapOpen(engine, path.c_str()) != 0) return true;
    *reason = ce::GetLastError() != 0 ? ce::GetLastError() : ce::kErrorUnknownFormat;
    return false;
}
