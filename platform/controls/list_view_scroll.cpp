// Scroll codes to rows.
#include "platform/controls/list_view_scroll.h"

#include <algorithm>
#include <cstdint>

namespace ce {

// Turns scroll bar codes and wheel turns into a wanted first row, and passes the owner's row
// counts back to the bar. The targets may lie outside the list, so a caller has to bring them into
// range; SetScrollRows leaves that to the bar, whose SetInfo clamps top.
int ScrollCodeTarget(const ScrollBarPart& bar, int code, int top, int perPage) {
    // A view too low for one whole row still pages by one row.
    const int page = std::max(1, perPage);
    switch (code) {
        case SB_LINEUP:
            return top - 1;
        case SB_LINEDOWN:
            return top + 1;
        case SB_PAGEUP:
            return top - page;
        case SB_PAGEDOWN:
            return top + page;
        case SB_TOP:
            return 0;
        case SB_BOTTOM: {
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
            bar.GetInfo(&info);
            return info.nMax;
        }
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            bar.GetInfo(&info);
            return info.nTrackPos;
        }
        default:
            return top;
    }
}

int WheelScrollTarget(int top, WPARAM wParam) {
    constexpr int kRowsPerNotch = 3;
    // The high word is signed: one notch forward gives top - 3, one notch back top + 3. Without
    // the cast a backward turn would read as a large forward one.
    return top - static_cast<std::int16_t>(HIWORD(wParam)) / kWheelDelta * kRowsPerNotch;
}

BarChange SetScrollRows(ScrollBarPart& bar, int count, int perPage, int top, const std::function<RECT()>& place) {
    SCROLLINFO previous{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    bar.GetInfo(&previous);
    const SCROLLINFO info{sizeof(SCROLLINFO),
                          SIF_RANGE | SIF_PAGE | SIF_POS,
                          0,
                          std::max(0, count - 1),
                          static_cast<UINT>(std::max(1, perPage)),
                          top,
                          0};
    bar.SetInfo(info);
    const RECT rect = place();
    if (!EqualRect(&rect, &bar.Rect())) {
        bar.SetRect(rect);
        return BarChange::kLayout;
    }
    // The position is compared with what the bar kept, not with info.nPos, since SetInfo may have
    // clamped top.
    const bool changed = previous.nMax != info.nMax || previous.nPage != info.nPage || previous.nPos != bar.Position();
    return changed ? BarChange::kBar : BarChange::kNone;
}

}  // namespace ce
