// tavorin-cli settings: each stored value as one JSON line {"name", "type", "value", "default"}.
// Values under the main key go by their registry names, those of subkeys as "Key\KeyCmd0",
// "Bookmark\BookMark3", "Bookmark\BookMarkTime3" (milliseconds, for a filled slot) and
// "Location\Location0". Numbers print signed, the font record as hex.
#include "cli/settings_command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/settings/bookmark_store.h"
#include "app/settings/location_history.h"
#include "app/settings/main_settings.h"
#include "app/settings/settings_table.h"
#include "cli/json_line.h"
#include "platform/base/dpi.h"
#include "platform/base/wide_format.h"
#include "platform/base/wide_string.h"
#include "platform/host/screen_options.h"

namespace {

// A value without its type: the slot's SettingType says which member counts, and the others keep
// their empty defaults. Code that compares or prints a Content therefore has to be given the type
// as well.
struct Content {
    std::int32_t number = 0;
    std::u16string text;
    FontRecord font = {};
};

Content NumberContent(std::int32_t number) {
    Content content;
    content.number = number;
    return content;
}

Content TextContent(std::u16string text) {
    Content content;
    content.text = std::move(text);
    return content;
}

// One value the command can show and change. An absent current or fallback means "not stored".
struct Slot {
    // The spelling from the settings table or built by the lookup, not the one typed, so
    // "bookmark\bookmark3" is shown as "Bookmark\BookMark3".
    std::u16string name;
    SettingType type;
    std::optional<Content> current;
    std::optional<Content> fallback;
    // Puts a value (or, for none, the default) into the session; false when it does not fit.
    std::function<bool(const std::optional<Content>&)> store;
    // False for the Location slots, whose store function writes the value itself; Change then
    // skips Session::Save.
    bool inSettings = true;  // kept by the settings object, so a change needs its save
};

struct Screen {
    int width;
    int height;
};

// The player's screen, from TAVORIN_SCREEN and TAVORIN_DPI with the player's own parser (its
// defaults when a variable is malformed). Its dpi is taken over, so that values the player sizes
// to its screen (the lyrics font) get their defaults as the player would give them.
Screen PlayerScreen() {
    const ce::ScreenOptions options =
        ce::ParseScreenOptions({}, [](const char* name) -> const char* { return std::getenv(name); }).options;
    // This has to happen before a Session builds its MainSettings. Callers pass PlayerScreen() as
    // a constructor argument, so it has run by the time the members are initialised.
    ce::SetScreenDpi(options.dpi, options.dpi);
    return {options.width, options.height};
}

using EngineHandle = std::unique_ptr<PlayerEngine, decltype(&mapDestroy)>;

// A Session keeps the bare engine pointer, so the handle must outlive it. Declaring the handle
// first gives that order on every return.
EngineHandle CreateEngine() { return EngineHandle(mapCreate(), &mapDestroy); }

// The settings as the player loads them and the values they take when not stored. engine must
// be fresh, so that its options are its own defaults.
class Session {
public:
    Session(PlayerEngine* engine, Screen screen)
        : engine_(engine), settings_(screen.width, screen.height), defaults_(screen.width, screen.height) {
        // The engine's own options are copied into defaults_ before Load is handed the same
        // engine. Read afterwards, they could be the stored ones, and the "default" flag would
        // compare a setting with itself.
        mapGetOutputOptions(engine, &defaults_.output);
        mapGetStreamingOptions(engine, &defaults_.streaming);
        ReadValues(nullptr, AppSettingValues(), defaultImage_);
        ReadValues(nullptr, MainSettingValues(), defaultImage_);
        settings_.Load(engine);
        // The audio values live in the engine rather than in settings_, so the image holds a copy
        // taken once Load is done. A store into an audio field changes this copy alone until Save
        // hands it back.
        image_.audio = ReadEngineAudio(engine);
    }

    std::optional<Slot> Find(std::u16string_view name);
    std::vector<std::u16string> Names();
    void Save() {
        // Must precede the save: settings_.Save works from the engine, which knows nothing yet of
        // changes made to the audio copy in image_.
        ApplyEngineAudio(engine_, image_.audio);
        settings_.Save(engine_);
    }

private:
    std::optional<Slot> FindTable(std::u16string_view name, std::span<const SettingEntry> entries);
    std::optional<Slot> FindSubkey(std::u16string_view name);
    Slot KeySlot(std::u16string name, int index, int part);
    Slot BookmarkSlot(int number);
    Slot BookmarkTimeSlot(int number);

