// Writing and reading preset files, with every value read checked and limited.
#include "prefs/effects/preset_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/base/ini_file.h"
#include "platform/base/replace_file.h"
#include "platform/base/wide_string.h"
#include "prefs/effects/effect_steps.h"

namespace {

// LoadPreset accepts exactly this number, so a change here shuts out the files written before it.
constexpr int kVersion = 100;
constexpr std::u16string_view kHeader = u"Tavorin";
constexpr std::u16string_view kEqualizerSection = u"Tavorin Equalizer";
constexpr std::u16string_view kBassBoostSection = u"Tavorin BassBoost";

// Links a save flag, the engine's effect kind and a section name. PresetText and LoadPreset both
// walk the same table, which keeps the written and the read format in step; hasDelay decides in
// both whether the section has a Delay key.
struct EffectSection {
    PresetGroup group;
    std::int32_t kind;
    std::u16string_view section;
    bool hasDelay;
};

// Surround, 3D chorus, reverb, echo: the file's order.
constexpr EffectSection kEffectSections[] = {
    {kGroupSurround, MAP_SURROUND, u"Tavorin Surround", false},
    {kGroupChorus, MAP_CHORUS3D, u"Tavorin 3D Chorus", false},
    {kGroupReverb, MAP_REVERB, u"Tavorin Reverb", true},
    {kGroupEcho, MAP_ECHO, u"Tavorin Echo", true},
};

// Collects the file's text in memory. Call Section before the Values that belong to it, since a
// value falls under the last heading written.
class PresetWriter {
public:
    void Section(std::u16string_view name) {
        // Puts a blank line between sections, but none at the start of the file.
        if (!text_.empty()) text_ += '\n';
        text_ += '[' + ce::ToUtf8(name) + "]\n";
    }
    void Value(std::string_view key, std::int32_t value) {
        text_.append(key);
        text_ += '=' + std::to_string(value) + '\n';
    }
    // Callable only on an rvalue, because it moves the text out and leaves the writer spent.
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace

// Asks the engine for each chosen group as it goes. The header section is written even when no
// group is chosen, and LoadPreset needs it to accept the file.
std::string PresetText(PlayerEngine* engine, const PresetGroups& groups) {
    PresetWriter writer;
    writer.Section(kHeader);
    writer.Value("Version", kVersion);
    if (groups[kGroupEqualizer]) {
        MapEqualizer equalizer;
        mapGetEqualizer(engine, &equalizer);
        writer.Section(kEqualizerSection);
        writer.Value("Enable", equalizer.enabled);
        writer.Value("Preamp", equalizer.preamp);
        // The keys are "0" to "9", the same ones BandKey builds for reading.
        for (int band = 0; band < 10; ++band) writer.Value(std::to_string(band), equalizer.band[band]);
    }
    for (const EffectSection& entry : kEffectSections) {
        // A group left out gets no section at all, so loading the file later leaves that effect as
        // the engine has it.
        if (!groups[entry.group]) continue;
        MapEffect effect;
        mapGetEffect(engine, entry.kind, &effect);
        writer.Section(entry.section);
        writer.Value("Enable", effect.enabled);
        if (entry.hasDelay) writer.Value("Delay", effect.delay);
        writer.Value("Rate", effect.rate);
    }
    if (groups[kGroupBassBoost]) {
        writer.Section(kBassBoostSection);
        writer.Value("Rate", mapGetBassBoost(engine));
    }
    return std::move(writer).Text();
}

bool SavePreset(PlayerEngine* engine, std::u16string_view path, const PresetGroups& groups) {
    return ce::ReplaceFile(path, PresetText(engine, groups));
}

namespace {

// Holds only a reference, so the IniFile has to outlive the reader.
class PresetReader {
public:
    explicit PresetReader(const ce::IniFile& file) : file_(file) {}

    // The key's value when it is a whole decimal number; anything else counts as absent.
    std::optional<std::int64_t> Number(std::u16string_view section, std::u16string_view key) const {
        std::u16string value;
        if (!file_.Find(section, key, value)) return std::nullopt;
        const std::string text = ce::ToUtf8(value);
        std::int64_t number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // The whole text must be consumed: "12x" stops early, "+5" is no number to from_chars, and
        // a value beyond 64 bits reports an error.
        if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
        return number;
    }

    // Replaces *value by the key's number limited to low..high, when there is one.
    void Read(std::u16string_view section, std::u16string_view key, std::int32_t low, std::int32_t high,
              std::int32_t* value) const {
        // Limits the number while it still has 64 bits, so 5000000000 with a range of 0..63
        // becomes 63 and does not wrap when narrowed. Without a number *value keeps what the
        // caller put there.
        if (const std::optional<std::int64_t> number = Number(section, key))
            *value = static_cast<std::int32_t>(std::clamp<std::int64_t>(*number, low, high));
    }

private:
    const ce::IniFile& file_;
};

// Works for a single digit only, which covers bands 0 to 9.
std::u16string BandKey(int band) { return std::u16string(1, static_cast<char16_t>(u'0' + band)); }

}  // namespace

// Each group starts from the engine's current values, the keys found in the file replace some of
// them, and the result is written back. Missing sections and keys therefore keep the present
// setting.
bool LoadPreset(PlayerEngine* engine, std::u16string_view path) {
    ce::IniFile file;
    if (!file.Load(path)) return false;
    const PresetReader reader(file);
    // An absent or malformed version is an empty optional, which also compares unequal to 100. The
    // check comes before the first engine call, so a refused file changes nothing.
    if (reader.Number(kHeader, u"Version") != kVersion) return false;

    MapEqualizer equalizer;
    mapGetEqualizer(engine, &equalizer);
    reader.Read(kEqualizerSection, u"Enable", 0, 1, &equalizer.enabled);
    reader.Read(kEqualizerSection, u"Preamp", 0, kEqualizerTop, &equalizer.preamp);
    for (int band = 0; band < 10; ++band)
        reader.Read(kEqualizerSection, BandKey(band), 0, kEqualizerTop, &equalizer.band[band]);
    mapSetEqualizer(engine, &equalizer);

    for (const EffectSection& entry : kEffectSections) {
        MapEffect effect;
        mapGetEffect(engine, entry.kind, &effect);
        reader.Read(entry.section, u"Enable", 0, 1, &effect.enabled);
        reader.Read(entry.section, u"Rate", 0, kRateTop, &effect.rate);
        if (entry.hasDelay) {
            std::int32_t delay = effect.delay;
            // Limited only to what fits 32 bits here; the next line brings the number to a valid
            // step.
            reader.Read(entry.section, u"Delay", INT32_MIN, INT32_MAX, &delay);
            // A delay from the file goes to the nearest step, for example 110 to 100. When the key
            // is missing or equals the engine's delay, the engine's value stays untouched, even if
            // it lies between two steps.
            if (delay != effect.delay) effect.delay = DelayOfStep(NearestDelayStep(delay));
        }
        mapSetEffect(engine, entry.kind, &effect);
    }

    std::int32_t bassBoost = mapGetBassBoost(engine);
    reader.Read(kBassBoostSection, u"Rate", 0, kBassBoostTop, &bassBoost);
    mapSetBassBoost(engine, bassBoost);
    return true;
}
