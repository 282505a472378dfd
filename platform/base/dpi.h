// The screen's logical pixels per inch, set once per process when the application starts, and the
// scaling of sizes designed for 96 dpi: (n * dpi + 48) / 96 in integer arithmetic.
#pragma once

namespace ce {

void SetScreenDpi(int dpiX, int dpiY);
int ScreenDpiX();
int ScreenDpiY();

int ScaleX(int value);
int ScaleY(int value);

}  // namespace ce
