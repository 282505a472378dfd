// The handheld's sizes at 96 dpi, scaled like every other layout size.
#include "platform/ui/system_metrics.h"

#include "platform/base/dpi.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace ce {

// Each query is answered afresh: a case picks a 96-dpi length and passes it through ScaleX for
// widths or ScaleY for heights. The screen size comes straight from Screen and the double-click
// distance from a shared constant, both without scaling here. Nothing is cached, so callers get
// whatever the screen and the scaling report at the time of the call.
int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return Screen::Get().Size().cx;
        case SM_CYSCREEN:
            return Screen::Get().Size().cy;
        // Cases are grouped by axis, not by scroll bar: both CX values scale horizontally, both CY
        // values vertically.
        case SM_CXVSCROLL:
        case SM_CXHSCROLL:
            return ScaleX(13);
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
            return ScaleY(13);
        case SM_CYCAPTION:
        case SM_CYMENU:
            return ScaleY(26);
        case SM_CXBORDER:
            return ScaleX(1);
        case SM_CYBORDER:
            return ScaleY(1);
        case SM_CXDLGFRAME:
        case SM_CXEDGE:
            return ScaleX(2);
        case SM_CYDLGFRAME:
        case SM_CYEDGE:
            return ScaleY(2);
        case SM_CXICON:
            return ScaleX(32);
        case SM_CYICON:
            return ScaleY(32);
        case SM_CXSMICON:
            return ScaleX(16);
        case SM_CYSMICON:
            return ScaleY(16);
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return kDoubleClickDistance;
        default:
            return 0;
    }
}

}  // namespace ce
