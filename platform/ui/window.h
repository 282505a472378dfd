// Window classes and windows: creation and destruction, the parent/owner tree, z-order,
// visibility, position and size, coordinates, window words, text and the default procedure.
// Windows made with CreateWindowEx belong to the user-interface thread (the first thread that
// creates one; other threads get null) and every call here except IsWindow is made on it.
#pragma once

#include <cstdint>

#include "platform/gfx/gdi_types.h"
#include "platform/gfx/icon.h"
#include "platform/res/styles.h"
#include "platform/ui/message_queue.h"

namespace ce {

using ATOM = std::uint16_t;
using HINSTANCE = void*;
using HCURSOR = void*;
struct MenuData;
// For a child window, CreateWindowEx's menu argument carries its identifier instead.
using HMENU = MenuData*;

// Class styles.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;

struct WNDCLASS {
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtra = 0;
    int windowExtra = 0;  // bytes reached with Get/SetWindowLongPtr at offsets 0, 8, ...
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;  // WM_ERASEBKGND fills with it; null leaves erasing to the window
    const char16_t* menuName = nullptr;
    const char16_t* className = nullptr;
};

// Class names compare without regard to ASCII case. 0 when the name is taken or missing.
ATOM RegisterClass(const WNDCLASS* windowClass);
bool UnregisterClass(const char16_t* className, HINSTANCE instance);
bool GetClassInfo(HINSTANCE instance, const char16_t* className, WNDCLASS* windowClass);

struct CREATESTRUCT {
    void* createParams;
    HINSTANCE instance;
    HMENU menu;
    HWND parent;
    int cy;
    int cx;
    int y;
    int x;
    std::uint32_t style;
    const char16_t* name;
    const char16_t* className;
    std::uint32_t exStyle;
};

// The default position (0, 0) and size (the screen's) of a top-level window.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Sends WM_NCCREATE (false from it fails the creation), WM_CREATE (-1 fails it), WM_SIZE and
// WM_MOVE, then shows the window when the style has WS_VISIBLE, all before returning; lParam of
// the first two is the CREATESTRUCT. With WS_CHILD, parent is the parent and menu the child's
// identifier; without it, parent becomes the owner. A failed creation destroys the window.
HWND CreateWindowEx(std::uint32_t exStyle, const char16_t* className, const char16_t* windowName, std::uint32_t style,
                    int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);

// Destroying (message_queue.h) first destroys the owned windows, then sends WM_DESTROY to the
// window and then to its children, parents before children, and WM_NCDESTROY after them. The
// handle is invalid from then on, also inside a handler that destroyed its own window. A window
// being destroyed takes no new children or owned windows, and its parent stops listing each child
// once the child has had WM_NCDESTROY; until then a WM_DESTROY handler finds every child.

// GetParent gives a child's parent and a top-level window's owner.
HWND GetParent(HWND window);
bool IsChild(HWND parent, HWND window);
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;  // the next window below
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;  // the topmost child
HWND GetWindow(HWND window, UINT command);
// The child with that identifier. While a dialog hears WM_DESTROY its controls are still found;
// by its WM_NCDESTROY they are gone.
HWND GetDlgItem(HWND parent, int identifier);
int GetDlgCtrlID(HWND window);

// z-order positions for SetWindowPos. Top-level windows with WS_EX_TOPMOST stay above the rest.
inline HWND const HWND_TOP = nullptr;
inline HWND const HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline HWND const HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline HWND const HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// Position is relative to the parent's client area (the screen for top-level windows). WM_MOVE
// (lParam: the new position) and WM_SIZE (SIZE_RESTORED, client width and height) are sent for
// what changed. A visible window is repainted whole and what it uncovered is repainted.
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);
bool BringWindowToTop(HWND window);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;
// Returns whether the window was visible before. WM_SHOWWINDOW is sent when the visibility
// changes; minimising sends WM_SIZE with SIZE_MINIMIZED and restoring WM_SIZE with
// SIZE_RESTORED. A minimised window counts as visible but is not drawn; its owned windows stay.
bool ShowWindow(HWND window, int command);
// True when the window and all its parents have WS_VISIBLE.
bool IsWindowVisible(HWND window);
bool IsIconic(HWND window);
// A window of this thread made by CreateWindowEx (not a message window).
bool IsTreeWindow(HWND window);

// Sends WM_ENABLE on a change; returns whether the window was disabled before. Disabling blocks
// mouse and key input only, never posted or sent messages.
bool EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);

// Shapes the window: taps outside the region fall through to what is below, and only the region
// is drawn and covers what is below. The window owns the region from then on (the caller must not
// delete it); null gives the window its whole rectangle back. Window coordinates.
bool SetWindowRgn(HWND window, HRGN region, bool redraw);
// Copies the shape into region; the region's kind, or RGN_ERROR when the window has none.
int GetWindowRgn(HWND window, HRGN region);

// There is no non-client area: the client area is the whole window.
bool GetWindowRect(HWND window, RECT* rect);  // screen coordinates
bool GetClientRect(HWND window, RECT* rect);  // (0, 0, width, height)
bool ClientToScreen(HWND window, POINT* point);
bool ScreenToClient(HWND window, POINT* point);
// Maps from one window's client coordinates to another's (null: the screen). Returns the
// horizontal shift in the low 16 bits and the vertical one in the high 16 bits.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
// The topmost visible child containing point (parent client coordinates), else parent itself;
// null when the point is outside parent.
HWND ChildWindowFromPoint(HWND parent, POINT point);
// The deepest visible window under a screen point, or null.
HWND WindowFromPoint(POINT point);

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_HINSTANCE = -6;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWLP_USERDATA = -21;
// Offsets 0 and up reach the class's extra bytes (a whole word must fit). Setting returns the
// old value; 0 for a bad index. Setting GWL_STYLE stores the bits (show with ShowWindow).
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);
// Calls a procedure saved when subclassing, for the messages the new one passes on.
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Through WM_SETTEXT and WM_GETTEXT, which the default procedure answers. GetWindowText writes
// at most capacity - 1 characters and a terminating zero and returns the count written.
bool SetWindowText(HWND window, const char16_t* text);
int GetWindowText(HWND window, char16_t* buffer, int capacity);
int GetWindowTextLength(HWND window);

// WM_NCCREATE: stores the creation text, true. WM_ERASEBKGND: fills the update area with the
// class brush (true), or false without one. WM_PAINT: validates. WM_CLOSE: destroys.
// WM_SETTEXT/WM_GETTEXT/WM_GETTEXTLENGTH: the window text. Everything else: 0.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ce
