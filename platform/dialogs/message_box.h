// The message box: a small modal dialog, centred on the screen, with a title, an optional icon,
// word-wrapped text and a row of buttons. It runs through the dialog machinery from a template
// made in memory, so the owner is disabled while it runs and timers keep flowing.
#pragma once

#include <cstdint>

#include "platform/ui/message_queue.h"

namespace ce {

// The buttons.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_TYPEMASK = 0x000F;

inline constexpr UINT MB_ICONERROR = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONWARNING = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_ICONMASK = 0x00F0;

// Which button Enter presses at first (a number past the last button means the first).
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;

inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_TOPMOST = 0x40000;

// Returns the id of the button pressed (IDOK, IDCANCEL, IDYES, IDNO). Enter presses the default
// button; Escape and closing mean Cancel, or the only button of a box that has one, and do nothing
// in a Yes/No box. caption null: string kStringMessageBoxCaption (platform/res/host_strings.h).
// 0 when the box could not be made, and for button sets other than those above.
int MessageBox(HWND owner, const char16_t* text, const char16_t* caption, UINT type);

}  // namespace ce
