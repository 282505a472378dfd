// The button control ("Button"): push and default push buttons, check boxes (two- and
// three-state, automatic or not), radio buttons and group boxes, with the handheld's messages
// and BN_CLICKED to the parent.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace ce {

// Types (the low four bits) and flags beside BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX
// and BS_MULTILINE (platform/res/styles.h).
inline constexpr std::uint32_t BS_TYPEMASK = 0x000F;
inline constexpr std::uint32_t BS_CHECKBOX = 0x0002;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x0004;
inline constexpr std::uint32_t BS_3STATE = 0x0005;
inline constexpr std::uint32_t BS_AUTO3STATE = 0x0006;
inline constexpr std::uint32_t BS_GROUPBOX = 0x0007;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x0009;
inline constexpr std::uint32_t BS_LEFTTEXT = 0x0020;  // the square or mark right of the text

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;  // the check state with BST_PUSHED and BST_FOCUS
inline constexpr UINT BM_SETSTATE = 0x00F3;  // wParam: drawn pushed or not
inline constexpr UINT BM_SETSTYLE = 0x00F4;  // wParam: the low word of the style; lParam: redraw
inline constexpr UINT BM_CLICK = 0x00F5;  // as a tap: toggles as the type does and sends BN_CLICKED

inline constexpr WPARAM BST_UNCHECKED = 0;
inline constexpr WPARAM BST_CHECKED = 1;
inline constexpr WPARAM BST_INDETERMINATE = 2;
inline constexpr WPARAM BST_PUSHED = 4;
inline constexpr WPARAM BST_FOCUS = 8;

// In the high word of WM_COMMAND's wParam, after the check state has changed.
inline constexpr int BN_CLICKED = 0;

// Registers the class once; later calls only report success.
bool RegisterButtonClass();

}  // namespace ce
