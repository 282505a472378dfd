// The decoder page: the output buffer, its prebuffer and the decoder's switches.
#include <algorithm>

#include "platform/controls/up_down.h"
#include "prefs/options/number_step.h"
#include "prefs/options/option_pages.h"
#include "resources/control_ids.h"

namespace {

// Edits the output buffer's length, its prebuffer percentage and the decoder's switches. Init
// fills the controls from the output settings, and Apply reads them back, forcing both numbers
// into range. In between, Notify answers the up-down arrows by rewriting the edit's text only, so
// a step reaches the settings no earlier than Apply. Arrows and Apply use the same limits.
constexpr int kBufferLowest = 20;
constexpr int kBufferHighest = 5000;

struct DecoderBox {
    int control;
    std::int32_t MapOutputOptions::*field;
};

// Init and Apply both go through this table, so a switch added here is shown and stored without
// further code.
constexpr CheckBoxField<MapOutputOptions> kBoxes[] = {
    {kControlDecoderFade, &MapOutputOptions::fade},
    {kControlDecoderScanCompletely, &MapOutputOptions::scanCompletely},
    {kControlDecoderSuppressZeroSamples, &MapOutputOptions::suppressZeroSamples},
    {kControlDecoderAlwaysOpenDevice, &MapOutputOptions::alwaysOpenDevice},
};

class DecoderPage : public OptionPage {
public:
    using OptionPage::OptionPage;

    void Init() override {
        const MapOutputOptions& output = Settings().output;
        // Four digits are enough for 5000 and three for 100, but they still let 9999 or 999 be
        // typed, so Apply has to clamp.
        LimitText(kControlDecoderBufferLength, 4);
        LimitText(kControlDecoderPrebuffer, 3);
        SetNumber(kControlDecoderBufferLength, output.bufferLenMs);
        SetNumber(kControlDecoderPrebuffer, output.prebufferPercent);
        ShowBoxes(kBoxes, output);
    }

    void Apply() override {
        MapOutputOptions& output = Settings().output;
        // A typed 7 is stored as 20 and 9999 as 5000.
        output.bufferLenMs = std::clamp(Number(kControlDecoderBufferLength), kBufferLowest, kBufferHighest);
        output.prebufferPercent = std::clamp(Number(kControlDecoderPrebuffer), 0, 100);
        StoreBoxes(kBoxes, output);
    }

    std::optional<ce::LRESULT> Notify(const ce::NMHDR& header) override {
        // Other notifications get no result from this page.
        if (header.code != ce::UDN_DELTAPOS) return std::nullopt;
        const bool larger = AsksLarger(header);
        if (header.idFrom == kControlDecoderBufferLengthUpDown) {
            // Read from the edit and not from the settings, so a step starts at what the user has
            // typed but not yet applied.
            const int value = Number(kControlDecoderBufferLength);
            SetNumber(kControlDecoderBufferLength, StepWithin(value, larger, 50, kBufferLowest, kBufferHighest));
        } else if (header.idFrom == kControlDecoderPrebufferUpDown) {
            SetNumber(kControlDecoderPrebuffer, StepWithin(Number(kControlDecoderPrebuffer), larger, 5, 0, 100));
        } else {
            return std::nullopt;
        }
        return 1;  // the page wrote the text; the control keeps out of it
    }
};

}  // namespace

ce::INT_PTR DecoderPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return OptionPageProcedure<DecoderPage>(page, message, wParam, lParam);
}
