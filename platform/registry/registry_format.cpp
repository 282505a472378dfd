// Writing and strict reading of the registry file's text.
#include "platform/registry/registry_format.h"

#include <cstring>
#include <set>

#include "platform/base/hex_digit.h"
#include "platform/base/wide_string.h"

namespace ce {

namespace {

// Converts the whole registry tree to text and back. Writing walks the tree depth first from
// FormatRegistry through AppendKey and AppendValue, all appending to one string. Reading goes line
// by line in ParseRegistry, which remembers the key of the latest section and gives it the value
// lines that follow; LineReader takes a line apart from left to right and the first mismatch ends
// the whole parse. The two directions mirror each other, so a change to one form of value or
// escape has to be made on both sides or saved data will not load again.
constexpr char kHexDigits[] = "0123456789abcdef";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Key names carry no escapes (IsValidKeyName keeps them clean); with escape set, everything a
// quoted text cannot hold as it is gets one.
void AppendText(std::string& out, std::u16string_view text, bool escape) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        char16_t c = text[index];
        if (escape) {
            switch (c) {
                case u'"':
                    out += "\\\"";
                    continue;
                case u'\\':
                    out += "\\\\";
                    continue;
                case u'\n':
                    out += "\\n";
                    continue;
                case u'\r':
                    out += "\\r";
                    continue;
                case u'\t':
                    out += "\\t";
                    continue;
                default:
                    break;
            }
        }
        if (IsHighSurrogate(c) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[index + 1] - 0xDC00));
            ++index;
        } else if (escape && (c < 0x20 || c == 0x7F || IsHighSurrogate(c) || IsLowSurrogate(c))) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
        } else {
            AppendUtf8(out, c);
        }
    }
}

void AppendQuoted(std::string& out, std::u16string_view text) {
    out += '"';
    AppendText(out, text, true);
    out += '"';
}

void AppendHexBytes(std::string& out, const std::vector<std::uint8_t>& data) {
    // Bytes go out in stored order, separated by commas with none at the end, because HexBytes
    // expects two digits after every comma. Empty data writes nothing.
    for (std::size_t index = 0; index < data.size(); ++index) {
        if (index > 0) out += ',';
        out += kHexDigits[data[index] >> 4];
        out += kHexDigits[data[index] & 0xF];
    }
}

// A REG_SZ that is whole UTF-16 text with one terminator at its end is written as text;
// anything else keeps its exact bytes in hex.
bool StoredText(const RegistryValue& value, std::u16string& text) {
    const auto& data = value.data;
    if (value.type != REG_SZ || data.size() < 2 || data.size() % 2 != 0) return false;
    std::size_t count = data.size() / 2 - 1;
    if (data[count * 2] != 0 || data[count * 2 + 1] != 0) return false;
    text.resize(count);
    std::memcpy(text.data(), data.data(), count * 2);
    return true;
}

void AppendValue(std::string& out, const RegistryValue& value) {
    AppendQuoted(out, value.name);
    out += '=';
    std::u16string text;
    // The size matters as much as the type. A REG_DWORD of 2 bytes falls through to the last
    // branch and is written as hex(4): with its two bytes, and an empty or odd-sized REG_SZ as
    // hex(1):.
    if (value.type == REG_DWORD && value.data.size() == 4) {
        std::uint32_t number = 0;
        std::memcpy(&number, value.data.data(), 4);
        out += "dword:";
        for (int shift = 28; shift >= 0; shift -= 4) out += kHexDigits[(number >> shift) & 0xF];
    } else if (StoredText(value, text)) {
        AppendQuoted(out, text);
    } else if (value.type == REG_BINARY) {
        out += "hex:";
        AppendHexBytes(out, value.data);
    } else {
        out += "hex(";
        char buffer[9];
        int length = 0;
        for (int shift = 28; shift >= 0; shift -= 4) {
            int digit = (value.type >> shift) & 0xF;
            // Skips leading zeros but keeps the last digit, so type 0 gives "0" and type 0x1A
            // gives "1a". Eight digits at most fit the buffer, which is appended by length and
            // needs no terminator.
            if (digit != 0 || length > 0 || shift == 0) buffer[length++] = kHexDigits[digit];
        }
        out.append(buffer, length);
        out += "):";
        AppendHexBytes(out, value.data);
    }
    out += '\n';
}

