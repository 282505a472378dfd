// Lookups in profile files (skins, presets, PLS playlists) as the handheld's reader made them.
#include "platform/base/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/base/path.h"
#include "tests/support/temporary_folder.h"

namespace ce {
namespace {

// A line of 4 + 255 bytes fills one 259-byte piece; its rest is read as a line of its own.
const std::string kLongLine = "Pad=" + std::string(255, 'b') + "Ghost=seen\n";

// Each line sets up one lookup rule: spaces around keys and values, a commented key, an empty
// value, a second '=', both line endings, a repeated section and a last line with no end. The
// section repeated on purpose shows that only the first [Skin] is searched. kLongLine has to be
// defined above this string, because constants in one source file are initialised in the order
// they are written.
const std::string kProfile =
    "; a comment before any section\n"
    "[Skin]\n"
    "Name =Blank\n"
    "Title=  Spaced value   \n"
    ";Comment=hidden\n"
    "Empty=\n"
    "Path=a=b\n"
    "Windows=crlf\r\n"
    "Trailing=value  \r\n"
    "[Skin]\n"
    "Second=ignored\n"
    "[Other] anything after the bracket\n"
    "Key=other\n"
    "[Long]\n" +
    kLongLine + "Last=no line end";

TEST(IniFileTest, FindsValuesAsTheProfileReaderDid) {
    testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything reads the file. Binary mode keeps the "\r\n" endings as written.
    std::ofstream(folder.File("skin.ini"), std::ios::binary) << kProfile;
    const std::u16string path = folder.Child(u"skin.ini");

    struct Case {
        const char16_t* section;
        const char16_t* key;
        bool found;
        std::u16string value;
    };
    // Keys are compared exactly, including the space in "Name " and the letter case. Values keep
    // leading spaces and lose trailing ones, and the split is at the first '=', so "Path=a=b"
    // gives "a=b". "Ghost" is found because "Pad=" and 255 letters use up the 259-byte piece.
    const Case cases[] = {
        {u"Skin", u"Name", false, u""},
        {u"Skin", u"Name ", true, u"Blank"},
        {u"Skin", u"Title", true, u"  Spaced value"},
        {u"Skin", u";Comment", false, u""},
        {u"Skin", u"Empty", true, u""},
        {u"Skin", u"Path", true, u"a=b"},
        {u"Skin", u"Windows", true, u"crlf"},
        {u"Skin", u"Trailing", true, u"value"},
        {u"Skin", u"Second", false, u""},
        {u"Skin", u"Key", false, u""},
        {u"skin", u"Title", false, u""},
        {u"Skin", u"title", false, u""},
        {u"Other", u"Key", true, u"other"},
        {u"Missing", u"Key", false, u""},
        {u"Long", u"Pad", true, std::u16string(255, u'b')},
        {u"Long", u"Ghost", true, u"seen"},
        {u"Long", u"Last", true, u"no line end"},
    };
    for (const auto& entry : cases) {
        // Starting from a non-empty value shows that a failed lookup clears the output instead of
        // leaving the old text in it.
        std::u16string value = u"stale";
        EXPECT_EQ(ReadIniValue(path, entry.section, entry.key, value), entry.found)
            << NativePath(entry.section) << " " << NativePath(entry.key);
        EXPECT_EQ(value, entry.value) << NativePath(entry.section) << " " << NativePath(entry.key);
    }

    std::u16string value = u"stale";
    EXPECT_FALSE(ReadIniValue(folder.Child(u"missing.ini"), u"Skin", u"Title", value));
    EXPECT_EQ(value, u"");
}

// Current tools write UTF-8 files with a byte-order mark before the first section header.
TEST(IniFileTest, SkipsAUtf8ByteOrderMarkAndReadsUtf8) {
    testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.Valid());
    // The three leading bytes are the mark. If they were kept, the first line would not begin with
    // '[' and the section would not be found.
    std::ofstream(folder.File("list.pls"), std::ios::binary)
        << "\xEF\xBB\xBF[playlist]\r\nFile1=/m/\xD0\x9F\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8F.mp3\r\n";
    std::u16string value;
    EXPECT_TRUE(ReadIniValue(folder.Child(u"list.pls"), u"playlist", u"File1", value));
    EXPECT_EQ(value, u"/m/\u041f\u0435\u0441\u043d\u044f.mp3");
}

}  // namespace
}  // namespace ce