    PlayerEngine* engine_;
    MainSettings settings_;
    MainSettings defaults_;
    // Initialised from settings_, so it has to stay declared after it; members are built in
    // declaration order. The same holds for defaultImage_ and defaults_.
    SettingsImage image_{settings_, {}};
    SettingsImage defaultImage_{defaults_, {}};
};

// Copies the value out of the memory the field points to. A Slot's current is thus a snapshot that
// a later store does not update, which is why Change looks the name up again.
Content FromField(const SettingField& field) {
    Content content;
    switch (field.type) {
        case SettingType::Dword:
            content.number = *static_cast<const std::int32_t*>(field.data);
            break;
        case SettingType::String: {
            const auto* text = static_cast<const char16_t*>(field.data);
            content.text.assign(text, ce::WideLength(text));
            break;
        }
        case SettingType::Font:
            content.font = *static_cast<const FontRecord*>(field.data);
            break;
    }
    return content;
}

bool ToField(const Content& content, const SettingField& field) {
    switch (field.type) {
        case SettingType::Dword:
            *static_cast<std::int32_t*>(field.data) = content.number;
            return true;
        case SettingType::String:
            // The field's size is in bytes while the copy takes a capacity in characters: 520
            // bytes would be 260 char16_t. A text that does not fit makes the store fail.
            return ce::CopyWideExact(static_cast<char16_t*>(field.data), field.size / sizeof(char16_t), content.text);
        case SettingType::Font:
            *static_cast<FontRecord*>(field.data) = content.font;
            return true;
    }
    return false;
}

std::optional<Slot> Session::FindTable(std::u16string_view name, std::span<const SettingEntry> entries) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const SettingEntry& entry = entries[index];
        if (ce::WideCompareNoCase(entry.name, name) != 0) continue;
        // The same accessor is applied to both images, which yields the live field and its default
        // counterpart. The store function captures these descriptors, so it writes straight into
        // this session, and a reset copies the default over the live value.
        const SettingField field = entry.field(image_);
        const SettingField fallback = entry.field(defaultImage_);
        return Slot{entry.name, field.type, FromField(field), FromField(fallback),
                    [field, fallback](const std::optional<Content>& value) {
                        return ToField(value ? *value : FromField(fallback), field);
                    }};
    }
    return std::nullopt;
}

// part 0 flags, 1 key code, 2 command, as "KeyVirt", "KeyCode" and "KeyCmd".
Slot Session::KeySlot(std::u16string name, int index, int part) {
    const auto partOf = [part](const KeyBinding& binding) -> std::int32_t {
        return part == 0 ? binding.flags : part == 1 ? binding.key : binding.command;
    };
    // Defaults are matched by position: binding 4 is compared with entry 4 of the default map.
    // After a removal the later bindings shift, so they may no longer count as default.
    const std::vector<KeyBinding> defaults = DefaultKeyMap();
    Slot slot{std::move(name), SettingType::Dword, std::nullopt, std::nullopt, nullptr};
    if (index < static_cast<int>(settings_.keyMap.size()))
        slot.current = NumberContent(partOf(settings_.keyMap[index]));
    if (index < static_cast<int>(defaults.size())) slot.fallback = NumberContent(partOf(defaults[index]));
    slot.store = [this, index, part](const std::optional<Content>& value) {
        // The edit is made on a copy, so a refused value leaves the session's key map as it was.
        std::vector<KeyBinding> map = settings_.keyMap;
        if (!value) {
            // Resetting any one part removes the whole binding. With bindings 0 to 4, resetting
            // KeyCmd2 drops binding 2 and the old 3 becomes 2. An index past the end has nothing
            // to remove and still succeeds.
            if (index < static_cast<int>(map.size())) map.erase(map.begin() + index);
        } else {
            // The limits are those of the casts below, 8 bits for the flags and 16 for key and
            // command, so no value is cut short: 256 is refused as flags but accepted as a key
            // code.
            const std::int32_t limit = part == 0 ? 0xFF : 0xFFFF;
            // Bindings are numbered without gaps: a new one can only follow the last.
            if (value->number < 0 || value->number > limit || index > static_cast<int>(map.size())) return false;
            // With 10 bindings, setting KeyCode10 appends one holding just that key, its command
            // still 0, to be set by a further call; KeyCode11 is refused above.
            if (index == static_cast<int>(map.size())) map.push_back({kKeyVirtual, 0, 0});
            KeyBinding& binding = map[index];
            if (part == 0) binding.flags = static_cast<std::uint8_t>(value->number);
            if (part == 1) binding.key = static_cast<std::uint16_t>(value->number);
            if (part == 2) binding.command = static_cast<std::uint16_t>(value->number);
        }
        settings_.ClearKeyMap();
        for (const KeyBinding& binding : map) settings_.AddKeyBinding(binding);
        return true;
    };
    return slot;
}

