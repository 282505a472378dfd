// A recursive-descent JSON reader, bounded in depth so a hostile answer cannot exhaust the stack.
#include "prefs/lyrics_search/json_value.h"

#include <charconv>
#include <cstdint>

namespace {

// Reads the text in one forward pass into a tree of JsonValue. Document asks Value for a single
// value; Value chooses by the next character, and ArrayValue and ObjectValue call it again one
// level deeper. They all share position_, which only moves forward. A malformed piece gives
// nullopt, which every caller hands up at once, so ParseJson returns the whole tree or nothing.
constexpr int kMaxDepth = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        std::optional<JsonValue> value = Value(0);
        SkipSpace();
        // Anything but white space after the value fails the document: "[] x" stops at position 3
        // of 4.
        if (!value || position_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t' ||
                                            text_[position_] == '\n' || text_[position_] == '\r')) {
            ++position_;
        }
    }

    // Consumes the character only when it matches, so a caller can try ',' and then ']' at the
    // same place. White space before it is skipped either way.
    bool Take(char expected) {
        SkipSpace();
        if (position_ >= text_.size() || text_[position_] != expected) return false;
        ++position_;
        return true;
    }

    bool Word(std::string_view word) {
        // Near the end substr gives a shorter view, which cannot equal the word, so no separate
        // length check is needed.
        if (text_.substr(position_, word.size()) != word) return false;
        position_ += word.size();
        return true;
    }

    std::optional<JsonValue> Value(int depth) {
        // The outermost value has depth 0, so a value inside 64 containers is still read and one
        // inside 65 fails the whole document.
        if (depth > kMaxDepth) return std::nullopt;
        SkipSpace();
        if (position_ >= text_.size()) return std::nullopt;
        const char c = text_[position_];
        if (c == '{') return ObjectValue(depth);
        if (c == '[') return ArrayValue(depth);
        if (c == '"') {
            std::optional<std::string> text = String();
            if (!text) return std::nullopt;
            return JsonValue{std::move(*text)};
        }
        if (Word("true")) return JsonValue{true};
        if (Word("false")) return JsonValue{false};
        if (Word("null")) return JsonValue{nullptr};
        // Whatever starts none of the other kinds ends here and fails if from_chars finds no
        // number.
        return Number();
    }

    std::optional<JsonValue> Number() {
        double number = 0;
        const char* begin = text_.data() + position_;
        // from_chars ignores the locale and needs no terminator, so it can work on the view
        // directly. A number outside the range of double, such as 1e999, is an error and fails the
        // document.
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), number);
        if (error != std::errc() || end == begin) return std::nullopt;
        position_ += static_cast<std::size_t>(end - begin);
        return JsonValue{number};
    }

    std::optional<JsonValue> ArrayValue(int depth) {
        ++position_;
        JsonValue::Array items;
        // The empty array is settled before the loop, so inside it a value must follow each comma:
        // "[1,]" fails because Value meets the ']'.
        if (Take(']')) return JsonValue{std::move(items)};
        do {
            std::optional<JsonValue> item = Value(depth + 1);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        } while (Take(','));
        if (!Take(']')) return std::nullopt;
        return JsonValue{std::move(items)};
    }

    std::optional<JsonValue> ObjectValue(int depth) {
        ++position_;
        JsonValue::Object members;
        if (Take('}')) return JsonValue{std::move(members)};
        do {
            // String expects its quote at the current position and skips nothing itself; Value has
            // already skipped for its own call.
            SkipSpace();
            std::optional<std::string> name = String();
            if (!name || !Take(':')) return std::nullopt;
            std::optional<JsonValue> member = Value(depth + 1);
            if (!member) return std::nullopt;
            // When a name occurs twice, the later member replaces the earlier one.
            members.insert_or_assign(std::move(*name), std::move(*member));
        } while (Take(','));
        if (!Take('}')) return std::nullopt;
        return JsonValue{std::move(members)};
    }

    std::optional<std::uint32_t> Hex4() {
        if (position_ + 4 > text_.size()) return std::nullopt;
        std::uint32_t unit = 0;
        const char* begin = text_.data() + position_;
        const auto [end, error] = std::from_chars(begin, begin + 4, unit, 16);
        // All four characters must be hex digits: "12G4" stops after two and is refused. The
        // position moves only on success.
        if (error != std::errc() || end != begin + 4) return std::nullopt;
        position_ += 4;
        return unit;
    }

    // Writes one to four bytes by the size of the code point. U+20AC takes the three-byte branch:
    // 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t point) {
        if (point < 0x80) {
            out += static_cast<char>(point);
        } else if (point < 0x800) {
            out += static_cast<char>(0xC0 | point >> 6);
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += static_cast<char>(0xE0 | point >> 12);
            out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | point >> 18);
            out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    // A \u escape, joined with the low half that follows a high surrogate; lone halves become
    // U+FFFD.
    std::optional<std::uint32_t> Escaped() {
        std::optional<std::uint32_t> unit = Hex4();
        if (!unit) return std::nullopt;
        if (*unit < 0xD800 || *unit > 0xDFFF) return unit;
        if (*unit <= 0xDBFF && text_.substr(position_, 2) == "\\u") {
            position_ += 2;
            const std::optional<std::uint32_t> low = Hex4();
            if (!low) return std::nullopt;
            // Each half carries ten bits. For D83D and DE00 that is 0x10000 + (0x3D << 10) + 0x200
            // = 0x1F600.
            if (*low >= 0xDC00 && *low <= 0xDFFF) return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
        }
        return 0xFFFD;
    }

    std::optional<std::string> String() {
        if (position_ >= text_.size() || text_[position_] != '"') return std::nullopt;
        ++position_;
        std::string out;
        while (position_ < text_.size()) {
            const char c = text_[position_++];
            if (c == '"') return out;
            if (c != '\\') {
                // Bytes are copied as they are. The bytes of a multi-byte UTF-8 character are all
                // 0x80 or above, so none can be taken for a quote or a backslash.
                out += c;
                continue;
            }
            if (position_ >= text_.size()) return std::nullopt;
            const char escape = text_[position_++];
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    out += escape;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    const std::optional<std::uint32_t> point = Escaped();
                    if (!point) return std::nullopt;
                    AppendUtf8(out, *point);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace

// A value that is no object, a missing member and a member of another kind, null included, all
// give an empty string, so callers need a single test for "no text".
std::string JsonValue::Text(std::string_view member) const {
    const Object* object = std::get_if<Object>(&value);
    if (object == nullptr) return {};
    const auto found = object->find(member);
    if (found == object->end()) return {};
    const std::string* text = std::get_if<std::string>(&found->second.value);
    return text != nullptr ? *text : std::string();
}

// The tree owns its strings, so the text need only live until this returns.
std::optional<JsonValue> ParseJson(std::string_view text) { return Reader(text).Document(); }
