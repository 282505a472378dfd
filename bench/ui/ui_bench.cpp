// Repaints as a player window gets them: invalidate, then the WM_PAINT that follows, drawing a
// background picture, image-list cells and wrapped lyrics text into the device screen; and the
// processor time an idle message loop spends while it waits for a timer.
#include <benchmark/benchmark.h>

#include <time.h>

#include <string>
#include <vector>

#include "platform/base/wide_string.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/ui.h"

namespace {

using namespace ce;

// The screen, the window and the background picture share this size, so a full repaint covers the
// background exactly once.
constexpr int kWidth = 480;
constexpr int kHeight = 640;

// MakeScene fills these once and PaintScene reads them at each paint. The handles live as long as
// the process.
struct Scene {
    HBITMAP background = nullptr;
    HDC backgroundDc = nullptr;
    HIMAGELIST cells = nullptr;
    HFONT font = nullptr;
    std::vector<std::u16string> lines;
};
// Global because a window procedure has a fixed signature and gets no scene passed to it.
Scene scene;

// Returns a bitmap the caller owns. The fill relies on 32 bits per pixel and rows exactly width
// pixels long; x = 3, y = 2 gives 21 ^ 26 = 15.
HBITMAP Picture(int width, int height) {
    HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    std::uint32_t* pixels = BitmapPixels(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = static_cast<std::uint32_t>((x * 7) ^ (y * 13)) & 0xFFFFFF;
    return bitmap;
}

void MakeScene() {
    scene.background = Picture(kWidth, kHeight);
    scene.backgroundDc = CreateCompatibleDC(nullptr);
    // The picture stays selected for the whole run, since PaintScene blits from this context.
    SelectObject(scene.backgroundDc, scene.background);
    scene.cells = ImageList_Create(16, 16, ILC_MASK, 10, 1);
    // 160 x 16 pixels make ten cells of 16 x 16, the indexes 0 to 9 that PaintScene draws.
    HBITMAP strip = Picture(160, 16);
    ImageList_AddMasked(scene.cells, strip, kMagenta);
    DeleteObject(strip);
    LOGFONTW record{};
    // A negative height asks for a character height of 24 pixels rather than a cell height.
    record.height = -24;
    record.weight = FW_BOLD;
    CopyWide(record.faceName, u"System");
    scene.font = CreateFontIndirect(&record);
    // Each line mixes Latin, Cyrillic and Chinese text, so drawing and wrapping are measured
    // across three scripts.
    for (int i = 0; i < 12; ++i)
        scene.lines.push_back(u"Line " + FromUtf8(std::to_string(i)) +
                              u" of the song, Строка песни, 歌词的一行 that wraps on a narrow screen");
}

LRESULT PaintScene(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const RECT& area = paint.paint;
    // Only the invalid rectangle is copied: 480 x 640 for FullRepaint, 100 x 20 for
    // PartialRepaint. The cells and text below are issued in full either way, so a partial repaint
    // still pays for laying out every line.
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, scene.backgroundDc, area.left,
           area.top, SRCCOPY);
    // The ten cells are drawn twice over, 22 pixels apart; the last starts at x = 428 and ends at
    // 444, inside the window.
    for (int i = 0; i < 20; ++i) ImageList_Draw(scene.cells, i % 10, dc, 10 + i * 22, 70, ILD_NORMAL);
    HGDIOBJ previous = SelectObject(dc, scene.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    int y = 100;
    for (const std::u16string& line : scene.lines) {
        RECT rect{4, y, kWidth - 8, kHeight};
        // DrawText returns the height it used, so a wrapped line pushes the next one down by all
        // its rows.
        y += DrawText(dc, line.c_str(), -1, &rect, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    // The earlier font goes back before EndPaint, so the context isn't released with the scene's
    // font still selected.
    SelectObject(dc, previous);
    EndPaint(window, &paint);
    return 0;
}

// The order matters: the scene and screen size come before the window, because PaintScene needs
// them as soon as the visible window is painted. Later calls return the same window.
HWND SceneWindow() {
    static HWND window = [] {
        MakeScene();
        Screen::Get().Resize(kWidth, kHeight);
        WNDCLASS windowClass{};
        windowClass.procedure = PaintScene;
        windowClass.className = u"BenchScene";
        RegisterClass(&windowClass);
        return CreateWindowEx(0, u"BenchScene", u"", WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr,
                              nullptr);
    }();
    return window;
}

void FullRepaint(benchmark::State& state) {
    const HWND window = SceneWindow();
    for (auto _ : state) {
        InvalidateRect(window, nullptr, false);
        // UpdateWindow sends WM_PAINT straight to the procedure, so each iteration times one paint
        // without a message loop.
        UpdateWindow(window);
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void PartialRepaint(benchmark::State& state) {
    const HWND window = SceneWindow();
    const RECT time{190, 300, 290, 320};
    for (auto _ : state) {
        InvalidateRect(window, &time, false);
        UpdateWindow(window);
    }
}
BENCHMARK(PartialRepaint)->Unit(benchmark::kMicrosecond);

// Counts only processor time of the calling thread, so time blocked in GetMessage adds nothing. 2
// s and 500,000 ns give 2,000,500 microseconds.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Ten 20 ms timer periods of an otherwise idle loop; a polling loop would burn them whole.
void IdleLoop(benchmark::State& state) {
    const HWND window = SceneWindow();
    double cpu = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMicroseconds();
        SetTimer(window, 1, 20, nullptr);
        MSG message;
        // The tick count is tested before GetMessage, so the loop ends at the tenth tick without
        // waiting for another message. Ten periods of 20 ms give the 200 ms in the counter's name.
        for (int ticks = 0; ticks < 10 && GetMessage(&message, nullptr, 0, 0);) {
            if (message.message == WM_TIMER)
                ++ticks;
            else
                DispatchMessage(&message);
        }
        // Stopped at each iteration so that the next one starts with a full first period.
        KillTimer(window, 1);
        cpu += ThreadCpuMicroseconds() - start;
    }
    // cpu is a sum over all iterations, so it is divided here to give the average for one 200 ms
    // wait.
    state.counters["cpu_us_per_200ms_idle"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}
// The count is fixed because the library otherwise chooses it from measured processor time, which
// a blocked loop hardly gathers. Five iterations take about one second.
BENCHMARK(IdleLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