Slot Session::BookmarkSlot(int number) {
    auto& bookmark = settings_.bookmarks[number];
    Slot slot{u"Bookmark\\" + BookmarkValueName(number), SettingType::String, std::nullopt, std::nullopt,
              [&bookmark](const std::optional<Content>& value) {
                  // A length equal to kMaxPath is refused too, which leaves room for a terminating
                  // zero.
                  if (value && value->text.size() >= ce::kMaxPath) return false;
                  bookmark = value ? std::optional(value->text) : std::nullopt;
                  return true;
              }};
    if (bookmark) slot.current = TextContent(*bookmark);
    return slot;
}

// Only a filled slot keeps a position (the store drops an empty slot's); its start, 0, is the
// default and is stored as no value.
Slot Session::BookmarkTimeSlot(int number) {
    // Captured when the slot is looked up. Filling the bookmark later does not make an already
    // found time slot accept a position; it has to be looked up again.
    const bool filled = settings_.bookmarks[number].has_value();
    std::int32_t& position = settings_.bookmarkPositions[number];
    Slot slot{u"Bookmark\\" + BookmarkPositionValueName(number), SettingType::Dword, std::nullopt, std::nullopt,
              [filled, &position](const std::optional<Content>& value) {
                  if (value && (!filled || value->number < 0)) return false;
                  position = value ? value->number : 0;
                  return true;
              }};
    if (filled) {
        slot.current = NumberContent(position);
        slot.fallback = NumberContent(0);
    }
    return slot;
}

// A subkey name with a number in [0, count).
std::optional<int> NumberedName(std::u16string_view name, std::u16string_view prefix, int count) {
    // A name equal to the bare prefix is refused here, so at least one digit follows.
    if (name.size() <= prefix.size() || ce::WideCompareNoCase(name.substr(0, prefix.size()), prefix) != 0) {
        return std::nullopt;
    }
    int number = 0;
    for (const char16_t digit : name.substr(prefix.size())) {
        // Testing number before it grows stops a long digit string ahead of any overflow. With
        // count 10, "123" ends at the 3, when number is already 12; "12" leaves the loop and is
        // refused below.
        if (digit < u'0' || digit > u'9' || number >= count) return std::nullopt;
        number = number * 10 + (digit - u'0');
    }
    // Leading zeros are refused, so "0" is accepted but "03" is not, and a slot has a single
    // numeric spelling.
    if (number >= count || (name.size() > prefix.size() + 1 && name[prefix.size()] == u'0')) return std::nullopt;
    return number;
}

std::optional<Slot> Session::FindSubkey(std::u16string_view name) {
    constexpr const char16_t* kKeyParts[] = {u"Key\\KeyVirt", u"Key\\KeyCode", u"Key\\KeyCmd"};
    // This value is in neither settings table, so its slot is built by hand, with 1 as the default
    // that a reset restores.
    if (ce::WideCompareNoCase(name, u"Key\\ReleaseKeyMap") == 0) {
        const SettingField field = DwordField(settings_.ReleaseKeyMap);
        return Slot{
            u"Key\\ReleaseKeyMap", SettingType::Dword, FromField(field), NumberContent(1),
            [field](const std::optional<Content>& value) { return ToField(value ? *value : NumberContent(1), field); }};
    }
    for (int part = 0; part < 3; ++part) {
        if (const auto index = NumberedName(name, kKeyParts[part], kMaxKeyBindings)) {
            return KeySlot(kKeyParts[part] + ce::WideFormat(u"%d", *index), *index, part);
        }
    }
    // "BookMarkTime3" also begins with this prefix, but the "T" after it is no digit, so
    // NumberedName refuses it and the next test takes it.
    if (const auto number = NumberedName(name, u"Bookmark\\BookMark", kBookmarkCount)) return BookmarkSlot(*number);
    if (const auto number = NumberedName(name, u"Bookmark\\BookMarkTime", kBookmarkCount)) {
        return BookmarkTimeSlot(*number);
    }
    if (const auto index = NumberedName(name, u"Location\\Location", kStoredLocations)) {
        Slot slot{u"Location\\" + LocationValueName(*index),
                  SettingType::String,
                  std::nullopt,
                  std::nullopt,
                  [index = *index](const std::optional<Content>& value) {
                      // Resetting a location that is not there counts as done: when the delete
                      // fails, the read decides whether anything is left.
                      if (!value) return DeleteLocation(index) || !ReadLocation(index);
                      return value->text.size() < ce::kMaxPath && WriteLocation(index, value->text);
                  },
                  false};
        if (auto url = ReadLocation(*index)) slot.current = TextContent(*url);
        return slot;
    }
    return std::nullopt;
}

