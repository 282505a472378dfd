#include "prefs/associations/desktop_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntry, TheProgramPathIsOneQuotedArgumentWhateverItHolds) {
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/tavorin", R"("/usr/bin/tavorin")"},
        {"/home/a b/tavorin", R"("/home/a b/tavorin")"},
        {R"(/x/$HOME"`\/t)", R"("/x/\\$HOME\\"\\`\\\\/t")"},
        {"/x/100%/t", R"("/x/100%%/t")"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(DesktopExecArgument(path), expected) << path;
}

TEST(DesktopEntry, NamesEveryTypeOnceAndDefinesOnlyWhatTheDatabaseLacks) {
    const std::vector<FileTypeRow> rows{
        {{"mp3", "mpa"}, {"audio/mpeg"}, false, {{"audio/mpeg", "mpa"}}},
        {{"ogg"}, {"audio/ogg", "audio/x-vorbis+ogg"}, false, {}},
        {{"rmp"}, {"audio/x-tavorin-rmp"}, false, {{"audio/x-tavorin-rmp", "rmp"}}},
    };
    const std::string entry = DesktopEntryText("/opt/t/tavorin", rows);
    EXPECT_NE(entry.find("\nExec=\"/opt/t/tavorin\" %F\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=audio/mpeg;audio/ogg;audio/x-vorbis+ogg;audio/x-tavorin-rmp;\n"),
              std::string::npos)
        << entry;
    const std::string package = UserMimePackageText(rows);
    EXPECT_NE(package.find("<mime-type type=\"audio/mpeg\">\n    <glob pattern=\"*.mpa\"/>"), std::string::npos)
        << package;
    EXPECT_NE(package.find("<mime-type type=\"audio/x-tavorin-rmp\">\n    <glob pattern=\"*.rmp\"/>"),
              std::string::npos);
    EXPECT_EQ(package.find("audio/ogg"), std::string::npos);
    EXPECT_EQ(UserMimePackageText({rows[1]}), "");
}

}  // namespace
