// The profile-file reader: fgets-style line pieces, first matching section, exact keys.
#include "platform/base/ini_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/base/path.h"

namespace ce {

namespace {

// As fgets with a 260-byte buffer: a longer line comes in several pieces.
constexpr std::size_t kPieceLength = 259;
constexpr std::size_t kMaxValueLength = 260;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The next piece of text: up to and including a line feed, or kPieceLength bytes, whichever
// comes first, cut at a zero byte as a C string would be (it may become empty).
std::string_view NextPiece(std::string_view& text) {
    std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
    length = std::min(length, kPieceLength);
    std::string_view piece = text.substr(0, length);
    text.remove_prefix(length);
    return piece.substr(0, std::min(piece.find('\0'), piece.size()));
}

void TrimValue(std::u16string& value) {
    if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
    if (!value.empty() && value.back() == u'\n') value.pop_back();
    // Files made on Windows end their lines with CR LF.
    if (!value.empty() && value.back() == u'\r') value.pop_back();
    while (!value.empty() && value.back() == u' ') value.pop_back();
}

}  // namespace

bool IniFile::Load(std::u16string_view path) {
    sections_.clear();
    std::string content;
    if (!ReadWholeFile(path, content)) return false;
    std::string_view text = content;
    // Current tools start UTF-8 files with a byte-order mark; without skipping it the first
    // section header would never match.
    const bool utf8 = text.starts_with(kUtf8ByteOrderMark);
    if (utf8) text.remove_prefix(kUtf8ByteOrderMark.size());
    codePage_ = utf8 ? kCodePageUtf8 : kCodePageAnsi;
    // The section the pieces belong to; null outside a section or in a later one of a name seen
    // before, whose keys a lookup never reaches.
    Values* values = nullptr;
    while (!text.empty()) {
        const std::string_view piece = NextPiece(text);
        if (piece.empty()) continue;
        if (piece.front() == '[') {
            const std::size_t close = piece.find(']');
            const auto [section, added] = close == std::string_view::npos
                                              ? std::pair(sections_.end(), false)
                                              : sections_.try_emplace(std::string(piece.substr(1, close - 1)));
            values = added ? &section->second : nullptr;
            continue;
        }
        if (values == nullptr || piece.front() == ';') continue;
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) continue;
        values->try_emplace(std::string(piece.substr(0, equals)), piece.substr(equals + 1));
    }
    return true;
}

const std::string* IniFile::FindBytes(std::u16string_view section, std::u16string_view key) const {
    const auto found = sections_.find(WideToMultiByte(codePage_, section));
    if (found == sections_.end()) return nullptr;
    const auto value = found->second.find(WideToMultiByte(codePage_, key));
    return value == found->second.end() ? nullptr : &value->second;
}

bool IniFile::Find(std::u16string_view section, std::u16string_view key, std::u16string& value) const {
    const std::string* bytes = FindBytes(section, key);
    value = bytes != nullptr ? MultiByteToWide(codePage_, *bytes) : std::u16string();
    TrimValue(value);
    return bytes != nullptr;
}

bool IniFile::FindNative(std::u16string_view section, std::u16string_view key, std::u16string& value) const {
    const std::string* bytes = FindBytes(section, key);
    value = bytes != nullptr ? WidePath(*bytes) : std::u16string();
    TrimValue(value);
    return bytes != nullptr;
}

bool ReadIniValue(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                  std::u16string& value) {
    IniFile ini;
    if (ini.Load(file)) return ini.Find(section, key, value);
    value.clear();
    return false;
}

}  // namespace ce
