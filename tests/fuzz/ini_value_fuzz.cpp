// Fuzz target: profile-file lookups on a file of arbitrary bytes, compared with a one-pass reading
// of the same bytes, so the reader's buffering and line pieces cannot change what is found.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/code_page.h"
#include "platform/base/ini_file.h"
#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "tests/support/temporary_folder.h"

namespace {

// Longest piece ExpectedValue takes at once, newline included. A longer line continues as further
// pieces, each judged like a line of its own: 300 bytes give 259 and 41.
constexpr std::size_t kPieceLength = 259;

// One file per process, so parallel jobs do not read each other's input.
struct TemporaryFile {
    ce::testing::TemporaryFolder folder;
    std::string path = folder.File("values.ini");
};

const TemporaryFile& TheFile() {
    // Created on first use and kept until the process exits; each input overwrites the same file.
    static const TemporaryFile file;
    return file;
}

// The lookup as the header describes it, over the whole file at once.
std::optional<std::string> ExpectedValue(std::string_view bytes, std::string_view section, std::string_view key) {
    bool inSection = false;
    while (!bytes.empty()) {
        const std::size_t lineEnd = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        std::string_view piece = bytes.substr(0, std::min(lineEnd, kPieceLength));
        bytes.remove_prefix(piece.size());
        piece = piece.substr(0, piece.find('\0'));
        if (piece.empty()) continue;
        if (!inSection) {
            const std::size_t close = piece.find(']');
            inSection =
                piece.front() == '[' && close != std::string_view::npos && piece.substr(1, close - 1) == section;
            continue;
        }
        if (piece.front() == '[') return std::nullopt;
        if (piece.front() == ';') continue;
        const std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos && piece.substr(0, equals) == key)
            return std::string(piece.substr(equals + 1));
    }
    return std::nullopt;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

void Lookup(std::string_view bytes, unsigned codePage, const std::u16string& path, std::u16string_view section,
            std::u16string_view key) {
    // Starts non-empty so that a failed lookup has to clear it.
    std::u16string value = u"stale";
    const bool found = ce::ReadIniValue(path, section, key, value);
    const std::optional<std::string> expected =
        ExpectedValue(bytes, ce::WideToMultiByte(codePage, section), ce::WideToMultiByte(codePage, key));
    Check(found == expected.has_value());
    if (!found) {
        Check(value.empty());
        return;
    }
    std::u16string trimmed = ce::MultiByteToWide(codePage, *expected);
    // The order matters: one newline, one carriage return, then all trailing spaces. "v \r\n"
    // becomes "v", while "v\r \n" keeps its carriage return.
    if (!trimmed.empty() && trimmed.back() == u'\n') trimmed.pop_back();
    if (!trimmed.empty() && trimmed.back() == u'\r') trimmed.pop_back();
    while (!trimmed.empty() && trimmed.back() == u' ') trimmed.pop_back();
    Check(value == trimmed);
    Check(value.find(u'\n') == std::u16string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& native = TheFile().path;
    FILE* file = std::fopen(native.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string path = ce::WidePath(native);
    // A UTF-8 byte-order mark is skipped and makes the file UTF-8.
    const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
    if (utf8) bytes.remove_prefix(3);
    const unsigned codePage = utf8 ? ce::kCodePageUtf8 : ce::kCodePageAnsi;

    static const std::u16string kLongKey(300, u'k');
    const std::u16string_view lookups[][2] = {
        {u"playlist", u"File1"}, {u"playlist", u"Title1"}, {u"playlist", u"NumberOfEntries"}, {u"", u""}, {u"a", u"b"},
        {u"x]y", u"z"},          {u"skin", kLongKey},
    };
    for (const auto& [section, key] : lookups) Lookup(bytes, codePage, path, section, key);

    // The file's own first section and key, so the fuzzer need not guess names to reach a value.
    const std::size_t open = bytes.find('[');
    const std::size_t close = bytes.find(']', open);
    if (open != std::string_view::npos && close != std::string_view::npos) {
        const std::size_t lineEnd = bytes.find('\n', close);
        const std::size_t equals = lineEnd == std::string_view::npos ? lineEnd : bytes.find('=', lineEnd);
        const std::u16string section = ce::MultiByteToWide(codePage, bytes.substr(open + 1, close - open - 1));
        const std::u16string key = equals == std::string_view::npos
                                       ? std::u16string()
                                       : ce::MultiByteToWide(codePage, bytes.substr(lineEnd + 1, equals - lineEnd - 1));
        Lookup(bytes, codePage, path, section, key);
    }
    return 0;
}
