// Window classes, the words stored with each window (procedure, identifier, styles, user data,
// extra bytes) and the window text calls.
#include <cstring>
#include <list>

#include "platform/base/wide_string.h"
#include "platform/ui/window_data.h"

namespace ce {
namespace {

// A list keeps each class at one address for the windows that point at it.
struct ClassTable {
    // Guards both the list and nextAtom. UnregisterClass takes the window table's lock while
    // holding this one, so taking the two in the opposite order could deadlock.
    std::mutex mutex;
    std::list<WindowClass> classes;
    ATOM nextAtom = 0xC000;
};

// The table is never deleted, so it can still be used while static objects are being destroyed at
// exit.
ClassTable& Classes() {
    static ClassTable* table = new ClassTable;
    return *table;
}

// The caller must hold the table's mutex, and the iterator is only good while no one can erase the
// class. RegisterClass refuses duplicates, so the first match is the only one.
std::list<WindowClass>::iterator FindLocked(ClassTable& table, std::u16string_view name) {
    for (auto found = table.classes.begin(); found != table.classes.end(); ++found) {
        if (WideCompareNoCase(found->name, name) == 0) {
            return found;
        }
    }
    return table.classes.end();
}

// The extra bytes a whole word at offset lies in, or null.
unsigned char* ExtraWord(HWND window, int index) {
    // With 16 extra bytes and 8-byte words, offset 8 fits (8 + 8 = 16) and 9 does not. Negative
    // values need their own test: cast to an unsigned size, -4 plus 8 would wrap round to 4 and
    // pass.
    if (index < 0 || static_cast<std::size_t>(index) + sizeof(LONG_PTR) > window->extra.size()) {
        return nullptr;
    }
    return window->extra.data() + index;
}

}  // namespace

ATOM RegisterClass(const WNDCLASS* windowClass) {
    if (windowClass == nullptr || windowClass->className == nullptr || windowClass->className[0] == 0 ||
        windowClass->windowExtra < 0) {
        return 0;
    }
    ClassTable& table = Classes();
    // Held from the lookup to the insertion, so two threads cannot both register the same name.
    std::lock_guard lock(table.mutex);
    if (FindLocked(table, windowClass->className) != table.classes.end()) {
        return 0;
    }
    WindowClass& added = table.classes.emplace_back();
    added.info = *windowClass;
    added.name = windowClass->className;
    // Has to follow both assignments: copying info brings in the caller's pointer, and only now
    // does the record's own copy of the name exist. menuName remains the caller's pointer.
    added.info.className = added.name.c_str();
    added.atom = table.nextAtom++;
    return added.atom;
}

bool UnregisterClass(const char16_t* className, HINSTANCE) {
    if (className == nullptr) {
        return false;
    }
    ClassTable& table = Classes();
    std::lock_guard lock(table.mutex);
    const auto found = FindLocked(table, className);
    if (found == table.classes.end()) {
        return false;
    }
    // Windows of the class keep their pointer to it, so a class in use stays.
    WindowTable& windows = Windows();
    // Kept until the class is erased, so the window table cannot change between the scan and the
    // removal.
    std::lock_guard windowsLock(windows.mutex);
    for (WindowData* window : windows.windows) {
        // Compares the record's address, not its name. Message windows have a null class and do
        // not match.
        if (window->windowClass == &*found) {
            return false;
        }
    }
    table.classes.erase(found);
    return true;
}

// The className copied out points into the registered record, so it is valid only while the class
// stays registered.
bool GetClassInfo(HINSTANCE, const char16_t* className, WNDCLASS* windowClass) {
    const WindowClass* found = FindWindowClass(className);
    if (found == nullptr || windowClass == nullptr) {
        return false;
    }
    *windowClass = found->info;
    return true;
}

// The lock ends with the call, but the pointer stays good until the class is unregistered, since
// list entries do not move.
const WindowClass* FindWindowClass(const char16_t* className) {
    if (className == nullptr) {
        return nullptr;
    }
    ClassTable& table = Classes();
    std::lock_guard lock(table.mutex);
    const auto found = FindLocked(table, className);
    return found != table.classes.end() ? &*found : nullptr;
}

// The named indices are all negative, so they cannot collide with offsets into the extra bytes. A
// result of 0 may be a stored value as well as a refusal.
LONG_PTR GetWindowLongPtr(HWND window, int index) {
    if (!IsOwnWindow(window)) {
        return 0;
    }
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(window->procedure);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(window->instance);
        case GWLP_ID:
            return window->identifier;
        case GWL_STYLE:
            return static_cast<LONG_PTR>(window->style);
        case GWL_EXSTYLE:
            return static_cast<LONG_PTR>(window->exStyle);
        case GWLP_USERDATA:
            return window->userData;
        default:
            break;
    }
    const unsigned char* word = ExtraWord(window, index);
    LONG_PTR value = 0;
    if (word != nullptr) {
        // Copied bytewise because an offset need not be a multiple of the word size.
        std::memcpy(&value, word, sizeof value);
    }
    return value;
}

LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value) {
    if (!IsOwnWindow(window)) {
        return 0;
    }
    // Read before anything is written, since each case below returns it.
    const LONG_PTR previous = GetWindowLongPtr(window, index);
    switch (index) {
        case GWLP_WNDPROC: {
            // Other threads read the procedure under the table's lock.
            WindowTable& table = Windows();
            std::lock_guard lock(table.mutex);
            window->procedure = reinterpret_cast<WNDPROC>(value);
            return previous;
        }
        case GWLP_HINSTANCE:
            window->instance = reinterpret_cast<HINSTANCE>(value);
            return previous;
        case GWLP_ID:
            window->identifier = static_cast<int>(value);
            return previous;
        case GWL_STYLE:
            window->style = static_cast<std::uint32_t>(value);
            return previous;
        case GWL_EXSTYLE:
            window->exStyle = static_cast<std::uint32_t>(value);
            return previous;
        case GWLP_USERDATA:
            window->userData = value;
            return previous;
        default:
            break;
    }
    unsigned char* word = ExtraWord(window, index);
    if (word == nullptr) {
        return 0;
    }
    std::memcpy(word, &value, sizeof value);
    return previous;
}

// Calls the procedure directly on the current thread, with no window lookup and no switch to the
// window's thread.
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

// The text pointer travels in lParam. SendMessage returns only after the message is handled, so
// the text need only live for this call.
bool SetWindowText(HWND window, const char16_t* text) {
    return IsWindow(window) && SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowText(HWND window, char16_t* buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    // Leaves an empty string for the caller even when the window's procedure writes nothing.
    buffer[0] = 0;
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer)));
}

// The window's procedure supplies the length, so a window that answers WM_GETTEXTLENGTH itself
// decides the result.
int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

}  // namespace ce
