// Repaint costs of the drawing layer: a whole 480 x 640 screen of pictures, picture buttons,
// image-list cells and lyrics text, and a 100 x 20 partial repaint of one text line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/base/wide_string.h"
#include "platform/gfx/gdi.h"

namespace {

using namespace ce;

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 640;

// A keyed picture has magenta on each fifth diagonal: (2, 3) sums to 5 and is transparent, while
// (1, 1) gets 7 ^ 13 = 10. The pattern stays far below the value of magenta, so no other pixel is
// keyed by chance. The caller owns the bitmap.
HBITMAP Picture(int width, int height, bool keyed) {
    HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    std::uint32_t* pixels = BitmapPixels(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = keyed && (x + y) % 5 == 0
                                        ? PixelFromColour(kMagenta)
                                        : static_cast<std::uint32_t>((x * 7) ^ (y * 13)) & 0xFFFFFF;
    return bitmap;
}

// The screen and the pictures a player window draws from, with the composition buffer.
class Scene {
public:
    // Everything that lasts is made here, outside the timed loops. The bitmaps and the font stay
    // selected in their device contexts until the destructor.
    Scene()
        : screen_(CreateBitmap(kScreenWidth, kScreenHeight, 1, 32, nullptr)),
          window_(CreateSurfaceDC(screen_, {0, 0}, nullptr)),
          buffer_(CreateBitmap(kScreenWidth, kScreenHeight, 1, 32, nullptr)),
          bufferDc_(CreateCompatibleDC(nullptr)),
          background_(Picture(kScreenWidth, kScreenHeight, false)),
          backgroundDc_(CreateCompatibleDC(nullptr)),
          button_(Picture(48, 48, true)),
          buttonDc_(CreateCompatibleDC(nullptr)),
          cells_(ImageList_Create(16, 16, ILC_MASK, 10, 1)) {
        SelectObject(bufferDc_, buffer_);
        SelectObject(backgroundDc_, background_);
        SelectObject(buttonDc_, button_);
        HBITMAP strip = Picture(160, 16, true);
        // The strip of 160 x 16 gives ten cells of 16 x 16. The image list keeps its own copy, so
        // the strip can be deleted right after.
        ImageList_AddMasked(cells_, strip, kMagenta);
        DeleteObject(strip);
        LOGFONTW record{};
        record.height = -24;
        record.weight = FW_BOLD;
        CopyWide(record.faceName, u"System");
        font_ = CreateFontIndirect(&record);
        SelectObject(bufferDc_, font_);
        SetBkMode(bufferDc_, TRANSPARENT);
        for (int i = 0; i < 12; ++i)
            lines_.push_back(u"Line " + FromUtf8(std::to_string(i)) +
                             u" of the song, Строка песни, 歌词的一行 that wraps on a narrow screen");
    }
    // Device contexts go first, because GDI does not delete a bitmap that is still selected into
    // one.
    ~Scene() {
        ImageList_Destroy(cells_);
        for (HDC dc : {window_, bufferDc_, backgroundDc_, buttonDc_}) DeleteDC(dc);
        for (HGDIOBJ object :
             {static_cast<HGDIOBJ>(screen_), static_cast<HGDIOBJ>(buffer_), static_cast<HGDIOBJ>(background_),
              static_cast<HGDIOBJ>(button_), static_cast<HGDIOBJ>(font_)})
            DeleteObject(object);
    }

    // A masked copy as the skin does it: mask, XOR, AND, XOR through a work picture.
    void DrawButton(int x, int y) {
        HDC maskDc = CreateCompatibleDC(nullptr);
        HBITMAP mask = CreateBitmap(48, 48, 1, 1, nullptr);
        HGDIOBJ previousMask = SelectObject(maskDc, mask);
        // Copying colour to a 1-bit bitmap sets pixels of the source's background colour to 1 and
        // the rest to 0, so this colour decides what is transparent.
        SetBkColor(buttonDc_, kMagenta);
        BitBlt(maskDc, 0, 0, 48, 48, buttonDc_, 0, 0, SRCCOPY);
        HDC workDc = CreateCompatibleDC(nullptr);
        HBITMAP work = CreateBitmap(48, 48, 1, 32, nullptr);
        HGDIOBJ previousWork = SelectObject(workDc, work);
        // With 0F in the buffer and 33 in the button, the first XOR gives 3C. Under a mask bit of
        // 1 (white) the AND keeps 3C and the last XOR returns 0F, the background; under 0 (black)
        // it leaves 0 and the XOR gives 33, the button. This relies on the new work context's
        // default black text and white background, which colour the mask's bits.
        BitBlt(workDc, 0, 0, 48, 48, bufferDc_, x, y, SRCCOPY);
        BitBlt(workDc, 0, 0, 48, 48, buttonDc_, 0, 0, SRCINVERT);
        BitBlt(workDc, 0, 0, 48, 48, maskDc, 0, 0, SRCAND);
        BitBlt(workDc, 0, 0, 48, 48, buttonDc_, 0, 0, SRCINVERT);
        BitBlt(bufferDc_, x, y, 48, 48, workDc, 0, 0, SRCCOPY);
        // The old bitmaps are selected back so that the two made here are free to be deleted. Both
        // are made anew for each button, so that cost is part of the measurement.
        SelectObject(workDc, previousWork);
        SelectObject(maskDc, previousMask);
        DeleteDC(workDc);
        DeleteDC(maskDc);
        DeleteObject(work);
        DeleteObject(mask);
    }

    // Composes the whole picture in the buffer and copies it to the window once at the end.
    void RepaintAll() {
        BitBlt(bufferDc_, 0, 0, kScreenWidth, kScreenHeight, backgroundDc_, 0, 0, SRCCOPY);
        for (int i = 0; i < 8; ++i) DrawButton(8 + i * 58, 8);
        for (int i = 0; i < 20; ++i) ImageList_Draw(cells_, i % 10, bufferDc_, 10 + i * 22, 70, ILD_NORMAL);
        int y = 100;
        for (const std::u16string& line : lines_) {
            RECT rect{4, y, kScreenWidth - 8, kScreenHeight};
            SetTextColor(bufferDc_, RGB(255, 255, 255));
            // DrawText returns the height of the wrapped text, so the next line starts right below
            // however many rows this one took.
            y += DrawText(bufferDc_, line.c_str(), -1, &rect, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        }
        BitBlt(window_, 0, 0, kScreenWidth, kScreenHeight, bufferDc_, 0, 0, SRCCOPY);
    }

    void RepaintPart() {
        // Its size must match the 100 and 20 written out in the two copies below.
        RECT rect{190, 300, 290, 320};
        HRGN clip = CreateRectRgnIndirect(&rect);
        SelectClipRgn(bufferDc_, clip);
        BitBlt(bufferDc_, rect.left, rect.top, 100, 20, backgroundDc_, rect.left, rect.top, SRCCOPY);
        DrawText(bufferDc_, u"03:27 / 04:10", -1, &rect, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        // Takes the clip off, so later drawing on the buffer is not cut to this rectangle. The
        // context held a copy of the region, so deleting the original is a separate step.
        SelectClipRgn(bufferDc_, nullptr);
        DeleteObject(clip);
        BitBlt(window_, rect.left, rect.top, 100, 20, bufferDc_, rect.left, rect.top, SRCCOPY);
    }

private:
    // Members are initialised in this order, and window_ is made from screen_, so screen_ must
    // stay ahead of it.
    HBITMAP screen_;
    HDC window_;
    HBITMAP buffer_;
    HDC bufferDc_;
    HBITMAP background_;
    HDC backgroundDc_;
    HBITMAP button_;
    HDC buttonDc_;
    HIMAGELIST cells_;
    HFONT font_ = nullptr;
    std::vector<std::u16string> lines_;
};

void FullRepaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.RepaintAll();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

// The scene is built before the loop, so only the repaint is timed.
void PartialRepaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.RepaintPart();
}
BENCHMARK(PartialRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
