// The shell's start and stop, and what its files share of the running shell.
#include "platform/shell/shell.h"

#include <memory>

#include "platform/shell/shell_internal.h"
#include "platform/shell/task_bar.h"

namespace ce {
namespace {

struct RunningShell {
    DisplayHost* host = nullptr;
    TaskBar bar;
};

// Touched on the user-interface thread only.
std::unique_ptr<RunningShell> shell;

void BeforePresent(void* /*context*/) {
    if (shell != nullptr) {
        shell->bar.Refresh();
    }
}

}  // namespace

bool StartShell(DisplayHost* host) {
    if (shell != nullptr || host == nullptr) {
        return false;
    }
    shell = std::make_unique<RunningShell>();
    if (!shell->bar.Create()) {
        shell.reset();
        return false;
    }
    shell->host = host;
    host->SetBeforePresent(&BeforePresent, nullptr);
    ApplyDisplayPower(host);
    ApplyScreenSaver(host);
    return true;
}

void StopShell() {
    if (shell == nullptr) {
        return;
    }
    DisplayHost* host = shell->host;
    host->SetBeforePresent(nullptr, nullptr);
    ForgetIdleHold();
    shell.reset();
    // The host outlives the shell and must not stay blank or hold the screen saver off.
    host->SetDisplayBlank(false);
    host->SetScreenSaverAllowed(true);
}

HWND GetTaskBarWindow() { return shell != nullptr ? shell->bar.Window() : nullptr; }

TaskBar* RunningTaskBar() { return shell != nullptr ? &shell->bar : nullptr; }

DisplayHost* RunningHost() { return shell != nullptr ? shell->host : nullptr; }

}  // namespace ce
