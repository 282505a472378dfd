// Lyrics view timings on the headless host at 480 x 640 (192 dpi), display mode 4 (both panes)
// and the several-lines mode, with a 5,000-line LRC file: a tick that makes the next line current
// and the repaint of both panes it causes (goal under 2 ms); a tick inside the same line, with the
// pane area it invalidates (goal: none); the file's load; and a whole play-through at the tick's
// pace in the scrolling and several-lines modes, with the slowest tick and repaint.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "lyrics/lyrics_view.h"
#include "platform/base/dpi.h"
#include "platform/base/path.h"
#include "platform/gfx/gdi.h"
#include "platform/host/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_object.h"
#include "resources/built_in_resources.h"

namespace {

constexpr int kLineCount = 5000;
constexpr int kMillisecondsPerLine = 2500;

// A track whose lyrics file has kLineCount lines, every tenth wide enough to wrap, written once.
const std::u16string& Track() {
    static const std::u16string track = [] {
        const char* root = std::getenv("TMPDIR");
        const std::string stem = std::string(root != nullptr && *root != 0 ? root : "/tmp") +
                                 "/tavorin-lyrics-view-bench-" + std::to_string(getpid());
        std::FILE* file = std::fopen((stem + ".lrc").c_str(), "wb");
        for (int line = 0; line < kLineCount; ++line) {
            const int centiseconds = line * kMillisecondsPerLine / 10;
            std::fprintf(file, "[%02d:%02d.%02d]Line %d of the benchmark song%s`Compare %d\n", centiseconds / 6000,
                         centiseconds / 100 % 60, centiseconds % 100, line,
                         line % 10 == 0 ? ", long enough to wrap onto a second row of the pane" : "", line);
        }
        std::fclose(file);
        return ce::WidePath(stem + ".mp3");
    }();
    return track;
}

class Owner {
public:
    Owner(ce::HWND window, const ce::CREATESTRUCT&) : window_(window) {}
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        return ce::DefWindowProc(window_, message, wParam, lParam);
    }

private:
    ce::HWND window_;
};

// The view in a main window stand-in, both panes shown, the file loaded.
class Scene {
public:
    explicit Scene(int sentenceMode = kSentenceMultipleLines) {
        static const bool registered = [] {
            RegisterBuiltInResources();
            return ce::RegisterWindowObjectClass<Owner>(u"LyricsViewBenchOwner", 0,
                                                        static_cast<ce::HBRUSH>(ce::GetStockObject(ce::WHITE_BRUSH)));
        }();
        (void)registered;
        host_.Start({kWidth, kHeight, kDpi, 1});
        owner_ = ce::CreateWindowEx(0, u"LyricsViewBenchOwner", u"", ce::WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                    nullptr, nullptr, nullptr);
        settings_ = std::make_unique<MainSettings>(kWidth, kHeight);
        settings_->ShowMode = 4;
        settings_->SentenceMode = sentenceMode;
        skin_.LoadSkin(u"", 0);
        document_.Load(Track());
        view_ = std::make_unique<LyricsView>(owner_, document_, *settings_, skin_);
        view_->CreatePanes();
        view_->LayoutPanes({kWidth, kHeight, {kDpi, kDpi}, 0});
        Pump();
    }
    ~Scene() {
        view_.reset();
        ce::DestroyWindow(owner_);
        Pump();
        host_.Stop();
        ce::SetScreenDpi(96, 96);
    }
    // A tick, then the paint and presentation it caused.
    void Tick(std::int32_t position) {
        view_->OnTick(position, MAP_PLAYING);
        Pump();
    }
    // Pixels of both panes that the last tick invalidated, before they are painted.
    long DueArea() const {
        long area = 0;
        for (ce::HWND pane : {view_->LyricsPane(), view_->ComparePane()}) {
            ce::RECT update{};
            if (ce::GetUpdateRect(pane, &update, false))
                area += (update.right - update.left) * (update.bottom - update.top);
        }
        return area;
    }
    void Pump() {
        int exitCode = 0;
        host_.RunPending(&exitCode);
    }
    LyricsView& View() { return *view_; }
    LyricsDocument& Document() { return document_; }

    static constexpr int kWidth = 480, kHeight = 640, kDpi = 192;

private:
    ce::HeadlessHost host_;
    ce::HWND owner_ = nullptr;
    std::unique_ptr<MainSettings> settings_;
    MainSkin skin_;
    LyricsDocument document_{LyricsSettings{}};
    std::unique_ptr<LyricsView> view_;
};

void TickChangingTheLine(benchmark::State& state) {
    Scene scene;
    int line = 100;
    long due = 0;
    for (auto _ : state) {
        scene.View().OnTick(line * kMillisecondsPerLine + 100, MAP_PLAYING);
        due += scene.DueArea();
        scene.Pump();
        line = line < kLineCount - 100 ? line + 1 : 100;
    }
    // Both panes whole: what the repaint drew.
    state.counters["invalidated_pixels"] =
        benchmark::Counter(static_cast<double>(due), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TickChangingTheLine)->Unit(benchmark::kMicrosecond);

void TickInsideTheLine(benchmark::State& state) {
    Scene scene;
    const std::int32_t start = 2000 * kMillisecondsPerLine;
    scene.Tick(start);
    long due = 0;
    std::int32_t step = 0;
    for (auto _ : state) {
        scene.View().OnTick(start + 10 + step, MAP_PLAYING);
        due += scene.DueArea();
        scene.Pump();
        step = (step + 333) % (kMillisecondsPerLine - 100);
    }
    state.counters["invalidated_pixels"] = static_cast<double>(due);
}
BENCHMARK(TickInsideTheLine)->Unit(benchmark::kMicrosecond);

void LoadFiveThousandLines(benchmark::State& state) {
    LyricsDocument document{LyricsSettings{}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.Load(Track()));
        benchmark::DoNotOptimize(document.LocateWindow(0, false));
    }
}
BENCHMARK(LoadFiveThousandLines)->Unit(benchmark::kMillisecond);

// Every line in turn at the tick's own pace, as a song plays through: the slowest tick and repaint.
// Argument: the sentence mode (scrolling repaints at every tick).
void PlayThroughFiveThousandLines(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    double slowest = 0;
    for (auto _ : state) {
        for (std::int32_t position = 0; position < kLineCount * kMillisecondsPerLine; position += 333) {
            const auto begin = std::chrono::steady_clock::now();
            scene.Tick(position);
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    state.counters["slowest_tick_ms"] = slowest;
}
BENCHMARK(PlayThroughFiveThousandLines)
    ->Arg(kSentenceScroll)
    ->Arg(kSentenceMultipleLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
