// The host that presents the device screen: it owns the program's message loop, shows what the
// windows drew after each pass, turns host input into the window system's input and host close
// requests into WM_CLOSE.
#pragma once

#include <memory>

#include "platform/host/screen_options.h"
#include "platform/shell/display_host.h"
#include "platform/ui/ui.h"

namespace ce {

class Host : public DisplayHost {
public:
    virtual ~Host();

    // On the thread that becomes the user-interface thread, before any other window exists: sets
    // the dpi and the screen size and opens the presentation. False when it cannot; Stop then
    // releases what was opened.
    bool Start(const ScreenOptions& options);
    // Dispatches messages until WM_QUIT and returns its exit code. Presenting and host input
    // happen in every wait for a message of the thread (the idle hook of message_queue.h), so
    // the program's own loop and nested modal loops keep the screen live just the same.
    int Run();
    // Closes the presentation; the windows stay.
    void Stop();

    // Handles the queued messages and host input without waiting, then presents; false when
    // WM_QUIT was taken (its exit code in *exitCode).
    bool RunPending(int* exitCode);

    // The user asked to close (the host window, SIGINT, SIGTERM): WM_CLOSE is posted to every
    // top-level window without an owner, so a modal dialog does not keep it from the main window.
    // Later requests are ignored until the loop ends.
    void RequestClose();
    // A new screen size in screen pixels: the screen bitmap is remade, and each top-level window
    // that spans more than half the old screen along an axis keeps its distances to both edges
    // on that axis (the player's main window between its two bars), so it gets WM_SIZE. Then
    // every top-level window gets WM_SETTINGCHANGE (SETTINGCHANGE_RESET) to lay itself out anew.
    void ResizeScreen(int width, int height);

    void SetBeforePresent(PresentHook hook, void* context) override;
    void SetDisplayBlank(bool blank) override;

protected:
    Host() = default;

    virtual bool Open(const ScreenOptions& options) = 0;
    virtual void Close() = 0;
    // Shows area (screen pixels) of the screen bitmap.
    virtual void Present(const RECT& area) = 0;
    // Delivers the next piece of host input that arrived (one event, so the messages it makes are
    // handled before the key state changes again); true when there was some.
    virtual bool TakeInput() = 0;
    // Called before the thread sleeps for want of messages, after all input was taken: how long
    // the sleep may last (kInfinite when host input wakes the thread by itself).
    virtual std::uint32_t BeforeSleep() = 0;

    // A hidden top-level window of the host's own, the target of wake-up posts from other
    // threads; it also leads to the other top-level windows.
    HWND Anchor() const { return anchor_; }
    // What Present shows: the screen, or a black bitmap of its size while the display is blank.
    HBITMAP PresentedScreen() const;

private:
    static std::uint32_t Idle(void* context);
    void PresentChanges();
    // (Re)makes the black bitmap at the screen's size and presents it.
    void ShowBlank();
    void PresentWhole();

    HWND anchor_ = nullptr;
    bool closing_ = false;
    PresentHook beforePresent_ = nullptr;
    void* beforePresentContext_ = nullptr;
    HBITMAP blank_ = nullptr;
};

// The SDL2 window (SDL_VIDEODRIVER=offscreen or dummy runs without a display); it also turns
// SIGINT and SIGTERM into close requests while running.
std::unique_ptr<Host> CreateSdlHost();

}  // namespace ce
