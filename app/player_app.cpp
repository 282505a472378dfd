// Start-up: the single-instance test and hand-over, the window, the loop.
#include "app/player_app.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/main_window.h"
#include "platform/ui/single_instance.h"
#include "resources/command_ids.h"

PlayerApp::~PlayerApp() {
    if (mainWindow_ != nullptr && ce::IsWindow(mainWindow_)) ce::DestroyWindow(mainWindow_);
}

PlayerWindow* PlayerApp::CreateMainWindow() { return CreatePlayerWindow<PlayerWindow>(); }

PlayerWindow* MainApp::CreateMainWindow() { return CreatePlayerWindow<MainWindow>(); }

int PlayerApp::Run(const ce::ScreenOptions& screen, const std::vector<std::string>& arguments,
                   const std::string& workingFolder) {
    const std::u16string list = CommandLineList(arguments, workingFolder);
    ce::SingleInstance instance;
    if (instance.Acquire(kSingleInstanceName) == ce::SingleInstance::Claim::kRunning) {
        // Also without paths: the running player is shown and raised.
        std::vector<std::uint8_t> bytes(list.size() * sizeof(char16_t));
        std::memcpy(bytes.data(), list.data(), bytes.size());
        ce::HandOverToRunningInstance(kSingleInstanceName, kCommandLineTag, bytes);
        return 0;
    }
    const std::unique_ptr<ce::Host> host = ce::CreateSdlHost();
    if (!host->Start(screen)) {
        std::fprintf(stderr,
                     "tavorin: there is no display to show the player on (%s); "
                     "tavorin-cli play --lyrics FILE plays without one.\n",
                     SDL_GetError());
        return kExitNoDisplay;
    }
    PlayerWindow* window = CreateMainWindow();
    if (window == nullptr) return -1;
    mainWindow_ = window->Handle();
    instance.Listen(mainWindow_, kCommandShowHide);
    window->Start(list);
    const int exitCode = host->Run();
    mainWindow_ = nullptr;
    host->Stop();
    return exitCode;
}
