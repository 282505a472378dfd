// Styles, font and sizes shared by the dialog templates. Full-screen templates are laid out for a
// 240 x 320 screen at 96 dpi (138 x 154 dialog units), pages for the area above the tabs.
#pragma once

#include <array>
#include <cstdint>

#include "platform/res/resource_types.h"
#include "platform/res/styles.h"

namespace resources {

inline constexpr ce::DialogFont kDialogFont = {8, u"Sans"};

inline constexpr std::int16_t kFullWidth = 138;
inline constexpr std::int16_t kFullHeight = 154;
inline constexpr std::int16_t kPageWidth = 138;
inline constexpr std::int16_t kPageHeight = 136;

// The shell makes these full screen with the title-bar OK when they start.
inline constexpr std::uint32_t kFullScreenDialog = ce::WS_POPUP | ce::WS_CAPTION | ce::DS_SETFONT;
inline constexpr std::uint32_t kSmallDialog =
    ce::WS_POPUP | ce::WS_CAPTION | ce::DS_SETFONT | ce::DS_MODALFRAME | ce::DS_CENTER;
// A property page; its caption is the tab text.
inline constexpr std::uint32_t kPage = ce::WS_CHILD | ce::WS_CAPTION | ce::DS_SETFONT | ce::DS_CONTROL;

inline constexpr std::uint32_t kControl = ce::WS_CHILD | ce::WS_VISIBLE;
inline constexpr std::uint32_t kLabel = kControl | ce::SS_LEFT;
inline constexpr std::uint32_t kCheckBox = kControl | ce::WS_TABSTOP | ce::BS_AUTOCHECKBOX;
inline constexpr std::uint32_t kButton = kControl | ce::WS_TABSTOP | ce::BS_PUSHBUTTON;
inline constexpr std::uint32_t kDefaultButton = kControl | ce::WS_TABSTOP | ce::BS_DEFPUSHBUTTON;
inline constexpr std::uint32_t kEdit = kControl | ce::WS_TABSTOP | ce::WS_BORDER | ce::ES_AUTOHSCROLL;
inline constexpr std::uint32_t kNumberEdit = kEdit | ce::ES_NUMBER;
// Attaches to the edit just before it and shows its value.
inline constexpr std::uint32_t kUpDown =
    kControl | ce::UDS_SETBUDDYINT | ce::UDS_ALIGNRIGHT | ce::UDS_AUTOBUDDY | ce::UDS_ARROWKEYS | ce::UDS_NOTHOUSANDS;
inline constexpr std::uint32_t kReportList =
    kControl | ce::WS_TABSTOP | ce::WS_BORDER | ce::LVS_REPORT | ce::LVS_SHOWSELALWAYS;
inline constexpr std::uint32_t kDropDownList = kControl | ce::WS_TABSTOP | ce::WS_VSCROLL | ce::CBS_DROPDOWNLIST;
inline constexpr std::uint32_t kDropDownEdit =
    kControl | ce::WS_TABSTOP | ce::WS_VSCROLL | ce::CBS_DROPDOWN | ce::CBS_AUTOHSCROLL;
inline constexpr std::uint32_t kTrackbar = kControl | ce::WS_TABSTOP | ce::TBS_HORZ;

// The text of an SS_ICON static that shows icon id: "#" and the number.
template <std::uint16_t id>
inline constexpr std::array<char16_t, 7> kIconText = [] {
    std::array<char16_t, 7> text{u'#'};
    int digits = 0;
    for (int rest = id; rest != 0; rest /= 10) ++digits;
    for (int index = digits, rest = id; index > 0; --index, rest /= 10) {
        text[index] = static_cast<char16_t>(u'0' + rest % 10);
    }
    return text;
}();

}  // namespace resources
