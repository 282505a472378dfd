// The per-thread last error code.
#include "platform/base/last_error.h"

namespace ce {

namespace {
thread_local unsigned lastError = 0;
}

unsigned GetLastError() { return lastError; }

void SetLastError(unsigned code) { lastError = code; }

}  // namespace ce
