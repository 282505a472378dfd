// The chooser's file-system model apart from the dialog: the size column's steps, "*" as every
// file listed once, and no search below '/'.
#include "prefs/chooser/chooser_folders.h"

#include <gtest/gtest.h>

#include "platform/base/path.h"
#include "platform/base/wide_string.h"
#include "tests/prefs/chooser/chooser_fixture.h"

namespace {

// Calls the chooser's listing and size functions directly, without a window, on temporary folders
// built in each test. ListFiles takes a folder, the wanted types and whether to go into
// subfolders; SizeText turns a byte count into the text of the size column.
TEST(ChooserFolders, SizeTextSteps) {
    // A unit is left only above 1024 of it: 1048576 bytes are exactly 1024 KB and stay in KB, and
    // one byte more gives 1.0MB.
    const struct {
        std::uint64_t bytes;
        const char16_t* text;
    } cases[] = {{0, u"0B"},          {1024, u"1024B"},
                 {1025, u"1.0KB"},    {1048576, u"1024.0KB"},
                 {1048577, u"1.0MB"}, {5u * 1048576u + 1048576u / 2u, u"5.5MB"}};
    for (const auto& c : cases) EXPECT_EQ(chooser::SizeText(c.bytes), c.text) << c.bytes;
}

TEST(ChooserFolders, EveryFileTypeListsEachFileOnceAndTheRootIsNotSearchedBelow) {
    ce::testing::TemporaryFolder folder;
    choosertest::Write(folder.File("a.mp3"), 1);
    choosertest::Write(folder.File("README"), 1);
    // a.mp3 fits both entries, so it would come twice if each type simply added its matches.
    const std::vector<std::u16string> every{u"mp3", u"*"};
    std::vector<std::u16string> names;
    for (const chooser::FoundFile& found : chooser::ListFiles(folder.Path(), every, false)) names.push_back(found.name);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a.mp3", u"README"}));

    for (const chooser::FoundFile& found : chooser::ListFiles(u"/", every, true)) {
        EXPECT_EQ(ce::FolderOf(found.path), u"/") << ce::ToUtf8(found.path);
    }
}

TEST(ChooserFolders, TheSubfolderSearchLeavesOutPathsTooLongAndFoldersPastItsBound) {
    ce::testing::TemporaryFolder folder;
    const std::vector<std::u16string> mp3{u"mp3"};
    std::u16string deep = folder.Path();
    // Each round adds 41 characters and a file, which leaves files on both sides of the kMaxPath
    // limit.
    while (deep.size() < 300) {
        deep = ce::JoinPath(deep, std::u16string(40, u'd'));
        ASSERT_TRUE(ce::CreateFolder(deep));
        choosertest::Write(ce::ToUtf8(deep) + "/x.mp3", 1);
    }
    for (const chooser::FoundFile& found : chooser::ListFiles(folder.Path(), mp3, true)) {
        EXPECT_LT(found.path.size(), ce::kMaxPath);
    }
    // Without this, an empty result would pass the loop above.
    EXPECT_FALSE(chooser::ListFiles(folder.Path(), mp3, true).empty());

    ce::testing::TemporaryFolder wide;
    // One file per subfolder makes the number of files found equal the number of subfolders
    // searched.
    for (std::size_t index = 0; index < chooser::kMaxSearchedFolders + 50; ++index) {
        const std::string name = wide.File(std::to_string(index));
        ASSERT_TRUE(ce::CreateFolder(ce::WidePath(name)));
        choosertest::Write(name + "/a.mp3", 1);
    }
    // The folder itself counts as the first of the bound.
    EXPECT_EQ(chooser::ListFiles(wide.Path(), mp3, true).size(), chooser::kMaxSearchedFolders - 1);
}

}  // namespace
