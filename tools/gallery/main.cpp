// tavorin-gallery: every control of the host layer on the device screen at once, for looking at
// what draws wrong, with state lines for tests that drive it and a headless screenshot mode.
//   tavorin-gallery [--headless] [--state] [--screenshot PATH] [--screenshot-on-exit PATH]
//                   [--screen WxH] [--dpi N] [--zoom N]
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/common_controls.h"
#include "platform/host/headless_host.h"
#include "platform/shell/shell.h"
#include "resources/built_in_resources.h"
#include "tools/gallery/gallery_options.h"
#include "tools/gallery/scene.h"
#include "tools/gallery/showcase.h"
#include "tools/gallery/state_output.h"

namespace {

int RunGallery(const gallery::GalleryOptions& options) {
    RegisterBuiltInResources();
    std::unique_ptr<ce::Host> host;
    if (options.headless) {
        host = std::make_unique<ce::HeadlessHost>();
    } else {
        host = ce::CreateSdlHost();
    }
    if (!host->Start(options.screen) || !ce::InitCommonControls() || !ce::StartShell(host.get())) {
        std::fputs("tavorin-gallery: cannot open the screen\n", stderr);
        host->Stop();
        return 1;
    }
    gallery::EnableStateOutput(options.state);
    int exitCode = 1;
    if (gallery::Scene* scene = gallery::Scene::Create(options.screenshotOnExit)) {
        const ce::HWND window = scene->Window();
        if (!options.screenshot.empty()) {
            gallery::RunScreenshot(window, scene->MenuBar(), options.screenshot);
        }
        exitCode = host->Run();
        if (ce::IsWindow(window)) {
            ce::DestroyWindow(window);
        }
    } else {
        std::fputs("tavorin-gallery: cannot make the scene\n", stderr);
    }
    ce::StopShell();
    host->Stop();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    gallery::GalleryOptions options;
    std::string error;
    if (!gallery::ParseGalleryOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
        std::fprintf(stderr,
                     "tavorin-gallery: %s\nusage: tavorin-gallery [--headless] [--state] [--screenshot PATH] "
                     "[--screenshot-on-exit PATH] [--screen WxH] [--dpi N] [--zoom N]\n",
                     error.c_str());
        return 2;
    }
    return RunGallery(options);
}
