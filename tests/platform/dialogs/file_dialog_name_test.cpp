// The save dialog's model: the filter read into types, the typed name turned into a path, the
// checks on that path, and the folder rows.
#include "platform/dialogs/file_dialog_name.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/dialogs/file_dialog_folder.h"
#include "platform/dialogs/file_dialog_types.h"
#include "tests/platform/dialogs/file_dialog_test.h"

namespace {

// Checks the parts of the save dialog that work on strings and folders, without opening a window.
// They follow the path of a save: the filter becomes a list of types, a type's extension helps to
// complete the typed name, and the resulting path is checked before use. Name, path and listing
// tests work in a temporary folder, because the results depend on what exists on disk.
TEST(FileDialogTypes, TheFilterGivesDescriptionsWithTheirPatterns) {
    const std::vector<ce::FileType> types = ce::ReadFileTypes(filedialogtest::kFilter);
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].description, u"M3U списки (*.M3U)");
    EXPECT_EQ(types[1].patterns, (std::vector<std::u16string>{u"*.pls", u"*.PLS"}));
    EXPECT_EQ(ce::ExtensionOfType(types[0]), u"m3u");
    EXPECT_EQ(ce::ExtensionOfType(types[2]), u"");
    EXPECT_TRUE(ce::MatchesFileType(types[0], u"СПИСОК.M3U"));
    EXPECT_FALSE(ce::MatchesFileType(types[0], u"list.m3u8"));

    // No filter, and a pair missing its pattern, which ends the list.
    for (const char16_t* filter : {static_cast<const char16_t*>(nullptr), u"Только описание\0\0"}) {
        // Either way one type that matches every name is left, so the dialog still has something
        // to list by; README has not even an extension.
        const std::vector<ce::FileType> all = ce::ReadFileTypes(filter);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_TRUE(ce::MatchesFileType(all[0], u"README"));
    }
}

TEST(FileDialogName, TheTypedNameBecomesAPathWithTheRightExtension) {
    ce::testing::TemporaryFolder folder;
    ASSERT_TRUE(ce::CreateFolder(folder.Child(u"sub")));
    const std::u16string base = folder.Path();
    struct Case {
        std::u16string_view typed;
        std::u16string_view typeExtension;
        // May be null, which turns off adding an extension even when the type has one, and may
        // start with a dot that is not doubled.
        const char16_t* defaultExtension;
        std::u16string expected;
        bool isFolder;
    };
    // A name is a folder if it exists as one or ends in a slash, and then gets no extension. Dots
    // and doubled slashes are resolved first: sub/../sub//x becomes sub/x, then sub/x.m3u. A
    // leading dot does not start an extension, and blanks alone give an empty path.
    const Case cases[] = {
        {u"список", u"m3u", u"m3u", base + u"/список.m3u", false},
        {u"  список  ", u"m3u", u"m3u", base + u"/список.m3u", false},
        {u"список.pls", u"m3u", u"m3u", base + u"/список.pls", false},
        {u"список", u"", u".m3u", base + u"/список.m3u", false},  // a type without one extension
        {u"список", u"pls", u"m3u", base + u"/список.pls", false},  // the type's extension wins
        {u"список", u"m3u", nullptr, base + u"/список", false},
        {u".скрытый", u"m3u", u"m3u", base + u"/.скрытый.m3u", false},
        {u"sub/../sub//x", u"m3u", u"m3u", base + u"/sub/x.m3u", false},
        {u"/tmp/абс", u"m3u", u"m3u", u"/tmp/абс.m3u", false},
        {u"sub", u"m3u", u"m3u", base + u"/sub", true},
        {u"..", u"m3u", u"m3u", ce::ParentFolder(base), true},
        {u"нет/", u"m3u", u"m3u", base + u"/нет", true},
        {u"   ", u"m3u", u"m3u", u"", false},
    };
    for (const Case& entry : cases) {
        const ce::TypedName name = ce::ResolveTypedName(base, entry.typed, entry.typeExtension, entry.defaultExtension);
        EXPECT_EQ(name.path, entry.expected) << ce::ToUtf8(entry.typed);
        EXPECT_EQ(name.isFolder, entry.isFolder) << ce::ToUtf8(entry.typed);
    }
}

TEST(FileDialogName, APathTooLongOrInAMissingFolderIsRefused) {
    ce::testing::TemporaryFolder folder;
    const std::u16string path = folder.Child(u"a.m3u");
    // The limit counts the terminating null: a path of n characters needs n + 1, and a limit of n
    // is already too small.
    EXPECT_EQ(ce::CheckSavePath(path, true, path.size() + 1), ce::PathProblem::kNone);
    EXPECT_EQ(ce::CheckSavePath(path, true, path.size()), ce::PathProblem::kTooLong);
    const std::u16string longName = folder.Child(std::u16string(200, u'я'));  // 400 bytes in UTF-8
    // The path is far below 4096 characters, so the refusal comes from the length of the single
    // name, counted in bytes.
    EXPECT_EQ(ce::CheckSavePath(longName, true, 4096), ce::PathProblem::kTooLong);
    const std::u16string missing = folder.Child(u"нет/a.m3u");
    // The flag decides whether the folder must exist; with false the same path is accepted.
    EXPECT_EQ(ce::CheckSavePath(missing, true, 260), ce::PathProblem::kMissingFolder);
    EXPECT_EQ(ce::CheckSavePath(missing, false, 260), ce::PathProblem::kNone);
}

TEST(FileDialogFolder, RowsAreTheParentFoldersThenRegularFilesWithoutHiddenOnes) {
    ce::testing::TemporaryFolder folder;
    for (const char16_t* name : {u"Бета", u"альфа", u".скрытая"}) {
        ASSERT_TRUE(ce::CreateFolder(folder.Child(name)));
    }
    for (const char* name : {"b.m3u", "A.M3U", ".hidden.m3u", "c.txt"}) {
        filedialogtest::Touch(folder.File(name));
    }
    // A pipe is passed over without being opened (opening it would wait for a writer).
    ASSERT_EQ(mkfifo(folder.File("pipe.m3u").c_str(), 0644), 0);
    const ce::FileType m3u{u"M3U", {u"*.m3u"}};
    std::vector<std::u16string> names;
    for (const ce::FolderEntry& row : ce::ListFolder(folder.Path(), m3u)) {
        names.push_back(row.name);
    }
    // Folders and files are each sorted without regard to case: by character code alone, Бета
    // would come before альфа. The pattern ignores case too, so A.M3U is kept while c.txt is
    // dropped.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"..", u"альфа", u"Бета", u"A.M3U", u"b.m3u"}));
    // The root has no parent row; a folder that cannot be read has nothing else.
    EXPECT_NE(ce::ListFolder(u"/", m3u).front().kind, ce::FolderEntryKind::kParent);
    const std::vector<ce::FolderEntry> unreadable = ce::ListFolder(folder.Child(u"нет"), m3u);
    // The parent row stays even when reading fails, so there is still a way out of the folder.
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].kind, ce::FolderEntryKind::kParent);
    // The root is its own parent, so going up repeatedly ends there.
    EXPECT_EQ(ce::ParentFolder(u"/"), u"/");
    EXPECT_EQ(ce::StartFolder(folder.Child(u"альфа")), folder.Child(u"альфа"));
}

}  // namespace
