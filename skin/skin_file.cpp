// Reading the keys of a skin file.
#include "skin/skin_file.h"

#include <algorithm>
#include <limits>

#include "platform/base/ini_file.h"
#include "platform/base/wide_string.h"

using namespace ce;

namespace {

constexpr int kDefaultVersion = 2;

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// A component ".." anywhere in a relative path.
bool ClimbsOut(std::u16string_view path) {
    // Expects "/" as the only separator, which SkinPicturePath sees to beforehand. "a/../b" is
    // caught at its second component, while "..a" passes because the whole component must match.
    // The <= lets the last component be tested even when it is empty.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(u'/', start);
        if (end == std::u16string_view::npos) end = path.size();
        if (path.substr(start, end - start) == u"..") return true;
        start = end + 1;
    }
    return false;
}

// Going through unsigned keeps the low eight bits of negative numbers too: 300 gives 44 and -1
// gives 255.
int LowestByte(long value) { return static_cast<int>(static_cast<unsigned long>(value) & 0xFF); }

}  // namespace

std::u16string_view SkinFolderOf(std::u16string_view skinPath) {
    // The separator stays in the result, so a file name can be appended directly.
    const std::size_t last = skinPath.find_last_of(u"/\\");
    return last == std::u16string_view::npos ? std::u16string_view{} : skinPath.substr(0, last + 1);
}

std::u16string SkinPicturePath(std::u16string_view folder, std::u16string_view value) {
    std::u16string relative(value);
    for (char16_t& c : relative)
        if (IsSeparator(c)) c = u'/';
    // "C:..." is a Windows drive; on Linux it could only be a file beside the skin by accident.
    const bool absolute = !relative.empty() && (relative[0] == u'/' || (relative.size() > 1 && relative[1] == u':'));
    // An empty result stands for a refused value as well as an absent one, so callers handle both
    // the same way.
    if (relative.empty() || absolute || ClimbsOut(relative)) return {};
    return std::u16string(folder) + relative;
}

COLORREF ParseSkinColor(std::u16string_view value, COLORREF fallback) {
    const std::size_t first = value.find(u',');
    if (first == std::u16string_view::npos) return fallback;
    const std::size_t second = value.find(u',', first + 1);
    if (second == std::u16string_view::npos) return fallback;
    // Each conversion starts after its comma and ends at the next character that is no digit, so
    // "12,34,300" gives 12, 34 and 44.
    return RGB(LowestByte(WideToLong(value)), LowestByte(WideToLong(value.substr(first + 1))),
               LowestByte(WideToLong(value.substr(second + 1))));
}

std::u16string SkinFile::Value(std::u16string_view key) const {
    std::u16string value;
    if (!path_.empty()) ReadIniValue(path_, kSkinSection, key, value);
    return value;
}

bool SkinFile::Flag(std::u16string_view key, bool fallback) const {
    const std::u16string value = Value(key);
    // A key present with an empty value counts as absent and gives the fallback.
    return value.empty() ? fallback : WideToLong(value) != 0;
}

int SkinFile::Version() const {
    const std::u16string value = Value(u"Version");
    if (value.empty()) return kDefaultVersion;
    // long can be wider than int, so the number is limited first rather than cut by the cast.
    return static_cast<int>(
        std::clamp<long>(WideToLong(value), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
