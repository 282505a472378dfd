// A scroll bar drawn and driven inside its owner's window: there is no non-client area, so the
// scroll bar control, list boxes, edits and views each keep one of these beside their content.
#pragma once

#include "platform/gfx/gdi.h"
#include "platform/ui/ui.h"

namespace ce {

struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};

inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

class ScrollBarPart {
public:
    explicit ScrollBarPart(bool vertical);

    // In the owner's client coordinates; an empty rectangle hides the part.
    void SetRect(const RECT& rect);
    const RECT& Rect() const { return rect_; }

    // As SetScrollInfo: the fields fMask names change; the page is clamped to the range and the
    // position to nMin..nMax - nPage + 1. SIF_DISABLENOSCROLL keeps the part drawn (disabled)
    // when the range fits the page. Returns the position. The owner repaints Rect() after it.
    int SetInfo(const SCROLLINFO& info);
    // Fills the fields info->fMask names.
    void GetInfo(SCROLLINFO* info) const;
    int Position() const { return position_; }
    // The range exceeds the page, so there is something to scroll.
    bool Needed() const;
    // Drawn even though not needed (SIF_DISABLENOSCROLL was given).
    bool DisabledWhenNotNeeded() const { return keepDisabled_; }
    // The thumb is being dragged.
    bool Tracking() const { return pressed_ == Zone::kThumb; }

    void Paint(HDC dc) const;

    // Pointer input in the owner's client coordinates, forwarded by the owner; true when the part
    // took it. While pressed it holds the owner's capture and sends WM_VSCROLL / WM_HSCROLL
    // (SB_* codes, lParam 0, or notifyHandle) to notifyTarget (the owner unless set), repeating
    // with timer kScrollRepeatTimer on the owner; the owner scrolls and calls SetInfo in its
    // handler and forwards WM_TIMER with that id to Timer.
    bool MouseDown(HWND owner, POINT point);
    bool MouseMove(HWND owner, POINT point);
    bool MouseUp(HWND owner, POINT point);
    bool Timer(HWND owner, UINT_PTR timerId);
    // Ends a press without a release (lost capture, destruction): kills the timer, sends
    // SB_ENDSCROLL when a press was running.
    void Cancel(HWND owner);

    // The stand-alone scroll bar control notifies its parent with its own handle in lParam.
    void SetNotifyTarget(HWND target, HWND notifyHandle);

    static constexpr UINT_PTR kScrollRepeatTimer = 0x5CB0;
    static constexpr UINT kFirstRepeatDelayMs = 400;
    static constexpr UINT kRepeatPeriodMs = 60;

private:
    enum class Zone { kNone, kLineUp, kLineDown, kPageUp, kPageDown, kThumb };
    struct Layout {
        RECT lineUp;
        RECT lineDown;
        RECT track;  // between the arrows
        RECT thumb;  // empty when there is no room or nothing to scroll
    };

    Layout ComputeLayout() const;
    Zone HitTest(const Layout& layout, POINT point) const;
    int Along(POINT point) const { return vertical_ ? point.y : point.x; }
    int MaxPosition() const;
    // The position the thumb start at pixel offset thumbStart (relative to the track) stands for.
    int PositionForThumb(const Layout& layout, int thumbStart) const;
    void Send(HWND owner, int code, int position) const;
    void SendZoneCode(HWND owner) const;
    void Redraw(HWND owner) const;

    bool vertical_;
    RECT rect_{0, 0, 0, 0};
    int min_ = 0;
    int max_ = 100;
    UINT page_ = 0;
    int position_ = 0;
    int trackPosition_ = 0;
    bool keepDisabled_ = false;

    Zone pressed_ = Zone::kNone;
    bool pointerInZone_ = false;  // the pointer is still over the pressed arrow or page area
    POINT lastPoint_{0, 0};
    int grabOffset_ = 0;  // from the thumb's start to where it was grabbed
    bool repeating_ = false;

    HWND notifyTarget_ = nullptr;
    HWND notifyHandle_ = nullptr;
};

}  // namespace ce
