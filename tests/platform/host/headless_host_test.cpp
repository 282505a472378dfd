// The headless host: presenting what windows painted (only what changed), the PNG screenshot,
// injected input, the close request and the screen resize.
#include "platform/host/headless_host.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/base/wide_string.h"
#include "platform/gfx/bitmap.h"
#include "tests/platform/host/host_window.h"

namespace {

using hosttest::ReceivedOf;

// Drives a host without a display through real windows. A test starts the host with width, height,
// dpi and zoom, creates self-painting windows, and pumps so that messages run and the host
// presents. Two surfaces matter: the screen bitmap, which the windows paint, and the host's frame,
// which holds what has been presented. Results are read from the frame, from a saved PNG or from
// the shared list of recorded messages, which tests clear once setup is done.
class HeadlessHost : public hosttest::HostTest {
protected:
    void Start(ce::ScreenOptions options) { ASSERT_TRUE(host_.Start(options)); }

    void Pump() {
        int exitCode = 0;
        ASSERT_TRUE(host_.RunPending(&exitCode));
    }

    // Pixels lie row after row without padding, so the index is y * width + x. The width is read
    // from the current frame, which keeps this right after a resize: in a frame 640 wide, (600,
    // 400) is index 256600. The coordinates are not checked against the frame.
    std::uint32_t FramePixel(int x, int y) const {
        return ce::BitmapPixels(host_.Frame())[y * ce::BitmapSize(host_.Frame()).cx + x];
    }

