// Behaviour of the registry store: values, keys, persistence, atomic saves and damaged files.
#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/base/path.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace ce {
namespace {

namespace fs = std::filesystem;

// Drives the registry store through its Reg functions and checks both the returned codes and the
// exact text written to disk. The fixture gives each test its own folder and points the shared
// store at a file inside it, so handles, the in-memory tree and that file are the state the tests
// work on. A usual run creates a key, sets values, closes the handle to save, then reopens the
// store so that later reads can come only from the file. Tests that supply their own file text
// must write it before reopening.
constexpr std::u16string_view kPlayerKey = u"Software\\Brellin\\Tavorin\\MP3";

// Gives an empty string when the file is missing or cannot be opened, so a check that some text is
// absent also passes when there is no file at all.
std::string ReadText(const fs::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

// Binary mode keeps line endings and stray bytes exactly as given, which the damaged-file cases
// depend on. The stream closes on return, so the store can be reopened straight afterwards.
void WriteText(const fs::path& path, std::string_view text) {
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output.write(text.data(), static_cast<std::streamsize>(text.size()));
}

class RegistryTest : public ::testing::Test {
protected:
    // The file path has to be set before Reopen uses it. The file does not exist yet, so each test
    // begins with an empty store.
    void SetUp() override {
        ASSERT_TRUE(temporary_.Valid());
        folder_ = temporary_.Native();
        file_ = folder_ / "registry.txt";
        Reopen();
    }

    // The store outlives the fixture, so it is pointed away from this test's file. This runs
    // before the members are destroyed, while the folder still exists.
    void TearDown() override { RegistryReopen(WidePath((folder_ / "unused.txt").string())); }

    void Reopen() { RegistryReopen(WidePath(file_.string())); }

    // Returns a handle the caller must close. A failure is recorded without stopping the test,
    // because an ASSERT cannot be used in a function that returns a value.
    HKEY Create(std::u16string_view path = kPlayerKey, HKEY root = HKEY_CURRENT_USER) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(root, path, &key), ERROR_SUCCESS);
        return key;
    }

    // Asks for the size in bytes first, then reads into a buffer of size / 2 units. A terminated
    // "abc" reports 8 bytes, gives 4 units and loses its final zero; an unterminated one gives 3
    // units and loses nothing.
    std::u16string QueryString(HKEY key, std::u16string_view name) {
        std::uint32_t size = 0;
        // The marker keeps a missing value distinct from one that holds an empty string.
        if (RegQueryValueEx(key, name, nullptr, nullptr, &size) != ERROR_SUCCESS) return u"<none>";
        std::u16string text(size / 2, u'\0');
        EXPECT_EQ(RegQueryValueEx(key, name, nullptr, text.data(), &size), ERROR_SUCCESS);
        // Drops one zero at most, so zeros inside the text remain and can be compared.
        if (!text.empty() && text.back() == 0) text.pop_back();
        return text;
    }

    testing::TemporaryFolder temporary_;
    fs::path folder_;
    // Changing this has no effect on the store until Reopen is called.
    fs::path file_;
};

