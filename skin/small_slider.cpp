// The SmallSlider window class: its range, position and mark, the pre-drawn background, painting
// and the key and pen input that move the thumb.
#include "skin/small_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/dpi.h"
#include "platform/controls/control.h"
#include "platform/controls/trackbar.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/window_object.h"
#include "resources/picture_ids.h"
#include "skin/bitmap_operations.h"
#include "skin/built_in_picture.h"
#include "skin/memory_dc.h"

namespace {

using namespace ce;

constexpr COLORREF kTrackColour = RGB(192, 192, 192);

// One thumb bitmap shared by all sliders. InstallSmallSlider fills it and ReleaseSmallSlider frees
// it; no slider owns it.
HBITMAP& Thumb() {
    static HBITMAP thumb = nullptr;
    return thumb;
}

int ThumbSize() { return ScaleX(11); }

// Handle sorts messages into two paths. SetPosition, SetRange and SetMark serve the program and
// stay silent, while keys and pen go through MoveTo, which also tells the parent. The track and
// mark are drawn ahead into background_, and Paint adds the focus frame and thumb, so a move needs
// no new background.
class SmallSlider final : public Control {
public:
    SmallSlider(HWND window, const CREATESTRUCT&) : Control(window) {}
    ~SmallSlider() override { FreeBackground(); }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    SIZE ClientSize() const;
    int Centre() const { return ClientSize().cx / 2; }
    // std::clamp requires that min_ is not above max_.
    int Clamp(int value) const { return std::clamp(value, min_, max_); }
    int ValueToY(int value) const;
    int YToValue(int y) const;

    void FreeBackground();
    void BuildBackground();
    void Paint() override;
    void Resized(int width, int height) override;
    // Ends the drag without moving the thumb, so later pen moves are ignored.
    void PressEnded() override { dragging_ = false; }

    void Rebuild();
    void SetMark(int value);
    void SetPosition(bool redraw, int value);
    void SetRange(int minimum, int maximum);
    void MoveTo(int value);
    void KeyDown(int key);
    void PenDown(POINT point);
    void PenMove(POINT point);
    void PenUp();

    int pos_ = 0;
    int min_ = 0;
    int max_ = 0;
    int mark_ = 0;
    bool dragging_ = false;
    // Owned by this slider and rebuilt when the size, range or mark changes; null while the client
    // area is empty.
    HBITMAP background_ = nullptr;
};

SIZE SmallSlider::ClientSize() const {
    RECT client;
    GetClientRect(window_, &client);
    return SIZE{client.right, client.bottom};
}

// Gives the top edge of the thumb, not its middle, so the travel is the height less one thumb.
// With height 111, thumb 11 and range 0 to 20, value 5 lies at 100 / 20 * 5 = 25.
int SmallSlider::ValueToY(int value) const {
    // An empty range would divide by zero; the thumb then rests at the top.
    if (min_ == max_) return 0;
    const double travel = ClientSize().cy - ThumbSize();
    return static_cast<int>(std::trunc(travel / (max_ - min_) * (value - min_)));
}

int SmallSlider::YToValue(int y) const {
    const int travel = ClientSize().cy - ThumbSize();
    const double value = travel == 0 ? 0.0 : std::trunc(double(max_ - min_) / travel * y + min_);
    return static_cast<int>(std::clamp(value, double(min_), double(max_)));
}

void SmallSlider::FreeBackground() {
    if (background_ != nullptr) DeleteObject(background_);
    background_ = nullptr;
}

void SmallSlider::BuildBackground() {
    // Freeing first leaves background_ null if the size check returns early, and Paint then skips
    // the copy.
    FreeBackground();
    const SIZE size = ClientSize();
    if (size.cx <= 0 || size.cy <= 0) return;
    const HDC screen = GetDC(window_);
    background_ = CreateCompatibleBitmap(screen, size.cx, size.cy);
    ReleaseDC(window_, screen);
    MemoryDc dc(background_);
    if (!dc.Holds()) return;
    const RECT whole{0, 0, size.cx, size.cy};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const int cx = size.cx / 2;
    if (min_ != max_) {
        // Half a thumb is added so that the line runs through the middle of a thumb standing at
        // the mark's value.
        const int y = ValueToY(mark_) + ScaleX(5);
        const RECT mark{cx - ScaleX(7), y, cx + ScaleX(8), y + 1};
        FillRect(dc, &mark, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    // The track is painted after the mark and covers its middle, leaving a short stub on each
    // side: before scaling, the mark spans -7 to 8 around the centre and the track -4 to 5.
    const HBRUSH track = CreateSolidBrush(kTrackColour);
    const RECT trackRect{cx - ScaleX(4), 0, cx + ScaleX(5), size.cy};
    FillRect(dc, &trackRect, track);
    DeleteObject(track);
}

void SmallSlider::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    const RECT& area = paint.paint;
    // Only the invalid area is copied, which keeps the small band of MoveTo cheap.
    if (background_ != nullptr) {
        MemoryDc source(background_);
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source, area.left, area.top,
               SRCCOPY);
    }
    const SIZE size = ClientSize();
    const int cx = size.cx / 2;
    // The frame follows the track's edges. One scaled pixel is taken off the right and bottom
    // because a rectangle's far edges lie just outside it, and the first point is repeated to
    // close the line.
    if (GetFocus() == window_) {
        const int left = cx - ScaleX(4);
        const int right = cx + ScaleX(5) - ScaleX(1);
        const int bottom = size.cy - ScaleX(1);
        const POINT frame[] = {{left, 0}, {left, bottom}, {right, bottom}, {right, 0}, {left, 0}};
        Polyline(dc, frame, 5);
    }
    // The thumb is drawn last so that it covers the track, the mark and the frame.
    if (Thumb() != nullptr) {
        MemoryDc thumb(Thumb());
        BitBlt(dc, cx - ScaleX(5), ValueToY(pos_), ThumbSize(), ThumbSize(), thumb, 0, 0, SRCCOPY);
    }
    EndPaint(window_, &paint);
}

void SmallSlider::Resized(int, int) { Rebuild(); }

void SmallSlider::Rebuild() {
    BuildBackground();
    InvalidateWhole();
    UpdateWindow(window_);
}

void SmallSlider::SetMark(int value) {
    mark_ = value;
    Rebuild();
}

// The value is limited to the current range, so a range must be set before a position that only
// fits the new one.
void SmallSlider::SetPosition(bool redraw, int value) {
    pos_ = Clamp(value);
    if (redraw) {
        InvalidateWhole();
        UpdateWindow(window_);
    }
}

void SmallSlider::SetRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
    // The old position may lie outside the new range. It is pulled in before the repaint, and the
    // parent is not told.
    pos_ = Clamp(pos_);
    Rebuild();
}

