// The lyrics font the player starts with.
#include "app/settings/font_record.h"

#include "platform/base/wide_string.h"

FontRecord DefaultLyricsFont() {
    FontRecord font = {};
    font.height = -12;
    font.weight = ce::FW_NORMAL;
    font.charSet = ce::DEFAULT_CHARSET;
    font.pitchAndFamily = ce::FF_SWISS;
    ce::CopyWide(font.faceName, u"System");
    return font;
}