TEST_F(RegistryTest, QueryFailsWithoutWritingWhenTheValueDoesNotFit) {
    HKEY key = Create();
    std::u16string path(260, u'x');
    ASSERT_EQ(RegSetString(key, u"SkinFile", path), ERROR_SUCCESS);

    std::uint32_t type = REG_NONE;
    std::uint32_t size = 0;
    ASSERT_EQ(RegQueryValueEx(key, u"SkinFile", &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // Sizes are in bytes and include the terminator: (260 + 1) * 2 = 522.
    EXPECT_EQ(size, 522u);

    // The filler byte reveals any write, and the buffer is longer than the value so that an
    // overrun shows too.
    std::vector<std::uint8_t> buffer(600, 0xAB);
    // Room for all 260 characters but not for the terminator, which must still count as too small.
    // The size is then raised to the 522 bytes needed, though nothing is copied.
    size = 520;
    EXPECT_EQ(RegQueryValueEx(key, u"SkinFile", nullptr, buffer.data(), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 522u);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](auto b) { return b == 0xAB; }));

    size = 522;
    ASSERT_EQ(RegQueryValueEx(key, u"SkinFile", nullptr, buffer.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(std::memcmp(buffer.data(), (path + u'\0').data(), 522), 0);
    EXPECT_EQ(buffer[522], 0xAB);

    std::uint8_t font[92];
    // The cast keeps the low byte, so the pattern wraps: index 86 gives 258, stored as 2.
    for (int index = 0; index < 92; ++index) font[index] = static_cast<std::uint8_t>(index * 3);
    ASSERT_EQ(RegSetValueEx(key, u"LyricsFont", REG_BINARY, font, sizeof font), ERROR_SUCCESS);
    std::uint8_t read[92] = {};
    size = 91;
    EXPECT_EQ(RegQueryValueEx(key, u"LyricsFont", &type, read, &size), ERROR_MORE_DATA);
    // The stored bytes begin 0, 3, so even a partial copy of the first two would make this sum 3.
    EXPECT_EQ(read[0] + read[1], 0);
    size = 92;
    ASSERT_EQ(RegQueryValueEx(key, u"LyricsFont", &type, read, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(std::memcmp(read, font, 92), 0);

    ASSERT_EQ(RegSetDword(key, u"OutputBufferLen", 0x12345678), ERROR_SUCCESS);
    std::uint32_t number = 0;
    size = 4;
    ASSERT_EQ(RegQueryValueEx(key, u"OutputBufferLen", &type, &number, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(number, 0x12345678u);
    // A REG_DWORD must be given as four bytes; two are refused.
    EXPECT_EQ(RegSetValueEx(key, u"Short", REG_DWORD, &number, 2), ERROR_INVALID_PARAMETER);

    size = 4;
    EXPECT_EQ(RegQueryValueEx(key, u"Missing", nullptr, &number, &size), ERROR_FILE_NOT_FOUND);
    // With a buffer but no size, the call has no capacity to check against.
    EXPECT_EQ(RegQueryValueEx(key, u"SkinFile", nullptr, buffer.data(), nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeysAndValueNamesAreCaseInsensitive) {
    // Starts as a non-null value to prove that a failed open clears the handle.
    HKEY missing = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kPlayerKey, &missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);

    HKEY key = Create();
    ASSERT_EQ(RegSetDword(key, u"Window Top Most", 1), ERROR_SUCCESS);
    // The empty name is a value of its own, read back below like the others.
    ASSERT_EQ(RegSetString(key, u"", u"default"), ERROR_SUCCESS);
    RegCloseKey(key);

    // The key was created by its full path, so the levels above it exist as well and can be
    // opened, and a path may continue from any of them.
    HKEY middle = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"SOFTWARE\\brellin", &middle), ERROR_SUCCESS);
    HKEY player = nullptr;
    ASSERT_EQ(RegOpenKeyEx(middle, u"tavorin\\mp3", &player), ERROR_SUCCESS);
    ASSERT_EQ(RegSetDword(player, u"WINDOW TOP MOST", 0), ERROR_SUCCESS);
    std::uint32_t number = 7;
    std::uint32_t size = 4;
    ASSERT_EQ(RegQueryValueEx(player, u"window top most", nullptr, &number, &size), ERROR_SUCCESS);
    EXPECT_EQ(number, 0u);
    EXPECT_EQ(QueryString(player, u""), u"default");
    // Each root has its own tree; the same path under another root is not found.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, kPlayerKey, &key), ERROR_FILE_NOT_FOUND);
    RegCloseKey(player);
    RegCloseKey(middle);

    // Only one value of that name was ever stored, under the name first written.
    EXPECT_EQ(ReadText(file_).find("TOP MOST"), std::string::npos);
    // The later write changed the data from 1 to 0 but kept the first spelling of the name.
    EXPECT_NE(ReadText(file_).find("\"Window Top Most\"=dword:00000000\n"), std::string::npos);
}

TEST_F(RegistryTest, BadPathsAndHandlesAreRefused) {
    HKEY key = nullptr;
    // A leading, doubled or trailing backslash leaves an empty key name, and a line break is not
    // allowed in a name. Create reports a bad parameter, while open merely finds nothing.
    for (std::u16string_view path : {u"\\Software", u"Software\\\\Brellin", u"Software\\", u"Soft\nware"}) {
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path, &key), ERROR_INVALID_PARAMETER);
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, path, &key), ERROR_FILE_NOT_FOUND);
    }
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, u"Software", nullptr), ERROR_INVALID_PARAMETER);
    // An empty path would mean the root itself, which cannot be deleted.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, u""), ERROR_INVALID_PARAMETER);

    key = Create();
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle is unknown to the store from then on, unlike the handle of a deleted key,
    // which gives ERROR_KEY_DELETED and can still be closed.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetDword(key, u"Volume", 1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetDword(nullptr, u"Volume", 1), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DeleteKeyTakesItsTreeAndLeavesOpenHandlesHarmless) {
    HKEY player = Create();
    // The handle lies one level below the key that gets deleted, so the checks cover descendants
    // and not just the named key.
    HKEY bookmark = Create(u"Software\\Brellin\\Tavorin\\MP3\\Bookmark\\Deeper");
    ASSERT_EQ(RegSetString(bookmark, u"BookMark3", u"/music/a.mp3"), ERROR_SUCCESS);
    ASSERT_EQ(RegSetDword(player, u"Volume", 5), ERROR_SUCCESS);

    ASSERT_EQ(RegDeleteKey(player, u"bookmark"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(player, u"Bookmark"), ERROR_FILE_NOT_FOUND);
    HKEY reopened = nullptr;
    EXPECT_EQ(RegOpenKeyEx(player, u"Bookmark", &reopened), ERROR_FILE_NOT_FOUND);

    std::uint32_t size = 0;
    EXPECT_EQ(RegQueryValueEx(bookmark, u"BookMark3", nullptr, nullptr, &size), ERROR_KEY_DELETED);
    EXPECT_EQ(RegSetDword(bookmark, u"BookMark4", 1), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCreateKeyEx(bookmark, u"Below", &reopened), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(bookmark), ERROR_SUCCESS);

    // The deletion is saved at once, even while the handle that set Volume is still open.
    std::string text = ReadText(file_);
    EXPECT_EQ(text.find("Bookmark"), std::string::npos);
    EXPECT_NE(text.find("\"Volume\"=dword:00000005"), std::string::npos);
    RegCloseKey(player);
}

