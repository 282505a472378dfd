// The message loop every host shares, the close request and the screen resize.
#include "platform/host/host.h"

#include <algorithm>
#include <vector>

#include "platform/base/dpi.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/objects.h"

namespace ce {

namespace {

// Runs the message loop and ties it to a concrete host's Open, Present, TakeInput and Close. Start
// sizes the screen, creates a hidden anchor window, opens the presentation and installs an idle
// hook; from then on each wait for messages presents the changed area and takes input. The anchor
// is also the starting point for listing the other top-level windows when closing or resizing. A
// non-null blank_ is itself the sign that the display is blank, and PresentedScreen chooses its
// bitmap by it. Stop undoes all this, starting with the hook.
constexpr char16_t kAnchorClass[] = u"TavorinHostAnchor";

// Every top-level window but the anchor, front to back, taken before any of them can react.
std::vector<HWND> TopLevelWindowsBeside(HWND anchor) {
    std::vector<HWND> windows;
    for (HWND window = GetWindow(anchor, GW_HWNDFIRST); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window != anchor) {
            windows.push_back(window);
        }
    }
    return windows;
}

// Moves only the high edge, and only for a window covering more than half the old extent. When 240
// grows to 320, a window from 0 to 240 ends at 320, while one from 100 to 200 stays as it is,
// since twice 100 is not above 240. On shrinking, the high edge stops at the low one.
void FollowScreenEdges(std::int32_t* low, std::int32_t* high, int oldExtent, int newExtent) {
    if (2 * (*high - *low) > oldExtent) {
        *high = std::max(*low, *high + newExtent - oldExtent);
    }
}

}  // namespace

Host::~Host() = default;

bool Host::Start(const ScreenOptions& options) {
    SetScreenDpi(options.dpi, options.dpi);
    ResizeScreen(options.width, options.height);
    WNDCLASS anchorClass{};
    anchorClass.procedure = DefWindowProc;
    anchorClass.className = kAnchorClass;
    RegisterClass(&anchorClass);  // fails harmlessly when an earlier host registered it
    anchor_ = CreateWindowEx(0, kAnchorClass, u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (anchor_ == nullptr || !Open(options)) {
        return false;
    }
    SetIdleHook(&Host::Idle, this);
    return true;
}

void Host::Stop() {
    // The hook goes first, so that no later wait presents into what Close releases. The null
    // checks below let Stop follow a failed Start or an earlier Stop.
    SetIdleHook(nullptr, nullptr);
    Close();
    if (blank_ != nullptr) {
        DeleteObject(blank_);
        blank_ = nullptr;
    }
    if (anchor_ != nullptr) {
        DestroyWindow(anchor_);
        anchor_ = nullptr;
    }
    closing_ = false;
}

int Host::Run() {
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
        DispatchMessage(&message);
    }
    // Lets a later Run accept a close request again.
    closing_ = false;
    return static_cast<int>(message.wParam);
}

std::uint32_t Host::Idle(void* context) {
    auto* host = static_cast<Host*>(context);
    host->PresentChanges();
    // Input may have posted messages; the caller looks at them before it sleeps.
    return host->TakeInput() ? 0 : host->BeforeSleep();
}

void Host::PresentChanges() {
    // Runs before the dirty area is taken, so that anything the hook draws is shown in this same
    // pass.
    if (beforePresent_ != nullptr) {
        beforePresent_(beforePresentContext_);
    }
    RECT area;
    // While blank, what the windows draw waits in the screen for the display to come back.
    if (Screen::Get().TakeDirty(&area) && blank_ == nullptr) {
        Present(area);
    }
}

void Host::SetBeforePresent(PresentHook hook, void* context) {
    beforePresent_ = hook;
    beforePresentContext_ = context;
}

HBITMAP Host::PresentedScreen() const { return blank_ != nullptr ? blank_ : Screen::Get().Bitmap(); }

void Host::ShowBlank() {
    if (blank_ != nullptr) {
        DeleteObject(blank_);
    }
    const SIZE size = Screen::Get().Size();
    blank_ = CreateBitmap(size.cx, size.cy, 1, 32, nullptr);  // starts black
    PresentWhole();
}

void Host::PresentWhole() {
    if (anchor_ != nullptr) {  // only once the presentation is open
        const SIZE size = Screen::Get().Size();
        Present(RECT{0, 0, size.cx, size.cy});
    }
}

void Host::SetDisplayBlank(bool blank) {
    // Nothing to do when the display is already in the wanted state.
    if (blank == (blank_ != nullptr)) {
        return;
    }
    if (blank) {
        ShowBlank();
        return;
    }
    DeleteObject(blank_);
    // Must be cleared before presenting, or PresentedScreen would still choose the black bitmap.
    // The whole screen is shown because PresentChanges took the dirty areas without showing them
    // while the display was blank.
    blank_ = nullptr;
    PresentWhole();
}

bool Host::RunPending(int* exitCode) {
    // Each piece of input is followed by another round, so the messages it causes are handled and
    // their drawing presented before the next piece is taken.
    do {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                *exitCode = static_cast<int>(message.wParam);
                // Returns at once: messages still queued stay there and nothing more is presented.
                return false;
            }
            DispatchMessage(&message);
        }
        PresentChanges();
    } while (TakeInput());
    return true;
}

void Host::RequestClose() {
    if (closing_) {
        return;
    }
    closing_ = true;
    bool posted = false;
    for (HWND window : TopLevelWindowsBeside(anchor_)) {
        if (GetParent(window) == nullptr) {
            // PostMessage stands on the left of the ||, so it runs for each window even after one
            // post has succeeded.
            posted = PostMessage(window, WM_CLOSE, 0, 0) || posted;
        }
    }
    // With no window to close, nothing else would end the loop.
    if (!posted) {
        PostQuitMessage(0);
    }
}

void Host::ResizeScreen(int width, int height) {
    Screen& screen = Screen::Get();
    const SIZE old = screen.Size();
    if (old.cx == width && old.cy == height) {
        return;
    }
    screen.Resize(width, height);
    for (HWND window : TopLevelWindowsBeside(anchor_)) {
        RECT rect;
        if (!GetWindowRect(window, &rect)) {
            continue;  // destroyed by an earlier window's WM_SIZE
        }
        RECT fitted = rect;
        FollowScreenEdges(&fitted.left, &fitted.right, old.cx, width);
        FollowScreenEdges(&fitted.top, &fitted.bottom, old.cy, height);
        if (!EqualRect(&rect, &fitted)) {
            MoveWindow(window, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top, true);
        }
    }
    for (HWND window : TopLevelWindowsBeside(anchor_)) {
        SendMessage(window, WM_SETTINGCHANGE, SETTINGCHANGE_RESET, 0);
    }
    if (blank_ != nullptr) {
        ShowBlank();
    }
}

}  // namespace ce
