// The SDL host on a driver without a display: starting and presenting, closing on SDL_QUIT and on
// SIGTERM from another thread while idle, the resize, and SDL input as stylus and buttons.
#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/platform/host/host_window.h"

namespace {

using hosttest::ReceivedOf;

// Feeds synthetic SDL events and a real signal to the SDL host, and checks the window messages,
// exit code and screen size that result. Events go into SDL's queue, the host turns them into
// messages while it runs, and the window procedure records them in the shared list. The fixture
// starts the host before a test creates windows, with zoom 2 so that SDL coordinates differ from
// screen coordinates.
class SdlHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // dummy needs no GL stack (offscreen loads one, whose caches the leak checker reports);
        // SDL_VIDEODRIVER=offscreen in the environment runs the same tests on that driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        host_ = ce::CreateSdlHost();
        ASSERT_TRUE(host_->Start({160, 120, 96, 2})) << SDL_GetError();
    }

    // The base class destroys the windows and drains their messages first, while the host is still
    // started.
    void TearDown() override {
        HostTest::TearDown();
        host_->Stop();
    }

    void Pump() {
        int exitCode = 0;
        ASSERT_TRUE(host_->RunPending(&exitCode));
    }

    // SDL copies the event into its queue, so the local may go out of scope. A return of 1 means
    // queued; 0 means an event filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    // Only the type, state and key symbol are set. The rest stays zero, including the repeat
    // count, so a key-down reads as a first press.
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        Push(event);
    }

    std::unique_ptr<ce::Host> host_;
};

TEST_F(SdlHost, PresentsAndClosesOnQuit) {
    ce::HWND window = Create({0, 0, 160, 120});
    Pump();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // SDL_QUIT becomes WM_CLOSE, the default handling destroys the window, and its WM_DESTROY
    // posts quit code 7.
    EXPECT_EQ(host_->Run(), 7);
    EXPECT_EQ(ReceivedOf(window, ce::WM_CLOSE).size(), 1u);
}

TEST_F(SdlHost, SignalWakesTheIdleLoopAndCloses) {
    ce::HWND window = Create({0, 0, 160, 120});
    std::thread signaller([] {
        // Nothing else is queued by then, so the loop should be asleep and only the signal can end
        // it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(getpid(), SIGTERM);
    });
    EXPECT_EQ(host_->Run(), 7);
    signaller.join();
    EXPECT_EQ(ReceivedOf(window, ce::WM_CLOSE).size(), 1u);
}

TEST_F(SdlHost, WindowSizeDividedByTheZoomIsTheScreenSize) {
    ce::HWND main = Create({0, 0, 160, 120});
    Pump();
    hosttest::received.clear();
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // At zoom 2 the division rounds down: 400 / 2 = 200 and 301 / 2 = 150. The window fills the
    // screen, so it is stretched to the same size and gets one WM_SIZE.
    resize.window.data1 = 400;
    resize.window.data2 = 301;
    Push(resize);
    Pump();
    const ce::SIZE size = ce::Screen::Get().Size();
    EXPECT_EQ(size.cx, 200);
    EXPECT_EQ(size.cy, 150);
    const auto sizes = ReceivedOf(main, ce::WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].lParam, ce::MAKELPARAM(200, 150));
}

TEST_F(SdlHost, MouseIsTheStylusAtTheZoom) {
    ce::HWND window = Create({20, 10, 100, 70});
    Pump();
    hosttest::received.clear();
    for (const auto& [type, button] :
         {std::pair{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT}, std::pair{SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT},
          std::pair{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT}, std::pair{SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT}}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = static_cast<Uint8>(button);
        // (61, 41) halves to the screen point (30, 20), and taking off the window's origin (20,
        // 10) gives the client point (10, 10). The odd values also check the rounding.
        event.button.x = 61;
        event.button.y = 41;
        Push(event);
    }
    Pump();
    const auto down = ReceivedOf(window, ce::WM_LBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(ce::GET_X_LPARAM(down[0].lParam), 10);
    EXPECT_EQ(ce::GET_Y_LPARAM(down[0].lParam), 10);
    EXPECT_EQ(ReceivedOf(window, ce::WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(ReceivedOf(window, ce::WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(ReceivedOf(window, ce::WM_RBUTTONUP).size(), 1u);
}

TEST_F(SdlHost, KeysAreTheHardwareButtons) {
    ce::HWND window = Create({0, 0, 160, 120});
    ce::SetFocus(window);
    Pump();
    // Each pair is an SDL key symbol and the virtual key expected for it. Letters change case on
    // the way: SDL's symbol for the Q key is lowercase, while the virtual key is 'Q'.
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_RETURN, 13},     {SDLK_LEFT, 37}, {SDLK_UP, 38},  {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},       {SDLK_F1, 193},  {SDLK_F6, 198}, {SDLK_AUDIOPLAY, 142},
        {SDLK_AUDIOMUTE, 136}, {SDLK_q, 'Q'},   {SDLK_7, '7'},  {SDLK_ESCAPE, 27},
    };
    for (const auto& [key, virtualKey] : cases) {
        SCOPED_TRACE(virtualKey);
        // Clearing per key lets the checks below demand exactly one key-down and one key-up.
        hosttest::received.clear();
        PushKey(SDL_KEYDOWN, key);
        PushKey(SDL_KEYUP, key);
        Pump();
        const auto down = ReceivedOf(window, ce::WM_KEYDOWN);
        const auto up = ReceivedOf(window, ce::WM_KEYUP);
        ASSERT_EQ(down.size(), 1u);
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(down[0].wParam, static_cast<ce::WPARAM>(virtualKey));
        EXPECT_EQ(up[0].wParam, static_cast<ce::WPARAM>(virtualKey));
    }
    PushKey(SDL_KEYDOWN, SDLK_RCTRL);
    Pump();
    // A negative state means the key is down. The right Ctrl key must show up under the general
    // VK_CONTROL code.
    EXPECT_LT(ce::GetKeyState(ce::VK_CONTROL), 0);
    PushKey(SDL_KEYUP, SDLK_RCTRL);
    Pump();
    EXPECT_GE(ce::GetKeyState(ce::VK_CONTROL), 0);
}

TEST_F(SdlHost, TextInputAndEnterBecomeCharacters) {
    ce::HWND window = Create({0, 0, 160, 120});
    ce::SetFocus(window);
    Pump();
    hosttest::received.clear();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL delivers text as UTF-8. These three characters take 2, 3 and 4 bytes, which fits the
    // event's fixed buffer with the terminator.
    SDL_strlcpy(text.text.text, "é€𝄞", sizeof text.text.text);
    Push(text);
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    Pump();
    const auto characters = ReceivedOf(window, ce::WM_CHAR);
    // One WM_CHAR arrives per UTF-16 unit: one each for the first two characters, a surrogate pair
    // (0xD834, 0xDD1E) for the third, and 13 from the Enter key-down, which has no text event
    // here.
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[0].wParam, 0xE9u);
    EXPECT_EQ(characters[1].wParam, 0x20ACu);
    EXPECT_EQ(characters[2].wParam, 0xD834u);
    EXPECT_EQ(characters[3].wParam, 0xDD1Eu);
    EXPECT_EQ(characters[4].wParam, 13u);
}

}  // namespace
