// The bubble dialog: its shape and background from the skin, the line drawn still or scrolling
// in a seamless loop, and the tap that brings the main window back.
#include "lyrics/lyrics_bubble.h"

#include "platform/base/dpi.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/ui.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "skin/bitmap_operations.h"

namespace {

// Runs the bubble as a modeless dialog whose messages reach the object through a pointer kept in
// DWLP_USER. Painting and scrolling feed each other: OnPaint measures the text, a changed width
// resets the offset and starts or stops the timer, and a timer tick advances the offset and
// invalidates the text box. SetText only stores the text and asks for a paint, so a new line is
// measured when it is next drawn.
constexpr ce::UINT kScrollPeriodMs = 200;
// Pixels per tick: 5 every 200 ms is about 25 pixels a second.
constexpr int kScrollStep = 5;
constexpr ce::UINT kTextFormat = ce::DT_SINGLELINE | ce::DT_CENTER | ce::DT_VCENTER | ce::DT_NOPREFIX;

void DrawPicture(ce::HDC dc, ce::HBITMAP picture, const ce::RECT& area) {
    ce::HDC memory = ce::CreateCompatibleDC(dc);
    const ce::HGDIOBJ previous = ce::SelectObject(memory, picture);
    ce::BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, ce::SRCCOPY);
    // The picture must be out of the memory DC before the DC is deleted; the bitmap itself is not
    // freed here.
    ce::SelectObject(memory, previous);
    ce::DeleteDC(memory);
}

}  // namespace

LyricsBubble::LyricsBubble(ce::HWND owner, const MainSkin& skin) : owner_(owner), skin_(skin) {
    dialog_ = ce::CreateDialogParam(nullptr, kDialogBubble, owner, &LyricsBubble::Procedure,
                                    reinterpret_cast<ce::LPARAM>(this));
    if (dialog_ == nullptr) return;
    // Once set, the region belongs to the window, so it is not deleted here.
    if (ce::HRGN shape = RegionFromPicture(skin.GetBubbleBackground())) ce::SetWindowRgn(dialog_, shape, false);
    const ce::RECT place = skin.GetBubbleRect(0);
    ce::SetWindowPos(dialog_, ce::HWND_TOPMOST, place.left, place.top, 0, 0,
                     ce::SWP_NOSIZE | ce::SWP_NOACTIVATE | ce::SWP_SHOWWINDOW);
}

LyricsBubble::~LyricsBubble() {
    // WM_DESTROY clears dialog_, so a window that went with its owner is not destroyed twice.
    if (dialog_ != nullptr) ce::DestroyWindow(dialog_);
}

void LyricsBubble::SetText(std::u16string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (dialog_ != nullptr) ce::InvalidateRect(dialog_, nullptr, false);
}

ce::INT_PTR LyricsBubble::Procedure(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    if (message == ce::WM_INITDIALOG) {
        // Until this pointer is stored, messages find null and get the default handling.
        ce::SetWindowLongPtr(dialog, ce::DWLP_USER, lParam);
        return false;
    }
    auto* bubble = reinterpret_cast<LyricsBubble*>(ce::GetWindowLongPtr(dialog, ce::DWLP_USER));
    return bubble != nullptr && bubble->Handle(message, wParam);
}

bool LyricsBubble::Handle(ce::UINT message, ce::WPARAM wParam) {
    switch (message) {
        case ce::WM_PAINT:
            OnPaint();
            return true;
        case ce::WM_ERASEBKGND:
            // OnPaint draws the background itself; skipping the default erase avoids a flash
            // between the two.
            return true;
        case ce::WM_TIMER:
            if (wParam != kScrollTimer) return false;
            OnScrollTimer();
            return true;
        case ce::WM_LBUTTONUP:
        case ce::WM_KEYDOWN:
            // Posted: showing the window again destroys this bubble.
            ce::PostMessage(owner_, ce::WM_COMMAND, kCommandShowHide, 0);
            return true;
        case ce::WM_DESTROY:
            ce::KillTimer(dialog_, kScrollTimer);
            // Messages that follow WM_DESTROY then no longer reach the object.
            ce::SetWindowLongPtr(dialog_, ce::DWLP_USER, 0);
            dialog_ = nullptr;
            return false;
        default:
            return false;
    }
}

// Needs the drawing font already selected into dc, or the width would not match what is drawn.
void LyricsBubble::MeasureText(ce::HDC dc) {
    ce::SIZE size{0, 0};
    ce::GetTextExtentPoint32(dc, text_.c_str(), static_cast<int>(text_.size()), &size);
    // An equal width keeps the timer and offset running, even for another text. textWidth_ starts
    // at -1, so the first measurement always goes on, an empty text's included.
    if (size.cx == textWidth_) return;
    textWidth_ = size.cx;
    stripWidth_ = size.cx + 4;
    offset_ = 0;
    ce::KillTimer(dialog_, kScrollTimer);
    const ce::RECT box = TextRect();
    if (box.right - box.left < textWidth_) ce::SetTimer(dialog_, kScrollTimer, kScrollPeriodMs, nullptr);
}

void LyricsBubble::OnPaint() {
    ce::PAINTSTRUCT paint;
    ce::HDC dc = ce::BeginPaint(dialog_, &paint);
    ce::RECT client;
    ce::GetClientRect(dialog_, &client);
    if (ce::HBITMAP background = skin_.GetBubbleBackground())
        DrawPicture(dc, background, client);
    else
        ce::FillRect(dc, &client, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH)));
    const auto font = reinterpret_cast<ce::HFONT>(ce::SendMessage(dialog_, ce::WM_GETFONT, 0, 0));
    const ce::HGDIOBJ previousFont = font != nullptr ? ce::SelectObject(dc, font) : nullptr;
    MeasureText(dc);
    ce::SetBkMode(dc, ce::TRANSPARENT);
    ce::SetTextColor(dc, ce::RGB(0, 0, 0));
    ce::RECT box = TextRect();
    const int count = static_cast<int>(text_.size());
    if (offset_ != 0 && textWidth_ >= box.right - box.left) {
        ce::IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
        // Two copies lie one strip apart. With the box at 10, an offset of 50 and a strip of 304,
        // they start at -40 and 264, so the second follows as the first leaves.
        ce::RECT strip{box.left - offset_, box.top, box.left - offset_ + stripWidth_, box.bottom};
        ce::DrawText(dc, text_.c_str(), count, &strip, kTextFormat);
        ce::OffsetRect(&strip, stripWidth_, 0);
        ce::DrawText(dc, text_.c_str(), count, &strip, kTextFormat);
    } else {
        ce::DrawText(dc, text_.c_str(), count, &box, kTextFormat);
    }
    if (previousFont != nullptr) ce::SelectObject(dc, previousFont);
    ce::EndPaint(dialog_, &paint);
}

void LyricsBubble::OnScrollTimer() {
    const ce::RECT box = TextRect();
    // A text only slightly too wide stays still. If ScaleX(25) is 25, a box of 200 needs a strip
    // above 225, a text wider than 221, to move.
    if (box.right - box.left >= stripWidth_ - ce::ScaleX(25)) return;
    // Wrapping by the strip width keeps the loop seamless: with a strip of 304, 300 goes to 1, not
    // 0.
    offset_ = (offset_ + kScrollStep) % stripWidth_;
    ce::InvalidateRect(dialog_, &box, false);
}
