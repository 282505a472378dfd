// Icons of the compiled-in resources, at a size.
#pragma once

#include <cstdint>

#include "platform/gfx/icon.h"

namespace ce {

// Icon id made from its smallest image at least size pixels (else its largest), transparent
// where it is magenta; null for an unknown id. Made once per id and size and shared, as the
// handheld's icon loading shares them: never destroyed by the caller.
HICON ResourceIcon(std::uint16_t id, int size);

}  // namespace ce