// The reader's key is first created and closed so that it is already saved. Reopening it with
// RegOpenKeyEx gives a handle that has changed nothing, and closing that one must not write out
// the change made through the writer.
TEST_F(RegistryTest, ChangesAreSavedOnCloseOfTheChangingHandleAndOnFlush) {
    HKEY reader = Create();
    RegCloseKey(reader);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kPlayerKey, &reader), ERROR_SUCCESS);
    HKEY writer = Create();
    ASSERT_EQ(RegSetDword(writer, u"Volume", 9), ERROR_SUCCESS);
    RegCloseKey(reader);
    EXPECT_EQ(ReadText(file_).find("Volume"), std::string::npos);

    ASSERT_EQ(RegFlushKey(writer), ERROR_SUCCESS);
    EXPECT_NE(ReadText(file_).find("Volume"), std::string::npos);
    ASSERT_EQ(RegDeleteValue(writer, u"volume"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(writer, u"volume"), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegCloseKey(writer), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(file_).find("Volume"), std::string::npos);
}

// Covers text that needs escaping, strings that are not well formed, raw types and empty keys. All
// handles are closed before the store is reopened, so the second half reads only what the file
// preserved.
TEST_F(RegistryTest, EveryValueSurvivesReopen) {
    const std::u16string tricky = u"quote\" back\\slash\nline\ttab\x01 \x0420\x0443\U0001F3B5";
    // A lone surrogate has no valid UTF-8 form, yet it must come back unchanged as both name and
    // data.
    const std::u16string lonely = u"a\xD800z";
    // The length is explicit because construction from the pointer alone would stop at the inner
    // zero: 3 + 1 + 3 = 7.
    const std::u16string embedded(u"one\0two", 7);
    HKEY key = Create();
    ASSERT_EQ(RegSetString(key, tricky, tricky), ERROR_SUCCESS);
    ASSERT_EQ(RegSetString(key, lonely, lonely), ERROR_SUCCESS);
    ASSERT_EQ(RegSetString(key, u"Embedded", embedded), ERROR_SUCCESS);
    ASSERT_EQ(RegSetString(key, u"", u""), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, u"Unterminated", REG_SZ, u"abc", 6), ERROR_SUCCESS);
    // Three bytes do not make whole 16-bit units, so this value is later compared as raw bytes
    // instead of through QueryString.
    ASSERT_EQ(RegSetValueEx(key, u"Odd", REG_SZ, "abc", 3), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, u"Empty", REG_BINARY, nullptr, 0), ERROR_SUCCESS);
    // Five units with the literal's own terminator, a, 0, b, 0, 0, hence 10 bytes.
    ASSERT_EQ(RegSetValueEx(key, u"Multi", 7, u"a\0b\0", 10), ERROR_SUCCESS);
    ASSERT_EQ(RegSetDword(key, u"Number", 0xFFFFFFFF), ERROR_SUCCESS);
    // A key without values must be saved too. Its name holds the brackets that also enclose
    // section lines, and a Cyrillic letter that is looked up in the other case after the reopen.
    HKEY empty = Create(u"Software\\Brellin\\Tavorin\\MP3\\Key [1] \x0416");
    HKEY classes = Create(u".mp3", HKEY_CLASSES_ROOT);
    ASSERT_EQ(RegSetString(classes, u"", u"Tavorin.File"), ERROR_SUCCESS);
    RegCloseKey(classes);
    RegCloseKey(empty);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    std::string text = ReadText(file_);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("# Tavorin registry, format 1\n", 0), 0u);
    EXPECT_NE(text.find("\n[HKEY_CURRENT_USER\\Software\\Brellin\\Tavorin\\MP3]\n"), std::string::npos);
    EXPECT_NE(text.find("\"quote\\\" back\\\\slash\\nline\\ttab\\u0001 \xD0\xA0\xD1\x83"
                        "\xF0\x9F\x8E\xB5\"="),
              std::string::npos);
    EXPECT_NE(text.find("\"\"=\"\"\n"), std::string::npos);

    Reopen();
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kPlayerKey, &key), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(key, tricky), tricky);
    EXPECT_EQ(QueryString(key, lonely), lonely);
    EXPECT_EQ(QueryString(key, u"Embedded"), embedded);
    EXPECT_EQ(QueryString(key, u""), u"");
    EXPECT_EQ(QueryString(key, u"Unterminated"), u"abc");
    struct Raw {
        std::u16string_view name;
        std::uint32_t type;
        std::string bytes;
    };
    const Raw raws[] = {
        {u"Odd", REG_SZ, "abc"},
        {u"Empty", REG_BINARY, ""},
        {u"Multi", 7, std::string("a\0\0\0b\0\0\0\0\0", 10)},
        {u"Number", REG_DWORD, "\xFF\xFF\xFF\xFF"},
    };
    for (const auto& raw : raws) {
        char buffer[16] = {};
        std::uint32_t type = REG_NONE;
        // Both capacity and result, so it is set again for each value.
        std::uint32_t size = sizeof buffer;
        ASSERT_EQ(RegQueryValueEx(key, raw.name, &type, buffer, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, raw.type);
        // Building the string with a length keeps zero bytes in the comparison.
        EXPECT_EQ(std::string(buffer, size), raw.bytes);
    }
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"Software\\Brellin\\Tavorin\\MP3\\key [1] \x0436", &empty),
              ERROR_SUCCESS);
    RegCloseKey(empty);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, u".MP3", &classes), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(classes, u""), u"Tavorin.File");
    RegCloseKey(classes);
}

