// The scroll bar's geometry, drawing and press handling, shared by every control that scrolls.
#include "platform/controls/scroll_bar_part.h"

#include <algorithm>

#include "platform/base/dpi.h"
#include "platform/controls/control_look.h"

namespace ce {

namespace {

// Computes the arrows, track and thumb afresh from the rectangle, range, page and position
// whenever it paints or hit-tests, so no stored geometry can go stale. A press runs from MouseDown
// through MouseMove and Timer to MouseUp or Cancel, with pressed_ naming the zone held throughout.
// The part sends scroll codes but does not move position_ itself: the receiver answers with
// SetInfo. During a thumb drag trackPosition_ takes the place of position_ in the layout, so the
// thumb follows the pointer even if the receiver does not.
int Length(const RECT& rect, bool vertical) { return vertical ? rect.bottom - rect.top : rect.right - rect.left; }

// A rectangle of the part cut along its length, from start to end (absolute coordinates).
RECT Slice(const RECT& rect, bool vertical, int start, int end) {
    return vertical ? RECT{rect.left, start, rect.right, end} : RECT{start, rect.top, end, rect.bottom};
}

}  // namespace

ScrollBarPart::ScrollBarPart(bool vertical) : vertical_(vertical) {}

void ScrollBarPart::SetRect(const RECT& rect) { rect_ = rect; }

// The last position still shows a full page: a range of 0 to 99 with a page of 10 ends at 90. A
// page of 0 means no page size, and the position may reach the maximum itself.
int ScrollBarPart::MaxPosition() const {
    const int last = page_ == 0 ? max_ : max_ - static_cast<int>(page_) + 1;
    return std::max(min_, last);
}

bool ScrollBarPart::Needed() const { return MaxPosition() > min_; }

// The order matters: the page is limited by the new range, and the position by both, so a call
// that changes only the range or page can also move the position. Fields outside fMask keep their
// values. Returns the position after clamping.
int ScrollBarPart::SetInfo(const SCROLLINFO& info) {
    if ((info.fMask & SIF_RANGE) != 0) {
        min_ = info.nMin;
        // A maximum below the minimum becomes an empty scroll range of one position, which keeps
        // the clamps below valid.
        max_ = std::max(info.nMin, info.nMax);
    }
    if ((info.fMask & SIF_PAGE) != 0) {
        page_ = info.nPage;
    }
    // The page never exceeds the range; a range this wide stays in int arithmetic.
    const long long range = static_cast<long long>(max_) - min_ + 1;
    page_ = static_cast<UINT>(std::min<long long>(page_, range));
    if ((info.fMask & (SIF_RANGE | SIF_PAGE)) != 0) {
        keepDisabled_ = (info.fMask & SIF_DISABLENOSCROLL) != 0;
    }
    if ((info.fMask & SIF_POS) != 0) {
        position_ = info.nPos;
    }
    position_ = std::clamp(position_, min_, MaxPosition());
    // A receiver usually sets the position in answer to SB_THUMBTRACK; the drag's own position
    // must not be overwritten by that.
    if (pressed_ != Zone::kThumb) {
        trackPosition_ = position_;
    }
    return position_;
}

void ScrollBarPart::GetInfo(SCROLLINFO* info) const {
    if ((info->fMask & SIF_RANGE) != 0) {
        info->nMin = min_;
        info->nMax = max_;
    }
    if ((info->fMask & SIF_PAGE) != 0) {
        info->nPage = page_;
    }
    if ((info->fMask & SIF_POS) != 0) {
        info->nPos = position_;
    }
    if ((info->fMask & SIF_TRACKPOS) != 0) {
        // Outside a thumb drag there is no separate track position, so the current position is
        // given.
        info->nTrackPos = pressed_ == Zone::kThumb ? trackPosition_ : position_;
    }
}

void ScrollBarPart::SetNotifyTarget(HWND target, HWND notifyHandle) {
    notifyTarget_ = target;
    notifyHandle_ = notifyHandle;
}

// Works along one axis, vertical or horizontal, and leaves the thumb rectangle empty when there is
// nothing to scroll or no room for it; HitTest and Paint rely on that empty rectangle.
ScrollBarPart::Layout ScrollBarPart::ComputeLayout() const {
    const int start = vertical_ ? rect_.top : rect_.left;
    const int length = Length(rect_, vertical_);
    // In a very short bar the two arrows share the length and leave no track.
    const int arrowSize = std::min(GetSystemMetrics(vertical_ ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2);
    Layout layout{};
    layout.lineUp = Slice(rect_, vertical_, start, start + arrowSize);
    layout.lineDown = Slice(rect_, vertical_, start + length - arrowSize, start + length);
    layout.track = Slice(rect_, vertical_, start + arrowSize, start + length - arrowSize);
    const int trackLength = length - 2 * arrowSize;
    const int minimumThumb = vertical_ ? ScaleY(10) : ScaleX(10);
    if (!Needed() || trackLength < minimumThumb) {
        return layout;
    }
    const long long range = static_cast<long long>(max_) - min_ + 1;
    // A track of 100 pixels, a range of 0 to 99 and a page of 25 give a thumb of 25 and a travel
    // of 75. Position 30 out of at most 75 then puts the thumb 75 * 30 / 75 = 30 pixels into the
    // track.
    int thumbLength = page_ == 0 ? minimumThumb : static_cast<int>(trackLength * static_cast<long long>(page_) / range);
    thumbLength = std::clamp(thumbLength, minimumThumb, trackLength);
    const int shown = pressed_ == Zone::kThumb ? trackPosition_ : position_;
    const long long travel = trackLength - thumbLength;
    // The divisor cannot be zero, since Needed() was checked above.
    const int offset = static_cast<int>(travel * (static_cast<long long>(shown) - min_) / (MaxPosition() - min_));
    const int thumbStart = start + arrowSize + offset;
    layout.thumb = Slice(rect_, vertical_, thumbStart, thumbStart + thumbLength);
    return layout;
}

// The inverse of the thumb placement in ComputeLayout; thumbStart counts from the start of the
// track, not of the bar. With a travel of 4 pixels and 10 positions, pixel 1 is position 2.5 and
// gives (10 + 2) / 4 = 3.
int ScrollBarPart::PositionForThumb(const Layout& layout, int thumbStart) const {
    const int travel = Length(layout.track, vertical_) - Length(layout.thumb, vertical_);
    if (travel <= 0) {
        return min_;
    }
    const int offset = std::clamp(thumbStart, 0, travel);
    const long long span = static_cast<long long>(MaxPosition()) - min_;
    // Rounded, so each pixel of travel lands on the nearest position.
    return min_ + static_cast<int>((offset * span + travel / 2) / travel);
}

ScrollBarPart::Zone ScrollBarPart::HitTest(const Layout& layout, POINT point) const {
    if (!PtInRect(&rect_, point)) {
        return Zone::kNone;
    }
    if (PtInRect(&layout.lineUp, point)) {
        return Zone::kLineUp;
    }
    if (PtInRect(&layout.lineDown, point)) {
        return Zone::kLineDown;
    }
    // Without a thumb the track has no page areas, so a press there does nothing.
    if (IsRectEmpty(&layout.thumb)) {
        return Zone::kNone;
    }
    if (PtInRect(&layout.thumb, point)) {
        return Zone::kThumb;
    }
    return Along(point) < (vertical_ ? layout.thumb.top : layout.thumb.left) ? Zone::kPageUp : Zone::kPageDown;
}

void ScrollBarPart::Paint(HDC dc) const {
    if (IsRectEmpty(&rect_)) {
        return;
    }
    const Layout layout = ComputeLayout();
    const bool enabled = Needed();
    FillRect(dc, &layout.track, GetSysColorBrush(COLOR_SCROLLBAR));
    // The pressed page area darkens until the thumb reaches the pointer.
    if ((pressed_ == Zone::kPageUp || pressed_ == Zone::kPageDown) && pointerInZone_) {
        const int thumbStart = vertical_ ? layout.thumb.top : layout.thumb.left;
        const int thumbEnd = vertical_ ? layout.thumb.bottom : layout.thumb.right;
        const int trackStart = vertical_ ? layout.track.top : layout.track.left;
        const int trackEnd = vertical_ ? layout.track.bottom : layout.track.right;
        const RECT area = pressed_ == Zone::kPageUp ? Slice(rect_, vertical_, trackStart, thumbStart)
                                                    : Slice(rect_, vertical_, thumbEnd, trackEnd);
        FillRect(dc, &area, GetSysColorBrush(COLOR_BTNSHADOW));
    }
    // An arrow looks pressed only while the pointer is over it, whereas a dragged thumb stays
    // pressed wherever the pointer goes.
    const bool upPressed = pressed_ == Zone::kLineUp && pointerInZone_;
    const bool downPressed = pressed_ == Zone::kLineDown && pointerInZone_;
    DrawButtonFace(dc, layout.lineUp, upPressed, false, enabled);
    DrawButtonFace(dc, layout.lineDown, downPressed, false, enabled);
    DrawArrowGlyph(dc, layout.lineUp, vertical_ ? ArrowDirection::kUp : ArrowDirection::kLeft, enabled);
    DrawArrowGlyph(dc, layout.lineDown, vertical_ ? ArrowDirection::kDown : ArrowDirection::kRight, enabled);
    if (!IsRectEmpty(&layout.thumb)) {
        DrawButtonFace(dc, layout.thumb, pressed_ == Zone::kThumb, false, true);
    }
}

void ScrollBarPart::Redraw(HWND owner) const { InvalidateRect(owner, &rect_, false); }

// The word that carries position in wParam has 16 bits, so a receiver with a longer range has to
// ask for SIF_TRACKPOS during a drag. SendMessage returns after the receiver has handled the code,
// so the position may have changed by then.
void ScrollBarPart::Send(HWND owner, int code, int position) const {
    const HWND target = notifyTarget_ != nullptr ? notifyTarget_ : owner;
    SendMessage(target, vertical_ ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position),
                reinterpret_cast<LPARAM>(notifyHandle_));
}

void ScrollBarPart::SendZoneCode(HWND owner) const {
    switch (pressed_) {
        case Zone::kLineUp:
            Send(owner, SB_LINEUP, 0);
            break;
        case Zone::kLineDown:
            Send(owner, SB_LINEDOWN, 0);
            break;
        case Zone::kPageUp:
            Send(owner, SB_PAGEUP, 0);
            break;
        case Zone::kPageDown:
            Send(owner, SB_PAGEDOWN, 0);
            break;
        default:
            break;
    }
}

// True means the press belongs to the bar, even when it is disabled and nothing starts, so the
// owner does not treat it as a click on its content.
bool ScrollBarPart::MouseDown(HWND owner, POINT point) {
    if (IsRectEmpty(&rect_) || !PtInRect(&rect_, point)) {
        return false;
    }
    const Layout layout = ComputeLayout();
    const Zone zone = Needed() ? HitTest(layout, point) : Zone::kNone;
    if (zone == Zone::kNone) {
        return true;
    }
    pressed_ = zone;
    pointerInZone_ = true;
    lastPoint_ = point;
    SetCapture(owner);
    if (zone == Zone::kThumb) {
        // Remembers where the thumb was gripped, so it does not jump: a thumb starting at 45 and
        // pressed at 50 keeps an offset of 5.
        grabOffset_ = Along(point) - (vertical_ ? layout.thumb.top : layout.thumb.left);
        trackPosition_ = position_;
    } else {
        repeating_ = false;
        // The first step is sent at once and the timer brings the next after a longer delay, so a
        // short click scrolls a single step.
        SetTimer(owner, kScrollRepeatTimer, kFirstRepeatDelayMs, nullptr);
        SendZoneCode(owner);
    }
    Redraw(owner);
    return true;
}

bool ScrollBarPart::MouseMove(HWND owner, POINT point) {
    if (pressed_ == Zone::kNone) {
        return false;
    }
    lastPoint_ = point;
    const Layout layout = ComputeLayout();
    if (pressed_ == Zone::kThumb) {
        const int trackStart = vertical_ ? layout.track.top : layout.track.left;
        const int position = PositionForThumb(layout, Along(point) - grabOffset_ - trackStart);
        // Several pixels can map to the same position, so the receiver hears only real changes.
        // The new position is stored before sending, because the receiver may read it back through
        // GetInfo.
        if (position != trackPosition_) {
            trackPosition_ = position;
            Redraw(owner);
            Send(owner, SB_THUMBTRACK, position);
        }
        return true;
    }
    const bool inZone = HitTest(layout, point) == pressed_;
    // Leaving the zone keeps the press but pauses the repeat in Timer; coming back resumes it.
    if (inZone != pointerInZone_) {
        pointerInZone_ = inZone;
        Redraw(owner);
    }
    return true;
}

bool ScrollBarPart::MouseUp(HWND owner, POINT point) {
    if (pressed_ == Zone::kNone) {
        return false;
    }
    // Takes in the release point first, since the pointer may have moved after the last
    // WM_MOUSEMOVE.
    if (pressed_ == Zone::kThumb) {
        MouseMove(owner, point);
    }
    const Zone released = pressed_;
    const int finalPosition = trackPosition_;
    // Cleared first: releasing the capture comes back as WM_CAPTURECHANGED, which cancels.
    pressed_ = Zone::kNone;
    KillTimer(owner, kScrollRepeatTimer);
    if (released == Zone::kThumb) {
        Send(owner, SB_THUMBPOSITION, finalPosition);
    }
    // Another window may have taken the capture while the message above was handled, and its
    // capture must stay.
    if (GetCapture() == owner) {
        ReleaseCapture();
    }
    Send(owner, SB_ENDSCROLL, 0);
    Redraw(owner);
    return true;
}

// Ends a press without SB_THUMBPOSITION: the thumb goes back to the position the receiver last
// set. The receiver still gets SB_ENDSCROLL, as after a normal release.
void ScrollBarPart::Cancel(HWND owner) {
    if (pressed_ == Zone::kNone) {
        return;
    }
    pressed_ = Zone::kNone;
    trackPosition_ = position_;
    KillTimer(owner, kScrollRepeatTimer);
    Send(owner, SB_ENDSCROLL, 0);
    Redraw(owner);
}

bool ScrollBarPart::Timer(HWND owner, UINT_PTR timerId) {
    if (timerId != kScrollRepeatTimer) {
        return false;
    }
    // A tick can still arrive after the press has ended, and a thumb drag does not repeat, so the
    // timer is just stopped.
    if (pressed_ == Zone::kNone || pressed_ == Zone::kThumb) {
        KillTimer(owner, kScrollRepeatTimer);
        return true;
    }
    if (!repeating_) {
        repeating_ = true;
        // Setting a timer with the same id replaces the running one, which switches from the first
        // delay to the shorter repeat period.
        SetTimer(owner, kScrollRepeatTimer, kRepeatPeriodMs, nullptr);
    }
    // A page repeat stops once the thumb has come under the pointer.
    const bool inZone = HitTest(ComputeLayout(), lastPoint_) == pressed_;
    if (inZone != pointerInZone_) {
        pointerInZone_ = inZone;
        Redraw(owner);
    }
    // The zone is tested against the last known point on each tick, because the thumb moves under
    // a resting pointer that sends no mouse messages.
    if (inZone) {
        SendZoneCode(owner);
    }
    return true;
}

}  // namespace ce
