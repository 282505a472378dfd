// The calling thread's last error code, as the handheld kept it: set by a failing file call,
// cleared by nothing else. 0 means no error. Values are errno numbers.
#pragma once

#include <cerrno>

namespace ce {

// Reasons of our own, in errno's number space.
inline constexpr unsigned kErrorNotRegularFile = ENODEV;  // a pipe, socket or device given as a file
inline constexpr unsigned kErrorUnknownFormat = ENOEXEC;  // no decoder takes the content

unsigned GetLastError();
void SetLastError(unsigned code);

}  // namespace ce
