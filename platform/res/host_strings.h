// Ids of the texts the host layer shows (button captions, the save dialog, the title-bar OK). The
// host layer holds no text of its own: the program's string tables give these ids their texts.
#pragma once

#include <cstdint>

namespace ce {

// Message-box buttons, and the title of a box shown without a caption.
inline constexpr std::uint16_t kStringOk = 500;
inline constexpr std::uint16_t kStringCancel = 501;
inline constexpr std::uint16_t kStringYes = 502;
inline constexpr std::uint16_t kStringNo = 503;
inline constexpr std::uint16_t kStringMessageBoxCaption = 504;

// The save-file dialog.
inline constexpr std::uint16_t kStringSaveAsTitle = 510;
inline constexpr std::uint16_t kStringSaveName = 511;
inline constexpr std::uint16_t kStringSaveType = 512;
inline constexpr std::uint16_t kStringSaveFolder = 513;
inline constexpr std::uint16_t kStringSaveAllFiles = 514;
inline constexpr std::uint16_t kStringSaveReplaceQuestion = 515;
inline constexpr std::uint16_t kStringSaveMissingFolder = 516;
inline constexpr std::uint16_t kStringSaveNameTooLong = 517;
inline constexpr std::uint16_t kStringSaveUnreadableFolder = 518;

// The task bar's title-bar OK.
inline constexpr std::uint16_t kStringTaskBarOk = 520;

}  // namespace ce
