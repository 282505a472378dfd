// Filling the buffer information string from the engine's figures.
#include "prefs/about/buffer_information.h"

#include <algorithm>

#include "platform/base/wide_format.h"
#include "platform/res/resources.h"
#include "resources/string_ids.h"

namespace {

// Turns the engine's byte counts into whole kilobytes and percentages and puts them into a
// resource string. ReadBufferFigures takes the counts; BufferInformationText formats them, with a
// negative count shown as 0.
int Kilobytes(std::int32_t bytes) { return std::max(bytes, 0) / 1024; }

// 64-bit, so that a buffer past 21 MB does not overflow the product.
int Percent(std::int32_t filled, std::int32_t total) {
    if (total <= 0) return 0;
    // The division drops the fraction, and nothing caps the result at 100: 1000 of 3000 bytes give
    // 100000 / 3000 = 33.
    return static_cast<int>(static_cast<std::uint64_t>(std::max(filled, 0)) * 100 / static_cast<std::uint64_t>(total));
}

}  // namespace

BufferFigures ReadBufferFigures(PlayerEngine* engine) {
    BufferFigures figures;
    mapGetBufferInfo(engine, &figures.outputTotal, &figures.outputFilled, &figures.networkTotal,
                     &figures.networkFilled);
    return figures;
}

std::u16string BufferInformationText(const BufferFigures& figures) {
    const std::u16string format(ce::ResourceText(kStringBufferInformation));
    // The network buffer's three numbers go before the output buffer's, the reverse of
    // BufferFigures, so the string's placeholders must follow this order.
    return ce::WideFormat(format.c_str(), Kilobytes(figures.networkFilled), Kilobytes(figures.networkTotal),
                          Percent(figures.networkFilled, figures.networkTotal), Kilobytes(figures.outputFilled),
                          Kilobytes(figures.outputTotal), Percent(figures.outputFilled, figures.outputTotal));
}
