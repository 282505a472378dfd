// The trackbar's window class: range, position and ticks, the geometry along and across the
// channel, drawing, and the pointer and key input that move the thumb.
#include "platform/controls/trackbar.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/controls/control.h"
#include "platform/controls/control_look.h"
#include "platform/ui/window_object.h"

namespace ce {

namespace {

// Sizes across the channel and the thumb's extent along it, for the current client size.
struct Geometry {
    int length;  // of the client area along the channel
    int margin;  // kept free at every edge for the focus frame
    int thumbLength;
    int thumbThickness;
    int thumbAcross;  // where the thumb starts across the channel
    int travel;  // pixels the thumb's start moves from the minimum to the maximum
    int tickLength;
    int tickGap;
    bool ticksBefore;  // above (left of) the thumb
    bool ticksAfter;
};

// State splits into the range and position, the tick and step settings, and the press in progress.
// Program messages change the first two through the setters without notifying. Pointer and key
// input goes through Press, Drag, Timer and KeyDown, which move the thumb with SetPosition and
// then tell the parent with Notify. Pixels are never stored: Measure works them out again for
// drawing and for hit testing, so both agree after a resize or a style change.
class Trackbar final : public Control {
public:
    Trackbar(HWND window, const CREATESTRUCT&) : Control(window) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // kDragging ties the thumb to the pointer; kPaging leaves the movement to the repeat timer,
    // which steps toward target_. kIdle also covers key input, which is tracked by keyMoved_
    // instead.
    enum class Mode { kIdle, kDragging, kPaging };

    bool Vertical() const { return (Style() & TBS_VERT) != 0; }
    // Written with max outermost so that a reversed range still has an answer, the minimum;
    // std::clamp would be undefined there.
    int Clamp(int position) const { return std::max(minimum_, std::min(maximum_, position)); }
    // Until a page is set it follows the range: 0 to 100 gives 20, and 0 to 3 gives 1 because the
    // division yields 0.
    int PageSize() const { return pageSet_ ? pageSize_ : std::max(1, (maximum_ - minimum_) / 5); }

