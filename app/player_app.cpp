// Start-up: the single-instance test and hand-over, the window, the loop.
#include "app/player_app.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/held_signals.h"
#include "app/main_window.h"
#include "platform/shell/shell.h"
#include "platform/ui/menus/accelerator.h"
#include "platform/ui/single_instance.h"
#include "resources/command_ids.h"

PlayerApp::~PlayerApp() {
    if (mainWindow_ != nullptr && ce::IsWindow(mainWindow_)) ce::DestroyWindow(mainWindow_);
}

PlayerWindow* PlayerApp::CreateMainWindow() { return CreatePlayerWindow<PlayerWindow>(); }

PlayerWindow* MainApp::CreateMainWindow() { return CreatePlayerWindow<MainWindow>(); }

int PlayerApp::Run(const ce::ScreenOptions& screen, const std::vector<std::string>& arguments,
                   const std::string& workingFolder) {
    HeldTerminationSignals signals;
    const std::u16string list = CommandLineList(arguments, workingFolder);
    ce::SingleInstance instance;
    if (instance.Acquire(kSingleInstanceName) == ce::SingleInstance::Claim::kRunning) {
        signals.Release();  // a second start has nothing to save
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
    // The task bar above the window, with the notification area.
    ce::StartShell(host.get());
    PlayerWindow* window = CreateMainWindow();
    if (window == nullptr) return -1;
    mainWindow_ = window->Handle();
    if (stateOutput_) window->EnableStateOutput();
    instance.Listen(mainWindow_, kCommandShowHide);
    window->Start(list);
    // From here a termination signal becomes the window's WM_CLOSE.
    signals.Release();
    const int exitCode = RunMessageLoop(mainWindow_, window);
    mainWindow_ = nullptr;
    ce::StopShell();
    host->Stop();
    return exitCode;
}

int RunMessageLoop(ce::HWND mainWindow, PlayerWindow* window) {
    ce::MSG message;
    while (ce::GetMessage(&message, nullptr, 0, 0)) {
        // The object goes with its window; messages may still come after that.
        const bool windowLives = ce::IsWindow(mainWindow);
        if (windowLives && window->IsOwnMessage(message) &&
            ce::TranslateAccelerator(mainWindow, window->Accelerators(), &message)) {
            continue;
        }
        if (windowLives && window->TakeDialogMessage(&message)) continue;
        ce::DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}