    ce::HeadlessHost host_;
};

TEST_F(HeadlessHost, PresentsOnlyWhatChangedAndSavesThePng) {
    Start({160, 120, 96, 1});
    Create({20, 10, 100, 70});
    Pump();
    const std::uint32_t painted = ce::PixelFromColour(hosttest::paintColour);
    const std::uint32_t desktop = ce::BitmapPixels(ce::Screen::Get().Bitmap())[0];
    ASSERT_NE(desktop, painted);
    // The window covers x 20 to 99 and y 10 to 69, because right and bottom are exclusive. So (99,
    // 69) is its last painted pixel and (100, 70) already shows the desktop.
    EXPECT_EQ(FramePixel(30, 20), painted);
    EXPECT_EQ(FramePixel(99, 69), painted);
    EXPECT_EQ(FramePixel(100, 70), desktop);
    EXPECT_EQ(FramePixel(5, 5), desktop);

    // A pixel changed without being marked stays unpresented until its area is marked.
    std::uint32_t* screen = ce::BitmapPixels(ce::Screen::Get().Bitmap());
    // Index 17750 is (150, 110), outside the window, so the window's own painting cannot mark or
    // cover it.
    screen[110 * 160 + 150] = 0x00123456;
    Pump();
    EXPECT_EQ(FramePixel(150, 110), desktop);
    ce::Screen::Get().MarkDirty(ce::RECT{150, 110, 151, 111});
    Pump();
    EXPECT_EQ(FramePixel(150, 110), 0x00123456u);

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("host_shot_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(host_.SaveScreenshot(ce::FromUtf8(path.string())));
    GdkPixbuf* image = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    // The image is already decoded into memory, so the file can go before the assertion, and a
    // failed load leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(image), 160);
    EXPECT_EQ(gdk_pixbuf_get_height(image), 120);
    const guchar* pixels = gdk_pixbuf_get_pixels(image);
    const int stride = gdk_pixbuf_get_rowstride(image);
    const int channels = gdk_pixbuf_get_n_channels(image);
    // Rows may be padded, so the step between them is the rowstride and not width * channels. The
    // result is 0xRRGGBB, which compares directly with frame pixels.
    const auto rgb = [&](int x, int y) {
        const guchar* pixel = pixels + y * stride + x * channels;
        return (pixel[0] << 16) | (pixel[1] << 8) | pixel[2];
    };
    EXPECT_EQ(rgb(30, 20), 0xC8280A);
    EXPECT_EQ(rgb(150, 110), 0x123456);
    EXPECT_EQ(static_cast<std::uint32_t>(rgb(5, 5)), desktop);
    g_object_unref(image);
}

TEST_F(HeadlessHost, InjectedInputReachesTheWindow) {
    Start({160, 120, 96, 1});
    ce::HWND window = Create({20, 10, 100, 70});
    // Keys and characters go to the focused window, while taps go by position.
    ce::SetFocus(window);
    Pump();
    hosttest::received.clear();
    host_.Tap({30, 25});
    host_.Tap({31, 26}, ce::MouseButton::kRight);
    host_.PressKey(ce::VK_APP1);
    host_.Type(u"ж!");
    Pump();
    const auto down = ReceivedOf(window, ce::WM_LBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    // Mouse messages carry client coordinates: the tap at (30, 25) less the window's origin (20,
    // 10) gives (10, 15).
    EXPECT_EQ(ce::GET_X_LPARAM(down[0].lParam), 10);
    EXPECT_EQ(ce::GET_Y_LPARAM(down[0].lParam), 15);
    EXPECT_EQ(ReceivedOf(window, ce::WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(ReceivedOf(window, ce::WM_RBUTTONUP).size(), 1u);
    const auto keys = ReceivedOf(window, ce::WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].wParam, static_cast<ce::WPARAM>(ce::VK_APP1));
    const auto characters = ReceivedOf(window, ce::WM_CHAR);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].wParam, 0x436u);
    EXPECT_EQ(characters[1].wParam, static_cast<ce::WPARAM>('!'));
}

TEST_F(HeadlessHost, CloseRequestClosesTheMainWindowOnceAndEndsTheLoop) {
    Start({160, 120, 96, 1});
    ce::HWND main = Create({0, 0, 160, 120});
    ce::HWND dialog = Create({20, 20, 100, 80}, main);
    host_.RequestClose();
    host_.RequestClose();  // a second Ctrl+C while closing
    // The 7 is posted by the window procedure on WM_DESTROY, so this result shows that the close
    // led to destruction and that the quit ended the loop.
    EXPECT_EQ(host_.Run(), 7);
    EXPECT_EQ(ReceivedOf(main, ce::WM_CLOSE).size(), 1u);
    EXPECT_TRUE(ReceivedOf(dialog, ce::WM_CLOSE).empty());
    EXPECT_FALSE(ce::IsWindow(main));
}

// A signal reaches a loop that sleeps in its message wait; two signals close once.
TEST_F(HeadlessHost, TerminateAndInterruptCloseTheMainWindowOnce) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        hosttest::received.clear();
        Start({160, 120, 96, 1});
        ce::HWND main = Create({0, 0, 160, 120});
        Pump();
        std::thread sender([signal] {
            // The pause gives Run time to enter its wait, so the signal has to wake it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            kill(getpid(), signal);
            kill(getpid(), signal);
        });
        EXPECT_EQ(host_.Run(), 7);
        // Joining before Stop means both signals have been sent while the host is still started.
        sender.join();
        EXPECT_EQ(ReceivedOf(main, ce::WM_CLOSE).size(), 1u);
        host_.Stop();
    }
}

TEST_F(HeadlessHost, ResizeStretchesWindowsThatSpanTheScreen) {
    Start({480, 640, 192, 1});
    // The window spans the width and leaves 52 rows free above and below (640 - 588 = 52). Both
    // margins survive the resize: the bottom becomes 480 - 52 = 428 and the height 428 - 52 = 376.
    // The popup does not span the screen, so it gets no WM_SIZE.
    ce::HWND main = Create({0, 52, 480, 588});
    ce::HWND popup = Create({100, 100, 200, 150});
    Pump();
    hosttest::received.clear();
    host_.ResizeScreen(640, 480);
    Pump();
    ce::RECT rect;
    ce::GetWindowRect(main, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 52);
    EXPECT_EQ(rect.right, 640);
    EXPECT_EQ(rect.bottom, 428);
    const auto sizes = ReceivedOf(main, ce::WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].lParam, ce::MAKELPARAM(640, 376));
    EXPECT_TRUE(ReceivedOf(popup, ce::WM_SIZE).empty());
    EXPECT_EQ(ce::BitmapSize(host_.Frame()).cx, 640);
    // x = 600 lies beyond the old width of 480, so this pixel shows that the added area was
    // painted and presented.
    EXPECT_EQ(FramePixel(600, 400), ce::PixelFromColour(hosttest::paintColour));
}

}  // namespace