    Geometry Measure() const;
    int Along(POINT point) const { return Vertical() ? point.y : point.x; }
    RECT Oriented(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const;
    int ThumbStart(const Geometry& geometry, int position) const;
    int PositionAt(const Geometry& geometry, int thumbStart) const;
    RECT ThumbRect(const Geometry& geometry, int position) const;
    RECT ChannelRect(const Geometry& geometry) const;
    std::vector<int> TickPositions() const;
    void Paint() override;
    // Shares the path of the button release; EndTracking returns at once when idle, so a press
    // ended from both sides is reported once.
    void PressEnded() override { EndTracking(); }

    void InvalidateThumb() const;
    void SetPosition(int position, bool redraw);
    void SetRange(int minimum, int maximum, bool redraw);
    bool SetTick(int position);
    LRESULT Tick(std::size_t index) const;
    void ClearTicks(bool redraw);
    void SetTickFrequency(int frequency);
    // Both return the size before.
    int SetPageSize(int size);
    int SetLineSize(int size);
    void GetThumbRect(RECT* rect) const;
    void GetChannelRect(RECT* rect) const;

    // Each returns false when the parent destroyed the control while it was notified.
    bool Notify(int code) const;
    bool UserMove(int position, int code);
    bool PageTowardTarget();

    void Press(POINT point);
    void Drag(POINT point);
    void EndTracking();
    void Timer(UINT_PTR id);
    bool KeyStep(int key, int* code, int* target) const;
    void KeyDown(int key);
    void KeyUp(int key);

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    // Ignored while pageSet_ is false, so a stored 0 can be told apart from a page that was never
    // set.
    int pageSize_ = 0;
    bool pageSet_ = false;
    int lineSize_ = 1;
    int frequency_ = 1;
    std::vector<int> ticks_;  // set by TBM_SETTIC, sorted
    Mode mode_ = Mode::kIdle;
    int grabOffset_ = 0;  // from the thumb's start to the point pressed
    // -1 toward the minimum, 1 toward the maximum; fixed at the press, so a hold never turns
    // round.
    int pageDirection_ = 0;
    POINT target_{0, 0};  // the point a channel hold pages toward
    bool keyMoved_ = false;  // a key press moved the thumb and its release ends the track
};

// Works out the layout from the client size and style. If the scale calls return their argument
// and a line is 1 pixel, a 200 by 40 horizontal bar with ticks below gets margin 2, a tick zone of
// 6 and room 30. The thumb is then 20 thick starting at 7 across and 11 long, and its travel is
// 200 - 4 - 11 = 185.
Geometry Trackbar::Measure() const {
    RECT client;
    GetClientRect(window_, &client);
    const bool vertical = Vertical();
    const int length = vertical ? client.bottom : client.right;
    const int thickness = vertical ? client.right : client.bottom;
    const std::uint32_t style = Style();
    const bool ticks = (style & TBS_NOTICKS) == 0;
    Geometry geometry{};
    geometry.length = length;
    geometry.margin = ControlLineWidth() + ScaleX(1);
    geometry.tickLength = ScaleY(4);
    geometry.tickGap = ScaleY(2);
    // TBS_BOTH takes precedence over TBS_TOP: with both bits set, ticks appear on both sides.
    geometry.ticksBefore = ticks && (style & (TBS_BOTH | TBS_TOP)) != 0;
    geometry.ticksAfter = ticks && ((style & TBS_BOTH) != 0 || (style & TBS_TOP) == 0);
    const int zone = geometry.tickLength + geometry.tickGap;
    const int room =
        thickness - 2 * geometry.margin - (geometry.ticksBefore ? zone : 0) - (geometry.ticksAfter ? zone : 0);
    // A client area thinner than the margins and tick zones makes room negative; the thumb still
    // keeps one pixel.
    geometry.thumbThickness = std::max(1, std::min(room, ScaleY(20)));
    geometry.thumbAcross =
        geometry.margin + (geometry.ticksBefore ? zone : 0) + std::max(0, room - geometry.thumbThickness) / 2;
    geometry.thumbLength = std::max(ScaleX(5), geometry.thumbThickness * 11 / 20);
    // Zero when the bar is too short for the thumb; PositionAt relies on this being checked before
    // it divides.
    geometry.travel = std::max(0, length - 2 * geometry.margin - geometry.thumbLength);
    return geometry;
}

// The rest of the code computes in along and across terms; the swap to x and y for a vertical bar
// happens here.
RECT Trackbar::Oriented(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const {
    return Vertical() ? RECT{acrossStart, alongStart, acrossEnd, alongEnd}
                      : RECT{alongStart, acrossStart, alongEnd, acrossEnd};
}

// Maps a position to the pixel where the thumb starts, rounding down. With margin 2, travel 185
// and range 0 to 100, position 50 gives 2 + 9250 / 100 = 94. An empty or reversed range parks the
// thumb at the margin. The product is taken in 64 bits because range times pixels can exceed an
// int.
int Trackbar::ThumbStart(const Geometry& geometry, int position) const {
    const std::int64_t span = maximum_ - minimum_;
    if (span <= 0) {
        return geometry.margin;
    }
    return geometry.margin + static_cast<int>((Clamp(position) - minimum_) * std::int64_t{geometry.travel} / span);
}

// The inverse of ThumbStart, rounded to the nearest position: start 94 gives (92 * 100 + 92) / 185
// = 50 again. When the range has more steps than the travel has pixels, several positions share a
// pixel and a drag reaches just one of them.
int Trackbar::PositionAt(const Geometry& geometry, int thumbStart) const {
    if (geometry.travel <= 0 || maximum_ <= minimum_) {
        return minimum_;
    }
    // A pointer dragged past either end of the channel lands on the minimum or maximum.
    const std::int64_t offset = std::clamp(thumbStart - geometry.margin, 0, geometry.travel);
    const std::int64_t span = maximum_ - minimum_;
    return minimum_ + static_cast<int>((offset * span + geometry.travel / 2) / geometry.travel);
}

RECT Trackbar::ThumbRect(const Geometry& geometry, int position) const {
    const int start = ThumbStart(geometry, position);
    return Oriented(start, start + geometry.thumbLength, geometry.thumbAcross,
                    geometry.thumbAcross + geometry.thumbThickness);
}

// Centred on the thumb's thickness, so it follows the thumb when ticks push it to one side. The
// thickness is at least two frame lines plus one pixel, which leaves some fill visible between
// them.
RECT Trackbar::ChannelRect(const Geometry& geometry) const {
    const int thickness = std::max(ScaleY(4), 2 * ControlLineWidth() + 1);
    const int top = geometry.thumbAcross + (geometry.thumbThickness - thickness) / 2;
    return Oriented(geometry.margin, geometry.length - geometry.margin, top, top + thickness);
}

// Merges the ends, the ticks set by message and the automatic ones. Range 0 to 10 with frequency 3
// and a set tick at 6 gives 0, 3, 6, 9, 10. TBM_GETNUMTICS counts this list, so it matches what
// Paint draws.
std::vector<int> Trackbar::TickPositions() const {
    std::vector<int> positions;
    if ((Style() & TBS_NOTICKS) != 0) {
        return positions;
    }
    positions.push_back(minimum_);
    if (maximum_ > minimum_) {
        positions.push_back(maximum_);
    }
    for (int tick : ticks_) {
        // SetRange keeps stored ticks that fall outside the new range, so they are filtered here
        // and show again if the range grows back.
        if (tick > minimum_ && tick < maximum_) {
            positions.push_back(tick);
        }
    }
    if ((Style() & TBS_AUTOTICKS) != 0) {
        // The counter is 64 bits wide so that stepping past a maximum near the int limit cannot
        // wrap. The loop ends because SetTickFrequency keeps frequency_ at 1 or more.
        for (std::int64_t tick = std::int64_t{minimum_} + frequency_; tick < maximum_; tick += frequency_) {
            positions.push_back(static_cast<int>(tick));
        }
    }
    // Sorting has to come first, since std::unique drops only neighbouring duplicates.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

void Trackbar::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    const Geometry geometry = Measure();
    const bool enabled = IsWindowEnabled(window_);
    FillRect(dc, &paint.paint, ControlBackground(window_, dc, WM_CTLCOLORSTATIC, GetSysColorBrush(COLOR_WINDOW)));

    const RECT channel = ChannelRect(geometry);
    FillRect(dc, &channel, GetSysColorBrush(COLOR_BTNFACE));
    DrawControlFrame(dc, channel, false);

    const HBRUSH ink = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const int line = ControlLineWidth();
    const int beforeEnd = geometry.thumbAcross - geometry.tickGap;
    const int afterStart = geometry.thumbAcross + geometry.thumbThickness + geometry.tickGap;
    for (int tick : TickPositions()) {
        // Marks line up with the middle of the thumb as it would stand at that position, not with
        // its leading edge.
        const int along = ThumbStart(geometry, tick) + geometry.thumbLength / 2 - line / 2;
        if (geometry.ticksBefore) {
            const RECT mark = Oriented(along, along + line, beforeEnd - geometry.tickLength, beforeEnd);
            FillRect(dc, &mark, ink);
        }
        if (geometry.ticksAfter) {
            const RECT mark = Oriented(along, along + line, afterStart, afterStart + geometry.tickLength);
            FillRect(dc, &mark, ink);
        }
    }

    // Drawn after the channel so that it covers it.
    DrawButtonFace(dc, ThumbRect(geometry, position_), mode_ == Mode::kDragging, false, enabled);
    if (GetFocus() == window_) {
        RECT client;
        GetClientRect(window_, &client);
        DrawControlFocus(dc, client);
    }
    EndPaint(window_, &paint);
}

void Trackbar::InvalidateThumb() const {
    const RECT thumb = ThumbRect(Measure(), position_);
    InvalidateRect(window_, &thumb, false);
}

void Trackbar::SetPosition(int position, bool redraw) {
    position = Clamp(position);
    if (position == position_) {
        return;
    }
    // Only the old and the new thumb areas change.
    if (redraw) {
        InvalidateThumb();
    }
    // Has to stay between the two InvalidateThumb calls, which compute the rectangle from
    // position_.
    position_ = position;
    if (redraw) {
        InvalidateThumb();
    }
}

// The position is pulled into the new range even when redraw is false: 80 becomes 50 when the
// range shrinks to 0 to 50.
void Trackbar::SetRange(int minimum, int maximum, bool redraw) {
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = Clamp(position_);
    if (redraw) {
        InvalidateRect(window_, nullptr, false);
    }
}

// The binary search keeps ticks_ sorted and free of duplicates; setting an existing tick again
// still succeeds.
bool Trackbar::SetTick(int position) {
    if (position < minimum_ || position > maximum_) {
        return false;
    }
    const auto place = std::lower_bound(ticks_.begin(), ticks_.end(), position);
    if (place == ticks_.end() || *place != position) {
        ticks_.insert(place, position);
    }
    InvalidateRect(window_, nullptr, false);
    return true;
}

// Indexes follow sorted order, not the order of setting, so inserting a lower tick shifts the
// later ones.
LRESULT Trackbar::Tick(std::size_t index) const { return index < ticks_.size() ? ticks_[index] : -1; }

void Trackbar::ClearTicks(bool redraw) {
    ticks_.clear();
    if (redraw) {
        InvalidateWhole();
    }
}

void Trackbar::SetTickFrequency(int frequency) {
    frequency_ = std::max(1, frequency);
    InvalidateWhole();
}

// Reports the size in effect, not the raw field: the first call on a 0 to 100 range returns 20.
int Trackbar::SetPageSize(int size) {
    const int previous = PageSize();
    pageSize_ = size;
    pageSet_ = true;
    return previous;
}

int Trackbar::SetLineSize(int size) {
    const int previous = lineSize_;
    lineSize_ = size;
    return previous;
}

void Trackbar::GetThumbRect(RECT* rect) const {
    if (rect != nullptr) {
        *rect = ThumbRect(Measure(), position_);
    }
}

void Trackbar::GetChannelRect(RECT* rect) const {
    if (rect != nullptr) {
        *rect = ChannelRect(Measure());
    }
}

// The parent may destroy the control during the send, so the handle is copied first and no member
// is read afterwards. Callers must likewise touch no member after a false result. The high word
// holds 16 bits of the position, so for larger values the parent has to ask with TBM_GETPOS.
bool Trackbar::Notify(int code) const {
    const HWND window = window_;
    const bool thumb = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    SendMessage(GetParent(window), Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, thumb ? position_ : 0),
                reinterpret_cast<LPARAM>(window));
    return IsWindow(window);
}

// The position changes before the parent hears of it, so a TBM_GETPOS from its handler sees the
// new value. A move that clamping reduces to nothing sends no message and counts as success.
bool Trackbar::UserMove(int position, int code) {
    if (Clamp(position) == position_) {
        return true;
    }
    SetPosition(position, true);
    return Notify(code);
}

// Moves one page if the thumb still lies on the starting side of the target. With the 200 pixel
// bar of Measure, range 0 to 100 and a hold at 150, pages of 20 take the thumb's start from 2 to
// 39, 76, 113 and 150, where it covers the point. Overshooting flips the direction, which also
// stops the move instead of swinging back.
bool Trackbar::PageTowardTarget() {
    const Geometry geometry = Measure();
    const int start = ThumbStart(geometry, position_);
    const int along = Along(target_);
    const int direction = along < start ? -1 : (along >= start + geometry.thumbLength ? 1 : 0);
    // The hold stops once the thumb has reached the point.
    if (direction != pageDirection_) {
        // The mode stays kPaging, so dragging the target further the same way resumes paging at
        // the next repeat.
        return true;
    }
    return UserMove(position_ + direction * PageSize(), direction < 0 ? TB_PAGEUP : TB_PAGEDOWN);
}

void Trackbar::Press(POINT point) {
    if (GetFocus() != window_) {
        SetFocus(window_);
    }
    // Keeps moves and the release coming here when the pointer leaves the control.
    SetCapture(window_);
    const Geometry geometry = Measure();
    const int start = ThumbStart(geometry, position_);
    const int along = Along(point);
    if (along >= start && along < start + geometry.thumbLength) {
        mode_ = Mode::kDragging;
        // Without this the thumb's start would jump to the pointer on the first move.
        grabOffset_ = along - start;
        InvalidateThumb();
        return;
    }
    mode_ = Mode::kPaging;
    target_ = point;
    pageDirection_ = along < start ? -1 : 1;
    // Started before the first page because that page notifies the parent, which may destroy the
    // control; nothing may follow it here.
    StartPressRepeat();
    PageTowardTarget();
}

// While paging, only the target is updated and the timer does the moving. While dragging, a grab 6
// pixels into the thumb and a pointer at 110 put the start at 104, which is position 55 in the
// example of Measure.
void Trackbar::Drag(POINT point) {
    if (mode_ == Mode::kPaging) {
        target_ = point;
        return;
    }
    if (mode_ != Mode::kDragging) {
        return;
    }
    const Geometry geometry = Measure();
    const int position = PositionAt(geometry, Along(point) - grabOffset_);
    if (position != position_) {
        SetPosition(position, true);
        Notify(TB_THUMBTRACK);
    }
}

// A drag reports TB_THUMBPOSITION and then TB_ENDTRACK; a channel hold reports TB_ENDTRACK alone.
// The mode is copied first because it decides this after mode_ has been reset.
void Trackbar::EndTracking() {
    const Mode mode = mode_;
    if (mode == Mode::kIdle) {
        return;
    }
    // Idle first, so the capture change that ReleaseCapture sends finds nothing to end.
    mode_ = Mode::kIdle;
    StopPressRepeat();
    ReleaseOwnCapture();
    if (mode == Mode::kDragging) {
        // The thumb was drawn pressed during the drag and has to be drawn raised again, even if it
        // never moved.
        InvalidateThumb();
        if (!Notify(TB_THUMBPOSITION)) {
            return;
        }
    }
    Notify(TB_ENDTRACK);
}

void Trackbar::Timer(UINT_PTR id) {
    if (mode_ == Mode::kPaging && PressRepeatDue(id)) {
        PageTowardTarget();
    }
}

// Gives the code and the unclamped target for a key; callers clamp. KeyUp uses just the result, to
// recognise the keys that move the thumb.
bool Trackbar::KeyStep(int key, int* code, int* target) const {
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            *code = TB_LINEUP;
            *target = position_ - lineSize_;
            return true;
        case VK_RIGHT:
        case VK_DOWN:
            *code = TB_LINEDOWN;
            *target = position_ + lineSize_;
            return true;
        case VK_PRIOR:
            *code = TB_PAGEUP;
            *target = position_ - PageSize();
            return true;
        case VK_NEXT:
            *code = TB_PAGEDOWN;
            *target = position_ + PageSize();
            return true;
        case VK_HOME:
            *code = TB_TOP;
            *target = minimum_;
            return true;
        case VK_END:
            *code = TB_BOTTOM;
            *target = maximum_;
            return true;
        default:
            return false;
    }
}

void Trackbar::KeyDown(int key) {
    int code = 0;
    int target = 0;
    // A key pressed at the end of the range sets nothing, so its release sends no TB_ENDTRACK.
    if (KeyStep(key, &code, &target) && Clamp(target) != position_) {
        // Set before UserMove, after which the control may be gone. Auto-repeat sends a code per
        // step but one TB_ENDTRACK at the release.
        keyMoved_ = true;
        UserMove(target, code);
    }
}

void Trackbar::KeyUp(int key) {
    int code = 0;
    int target = 0;
    if (keyMoved_ && KeyStep(key, &code, &target)) {
        // Cleared before notifying for the same reason.
        keyMoved_ = false;
        Notify(TB_ENDTRACK);
    }
}

LRESULT Trackbar::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Meaningful just for the messages that carry a redraw flag in wParam; others use wParam for
    // an index, a key or a timer.
    const bool redraw = wParam != 0;
    switch (message) {
        case TBM_GETPOS:
            return position_;
        case TBM_GETRANGEMIN:
            return minimum_;
        case TBM_GETRANGEMAX:
            return maximum_;
        case TBM_GETTIC:
            return Tick(wParam);
        case TBM_SETTIC:
            return SetTick(static_cast<int>(lParam)) ? 1 : 0;
        case TBM_SETPOS:
            SetPosition(static_cast<int>(lParam), redraw);
            return 0;
        case TBM_SETRANGE:
            // The two words are unsigned, so this form covers 0 to 65535; negative or larger
            // limits need the two messages below, which take a full int.
            SetRange(LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam)), redraw);
            return 0;
        // Each end is applied on its own and clamps the position at once. Going from 0 to 100 at
        // position 50 to 200 to 300, minimum first, gives position 200 while the range is briefly
        // reversed.
        case TBM_SETRANGEMIN:
            SetRange(static_cast<int>(lParam), maximum_, redraw);
            return 0;
        case TBM_SETRANGEMAX:
            SetRange(minimum_, static_cast<int>(lParam), redraw);
            return 0;
        case TBM_CLEARTICS:
            ClearTicks(redraw);
            return 0;
        case TBM_GETNUMTICS:
            return static_cast<LRESULT>(TickPositions().size());
        case TBM_SETTICFREQ:
            SetTickFrequency(static_cast<int>(wParam));
            return 0;
        case TBM_SETPAGESIZE:
            return SetPageSize(static_cast<int>(lParam));
        case TBM_GETPAGESIZE:
            return PageSize();
        case TBM_SETLINESIZE:
            return SetLineSize(static_cast<int>(lParam));
        case TBM_GETLINESIZE:
            return lineSize_;
        case TBM_GETTHUMBRECT:
            GetThumbRect(reinterpret_cast<RECT*>(lParam));
            return 0;
        case TBM_GETCHANNELRECT:
            GetChannelRect(reinterpret_cast<RECT*>(lParam));
            return 0;
        // Asks a dialog to leave the arrow keys to the control instead of moving the focus with
        // them.
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateWhole();
            return 0;
        case WM_LBUTTONDOWN:
            Press(PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            Drag(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            EndTracking();
            return 0;
        case WM_TIMER:
            Timer(wParam);
            return 0;
        case WM_KEYDOWN:
            KeyDown(static_cast<int>(wParam));
            return 0;
        case WM_KEYUP:
            KeyUp(static_cast<int>(wParam));
            return 0;
        default:
            return Control::Handle(message, wParam, lParam);
    }
}

}  // namespace

// The layout depends on the client size, so any resize has to redraw the whole control.
bool RegisterTrackbarClass() { return RegisterWindowObjectClass<Trackbar>(kTrackbarClass, CS_HREDRAW | CS_VREDRAW); }

}  // namespace ce
