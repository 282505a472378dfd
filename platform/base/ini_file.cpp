// The profile-file reader: fgets-style line pieces, first matching section, exact keys.
#include "platform/base/ini_file.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/base/code_page.h"
#include "platform/base/file.h"

namespace ce {

namespace {

// As fgets with a 260-byte buffer: a longer line comes in several pieces.
constexpr std::size_t kPieceLength = 259;
constexpr std::size_t kMaxValueLength = 260;

class PieceReader {
public:
    explicit PieceReader(File& file) : file_(file) {}

    // The next piece: up to and including a line feed, or kPieceLength bytes, whichever comes
    // first. False at the end of the file or on a read error.
    bool Next(std::string& piece) {
        piece.clear();
        while (piece.size() < kPieceLength) {
            if (position_ == length_ && !Fill()) break;
            char c = buffer_[position_++];
            piece += c;
            if (c == '\n') break;
        }
        if (piece.empty()) return false;
        // The piece is taken as a C string, so a zero byte ends it (the piece may become empty).
        piece.resize(std::strlen(piece.c_str()));
        return true;
    }

private:
    bool Fill() {
        std::uint32_t done = 0;
        if (!file_.Read(buffer_, sizeof buffer_, done) || done == 0) return false;
        position_ = 0;
        length_ = done;
        return true;
    }

    File& file_;
    char buffer_[4096];
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};

void TrimValue(std::u16string& value) {
    if (!value.empty() && value.back() == u'\n') value.pop_back();
    // Files made on Windows end their lines with CR LF.
    if (!value.empty() && value.back() == u'\r') value.pop_back();
    while (!value.empty() && value.back() == u' ') value.pop_back();
}

}  // namespace

bool ReadIniValue(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                  std::u16string& value) {
    value.clear();
    File input;
    if (!input.OpenRead(file)) return false;
    // Current tools start UTF-8 files with a byte-order mark; without skipping it the first
    // section header would never match.
    char mark[3];
    std::uint32_t markBytes = 0;
    const bool utf8 = input.Read(mark, sizeof mark, markBytes) && markBytes == sizeof mark &&
                      std::string_view(mark, sizeof mark) == "\xEF\xBB\xBF";
    if (!utf8 && input.Seek(0, SeekMethod::Begin) != 0) return false;
    const unsigned codePage = utf8 ? kCodePageUtf8 : kCodePageAnsi;
    const std::string sectionText = WideToMultiByte(codePage, section);
    const std::string keyText = WideToMultiByte(codePage, key);
    PieceReader reader(input);
    std::string piece;
    bool inSection = false;
    while (reader.Next(piece)) {
        if (piece.empty()) continue;
        if (!inSection) {
            std::size_t close = piece.find(']');
            inSection =
                piece.front() == '[' && close != std::string::npos && piece.compare(1, close - 1, sectionText) == 0;
            continue;
        }
        if (piece.front() == '[') return false;
        if (piece.front() == ';') continue;
        std::size_t equals = piece.find('=');
        if (equals == std::string::npos || piece.compare(0, equals, keyText) != 0) continue;
        value = MultiByteToWide(codePage, std::string_view(piece).substr(equals + 1));
        if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
        TrimValue(value);
        return true;
    }
    return false;
}

}  // namespace ce
