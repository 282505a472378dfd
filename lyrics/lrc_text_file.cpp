// Splits a lyrics file into the text units its readers work on, decoding UTF-16 or UTF-8 with a
// byte order mark, or 8-bit text in the chosen code page (or the one detected).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lyrics/lrc_encoding.h"
#include "lyrics/lrc_reader.h"
#include "platform/base/code_page.h"
#include "platform/base/wide_string.h"

namespace {

constexpr std::size_t kUnitLength = 2047;
constexpr std::uint32_t kChunkSize = 64 * 1024;

std::string ReadAll(ce::File& file) {
    std::string bytes;
    std::string chunk(kChunkSize, '\0');
    std::uint32_t done = 0;
    while (file.Read(chunk.data(), kChunkSize, done) && done > 0) bytes.append(chunk.data(), done);
    return bytes;
}

// Calls emit with each unit of text; Text is std::string_view or std::u16string_view.
template <typename Text, typename Emit>
void SplitUnits(Text text, Emit emit) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t limit = std::min(text.size(), start + kUnitLength);
        std::size_t end = start;
        while (end < limit && text[end] != '\n') ++end;
        if (end < limit) ++end;
        emit(text.substr(start, end - start));
        start = end;
    }
    if (text.empty() || text.back() == '\n') emit(Text());
}

std::u16string Utf16(std::string_view bytes, bool bigEndian) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto first = static_cast<unsigned char>(bytes[2 * index]);
        const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
        text[index] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

}  // namespace

std::vector<std::u16string> SplitTextUnits(std::u16string_view text) {
    std::vector<std::u16string> units;
    SplitUnits(text, [&](std::u16string_view unit) { units.emplace_back(unit); });
    return units;
}

std::vector<std::u16string> ReadTextUnits(ce::File& file, unsigned codePage) {
    const std::string bytes = ReadAll(file);
    const std::string_view view(bytes);
    std::vector<std::u16string> units;
    if (view.starts_with("\xFF\xFE") || view.starts_with("\xFE\xFF")) {
        return SplitTextUnits(Utf16(view.substr(2), view[0] == '\xFE'));
    } else if (view.starts_with("\xEF\xBB\xBF")) {
        // Whatever the chosen code page, a UTF-8 mark says what the file is.
        SplitUnits(view.substr(3), [&](std::string_view unit) { units.push_back(ce::FromUtf8(unit)); });
    } else {
        if (codePage == kLyricsCodePageAutomatic) codePage = DetectLyricsCodePage(view);
        SplitUnits(view, [&](std::string_view unit) { units.push_back(ce::MultiByteToWide(codePage, unit)); });
    }
    return units;
}
