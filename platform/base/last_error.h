// The calling thread's last error code, as the handheld kept it: set by a failing file call,
// cleared by nothing else. 0 means no error. Values are errno numbers.
#pragma once

namespace ce {

unsigned GetLastError();
void SetLastError(unsigned code);

}  // namespace ce
