// The SDL2 host: one resizable window showing the screen at an integer zoom, mouse and keyboard
// as the stylus and the hardware buttons. The loop sleeps in its message wait; a watcher thread waits
// on the display connection and the signal pipe and wakes it with a post to the anchor.
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/base/wide_string.h"
#include "platform/gfx/bitmap.h"
#include "platform/host/host.h"
#include "platform/host/key_map.h"
#include "platform/host/signal_pipe.h"
#include "platform/host/wake_watcher.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/cursor.h"

namespace ce {

ClipboardBackend& SdlClipboardBackend();  // sdl_clipboard.cpp

namespace {

constexpr UINT kWakeMessage = WM_USER;
// Only for a video driver whose connection this host cannot wait on (Wayland, KMS).
constexpr std::uint32_t kUnwatchedInputPeriodMs = 10;

int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

class SdlHost final : public Host {
public:
    ~SdlHost() override { Stop(); }

    void SetScreenSaverAllowed(bool allowed) override {
        if (allowed) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }

private:
    bool Open(const ScreenOptions& options) override;
    void Close() override;
    // Copies area of the screen into the window's surface, zoomed, and shows that part.
    void Present(const RECT& area) override;
    bool TakeInput() override;
    std::uint32_t BeforeSleep() override;

    // False for the drivers that run without a display and so give no input.
    static bool HasDisplay();
    // The descriptor that turns readable when the display has input, -1 when there is none to
    // wait on.
    int DisplayDescriptor() const;
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void ReleaseModifiers();
    static void ShowPointerShape(PointerShape shape);
    // Rounds down, so a captured drag left of or above the window stays negative.
    POINT ScreenPoint(int x, int y) const { return POINT{FloorDivide(x, zoom_), FloorDivide(y, zoom_)}; }

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    int zoom_ = 1;
    bool unwatchedInput_ = false;
    SignalPipe signals_;
    WakeWatcher watcher_;
};

bool SdlHost::Open(const ScreenOptions& options) {
    zoom_ = options.zoom;
    // SIGINT and SIGTERM are ours (signal_pipe.h); SDL would turn them into SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // SDL falls back to its invisible offscreen driver by itself when no display answers: that is
    // no display for a user, only for whoever asked for it by name.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!HasDisplay() && (asked == nullptr || *asked == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no X11 or Wayland display answered");
        return false;
    }
    videoStarted_ = true;
    SetClipboardBackend(&SdlClipboardBackend());
    // SDL keeps the screen saver off while its video runs; here only the shell decides that.
    SDL_EnableScreenSaver();
    window_ = SDL_CreateWindow("Tavorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width * zoom_,
                               options.height * zoom_, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        return false;
    }
    // The window's own surface, written by the processor: a renderer would start a GL stack whose
    // threads cost more than the few rectangles a tick changes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window_) == nullptr || !signals_.Install()) {
        return false;
    }
    SDL_StartTextInput();
    SetCursorHook(&SdlHost::ShowPointerShape);
    std::vector<int> descriptors{signals_.ReadDescriptor()};
    const int display = DisplayDescriptor();
    if (display >= 0) {
        descriptors.push_back(display);
    }
    unwatchedInput_ = HasDisplay() && display < 0;
    if (!watcher_.Start(descriptors, Anchor(), kWakeMessage)) {
        return false;
    }
    const SIZE size = Screen::Get().Size();
    Present(RECT{0, 0, size.cx, size.cy});
    return true;
}

void SdlHost::Close() {
    SetCursorHook(nullptr);
    watcher_.Stop();
    signals_.Remove();
    if (window_ != nullptr) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SetClipboardBackend(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }
}

bool SdlHost::HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

int SdlHost::DisplayDescriptor() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#endif
    return -1;
}

void SdlHost::Present(const RECT& area) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    const HBITMAP screen = PresentedScreen();
    const SIZE size = BitmapSize(screen);
    const RECT whole{0, 0, size.cx, size.cy};
    RECT changed;
    if (window == nullptr || !IntersectRect(&changed, &area, &whole)) {
        return;
    }
    // SDL's RGB888 is a 32-bit word 0x00RRGGBB, the screen's own pixel layout.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(BitmapPixels(screen)), size.cx,
                                                             size.cy, 32, size.cx * 4, SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) {
        return;
    }
    SDL_Rect from{changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top};
    SDL_Rect to{from.x * zoom_, from.y * zoom_, from.w * zoom_, from.h * zoom_};
    if (zoom_ == 1) {
        SDL_BlitSurface(source, &from, window, &to);
    } else {
        SDL_BlitScaled(source, &from, window, &to);
    }
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

bool SdlHost::TakeInput() {
    bool taken = false;
    if (signals_.Take()) {
        RequestClose();
        taken = true;
    }
    // One event at a time: its messages are handled before the next event changes the key
    // state, so Ctrl+C read with GetKeyState still sees Ctrl held however fast the keys came.
    SDL_Event event;
    if (SDL_PollEvent(&event)) {
        HandleEvent(event);
        taken = true;
    }
    return taken;
}

std::uint32_t SdlHost::BeforeSleep() {
    watcher_.Rearm();
    return unwatchedInput_ ? kUnwatchedInputPeriodMs : kInfinite;
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RequestClose();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            HostMouseMove(ScreenPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            const int clicks = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            HostMouseWheel(clicks, ScreenPoint(x, y));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            for (char16_t character : FromUtf8(event.text.text)) {
                HostChar(character);
            }
            break;
        default:
            break;
    }
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ResizeScreen(std::max(1, event.data1 / zoom_), std::max(1, event.data2 / zoom_));
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Present(RECT{0, 0, Screen::Get().Size().cx, Screen::Get().Size().cy});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ReleaseModifiers();
            break;
        default:
            break;
    }
}

void SdlHost::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) {
        return;
    }
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight;
    HostMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN, ScreenPoint(event.x, event.y));
}

void SdlHost::HandleKey(const SDL_KeyboardEvent& event) {
    const int virtualKey = VirtualKeyFromSdl(event.keysym.sym);
    if (event.type == SDL_KEYUP) {
        if (virtualKey != 0) {
            HostKeyUp(virtualKey);
        }
        return;
    }
    if (virtualKey != 0) {
        HostKeyDown(virtualKey);
    }
    const char16_t character = ControlCharacterFromSdl(event.keysym.sym);
    if (character != 0) {
        HostChar(character);
    }
}

// The releases went to another window; without them Ctrl would stay held for accelerators.
void SdlHost::ReleaseModifiers() {
    for (int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN}) {
        if (GetKeyState(modifier) < 0) {
            HostKeyUp(modifier);
        }
    }
}

void SdlHost::ShowPointerShape(PointerShape shape) {
    static SDL_Cursor* const arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    static SDL_Cursor* const wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    SDL_SetCursor(shape == PointerShape::kWait ? wait : arrow);
}

}  // namespace

std::unique_ptr<Host> CreateSdlHost() { return std::make_unique<SdlHost>(); }

}  // namespace ce
