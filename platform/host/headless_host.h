// The host without a display, for tests and screenshots: it presents into a bitmap of its own
// and takes its input from the caller. SIGINT and SIGTERM become close requests while it runs.
#pragma once

#include <string_view>

#include "platform/host/host.h"
#include "platform/host/signal_pipe.h"
#include "platform/host/wake_watcher.h"

namespace ce {

class HeadlessHost : public Host {
public:
    ~HeadlessHost() override;

    // What has been presented, screen-sized; null before Start.
    HBITMAP Frame() const { return frame_; }
    bool SaveScreenshot(std::u16string_view path) const;
    // What the shell last asked of the host system's screen saver.
    bool ScreenSaverAllowed() const { return screenSaverAllowed_; }
    void SetScreenSaverAllowed(bool allowed) override { screenSaverAllowed_ = allowed; }

    // Input at screen coordinates, as the stylus and the hardware keys would give it.
    void Tap(POINT point, MouseButton button = MouseButton::kLeft);
    void PressKey(int virtualKey);
    void Type(std::u16string_view text);

private:
    bool Open(const ScreenOptions& options) override;
    void Close() override;
    void Present(const RECT& area) override;
    bool TakeInput() override;
    std::uint32_t BeforeSleep() override;

    HBITMAP frame_ = nullptr;
    SignalPipe signals_;
    WakeWatcher watcher_;
    bool screenSaverAllowed_ = true;
};

}  // namespace ce
