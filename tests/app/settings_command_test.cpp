// tavorin-cli settings: its JSON lines, its exit codes, and changes that reach the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/main_settings.h"
#include "cli/settings_command.h"
#include "platform/ui/virtual_keys.h"
#include "resources/command_ids.h"
#include "settings_fixture.h"

namespace {

// Runs the settings command inside the test's own process and checks its exit status, what it
// prints and what it leaves in the store. RunCommand turns one call into a status and its captured
// output, and Lines cuts a listing into its JSON lines. After a change the tests call ReopenStore
// before they read the store with Dword, Text or Exists, or load it into a MainSettings as the
// player does. The order of calls inside a test matters, since later commands build on the values
// that earlier ones set.
struct CommandResult {
    int status;
    std::string output;
};

// The arguments start at the subcommand, with no program name before it. They are taken by value
// because the command wants writable char pointers, and this copy owns the characters until the
// call is over.
CommandResult RunCommand(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    // The loop variable must be a reference: with a copy, each pointer would dangle after its
    // round.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    ::testing::internal::CaptureStdout();
    // The call has to lie between CaptureStdout and GetCapturedStdout, which ends the capture;
    // googletest allows one capture of stdout at a time.
    const int status = static_cast<int>(RunSettingsCommand(static_cast<int>(pointers.size()), pointers.data()));
    return {status, ::testing::internal::GetCapturedStdout()};
}

// Only text ended by a newline counts as a line, so a last piece without one is dropped and an
// empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "ab\ncd\n" the newlines are found at 2 and 5, giving "ab" from 0 and "cd" from 3; the
    // search from 6 finds none and ends the loop.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST_F(SettingsTest, ListOnAnEmptyStoreShowsEveryValueAsDefault) {
    const CommandResult result = RunCommand({"list"});
    ASSERT_EQ(result.status, 0);
    const std::vector<std::string> lines = Lines(result.output);
    EXPECT_EQ(lines.front(), R"({"name":"SurroundEnable","type":"dword","value":0,"default":true})");
    EXPECT_NE(result.output.find(R"({"name":"Window Left","type":"dword","value":121,"default":true})"),
              std::string::npos);
    EXPECT_NE(result.output.find(R"({"name":"ResumeTrack","type":"dword","value":-1,"default":true})"),
              std::string::npos);
    EXPECT_NE(result.output.find(R"({"name":"LastDir","type":"string","value":"","default":true})"), std::string::npos);
    // The font's height is -24: 9 points on the player's default screen of 192 dpi.
    EXPECT_NE(result.output.find(R"({"name":"LyricsFont","type":"binary","value":"e8ff)"), std::string::npos);
    // The raw string holds two backslashes as printed: JSON's escape for the single one in the
    // name.
    EXPECT_NE(result.output.find(R"({"name":"Key\\KeyCmd0","type":"dword","value":40027,"default":true})"),
              std::string::npos);
    // The engine's own effect rates may differ from the values used when one is missing.
    for (const std::string& line : lines) {
        // The closing quote in the patterns ties them to the end of a name, so a name with Rate or
        // Delay further in front is still checked.
        if (line.find("Rate\"") != std::string::npos || line.find("Delay\"") != std::string::npos) continue;
        EXPECT_NE(line.find("\"default\":true"), std::string::npos) << line;
    }
}

TEST_F(SettingsTest, SetGetAndResetGoThroughTheStore) {
    CommandResult result = RunCommand({"set", "ShowMode", "3"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "{\"name\":\"ShowMode\",\"type\":\"dword\",\"value\":3,\"default\":false}\n");
    ReopenStore();
    EXPECT_EQ(Dword(kSettingsKey, u"ShowMode"), 3);

    // The name is given in lower case and comes back in its stored spelling. The quotes in the
    // value are escaped, while the two UTF-8 bytes of the letter are printed as they are.
    result = RunCommand({"set", "lyricsfolder", "/home/\xd0\xaf/lyrics \"x\""});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output,
              "{\"name\":\"LyricsFolder\",\"type\":\"string\",\"value\":\"/home/\xd0\xaf/lyrics "
              "\\\"x\\\"\",\"default\":false}\n");

    result = RunCommand({"set", "EqBank3", "12"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(RunCommand({"get", "EqBank3"}).output,
              "{\"name\":\"EqBank3\",\"type\":\"dword\",\"value\":12,\"default\":false}\n");

    result = RunCommand({"reset", "ShowMode"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "{\"name\":\"ShowMode\",\"type\":\"dword\",\"value\":0,\"default\":true}\n");

    result = RunCommand({"set", "Bookmark\\BookMark3", "/music/song.mp3"});
    EXPECT_EQ(result.status, 0);
    ReopenStore();
    EXPECT_EQ(Text(kBookmarkKey, u"BookMark3"), u"/music/song.mp3");
    // A bookmark that is not set prints null, unlike LastDir, whose default is an empty string.
    EXPECT_EQ(RunCommand({"reset", "Bookmark\\BookMark3"}).output,
              "{\"name\":\"Bookmark\\\\BookMark3\",\"type\":\"string\",\"value\":null,\"default\":true}\n");

    EXPECT_EQ(RunCommand({"set", "Location\\Location0", "http://radio/"}).status, 0);
    ReopenStore();
    EXPECT_EQ(Text(kLocationKey, u"Location0"), u"http://radio/");
}

TEST_F(SettingsTest, BookmarkTimesAreMillisecondsOfAFilledSlot) {
    const std::string unset =
        "{\"name\":\"Bookmark\\\\BookMarkTime2\",\"type\":\"dword\",\"value\":null,\"default\":true}\n";
    EXPECT_EQ(RunCommand({"get", "Bookmark\\BookMarkTime2"}).output, unset);
    EXPECT_EQ(RunCommand({"set", "Bookmark\\BookMarkTime2", "5000"}).status, 2) << "an empty slot has no position";

    // From here the slot is filled, so its time reads 0 instead of null and can be set.
    ASSERT_EQ(RunCommand({"set", "Bookmark\\BookMark2", "/music/song.mp3"}).status, 0);
    EXPECT_EQ(RunCommand({"get", "bookmark\\bookmarktime2"}).output,
              "{\"name\":\"Bookmark\\\\BookMarkTime2\",\"type\":\"dword\",\"value\":0,\"default\":true}\n");
    CommandResult result = RunCommand({"set", "Bookmark\\BookMarkTime2", "83500"});
    EXPECT_EQ(result.status, 0);
    const std::string set =
        "{\"name\":\"Bookmark\\\\BookMarkTime2\",\"type\":\"dword\",\"value\":83500,\"default\":false}";
    EXPECT_EQ(result.output, set + "\n");
    // Both lines are searched for as one text, which is found only if the time directly follows
    // its bookmark.
    EXPECT_NE(RunCommand({"list"}).output.find(
                  "{\"name\":\"Bookmark\\\\BookMark2\",\"type\":\"string\",\"value\":\"/music/song.mp3\","
                  "\"default\":false}\n" +
                  set + "\n"),
              std::string::npos)
        << "listed after its bookmark";
    ReopenStore();
    EXPECT_EQ(Dword(kBookmarkKey, u"BookMarkTime2"), 83500);
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    EXPECT_EQ(settings.bookmarkPositions[2], 83500) << "the player reads it";

    // The upper limit is that of a signed 32-bit number: 2147483648 is one too many, and
    // 4294967295 is refused although it would fit an unsigned one.
    for (const char* refused : {"-1", "2147483648", "4294967295", "1.5", "abc", ""}) {
        EXPECT_EQ(RunCommand({"set", "Bookmark\\BookMarkTime2", refused}).status, 2) << refused;
    }
    // The refused values have left the 83500 in place.
    EXPECT_EQ(RunCommand({"get", "Bookmark\\BookMarkTime2"}).output, set + "\n");

    result = RunCommand({"reset", "Bookmark\\BookMarkTime2"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output,
              "{\"name\":\"Bookmark\\\\BookMarkTime2\",\"type\":\"dword\",\"value\":0,\"default\":true}\n");
    ReopenStore();
    EXPECT_FALSE(Exists(kBookmarkKey, u"BookMarkTime2")) << "the start is stored as no value";
    EXPECT_EQ(Text(kBookmarkKey, u"BookMark2"), u"/music/song.mp3");
    EXPECT_EQ(RunCommand({"get", "Bookmark\\BookMarkTime8"}).status, 2);
}

TEST_F(SettingsTest, KeyBindingsAreAddedInOrderAndRemovedByReset) {
    // Binding 0 is there by default, so index 1 is the next free one and a code alone may start
    // it. Index 3 is refused below because there is no binding 2.
    EXPECT_EQ(RunCommand({"set", "Key\\KeyCode1", "37"}).status, 0);
    EXPECT_EQ(RunCommand({"set", "Key\\KeyCmd1", "40034"}).status, 0);
    EXPECT_EQ(RunCommand({"set", "Key\\KeyCmd3", "40036"}).status, 2);  // a gap
    EXPECT_EQ(RunCommand({"set", "Key\\KeyVirt0", "256"}).status, 2);  // flags are 8 bits
    ReopenStore();
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    EXPECT_EQ(settings.keyMap, (std::vector<KeyBinding>{{kKeyVirtual, ce::VK_RETURN, kCommandPlayPause},
                                                        {kKeyVirtual, ce::VK_LEFT, kCommandShowHide}}));
    // This is an index into keyMap: the show/hide command sits in the second binding.
    EXPECT_EQ(settings.showHideBinding, 1);

    // Resetting one part removes the whole binding, and the one after it moves down to index 0.
    EXPECT_EQ(RunCommand({"reset", "Key\\KeyCmd0"}).status, 0);
    ReopenStore();
    // The same object is loaded a second time, so Load has to replace the old key map and not
    // append to it.
    settings.Load(engine_);
    EXPECT_EQ(settings.keyMap, (std::vector<KeyBinding>{{kKeyVirtual, ce::VK_LEFT, kCommandShowHide}}));
}

TEST_F(SettingsTest, FontRecordIsSetAsHex) {
    FontRecord font = DefaultLyricsFont();
    font.weight = 700;
    std::string hex;
    for (std::size_t index = 0; index < sizeof font; ++index) {
        char pair[3];
        // Each byte becomes two digits in memory order; the third char of pair is for the
        // terminating zero.
        std::snprintf(pair, sizeof pair, "%02X", reinterpret_cast<const unsigned char*>(&font)[index]);
        hex += pair;
    }
    EXPECT_EQ(RunCommand({"set", "LyricsFont", hex}).status, 0);
    ReopenStore();
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    EXPECT_EQ(settings.lyricsFont.weight, 700);
    // Without its first two digits the record is one byte short, and a record of the wrong size is
    // refused.
    EXPECT_EQ(RunCommand({"set", "LyricsFont", hex.substr(2)}).status, 2);
}

// ./run sets one value on a fresh store; the defaults saved with it are the player's, for the
// player's screen (192 dpi unless TAVORIN_DPI says otherwise), not for the command's 96 dpi.
TEST_F(SettingsTest, DefaultsSavedBesideASetValueAreSizedForThePlayersScreen) {
    EXPECT_EQ(RunCommand({"set", "ShowMode", "1"}).status, 0);
    ReopenStore();
    MainSettings settings(kScreenWidth, kScreenHeight);
    settings.Load(engine_);
    // A point is 1/72 inch, so 9 * 192 / 72 = 24 pixels; at 96 dpi the height would be -12. In the
    // listing -24 starts with e8ff, as 0xFFFFFFE8 is stored low byte first.
    EXPECT_EQ(settings.lyricsFont.height, -24);  // 9 points at 192 dpi
}

TEST_F(SettingsTest, WrongTypesUnknownNamesAndBadUsageExitWithTwo) {
    // The number 4294967296 is 2^32, one more than a dword holds. The last entry is a call with no
    // arguments at all.
    const std::vector<std::string> commands[] = {
        {"set", "ShowMode", "three"},
        {"set", "ShowMode", "4294967296"},
        {"set", "ShowMode", ""},
        {"get", "NoSuchValue"},
        {"reset", "Bookmark\\BookMark8"},
        {"get", "Key\\KeyCmd099"},
        {"set", "LastDir", std::string(260, 'd')},
        {"get"},
        {"frobnicate"},
        {},
    };
    for (const auto& command : commands) {
        const CommandResult result = RunCommand(command);
        // The empty command has no command[0], so the failure text must test for it first.
        EXPECT_EQ(result.status, 2) << (command.empty() ? ""
                                                        : command[0] + " " + (command.size() > 1 ? command[1] : ""));
        EXPECT_EQ(result.output, "");
    }
    ReopenStore();
    // None of the three refused values for ShowMode may have created an entry.
    EXPECT_FALSE(Exists(kSettingsKey, u"ShowMode"));
}

}  // namespace
