// Milliseconds since an arbitrary start, 32 bits wide so that it wraps as the handheld's did:
// compare ticks only through unsigned differences.
#pragma once

#include <cstdint>

namespace ce {

std::uint32_t GetTickCount();
void Sleep(std::uint32_t milliseconds);

}  // namespace ce
