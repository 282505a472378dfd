// The process-wide screen dpi and the scaling of 96-dpi sizes.
#include "platform/base/dpi.h"

#include <atomic>

namespace ce {

namespace {

constexpr int kDesignDpi = 96;

std::atomic<int> screenDpiX{kDesignDpi};
std::atomic<int> screenDpiY{kDesignDpi};

int Scale(int value, int dpi) {
    // 64-bit product: large coordinates must not overflow before the division.
    return static_cast<int>((static_cast<long long>(value) * dpi + kDesignDpi / 2) / kDesignDpi);
}

}  // namespace

void SetScreenDpi(int dpiX, int dpiY) {
    // A screen without a sane dpi would scale every size to nothing; keep the previous value.
    if (dpiX > 0) screenDpiX = dpiX;
    if (dpiY > 0) screenDpiY = dpiY;
}

int ScreenDpiX() { return screenDpiX; }
int ScreenDpiY() { return screenDpiY; }

int ScaleX(int value) { return Scale(value, screenDpiX); }
int ScaleY(int value) { return Scale(value, screenDpiY); }

}  // namespace ce
