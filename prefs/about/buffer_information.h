// The about box's text: how full the engine's network and output buffers are.
#pragma once

#include <cstdint>
#include <string>

#include "engine/map_api.h"

// Bytes, as mapGetBufferInfo gives them.
struct BufferFigures {
    std::int32_t outputTotal = 0;
    std::int32_t outputFilled = 0;
    std::int32_t networkTotal = 0;
    std::int32_t networkFilled = 0;
};

BufferFigures ReadBufferFigures(PlayerEngine* engine);

// The buffer information string filled with each buffer's filled and total kilobytes and its
// percentage, 0 % for a buffer of no size.
std::u16string BufferInformationText(const BufferFigures& figures);