// The slot's store function points into this session, so it must not be called once the session is
// gone.
std::optional<Slot> Session::Find(std::u16string_view name) {
    if (auto slot = FindTable(name, AppSettingValues())) return slot;
    if (auto slot = FindTable(name, MainSettingValues())) return slot;
    return FindSubkey(name);
}

// Each name must be one that Find accepts, since the list action dereferences its result
// unchecked. Empty bookmarks and locations are left out here, though "get" still answers for them
// with a null value.
std::vector<std::u16string> Session::Names() {
    std::vector<std::u16string> names;
    for (const auto entries : {AppSettingValues(), MainSettingValues()}) {
        for (const SettingEntry& entry : entries) names.emplace_back(entry.name);
    }
    names.emplace_back(u"Key\\ReleaseKeyMap");
    for (std::size_t index = 0; index < settings_.keyMap.size(); ++index) {
        for (const char16_t* part : {u"Key\\KeyVirt%d", u"Key\\KeyCode%d", u"Key\\KeyCmd%d"}) {
            names.push_back(ce::WideFormat(part, static_cast<int>(index)));
        }
    }
    for (int slot = 0; slot < kBookmarkCount; ++slot) {
        if (!settings_.bookmarks[slot]) continue;
        names.push_back(u"Bookmark\\" + BookmarkValueName(slot));
        names.push_back(u"Bookmark\\" + BookmarkPositionValueName(slot));
    }
    for (int index = 0; index < kStoredLocations; ++index) {
        if (ReadLocation(index)) names.push_back(u"Location\\" + LocationValueName(index));
    }
    return names;
}

bool SameContent(SettingType type, const std::optional<Content>& a, const std::optional<Content>& b) {
    // Two absent values are equal, so an empty bookmark prints as default; one absent and one
    // present differ.
    if (!a || !b) return !a && !b;
    switch (type) {
        case SettingType::Dword:
            return a->number == b->number;
        case SettingType::String:
            return a->text == b->text;
        case SettingType::Font:
            return std::memcmp(&a->font, &b->font, sizeof a->font) == 0;
    }
    return false;
}

std::string HexText(const FontRecord& font) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : std::string_view(reinterpret_cast<const char*>(&font), sizeof font)) {
        // Without the cast to unsigned char, a byte of 0x80 or more could be negative where char
        // is signed and index outside the digits. 0x4f gives "4f".
        text += kDigits[static_cast<unsigned char>(byte) >> 4];
        text += kDigits[static_cast<unsigned char>(byte) & 15];
    }
    return text;
}

void PrintSlot(const Slot& slot) {
    // Indexed by the numeric value of SettingType, so the order here must follow that enumeration.
    static constexpr const char* kTypeNames[] = {"dword", "string", "binary"};
    JsonLine line;
    line.Add("name", ce::ToUtf8(slot.name)).Add("type", kTypeNames[static_cast<int>(slot.type)]);
    if (!slot.current) {
        line.AddNull("value");
    } else if (slot.type == SettingType::Dword) {
        line.Add("value", slot.current->number);
    } else if (slot.type == SettingType::String) {
        line.Add("value", ce::ToUtf8(slot.current->text));
    } else {
        line.Add("value", HexText(slot.current->font));
    }
    line.Add("default", SameContent(slot.type, slot.current, slot.fallback)).Print();
}