// Recurses with the full path, since a section line names its key from the root down. An empty key
// without subkeys still gets a section, or it would vanish on reload; an empty root needs none
// because RegistryTree creates both roots.
void AppendKey(std::string& out, const RegistryNode& node, const std::string& path, bool isRoot) {
    // A key with subkeys is implied by their sections; it needs its own only for values.
    if (!node.Values().empty() || (!isRoot && node.Children().empty())) {
        out += "\n[" + path + "]\n";
        for (const auto& value : node.Values()) AppendValue(out, value);
    }
    for (const auto& child : node.Children()) {
        std::string childPath = path + '\\';
        AppendText(childPath, child->Name(), false);
        AppendKey(out, *child, childPath, false);
    }
}

// Strict reading: every function takes text from the front of a line and fails on anything
// unexpected.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    bool AtEnd() const { return position_ == line_.size(); }

    bool Next(std::string_view expected) const { return line_.substr(position_, expected.size()) == expected; }

    // On a mismatch the position stays put, which lets ParseValue try one prefix after another on
    // the same text.
    bool Take(std::string_view expected) {
        if (!Next(expected)) return false;
        position_ += expected.size();
        return true;
    }

    bool HexNumber(int minDigits, int maxDigits, std::uint32_t& number) {
        number = 0;
        int digits = 0;
        while (digits < maxDigits && position_ < line_.size()) {
            int digit = HexDigitValue(line_[position_]);
            if (digit < 0) break;
            number = number << 4 | digit;
            ++position_;
            ++digits;
        }
        return digits >= minDigits;
    }

    // One UTF-8 sequence, refusing overlong forms, surrogates and values past U+10FFFF.
    bool CodePoint(char32_t& code) {
        if (AtEnd()) return false;
        auto lead = static_cast<std::uint8_t>(line_[position_++]);
        int extra = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
            return true;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F, extra = 1, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F, extra = 2, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07, extra = 3, minimum = 0x10000;
        } else {
            return false;
        }
        for (int index = 0; index < extra; ++index) {
            if (AtEnd()) return false;
            auto next = static_cast<std::uint8_t>(line_[position_++]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        // The minimum catches overlong forms: bytes C0 80 decode to 0, below 0x80, and are
        // refused. E2 82 AC gives 2, then 0x82, then 0x20AC, which passes.
        return code >= minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    }

    // The rest of the line, without escapes; used for key paths.
    bool PlainText(std::u16string& text) {
        text.clear();
        while (!AtEnd()) {
            char32_t code;
            // Control characters get through here; ParseSection relies on SplitKeyPath to refuse
            // them.
            if (!CodePoint(code)) return false;
            AppendWide(text, code);
        }
        return true;
    }

    bool Quoted(std::u16string& text) {
        text.clear();
        if (!Take("\"")) return false;
        while (true) {
            char32_t code;
            if (!CodePoint(code)) return false;
            if (code == '"') return true;
            if (code < 0x20 || code == 0x7F) return false;
            if (code != '\\') {
                AppendWide(text, code);
                continue;
            }
            if (AtEnd()) return false;
            char escape = line_[position_++];
            std::uint32_t number = 0;
            switch (escape) {
                case '"':
                    text += u'"';
                    break;
                case '\\':
                    text += u'\\';
                    break;
                case 'n':
                    text += u'\n';
                    break;
                case 'r':
                    text += u'\r';
                    break;
                case 't':
                    text += u'\t';
                    break;
                case 'u':
                    if (!HexNumber(4, 4, number)) return false;
                    text += static_cast<char16_t>(number);
                    break;
                default:
                    return false;
            }
        }
    }

    bool HexBytes(std::vector<std::uint8_t>& data) {
        data.clear();
        while (!AtEnd()) {
            // The comma is due before every byte but the first, so "01,02" passes while ",01",
            // "01," and "0102" fail. Nothing after the prefix is valid and gives empty data.
            if (!data.empty() && !Take(",")) return false;
            std::uint32_t byte = 0;
            if (!HexNumber(2, 2, byte)) return false;
            data.push_back(static_cast<std::uint8_t>(byte));
        }
        return true;
    }

private:
    static void AppendWide(std::u16string& text, char32_t code) {
        if (code < 0x10000) {
            text += static_cast<char16_t>(code);
        } else {
            // Reverses the joining in AppendText: 0x1F600 less 0x10000 is 0xF600, whose upper bits
            // 0x3D and lower ten bits 0x200 give D83D DE00.
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }

    // Only a view: the text passed to ParseRegistry must outlive the reader.
    std::string_view line_;
    std::size_t position_ = 0;
};

// "[ROOT\A\B]": the key, created with every key above it.
std::shared_ptr<RegistryNode> ParseSection(std::string_view line, RegistryTree& tree) {
    // Only the last character closes the section, so a key name may itself contain "]".
    if (line.size() < 2 || line.back() != ']') return nullptr;
    LineReader reader(line.substr(1, line.size() - 2));
    std::u16string path;
    if (!reader.PlainText(path)) return nullptr;
    std::u16string_view pathView = path;
    std::u16string_view rootName = pathView.substr(0, pathView.find(u'\\'));
    std::shared_ptr<RegistryNode> node;
    for (int index = 0; index < kRootCount; ++index) {
        // Root names must match exactly, case included, unlike the key names below them.
        if (rootName == kRootNames[index]) node = tree.roots[index];
    }
    if (!node) return nullptr;
    std::vector<std::u16string_view> names;
    // A separator after the root must be followed by a name, so "[HKEY_CURRENT_USER\]" is refused.
    if (rootName.size() < pathView.size() &&
        (!SplitKeyPath(pathView.substr(rootName.size() + 1), names) || names.empty())) {
        return nullptr;
    }
    for (auto name : names) node = node->AddChild(name);
    return node;
}

bool ParseValue(std::string_view line, RegistryNode& node) {
    LineReader reader(line);
    std::u16string name;
    // FindValue ignores case, so "Width" and "WIDTH" under one key count as a duplicate and fail
    // the parse.
    if (!reader.Quoted(name) || !reader.Take("=") || node.FindValue(name)) return false;
    std::uint32_t type = REG_NONE;
    std::vector<std::uint8_t> data;
    std::u16string text;
    std::uint32_t number = 0;
    if (reader.Take("dword:")) {
        if (!reader.HexNumber(8, 8, number) || !reader.AtEnd()) return false;
        type = REG_DWORD;
        data.resize(4);
        std::memcpy(data.data(), &number, 4);
    } else if (reader.Next("\"")) {
        if (!reader.Quoted(text) || !reader.AtEnd()) return false;
        type = REG_SZ;
        // resize fills with zeros and the copy leaves the last two bytes alone, which supplies the
        // terminator: "ab" gets 6 bytes, of which 4 are copied.
        data.resize((text.size() + 1) * 2);
        std::memcpy(data.data(), text.data(), text.size() * 2);
    } else if (reader.Take("hex:")) {
        type = REG_BINARY;
        if (!reader.HexBytes(data)) return false;
    } else if (reader.Take("hex(")) {
        if (!reader.HexNumber(1, 8, type) || !reader.Take("):") || !reader.HexBytes(data)) {
            return false;
        }
    } else {
        return false;
    }
    // Reached only once the entire line has been accepted, so a bad line adds no value.
    node.SetValue(name, type, std::move(data));
    return true;
}

}  // namespace

std::string FormatRegistry(const RegistryTree& tree) {
    std::string out(kRegistryHeader);
    out += '\n';
    for (int index = 0; index < kRootCount; ++index) {
        std::string path;
        AppendText(path, kRootNames[index], false);
        AppendKey(out, *tree.roots[index], path, true);
    }
    return out;
}

bool ParseRegistry(std::string_view text, RegistryTree& tree) {
    // The required final line end also means the find below always succeeds, and a file cut off in
    // mid-line is refused.
    if (text.empty() || text.back() != '\n') return false;
    std::shared_ptr<RegistryNode> current;
    std::set<const RegistryNode*> seen;
    bool first = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (first) {
            if (line != kRegistryHeader) return false;
            first = false;
        } else if (line.empty()) {
            continue;
        } else if (line.front() == '[') {
            current = ParseSection(line, tree);
            // Holds keys that had a section of their own, not those created on the way to a
            // subkey, so a parent's section may follow its child's. Comparing nodes also catches a
            // repeat spelled in different case.
            if (!current || !seen.insert(current.get()).second) return false;
        } else if (!current || !ParseValue(line, *current)) {
            return false;
        }
    }
    return true;
}

}  // namespace ce
