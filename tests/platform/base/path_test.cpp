// Path arithmetic, native conversion and the program's own path.
#include "platform/base/path.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/base/file.h"
#include "platform/base/wide_string.h"

namespace ce {
namespace {

// Checks the path helpers as plain string work first: joining, splitting into name and folder, and
// finding the extension. Later tests depend on the running process, through its current folder and
// its own executable. The conversion tests take names from native bytes to UTF-16 and back, and
// contrast that lossless route with the text conversion, which replaces what it cannot read.
TEST(Path, JoinsWithOneSeparator) {
    struct Case {
        std::u16string_view folder;
        std::u16string_view name;
        std::u16string_view expected;
    };
    // Separators on both sides of the joint collapse into one. An empty folder adds none, since
    // that would turn a relative name into an absolute path.
    const Case cases[] = {
        {u"/music", u"a.mp3", u"/music/a.mp3"},
        {u"/music/", u"a.mp3", u"/music/a.mp3"},
        {u"/music//", u"/a.mp3", u"/music/a.mp3"},
        {u"/", u"a.mp3", u"/a.mp3"},
        {u"", u"a.mp3", u"a.mp3"},
        {u"rel", u"sub/a", u"rel/sub/a"},
    };
    for (const Case& test : cases) EXPECT_EQ(JoinPath(test.folder, test.name), test.expected);
}

TEST(Path, SplitsNameAndFolder) {
    struct Case {
        std::u16string_view path;
        std::u16string_view name;
        std::u16string_view folder;
    };
    // The folder loses its final separator except at the root, where "/song.mp3" must give "/" and
    // not an empty, relative folder.
    const Case cases[] = {
        {u"/music/rock/song.mp3", u"song.mp3", u"/music/rock"},
        {u"song.mp3", u"song.mp3", u""},
        {u"/song.mp3", u"song.mp3", u"/"},
        {u"/music/", u"", u"/music"},
        {u"", u"", u""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FileNameOf(test.path), test.name);
        EXPECT_EQ(FolderOf(test.path), test.folder);
    }
}

TEST(Path, ExtensionIsAfterTheLastDotOfTheName) {
    // A dot in a folder name does not count, nor does the one that starts a hidden name: ".hidden"
    // has no extension, but ".hidden.m3u8" has "m3u8".
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"/music/song.mp3", u"mp3"},
        {u"song.live.MP3", u"MP3"},
        {u"/music.d/song", u""},
        {u"/music/.hidden", u""},
        {u".hidden.m3u8", u"m3u8"},
        {u"song.", u""},
        {u"", u""},
    };
    for (const auto& [path, extension] : cases) EXPECT_EQ(ExtensionOf(path), extension) << NativePath(path);
}

TEST(Path, MakesRelativePathsAbsolute) {
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    // The expected paths are built from the real current folder, so the test can run from
    // anywhere.
    const std::u16string current = WidePath(buffer);
    EXPECT_EQ(AbsolutePath(u"/already/there"), u"/already/there");
    EXPECT_EQ(AbsolutePath(u"a/b.mp3"), JoinPath(current, u"a/b.mp3"));
    EXPECT_EQ(AbsolutePath(u"./b.mp3"), JoinPath(current, u"b.mp3"));
    EXPECT_EQ(AbsolutePath(u""), current);
}

TEST(Path, NativeFormIsUtf8) {
    EXPECT_EQ(NativePath(u"/музыка/Ёлка.mp3"),
              "/\xD0\xBC\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0/\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0.mp3");
    // The last character lies beyond U+FFFF, so it is two UTF-16 units that must be joined into
    // one four-byte sequence.
    EXPECT_EQ(WidePath(NativePath(u"/中文/\U0001F3B5")), u"/中文/\U0001F3B5");
}

// Old collections are named in 8-bit code pages: every byte name must come back as it went in.
TEST(Path, NamesThatAreNotUtf8RoundTripThroughWideStrings) {
    struct Case {
        const char* name;
        std::string native;
        std::u16string wide;
    };
    // Each byte that is not part of valid UTF-8 becomes the unit 0xDC00 plus the byte, so 0xE9
    // turns into 0xDCE9. A broken sequence is escaped byte by byte, and the valid 'x' after
    // "\xE4\xB8" stays as it is. Literals are split before 'b' because it would otherwise be read
    // as another hex digit.
    const Case cases[] = {
        {"Latin-1", "caf\xE9.mp3", u"caf\xDCE9.mp3"},
        {"cp1251", "\xCF\xE5\xF1\xED\xFF", u"\xDCCF\xDCE5\xDCF1\xDCED\xDCFF"},
        {"lone continuation byte",
         "a\x80"
         "b",
         u"a\xDC80"
         u"b"},
        {"truncated sequence", "\xE4\xB8x", u"\xDCE4\xDCB8x"},
        {"overlong form", "\xC0\xAF", u"\xDCC0\xDCAF"},
        {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
        {"valid Cyrillic", "\xD0\x9F\xD0\xB5", u"\u041F\u0435"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(WidePath(test.native), test.wide);
        EXPECT_EQ(NativePath(test.wide), test.native);
        // A name holds escapes exactly when the text conversion would change its bytes, which is
        // how the expected answer is worked out here.
        EXPECT_EQ(HasEscapedBytes(test.wide), test.native != ToUtf8(FromUtf8(test.native)));
    }
    // Text conversion still replaces what is not UTF-8, and a surrogate that is no escape.
    EXPECT_EQ(FromUtf8("caf\xE9"), u"caf\uFFFD");
    EXPECT_EQ(ToUtf8(u"caf\xDCE9"), "caf\xEF\xBF\xBD");
    EXPECT_EQ(NativePath(u"a\xD800"
                         u"b"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(Path, ModulePathIsThisProgram) {
    const std::u16string path = ModulePath();
    // The name is that of the test executable, so renaming the build target means changing it here
    // too.
    EXPECT_EQ(FileNameOf(path), u"platform_base_tests");
    EXPECT_EQ(ModuleFolder(), FolderOf(path));
    EXPECT_TRUE(IsFolder(ModuleFolder()));
}

}  // namespace
}  // namespace ce
