// The lyrics font the player starts with.
#include "app/settings/font_record.h"

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"

FontRecord DefaultLyricsFont() {
    FontRecord font = {};
    // 12 pixels at 96 dpi, as the screen the player was drawn for; the same 9 points on any screen.
    font.height = -ce::ScaleY(12);
    font.weight = ce::FW_NORMAL;
    font.charSet = ce::DEFAULT_CHARSET;
    font.pitchAndFamily = ce::FF_SWISS;
    ce::CopyWide(font.faceName, u"System");
    return font;
}