// The handle is never closed before the reopen, so neither the value nor the key itself has
// reached the file. The old handle then behaves as if its key had been deleted.
TEST_F(RegistryTest, ReopenDropsUnsavedChangesAndOldHandles) {
    HKEY key = Create();
    ASSERT_EQ(RegSetDword(key, u"Volume", 1), ERROR_SUCCESS);
    Reopen();
    EXPECT_EQ(RegSetDword(key, u"Volume", 2), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kPlayerKey, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, FailedSaveLeavesTheOldFileWholeAndKeepsTheChanges) {
    HKEY key = Create();
    ASSERT_EQ(RegSetDword(key, u"Volume", 3), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    const std::string before = ReadText(file_);

    long closed = ERROR_SUCCESS;
    {
        // The 500-character value alone exceeds the 100 spare bytes, so the new file cannot be
        // written in full. The limit ends with the block, before the results are checked and the
        // save is tried again.
        const testing::FileSizeLimit limit(before.size() + 100);
        key = Create();
        ASSERT_EQ(RegSetString(key, u"SkinFile", std::u16string(500, u's')), ERROR_SUCCESS);
        closed = RegCloseKey(key);
    }

    EXPECT_EQ(closed, ERROR_ACCESS_DENIED);
    EXPECT_EQ(ReadText(file_), before);
    // Nothing else may remain in the folder, such as a partly written file.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename(), "registry.txt");
    }
    // The key's handle is gone, but its change stayed in memory, so flushing through the root
    // saves it.
    ASSERT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    EXPECT_NE(ReadText(file_).find("SkinFile"), std::string::npos);
}

TEST_F(RegistryTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string header = "# Tavorin registry, format 1\n";
    const std::string section = "[HKEY_CURRENT_USER\\Software]\n";
    // Among the faults are 7 or 9 digits where a dword takes 8, a missing final line feed, a
    // carriage return, an unknown escape, a raw tab, invalid UTF-8, names that differ only in
    // case, a repeated section and a value before any section.
    const std::string damaged[] = {
        "",
        "# Tavorin registry, format 2\n" + section,
        header + section + "\"Volume\"=dword:0000001\n",
        header + section + "\"Volume\"=dword:000000011\n",
        header + section + "\"Volume\"=dword:00000001",
        header + section + "\"Volume\"=dword:00000001\r\n",
        header + section + "\"Name\"=\"text\n",
        header + section + "\"Name\"=\"te\\qxt\"\n",
        header + section + "\"Name\"=\"te\tt\"\n",
        header + section + "\"Name\"=\"\xC3\x28\"\n",
        header + section + "\"Name\"=\"\xC0\xAF\"\n",
        header + section + "\"Name\"=\"a\"b\n",
        header + section + "\"Name\"=\"\\zhex:01\n",
        header + section + "\"Name\"=hex:1,02\n",
        header + section + "\"Name\"=hex:01,\n",
        header + section + "\"Name\"=hex(xyz):01\n",
        header + section + "\"Name\"=word:1\n",
        header + section + "Name=\"text\"\n",
        header + section + "\"a\"=\"1\"\n\"A\"=\"2\"\n",
        header + section + section,
        header + "\"a\"=\"1\"\n",
        header + "[HKEY_LOCAL_MACHINE\\Software]\n",
        header + "[HKEY_CURRENT_USER\\]\n",
        header + "[HKEY_CURRENT_USER\\A\\\\B]\n",
        header + "[HKEY_CURRENT_USER\\Software\n",
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        // Emptying the folder makes the number of the kept copy start at 1 again for each case.
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        WriteText(file_, text);
        Reopen();
        HKEY key = nullptr;
        // Many cases have a valid Software section before the fault, so this shows that nothing
        // from a damaged file is kept, not even the part already read.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"Software", &key), ERROR_FILE_NOT_FOUND);
        EXPECT_FALSE(fs::exists(file_));
        EXPECT_EQ(ReadText(folder_ / "registry.txt.damaged-1"), text);
    }

    // A later damaged file does not replace the one kept before; the store works again.
    WriteText(file_, "garbage\n");
    Reopen();
    // The last case of the loop left damaged-1 in place, so the next free number is 2.
    EXPECT_EQ(ReadText(folder_ / "registry.txt.damaged-2"), "garbage\n");
    HKEY key = Create();
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    Reopen();
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kPlayerKey, &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

// Accepts forms that differ from what the store writes itself: hex digits in mixed case, an
// escaped letter, and a section for the bare root placed after one of its subkeys.
TEST_F(RegistryTest, WellFormedHandWrittenFileLoads) {
    WriteText(file_,
              "# Tavorin registry, format 1\n\n"
              "[HKEY_CURRENT_USER\\Software\\Brellin]\n"
              "\"Name\"=\"caf\\u00e9\"\n"
              "\"Flag\"=dword:0000ABcd\n"
              "\"Blob\"=hex:00,Ff\n"
              "\"Other\"=hex(0):\n\n"
              "[HKEY_CURRENT_USER]\n"
              "\"Top\"=dword:00000002\n");
    Reopen();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"Software\\Brellin", &key), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(key, u"Name"), u"caf\u00e9");
    std::uint32_t number = 0;
    std::uint32_t size = 4;
    ASSERT_EQ(RegQueryValueEx(key, u"Flag", nullptr, &number, &size), ERROR_SUCCESS);
    EXPECT_EQ(number, 0xABCDu);
    // Starts at a value that is not REG_NONE, so the check proves the type was written.
    std::uint32_t type = 99;
    ASSERT_EQ(RegQueryValueEx(key, u"Other", &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_NONE);
    EXPECT_EQ(size, 0u);
    RegCloseKey(key);
    // The query for the empty value left the size at 0, which would be too small for the dword.
    size = 4;
    ASSERT_EQ(RegQueryValueEx(HKEY_CURRENT_USER, u"Top", nullptr, &number, &size), ERROR_SUCCESS);
    EXPECT_EQ(number, 2u);
    EXPECT_TRUE(fs::exists(file_));
}

// The unary plus turns each lambda into a plain function pointer, giving both the one type that
// the list needs. Whatever stood at the path is renamed, and the next save puts a regular file
// there.
TEST_F(RegistryTest, UnreadableFileIsMovedAside) {
    // A folder, and a FIFO that a blocking open would wait on for ever.
    for (const auto& make : {+[](const fs::path& path) { fs::create_directory(path); },
                             +[](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }}) {
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        make(file_);
        Reopen();
        EXPECT_TRUE(fs::exists(folder_ / "registry.txt.damaged-1"));
        HKEY key = Create();
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        EXPECT_TRUE(fs::is_regular_file(file_));
    }
}

TEST_F(RegistryTest, FileIsPrivateAndItsFolderIsCreated) {
    // Neither folder exists yet; the first save has to create them.
    file_ = folder_ / "config" / "tavorin" / "registry.txt";
    Reopen();
    HKEY key = Create();
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    struct stat status {};
    ASSERT_EQ(stat(file_.c_str(), &status), 0);
    // The mask removes the file type bits and leaves the permissions: read and write for the owner
    // only.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(file_.parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(RegistryTest, FileLocationFollowsTheEnvironment) {
    struct Case {
        const char* tavorinHome;
        const char* configHome;
        const char* expected;
    };
    // TAVORIN_HOME wins and holds the file directly. Otherwise a tavorin folder is used under
    // XDG_CONFIG_HOME, or under .config in HOME. An empty TAVORIN_HOME counts as unset, and a
    // relative XDG_CONFIG_HOME is ignored.
    const Case cases[] = {
        {"/portable", "/config", "/portable/registry.txt"},
        {nullptr, "/config", "/config/tavorin/registry.txt"},
        {"", "relative", "/home/user/.config/tavorin/registry.txt"},
        {nullptr, nullptr, "/home/user/.config/tavorin/registry.txt"},
    };
    // Copies the text, since the pointer from getenv may not survive a later setenv. An unset
    // variable stays distinct from an empty one, so each can be restored as it was.
    auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto home = saved("HOME");
    const auto tavorinHome = saved("TAVORIN_HOME");
    const auto configHome = saved("XDG_CONFIG_HOME");
    auto assign = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    setenv("HOME", "/home/user", 1);
    for (const auto& entry : cases) {
        assign("TAVORIN_HOME", entry.tavorinHome);
        assign("XDG_CONFIG_HOME", entry.configHome);
        // Reopened after the variables are set, so that the location is worked out from this
        // case's values.
        RegistryReopen(u"");
        EXPECT_EQ(RegistryFilePath(), WidePath(entry.expected));
    }
    // The environment belongs to the whole process. The loop uses EXPECT, which does not return
    // early, so a mismatch still reaches these lines.
    assign("HOME", home ? home->c_str() : nullptr);
    assign("TAVORIN_HOME", tavorinHome ? tavorinHome->c_str() : nullptr);
    assign("XDG_CONFIG_HOME", configHome ? configHome->c_str() : nullptr);
}

// Each of the four threads has its own key, T0 to T3, so it must read back its own number even
// though all share one store and one file. Each close follows a change, giving 4 * 50 = 200 closes
// with something to save.
TEST_F(RegistryTest, ThreadsShareTheStore) {
    std::vector<std::thread> threads;
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back([index] {
            std::u16string path = u"Software\\Threads\\T" + std::u16string(1, u'0' + index);
            for (std::uint32_t round = 0; round < 50; ++round) {
                HKEY key = nullptr;
                ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path, &key), ERROR_SUCCESS);
                ASSERT_EQ(RegSetDword(key, u"Round", round), ERROR_SUCCESS);
                std::uint32_t read = 0;
                std::uint32_t size = 4;
                ASSERT_EQ(RegQueryValueEx(key, u"Round", nullptr, &read, &size), ERROR_SUCCESS);
                EXPECT_EQ(read, round);
                ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
            }
        });
    }
    // All threads must finish first, because a reopen turns their open handles into deleted ones.
    for (auto& thread : threads) thread.join();
    Reopen();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"Software\\Threads\\T3", &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

}  // namespace
}  // namespace ce
