// The streaming page: the network buffer and prebuffer in kilobytes (two per block) and the proxy.
#include <algorithm>

#include "platform/controls/up_down.h"
#include "prefs/options/number_step.h"
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"

namespace {

constexpr int kKilobytesPerBlock = 2;
constexpr int kLowestKilobytes = 4;
constexpr int kHighestKilobytes = 1024;

// The block count an edit's kilobytes give; a number of 3 or less keeps the stored count.
std::int32_t BlocksFrom(int kilobytes, std::int32_t stored) {
    if (kilobytes < kLowestKilobytes) return stored;
    return std::clamp(kilobytes, kLowestKilobytes, kHighestKilobytes) / kKilobytesPerBlock;
}

class StreamingPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override {
        const MapStreamingOptions& streaming = Settings().streaming;
        LimitText(kControlStreamBuffer, 4);
        LimitText(kControlStreamPrebuffer, 4);
        SetNumber(kControlStreamBuffer, streaming.bufferBlocks * kKilobytesPerBlock);
        SetNumber(kControlStreamPrebuffer, streaming.prebufferBlocks * kKilobytesPerBlock);
        ce::SetDlgItemText(page_, kControlStreamProxy, streaming.proxy);
        SetChecked(kControlStreamUseProxy, streaming.useProxy != 0);
    }

    void Apply() override {
        MapStreamingOptions& streaming = Settings().streaming;
        streaming.bufferBlocks = BlocksFrom(Number(kControlStreamBuffer), streaming.bufferBlocks);
        // A prebuffer larger than the buffer could never fill, and the stream would never start.
        streaming.prebufferBlocks =
            std::min(BlocksFrom(Number(kControlStreamPrebuffer), streaming.prebufferBlocks), streaming.bufferBlocks);
        ce::GetDlgItemText(page_, kControlStreamProxy, streaming.proxy, kMapPathLength);
        streaming.useProxy = Checked(kControlStreamUseProxy);
    }

    std::optional<ce::LRESULT> Notify(const ce::NMHDR& header) override {
        if (header.code != ce::UDN_DELTAPOS) return std::nullopt;
        int edit = 0;
        if (header.idFrom == kControlStreamBufferUpDown) edit = kControlStreamBuffer;
        if (header.idFrom == kControlStreamPrebufferUpDown) edit = kControlStreamPrebuffer;
        if (edit == 0) return std::nullopt;
        SetNumber(edit, StepWithin(Number(edit), AsksLarger(header), kKilobytesPerBlock, kLowestKilobytes,
                                   kHighestKilobytes));
        return 1;
    }
};

}  // namespace

ce::INT_PTR StreamingPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<StreamingPage>(page, message, wParam, lParam);
}
