// A tick of the position timer that changes only the time display: the time element invalidated
// and painted through WM_PAINT from the back buffers, then presented, on the player window at both
// device sizes. Argument: TAVORIN_BENCH_TRACK, a track to open (the window shows it paused).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/main_window.h"
#include "platform/audio/wave_out.h"
#include "platform/base/dpi.h"
#include "platform/base/path.h"
#include "platform/host/headless_host.h"
#include "resources/built_in_resources.h"

namespace {

void TimeOnlyTick(benchmark::State& state) {
    static const bool registered = [] {
        RegisterBuiltInResources();
        return ce::waveOutSelectDriver("null");
    }();
    const char* track = std::getenv("TAVORIN_BENCH_TRACK");
    if (!registered || track == nullptr) {
        state.SkipWithError("set TAVORIN_BENCH_TRACK to a track");
        return;
    }
    const int width = static_cast<int>(state.range(0));
    ce::HeadlessHost host;
    host.Start({width, width * 4 / 3, width >= 480 ? 192 : 96, 1});
    MainWindow* window = CreatePlayerWindow<MainWindow>();
    const std::u16string list = ce::WidePath(track) + u'\0' + u'\0';
    window->Start(list);
    int exitCode = 0;
    host.RunPending(&exitCode);
    window->Pause();
    const ce::RECT time = window->Layout().time;
    for (auto _ : state) {
        ce::InvalidateRect(window->Handle(), &time, false);
        ce::UpdateWindow(window->Handle());
        host.RunPending(&exitCode);
    }
    ce::DestroyWindow(window->Handle());
    host.RunPending(&exitCode);
    host.Stop();
    ce::SetScreenDpi(96, 96);
}
BENCHMARK(TimeOnlyTick)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
