// The notification icons: kept here, drawn and tapped in the task bar.
#include "platform/shell/notify_icon.h"

#include <algorithm>

#include "platform/gfx/gdi.h"
#include "platform/shell/shell_internal.h"
#include "platform/shell/task_bar.h"
#include "platform/shell/window_watch.h"

namespace ce {
namespace {

// Touched on the user-interface thread only.
std::vector<TrayIcon>& Icons() {
    // Allocated once and never deleted, so no destructor runs at exit and references to the list
    // stay valid until the process ends.
    static auto* icons = new std::vector<TrayIcon>;
    return *icons;
}

std::vector<TrayIcon>::iterator FindIcon(HWND window, UINT id) {
    return std::find_if(Icons().begin(), Icons().end(),
                        [&](const TrayIcon& icon) { return icon.window == window && icon.id == id; });
}

// Returns a new icon that the list owns, or null for a null or unreadable one. GetIconInfo hands
// over the mask and colour bitmaps, so both are deleted once the copy is made; otherwise each call
// would leak them.
HICON CopyIcon(HICON icon) {
    ICONINFO info;
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        return nullptr;
    }
    const HICON copy = CreateIconIndirect(&info);
    DeleteObject(info.mask);
    DeleteObject(info.colour);
    return copy;
}

void SetIcon(TrayIcon* icon, HICON image) {
    if (icon->icon != nullptr) {
        DestroyIcon(icon->icon);
    }
    icon->icon = CopyIcon(image);
}

// Takes what the flags name from the record.
void Apply(TrayIcon* icon, const NOTIFYICONDATA& data) {
    if ((data.uFlags & NIF_MESSAGE) != 0) {
        icon->callbackMessage = data.uCallbackMessage;
    }
    if ((data.uFlags & NIF_ICON) != 0) {
        SetIcon(icon, data.hIcon);
    }
    if ((data.uFlags & NIF_TIP) != 0) {
        // The search is bounded by the array, so a tip that fills all 64 units without a
        // terminator is taken whole.
        const auto end = std::find(std::begin(data.szTip), std::end(data.szTip), u'\0');
        icon->tip.assign(std::begin(data.szTip), end);
    }
}

void IconsChanged() {
    if (TaskBar* bar = RunningTaskBar()) {
        bar->IconsChanged();
    }
}

void ReleaseCopy(const TrayIcon& icon) {
    if (icon.icon != nullptr) {
        DestroyIcon(icon.icon);
    }
}

// Runs when a watched window is destroyed. The predicate sees each entry once, so it can also
// release the copy of each icon it drops; the bar is told only if something went.
void RemoveIconsOf(HWND window) {
    const std::size_t removed = std::erase_if(Icons(), [&](const TrayIcon& icon) {
        if (icon.window != window) {
            return false;
        }
        ReleaseCopy(icon);
        return true;
    });
    if (removed != 0) {
        IconsChanged();
    }
}

}  // namespace

const std::vector<TrayIcon>& TrayIcons() { return Icons(); }

bool Shell_NotifyIcon(DWORD message, NOTIFYICONDATA* data) {
    if (data == nullptr || data->cbSize < sizeof(NOTIFYICONDATA) || !IsWindow(data->hWnd)) {
        return false;
    }
    const auto found = FindIcon(data->hWnd, data->uID);
    switch (message) {
        case NIM_ADD: {
            // The duplicate test comes first, so a refused icon sets up no watch. Without a watch
            // the icon could outlast its window, so failing to get one refuses the icon too.
            if (found != Icons().end() || !WatchForDestruction(data->hWnd, RemoveIconsOf)) {
                return false;
            }
            // The null image matters: SetIcon destroys whatever handle the entry already holds.
            TrayIcon icon{data->hWnd, data->uID, 0, nullptr, {}};
            Apply(&icon, *data);
            Icons().push_back(std::move(icon));
            break;
        }
        case NIM_MODIFY:
            if (found == Icons().end()) {
                return false;
            }
            // Fields whose flags are clear keep their earlier values.
            Apply(&*found, *data);
            break;
        case NIM_DELETE:
            if (found == Icons().end()) {
                return false;
            }
            // The handle is read from the entry, so this must precede the erase, which invalidates
            // the iterator.
            ReleaseCopy(*found);
            Icons().erase(found);
            break;
        default:
            return false;
    }
    IconsChanged();
    return true;
}

}  // namespace ce
