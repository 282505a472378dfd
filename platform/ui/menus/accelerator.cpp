// Accelerator tables and their translation of key presses into commands.
#include "platform/ui/menus/accelerator.h"

#include <unordered_set>
#include <vector>

#include "platform/res/resources.h"
#include "platform/ui/input.h"
#include "platform/ui/notify.h"

namespace ce {

// Keeps accelerator tables as heap copies behind handles and turns a matching key-down into a
// command for a window. The set of live handles is checked before a table is read, so a destroyed
// one is refused. The last translated press is remembered, so that its character is swallowed
// whether it is already queued or comes later.
struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

namespace {

std::unordered_set<HACCEL>& LiveTables() {
    static auto* tables = new std::unordered_set<HACCEL>;
    return *tables;
}

// The last translated press, whose character is still to come. User-interface thread only.
struct TranslatedPress {
    HWND window = nullptr;
    WPARAM key = 0;
};
TranslatedPress translated;

BYTE HeldModifiers() {
    return static_cast<BYTE>((GetKeyState(VK_SHIFT) < 0 ? FSHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? FCONTROL : 0) |
                             (GetKeyState(VK_MENU) < 0 ? FALT : 0));
}

// The first match wins, so order decides between duplicates. With FVIRTKEY and FCONTROL an entry
// needs Ctrl alone: holding Shift too gives 0x0C against its 0x08.
const ACCEL* Match(HACCEL table, WPARAM key) {
    const BYTE modifiers = HeldModifiers();
    for (const ACCEL& entry : table->entries) {
        if ((entry.fVirt & FVIRTKEY) != 0 && entry.key == key &&
            (entry.fVirt & (FSHIFT | FCONTROL | FALT)) == modifiers) {
            return &entry;
        }
    }
    return nullptr;
}

// Takes the press's character out of the queue when it is the window's next key message.
void DropQueuedCharacter(HWND window) {
    MSG next;
    // Peeks over the whole key range without removing. If another key-down comes first, a
    // character behind it belongs to that press and stays queued.
    if (PeekMessage(&next, window, WM_KEYDOWN, WM_CHAR, PM_NOREMOVE) && next.message == WM_CHAR) {
        PeekMessage(&next, window, WM_CHAR, WM_CHAR, PM_REMOVE);
    }
}

}  // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
    if (entries == nullptr || count <= 0) {
        return nullptr;
    }
    const HACCEL table = new AcceleratorTable{std::vector<ACCEL>(entries, entries + count)};
    LiveTables().insert(table);
    return table;
}

bool DestroyAcceleratorTable(HACCEL table) {
    // The erase doubles as the validity check, so a second call for the same handle does not
    // delete twice.
    if (LiveTables().erase(table) == 0) {
        return false;
    }
    delete table;
    return true;
}

HACCEL LoadAccelerators(HINSTANCE, std::uint16_t) {
    std::vector<ACCEL> entries;
    for (const AcceleratorEntry& entry : Accelerators()) {
        entries.push_back(ACCEL{entry.flags, entry.key, entry.command});
    }
    return CreateAcceleratorTable(entries.data(), static_cast<int>(entries.size()));
}

bool TranslateAccelerator(HWND window, HACCEL table, const MSG* message) {
    if (message == nullptr || !LiveTables().contains(table) || !IsWindow(window)) {
        return false;
    }
    switch (message->message) {
        case WM_CHAR:
            return translated.window != nullptr && translated.window == message->hwnd;
        case WM_KEYUP:
            if (message->wParam == translated.key) {
                translated = TranslatedPress{};
            }
            return false;
        case WM_KEYDOWN:
            break;
        default:
            return false;
    }
    // A new press ends the claim on later characters, even when it matches no entry.
    translated = TranslatedPress{};
    const ACCEL* entry = Match(table, message->wParam);
    if (entry == nullptr) {
        return false;
    }
    translated = TranslatedPress{message->hwnd, message->wParam};
    DropQueuedCharacter(message->hwnd);
    // The handler may destroy the table or run its own message loop, so the press is recorded
    // beforehand and entry is not used afterwards.
    SendMessage(window, WM_COMMAND, MAKEWPARAM(entry->cmd, 1), 0);
    return true;
}

}  // namespace ce
