// The font description the settings store as one 92-byte binary value. Its layout is the
// LOGFONTW record of the handheld's system, so files written by other tools read the same.
#pragma once

#include "platform/base/log_font.h"

using FontRecord = ce::LOGFONTW;

// Height -12, weight 400, default character set, swiss family, face "System".
FontRecord DefaultLyricsFont();
