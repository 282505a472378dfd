// The lyrics font the player starts with.
#include "app/settings/font_record.h"

#include "platform/base/wide_string.h"

namespace {

constexpr std::uint8_t kDefaultCharSet = 1;
constexpr std::uint8_t kSwissFamily = 0x20;
constexpr std::int32_t kNormalWeight = 400;

}  // namespace

FontRecord DefaultLyricsFont() {
    FontRecord font = {};
    font.height = -12;
    font.weight = kNormalWeight;
    font.charSet = kDefaultCharSet;
    font.pitchAndFamily = kSwissFamily;
    ce::CopyWide(font.faceName, u"System");
    return font;
}
