// The shell's start and stop, and what its files share of the running shell.
#include "platform/shell/shell.h"

#include <memory>

#include "platform/shell/hold_gesture.h"
#include "platform/shell/shell_internal.h"
#include "platform/shell/task_bar.h"
#include "platform/ui/window_object.h"

namespace ce {
namespace {

struct RunningShell {
    DisplayHost* host = nullptr;
    HWND bar = nullptr;
};

// Touched on the user-interface thread only.
std::unique_ptr<RunningShell> shell;

void BeforePresent(void* /*context*/) {
    if (TaskBar* bar = RunningTaskBar()) {
        bar->Refresh();
    }
}

}  // namespace

bool StartShell(DisplayHost* host) {
    if (shell != nullptr || host == nullptr) {
        return false;
    }
    const HWND bar = TaskBar::Create();
    if (bar == nullptr) {
        return false;
    }
    shell = std::make_unique<RunningShell>(RunningShell{host, bar});
    InstallHoldGesture();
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
    SetGestureRecognizer(nullptr);
    DestroyWindow(shell->bar);
    shell.reset();
    // The host outlives the shell and must not stay blank or hold the screen saver off.
    host->SetDisplayBlank(false);
    host->SetScreenSaverAllowed(true);
}

HWND GetTaskBarWindow() { return shell != nullptr ? shell->bar : nullptr; }

TaskBar* RunningTaskBar() { return shell != nullptr ? WindowObject<TaskBar>(shell->bar) : nullptr; }

DisplayHost* RunningHost() { return shell != nullptr ? shell->host : nullptr; }

}  // namespace ce
