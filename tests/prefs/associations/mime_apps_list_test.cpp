#include "prefs/associations/mime_apps_list.h"

#include <gtest/gtest.h>

namespace {

TEST(MimeAppsList, EditsOneLineAndKeepsEveryOtherByte) {
    const std::string text =
        "# the user's own comment\n"
        "[Added Associations]\n"
        "audio/mpeg=other.desktop;\n"
        "\n"
        "[Default Applications]\n"
        "audio/mpeg = other.desktop;second.desktop;\n"
        "audio/flac=flac.desktop;\n"
        "\n"
        "[Removed Associations]\n"
        "audio/x-wav=bad.desktop;\n";
    struct Case {
        const char* name;
        std::string key;
        std::optional<std::string_view> value;
        std::string expected;
    };
    const Case cases[] = {
        {"replaced in place", "audio/mpeg", "tavorin.desktop;",
         "# the user's own comment\n[Added Associations]\naudio/mpeg=other.desktop;\n\n[Default Applications]\n"
         "audio/mpeg=tavorin.desktop;\naudio/flac=flac.desktop;\n\n[Removed Associations]\naudio/x-wav=bad.desktop;\n"},
        {"added after the group's last line", "audio/x-wav", "tavorin.desktop;",
         "# the user's own comment\n[Added Associations]\naudio/mpeg=other.desktop;\n\n[Default Applications]\n"
         "audio/mpeg = other.desktop;second.desktop;\naudio/flac=flac.desktop;\naudio/x-wav=tavorin.desktop;\n\n"
         "[Removed Associations]\naudio/x-wav=bad.desktop;\n"},
        {"taken out", "audio/flac", std::nullopt,
         "# the user's own comment\n[Added Associations]\naudio/mpeg=other.desktop;\n\n[Default Applications]\n"
         "audio/mpeg = other.desktop;second.desktop;\n\n[Removed Associations]\naudio/x-wav=bad.desktop;\n"},
        {"taking out a missing key changes nothing", "audio/ogg", std::nullopt, text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithMimeAppsValue(text, kDefaultApplications, c.key, c.value), c.expected) << c.name;

    EXPECT_EQ(MimeAppsValue(text, kDefaultApplications, "audio/mpeg"), "other.desktop;second.desktop;");
    EXPECT_EQ(MimeAppsValue(text, kDefaultApplications, "audio/x-wav"), std::nullopt);
    EXPECT_EQ(FirstDesktopId(*MimeAppsValue(text, kDefaultApplications, "audio/mpeg")), "other.desktop");
}

TEST(MimeAppsList, AddsTheGroupWhereThereIsNone) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"", "[Default Applications]\na/b=t.desktop;\n"},
        {"[Other]\nx=y", "[Other]\nx=y\n\n[Default Applications]\na/b=t.desktop;\n"},
        {"[Default Applications]", "[Default Applications]\na/b=t.desktop;\n"},
        {"[Default Applications]\na/b=old.desktop;", "[Default Applications]\na/b=t.desktop;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithMimeAppsValue(c.text, kDefaultApplications, "a/b", "t.desktop;"), c.expected) << c.text;
}

}  // namespace