void SmallSlider::MoveTo(int value) {
    // Several pen positions can map to one value; stopping here spares the parent repeated
    // messages during a drag.
    if (value == pos_) return;
    const int oldTop = ValueToY(pos_);
    pos_ = value;
    const int newTop = ValueToY(pos_);
    const int left = Centre() - ScaleX(5);
    // The band covers the thumb at both its old and new place. With thumb 11, a move from 25 to 30
    // repaints rows 25 to 41.
    const RECT band{left, std::min(oldTop, newTop), left + ThumbSize(), std::max(oldTop, newTop) + ThumbSize()};
    InvalidateRect(window_, &band, true);
    UpdateWindow(window_);
    const HWND window = window_;
    // The position travels in the high word, so 16 bits of it reach the parent. The thumb has
    // already been repainted when the parent handles the message.
    SendMessage(GetParent(window), WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos_), reinterpret_cast<LPARAM>(window));
}

void SmallSlider::KeyDown(int key) {
    int value = pos_;
    switch (key) {
        case VK_PRIOR:
            // A page is a fifth of the range in whole numbers: 4 for a range of 20, and 0 for a
            // range under 5, where MoveTo then does nothing. Up means toward the minimum, which is
            // at the top.
            value = pos_ - (max_ - min_) / 5;
            break;
        case VK_NEXT:
            value = pos_ + (max_ - min_) / 5;
            break;
        case VK_HOME:
            value = min_;
            break;
        case VK_END:
            value = max_;
            break;
        case VK_UP:
        case VK_RIGHT:
            value = pos_ - 1;
            break;
        case VK_DOWN:
        case VK_LEFT:
            value = pos_ + 1;
            break;
        default:
            return;
    }
    // Steps may pass either end, so the value is limited here; MoveTo stores what it is given.
    MoveTo(Clamp(value));
}

void SmallSlider::PenDown(POINT point) {
    // Capture keeps the pen's messages coming when it leaves this narrow window.
    SetCapture(window_);
    dragging_ = true;
    if (GetFocus() != window_) SetFocus(window_);
    MoveTo(YToValue(point.y));
}

void SmallSlider::PenMove(POINT point) {
    if (dragging_) MoveTo(YToValue(point.y));
}

void SmallSlider::PenUp() {
    // Not dragging first, so the capture change finds nothing to end.
    dragging_ = false;
    ReleaseOwnCapture();
}

LRESULT SmallSlider::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            BuildBackground();
            return 0;
        case TBM_GETPOS:
            return pos_;
        case TBM_GETRANGEMIN:
            return min_;
        case TBM_GETRANGEMAX:
            return max_;
        case TBM_SETTIC:
            SetMark(static_cast<int>(lParam));
            return 0;
        case TBM_SETPOS:
            SetPosition(wParam != 0, static_cast<int>(lParam));
            return 0;
        case TBM_SETRANGE:
            // Both limits are unsigned 16-bit halves of lParam, so a range set by message lies
            // within 0 to 65535.
            SetRange(LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam)));
            return 0;
        case WM_GETDLGCODE:
            // Without this a dialog would use the arrow keys to move between controls.
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
            KeyDown(static_cast<int>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            PenDown(PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            PenMove(PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            PenUp();
            return 0;
        // The focus frame depends on GetFocus, so both gaining and losing the focus need a
        // repaint.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateWhole();
            UpdateWindow(window_);
            return 0;
        default:
            return Control::Handle(message, wParam, lParam);
    }
}

}  // namespace

bool InstallSmallSlider() {
    if (Thumb() == nullptr) {
        HBITMAP picture = LoadBuiltInPicture(kPictureSliderThumb);
        // A thumb that cannot be scaled is dropped rather than kept at the wrong size. The class
        // is registered all the same, and a later install tries the picture again.
        if (picture != nullptr && !StretchStrip(&picture, ThumbSize(), ThumbSize(), 1, 1)) {
            DeleteObject(picture);
            picture = nullptr;
        }
        Thumb() = picture;
    }
    return RegisterWindowObjectClass<SmallSlider>(kSmallSliderClass, CS_HREDRAW | CS_VREDRAW,
                                                  static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void ReleaseSmallSlider() {
    if (Thumb() != nullptr) DeleteObject(Thumb());
    Thumb() = nullptr;
}
