// The headless host: presenting copies the changed area of the screen into its frame bitmap.
#include "platform/host/headless_host.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/objects.h"
#include "platform/gfx/picture.h"

namespace ce {

namespace {

// Posted to the anchor, which ignores it: it only ends the loop's wait.
constexpr UINT kWakeMessage = WM_USER;

}  // namespace

// Keeps a private 32-bit copy of the presented screen and passes the caller's simulated input
// straight to the window system. The shared loop in Host calls Present with each changed area,
// which is copied into the frame that SaveScreenshot writes out. Open creates that frame before
// the first copy, and Close deletes it. The destructor has to call Stop itself, because by the
// time the base destructor runs the Close defined here can no longer be reached.
HeadlessHost::~HeadlessHost() { Stop(); }

bool HeadlessHost::SaveScreenshot(std::u16string_view path) const { return frame_ != nullptr && SavePng(frame_, path); }

void HeadlessHost::Tap(POINT point, MouseButton button) {
    HostMouseButton(button, true, point);
    HostMouseButton(button, false, point);
}

void HeadlessHost::PressKey(int virtualKey) {
    HostKeyDown(virtualKey);
    HostKeyUp(virtualKey);
}

void HeadlessHost::Type(std::u16string_view text) {
    for (char16_t character : text) {
        HostChar(character);
    }
}

bool HeadlessHost::Open(const ScreenOptions& options) {
    frame_ = CreateBitmap(options.width, options.height, 1, 32, nullptr);
    // The watcher wakes a loop that sleeps in its message wait when a signal arrives.
    if (frame_ == nullptr || !signals_.Install() ||
        !watcher_.Start({signals_.ReadDescriptor()}, Anchor(), kWakeMessage)) {
        return false;
    }
    // The screen may already show what an earlier host presented.
    Present(RECT{0, 0, options.width, options.height});
    return true;
}

void HeadlessHost::Close() {
    watcher_.Stop();
    signals_.Remove();
    if (frame_ != nullptr) {
        DeleteObject(frame_);
        frame_ = nullptr;
    }
}

bool HeadlessHost::TakeInput() {
    if (!signals_.Take()) {
        return false;
    }
    RequestClose();
    return true;
}

std::uint32_t HeadlessHost::BeforeSleep() {
    watcher_.Rearm();
    return kInfinite;
}

void HeadlessHost::Present(const RECT& area) {
    const HBITMAP screen = PresentedScreen();
    const SIZE size = BitmapSize(screen);
    const SIZE frameSize = BitmapSize(frame_);
    // Both bitmaps must have the same size, because one offset serves for source and target below.
    if (frameSize.cx != size.cx || frameSize.cy != size.cy) {
        DeleteObject(frame_);
        frame_ = CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
    }
    // The area may reach past the screen. On a screen 240 wide, -5 to 300 becomes 0 to 240;
    // clamping right against left keeps the row length from going negative.
    const int left = std::clamp(area.left, 0, size.cx);
    const int right = std::clamp(area.right, left, size.cx);
    const std::uint32_t* source = BitmapPixels(screen);
    std::uint32_t* target = BitmapPixels(frame_);
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, size.cy); ++y) {
        // Offsets count pixels, not bytes: row 2 from column 10 on a screen 240 wide starts at
        // 490. Only the copy length is multiplied by 4.
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * size.cx + left;
        std::memcpy(target + offset, source + offset, static_cast<size_t>(right - left) * 4);
    }
}

}  // namespace ce