// The command-line text as a value of type; false when it is not one.
bool ParseContent(SettingType type, const char* text, Content* content) {
    if (type == SettingType::String) {
        // Any text is accepted at this point; its length is judged later by the slot's store
        // function.
        content->text = ce::FromUtf8(text);
        return true;
    }
    if (type == SettingType::Dword) {
        char* end = nullptr;
        errno = 0;
        const long long number = std::strtoll(text, &end, 10);
        // An empty text is tested separately because strtoll would leave *end at the terminator,
        // as if all had been read. "12x" fails on the "x".
        if (text[0] == 0 || *end != 0 || errno != 0 || number < INT32_MIN || number > UINT32_MAX) return false;
        // Both signed and unsigned spellings are taken: 4294967295 and -1 give the same 32 bits,
        // and both print as -1.
        content->number = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
        return true;
    }
    if (std::strlen(text) != 2 * sizeof(FontRecord)) return false;
    auto* bytes = reinterpret_cast<unsigned char*>(&content->font);
    for (std::size_t index = 0; index < sizeof(FontRecord); ++index) {
        const char pair[3] = {text[2 * index], text[2 * index + 1], 0};
        // strtoul alone would let through pairs such as "+1" or " 1", so both characters are
        // checked first.
        if (std::strspn(pair, "0123456789abcdefABCDEF") != 2) return false;
        bytes[index] = static_cast<unsigned char>(std::strtoul(pair, nullptr, 16));
    }
    return true;
}

ExitStatus Fail(ExitStatus status, const std::string& message) {
    std::fprintf(stderr, "tavorin-cli settings: %s\n", message.c_str());
    return status;
}

ExitStatus Usage() {
    return Fail(ExitStatus::kUsage, "usage: tavorin-cli settings list | get NAME | set NAME VALUE | reset NAME");
}

// Changes one value, saves the way the player does, and reads it back from the store's file.
ExitStatus Change(const char* name, const char* text) {
    // A null text means reset. One session makes and saves the change, then a second, built on a
    // new engine, loads it back for the comparison.
    EngineHandle engine = CreateEngine();
    auto session = std::make_unique<Session>(engine.get(), PlayerScreen());
    std::optional<Slot> slot = session->Find(ce::FromUtf8(name));
    if (!slot) return Fail(ExitStatus::kUsage, std::string("unknown setting ") + name);
    std::optional<Content> value;
    if (text != nullptr) {
        value.emplace();
        if (!ParseContent(slot->type, text, &*value))
            return Fail(ExitStatus::kUsage, std::string("not a value of its type: ") + text);
    }
    if (!slot->store(value)) return Fail(ExitStatus::kUsage, std::string("cannot take this value: ") + name);
    if (slot->inSettings) session->Save();
    // What the name holds now; a removed key binding leaves the next one in its place.
    const std::optional<Content> expected = session->Find(ce::FromUtf8(name))->current;
    ce::RegistryReopen(ce::RegistryFilePath());
    // The session goes before the next line destroys the engine it points to. The replacement
    // engine is new because a Session takes its defaults from it.
    session.reset();
    engine = CreateEngine();
    session = std::make_unique<Session>(engine.get(), PlayerScreen());
    slot = session->Find(ce::FromUtf8(name));
    // Printed even when the comparison below fails, so the caller sees what was really kept.
    PrintSlot(*slot);
    if (!SameContent(slot->type, slot->current, expected))
        return Fail(ExitStatus::kFailed, "the store did not keep the value");
    return ExitStatus::kDone;
}

}  // namespace

ExitStatus RunSettingsCommand(int argc, char** argv) {
    if (argc < 1) return Usage();
    const std::string_view action = argv[0];
    // The count includes the action itself: 1 for list, 2 for get and reset, 3 for set, and 0
    // marks an unknown action.
    const int expected = action == "list" ? 1 : action == "get" || action == "reset" ? 2 : action == "set" ? 3 : 0;
    if (expected == 0 || argc != expected) return Usage();
    // The null pointer keeps a reset apart from setting an empty string, which arrives as a text
    // of length zero.
    if (action == "set" || action == "reset") return Change(argv[1], action == "set" ? argv[2] : nullptr);
    EngineHandle engine = CreateEngine();
    Session session(engine.get(), PlayerScreen());
    if (action == "list") {
        for (const std::u16string& name : session.Names()) PrintSlot(*session.Find(name));
        return ExitStatus::kDone;
    }
    const std::optional<Slot> slot = session.Find(ce::FromUtf8(argv[1]));
    if (!slot) return Fail(ExitStatus::kUsage, std::string("unknown setting ") + argv[1]);
    PrintSlot(*slot);
    return ExitStatus::kDone;
}
