// Load and save of the player's settings against a real store and a real engine.
#include <gtest/gtest.h>

#include <cstring>

#include "app/settings/language_setting.h"
#include "app/settings/main_settings.h"
#include "app/settings/settings_table.h"
#include "platform/base/dpi.h"
#include "settings_fixture.h"

namespace {

struct ExpectedNumber {
    const char16_t* name;
    std::int32_t value;
};

// The engine's options are read before Load, because Load hands settings to the engine and a later
// read could not tell its own defaults from what was loaded. Save then writes the whole table, and
// the store is reopened so that the checks read what was written.
TEST_F(SettingsTest, EmptyStoreLoadThenSaveWritesEveryValueWithItsDefault) {
    MapEffect engineEffects[4];
    for (int kind = 0; kind < 4; ++kind) mapGetEffect(engine_, kind, &engineEffects[kind]);
    MapOutputOptions engineOutput;
    mapGetOutputOptions(engine_, &engineOutput);
    MapStreamingOptions engineStreaming;
    mapGetStreamingOptions(engine_, &engineStreaming);

    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    settings.Save(engine_);
    ReopenStore();

    // The effect, output and streaming rows take the engine's own values as defaults; the others
    // are fixed. The window rows centre 238 by 80 pixels on a 480 by 640 screen: left (480 - 238)
    // / 2 = 121, top (640 - 80) / 2 = 280.
    const ExpectedNumber expected[] = {
        {u"SurroundEnable", engineEffects[MAP_SURROUND].enabled},
        {u"SurroundRate", engineEffects[MAP_SURROUND].rate},
        {u"3DChorusEnable", engineEffects[MAP_CHORUS3D].enabled},
        {u"3DChorusRate", engineEffects[MAP_CHORUS3D].rate},
        {u"ReverbEnable", engineEffects[MAP_REVERB].enabled},
        {u"ReverbDelay", engineEffects[MAP_REVERB].delay},
        {u"ReverbRate", engineEffects[MAP_REVERB].rate},
        {u"EchoEnable", engineEffects[MAP_ECHO].enabled},
        {u"EchoDelay", engineEffects[MAP_ECHO].delay},
        {u"EchoRate", engineEffects[MAP_ECHO].rate},
        {u"EqEnable", 0},
        {u"Preamp", 31},
        {u"EqBank1", 31},
        {u"EqBank2", 31},
        {u"EqBank3", 31},
        {u"EqBank4", 31},
        {u"EqBank5", 31},
        {u"EqBank6", 31},
        {u"EqBank7", 31},
        {u"EqBank8", 31},
        {u"EqBank9", 31},
        {u"EqBank10", 31},
        {u"BassBoost", 0},
        {u"Window Top Most", 0},
        {u"Window Left", (480 - 238) / 2},
        {u"Window Top", (640 - 80) / 2},
        {u"Repeat", 0},
        {u"Shuffle", 0},
        {u"DrawPeek", 1},
        {u"TimeReverse", 0},
        {u"SaveDefPlayList", 1},
        {u"AddExisting", 0},
        {u"Resume", 0},
        {u"ResumeTrack", -1},
        {u"ResumeTime", 0},
        {u"PlayOnStart", 0},
        {u"TrayIcon", 1},
        {u"ShowBubble", 0},
        {u"SearchSubFolders", 0},
        {u"ScrollTitle", 0},
        {u"SleepMinutes", 30},
        {u"SleepPowerOff", 1},
        {u"OutputBufferLen", engineOutput.bufferLenMs},
        {u"OutputPrebuffer", engineOutput.prebufferPercent},
        {u"OutputFade", engineOutput.fade},
        {u"ScanCompletely", engineOutput.scanCompletely},
        {u"SuppressZeroSamples", engineOutput.suppressZeroSamples},
        {u"AlwaysOpenDev", engineOutput.alwaysOpenDevice},
        {u"StreamingBuffer", engineStreaming.bufferBlocks},
        {u"StreamingPreBuffer", engineStreaming.prebufferBlocks},
        {u"StreamingUseProxy", engineStreaming.useProxy},
        {u"UseFolder", 0},
        {u"LyricsEncode", static_cast<std::int32_t>(kLyricsCodePageAutomatic)},  // detected
        {u"LyricsAlign", 1},
        {u"DispAutoOff", 0},
        {u"DispAutoOn", 0},
        {u"DispEnableBattery", 0},
        {u"ShowMode", 0},
        {u"AlwaysTurnOnBackLight", 0},
        {u"SentenceMode", 2},
        {u"LyricsProvider", 0},
    };
    for (const ExpectedNumber& value : expected) {
        EXPECT_EQ(Dword(kSettingsKey, value.name), value.value) << ce::ToUtf8(value.name);
    }
    const char16_t* const emptyTexts[] = {u"LastDir",           u"SkinFile",          u"StreamingProxy",
                                          u"LyricsFolder",      u"SearchURL",         u"LyricsBootstrapURL",
                                          u"LyricsServiceHost", u"LyricsServiceUser", u"LyricsServicePassword",
                                          u"Language"};
    // An empty text is still written as a value of 2 bytes; it is neither left out nor stored with
    // length zero.
    for (const char16_t* name : emptyTexts) {
        EXPECT_EQ(Raw(kSettingsKey, name).size(), 2u) << ce::ToUtf8(name);  // the terminator alone
    }
    const std::pair<const char16_t*, std::u16string_view> givenTexts[] = {{u"LrclibURL", u"https://lrclib.net"}};
    for (const auto& [name, text] : givenTexts) {
        // Sizes are in bytes and count the terminator: 18 characters give 2 * (18 + 1) = 38.
        EXPECT_EQ(Raw(kSettingsKey, name).size(), 2 * (text.size() + 1)) << ce::ToUtf8(name);
    }
    const std::vector<std::uint8_t> font = Raw(kSettingsKey, u"LyricsFont");
    const FontRecord defaultFont = DefaultLyricsFont();
    // Stops here on any other size, since the memcmp below reads 92 bytes from the vector whatever
    // it holds.
    ASSERT_EQ(font.size(), 92u);
    EXPECT_EQ(std::memcmp(font.data(), &defaultFont, 92), 0);
    // A negative height is a character height in pixels, as in LOGFONT; it follows the vertical
    // dpi and is no fixed number.
    EXPECT_EQ(defaultFont.height, -ce::ScaleY(12));
    EXPECT_EQ(defaultFont.pitchAndFamily, 0x20);
    EXPECT_EQ(ce::WideView(defaultFont.faceName), u"System");

    // The table holds nothing the expectations above miss.
    std::size_t stored = 0;
    for (const auto entries : {AppSettingValues(), MainSettingValues()}) stored += entries.size();
    // Both tables together must have as many entries as the three lists, plus one for the font
    // record. A setting added to either table without an expectation fails here, so extend the
    // lists with it.
    EXPECT_EQ(stored, std::size(expected) + std::size(emptyTexts) + std::size(givenTexts) + 1);

    // A first start binds the action key to play/pause.
    EXPECT_EQ(Dword(kKeyMapKey, u"KeyVirt0"), 1);
    EXPECT_EQ(Dword(kKeyMapKey, u"KeyCode0"), 13);
    EXPECT_EQ(Dword(kKeyMapKey, u"KeyCmd0"), 40027);
    EXPECT_EQ(Dword(kKeyMapKey, u"ReleaseKeyMap"), 1);
    EXPECT_FALSE(Exists(kKeyMapKey, u"KeyCmd1"));
}

TEST_F(SettingsTest, FirstStartHandsTheEngineItsOwnOptionsAndSwitchesThePeakMeterOn) {
    MapOutputOptions before;
    mapGetOutputOptions(engine_, &before);
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    MapOutputOptions after;
    mapGetOutputOptions(engine_, &after);
    // The options must come through Load unchanged, both in the engine and in the copy the
    // settings keep, so the structures are compared byte for byte.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&settings.output, &before, sizeof before), 0);
    // DrawPeek starts on; the engine's meter starts off and must follow it.
    EXPECT_EQ(mapGetPeakMeter(engine_), 1);
}

TEST_F(SettingsTest, ReverbDelayWithoutEnableLoadsDisabledWithTheDefaultRate) {
    // Just one of the effect's three values is stored, and each falls back alone: the delay is the
    // stored 250, while enabled becomes 0 and the rate 20.
    SetDword(u"ReverbDelay", 250);
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    MapEffect reverb = {};
    mapGetEffect(engine_, MAP_REVERB, &reverb);
    EXPECT_EQ(reverb.enabled, 0);
    EXPECT_EQ(reverb.delay, 250);
    EXPECT_EQ(reverb.rate, 20);
    MapEffect surround = {};
    mapGetEffect(engine_, MAP_SURROUND, &surround);
    EXPECT_EQ(surround.enabled, 0);
    EXPECT_EQ(surround.rate, 25);
    MapEqualizer equalizer = {};
    mapGetEqualizer(engine_, &equalizer);
    EXPECT_EQ(equalizer.preamp, 31);
    // Bands count from 0, so index 9 is the tenth.
    EXPECT_EQ(equalizer.band[9], 31);
}

// A value that does not fit its destination is ignored; the values beside it still load.
struct MisfitCase {
    const char* title;
    const char16_t* name;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
};

// Gives the letter a as UTF-16 bytes. The count excludes the terminator: (260, true) makes 261 * 2
// = 522 bytes, (260, false) makes 520.
std::vector<std::uint8_t> WideBytes(std::size_t characters, bool terminated) {
    std::u16string text(characters, u'a');
    if (terminated) text.push_back(0);
    std::vector<std::uint8_t> bytes(text.size() * 2);
    std::memcpy(bytes.data(), text.data(), bytes.size());
    return bytes;
}

TEST_F(SettingsTest, MisfitValuesFallBackOneByOne) {
    // The sizes sit close to the limits. A path takes 520 bytes with its terminator, so 522 is one
    // character too long, and 520 without a terminator has the right size but no end. The font
    // record is tried one byte above and below 92, a number at twice and half its 4 bytes, the
    // search address at 1025 * 2 = 2050 bytes.
    const MisfitCase cases[] = {
        {"string of 260 characters, 522 bytes", u"LastDir", ce::REG_SZ, WideBytes(260, true)},
        {"520 bytes without a terminator", u"SkinFile", ce::REG_BINARY, WideBytes(260, false)},
        {"font record of 93 bytes", u"LyricsFont", ce::REG_BINARY, std::vector<std::uint8_t>(93, 1)},
        {"font record of 91 bytes", u"LyricsFont", ce::REG_BINARY, std::vector<std::uint8_t>(91, 1)},
        {"number of 8 bytes", u"SleepMinutes", ce::REG_BINARY, std::vector<std::uint8_t>(8, 1)},
        {"number of 2 bytes", u"SleepMinutes", ce::REG_BINARY, std::vector<std::uint8_t>(2, 1)},
        {"search address over 2048 bytes", u"SearchURL", ce::REG_SZ, WideBytes(1024, true)},
    };
    for (const MisfitCase& misfit : cases) {
        SCOPED_TRACE(misfit.title);
        SetRaw(kSettingsKey, misfit.name, misfit.type, misfit.data.data(),
               static_cast<std::uint32_t>(misfit.data.size()));
        // Both neighbours get values other than their defaults, 0 and 1, so that a Load which gave
        // up at the misfit would be noticed.
        SetDword(u"Repeat", 2);
        SetDword(u"LyricsAlign", 0);
        MainSettings settings(kScreenWidth, kScreenHeight);
        settings.Load(engine_);
        // Each round checks all five destinations: the one with the misfit must fall back, the
        // others have nothing stored and show their defaults too.
        EXPECT_EQ(ce::WideView(settings.LastDir), u"");
        EXPECT_EQ(ce::WideView(settings.SkinFile), u"");
        EXPECT_EQ(ce::WideView(settings.SearchURL), u"");
        EXPECT_EQ(settings.SleepMinutes, 30);
        const FontRecord defaultFont = DefaultLyricsFont();
        EXPECT_EQ(std::memcmp(&settings.lyricsFont, &defaultFont, sizeof defaultFont), 0);
        EXPECT_EQ(settings.Repeat, 2);
        EXPECT_EQ(settings.LyricsAlign, 0);
        // The store outlives the round, so the misfit is removed; left there, it would load again
        // with the next case and blur which one failed.
        ce::RegDeleteValue(RegistryKey::Open(kSettingsKey).Handle(), misfit.name);
    }
}

TEST_F(SettingsTest, StringsThatFitLoadWholeWithTheTypeIgnored) {
    // The longest path that fits: 259 characters and the terminator, 260 * 2 = 520 bytes.
    const std::vector<std::uint8_t> longest = WideBytes(259, true);
    SetRaw(kSettingsKey, u"LastDir", ce::REG_SZ, longest.data(), static_cast<std::uint32_t>(longest.size()));
    // Six letters and the terminator make 14 bytes; stored as binary, they must load just as a
    // string value would.
    SetRaw(kSettingsKey, u"LyricsFolder", ce::REG_BINARY, u"lyrics", 14);
    // 1023 characters and the terminator fill the 2048 bytes exactly.
    const std::vector<std::uint8_t> url = WideBytes(1023, true);
    SetRaw(kSettingsKey, u"SearchURL", ce::REG_SZ, url.data(), static_cast<std::uint32_t>(url.size()));
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    EXPECT_EQ(ce::WideView(settings.LastDir), std::u16string(259, u'a'));
    EXPECT_EQ(ce::WideView(settings.LyricsFolder), u"lyrics");
    EXPECT_EQ(ce::WideView(settings.SearchURL).size(), 1023u);
    settings.Save(engine_);
    EXPECT_EQ(Raw(kSettingsKey, u"LastDir").size(), 520u);
}

TEST_F(SettingsTest, TheLanguageSavedWithTheSettingsIsTheOneReadAtTheNextStart) {
    EXPECT_EQ(StoredLanguage(), "") << "nothing stored: the locale's";
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    ce::CopyWide(settings.Language, u"en");
    settings.Save(engine_);
    ReopenStore();
    EXPECT_EQ(StoredLanguage(), "en");
}

TEST_F(SettingsTest, FontFaceWithoutTerminatorIsCutToTheRecord) {
    FontRecord font = DefaultLyricsFont();
    // Fills the last element too, so the stored face has no terminator. Load must end it within
    // the record, which costs one letter: of 32 elements, 31 remain.
    for (char16_t& character : font.faceName) character = u'F';
    SetRaw(kSettingsKey, u"LyricsFont", ce::REG_BINARY, &font, sizeof font);
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    EXPECT_EQ(ce::WideView(settings.lyricsFont.faceName), std::u16string(ce::LF_FACESIZE - 1, u'F'));
}

// 12 pixels were 9 points on the 96-dpi screen the player was drawn for; the port's default
// screen has 192 dpi, where the same record would be half as tall.
TEST(DefaultLyricsFontTest, KeepsItsPointSizeOnEveryScreen) {
    // The screen dpi is shared by the whole process; both values are kept and put back at the end,
    // so that later tests find them unchanged.
    const int dpiX = ce::ScreenDpiX();
    const int dpiY = ce::ScreenDpiY();
    // The height is 12 * dpi / 96, negated: 192 gives 24, and 131 gives 16.375, which becomes 16.
    for (const auto& [dpi, height] : {std::pair(96, -12), std::pair(192, -24), std::pair(131, -16)}) {
        ce::SetScreenDpi(dpi, dpi);
        EXPECT_EQ(DefaultLyricsFont().height, height) << dpi;
    }
    ce::SetScreenDpi(dpiX, dpiY);
}

}  // namespace
