// The screen options: defaults, the command line over the environment, where parsing stops, and
// malformed values.
#include "platform/host/screen_options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Runs ParseScreenOptions over a table of argument lists and made-up environments, and compares
// the options, the leftover arguments and the validity flag. The parser reads variables through a
// callback, so the process environment is not touched. This map is the state behind that callback,
// and the test replaces it before each parse.
std::map<std::string, std::string> variables;

// Null means the variable is not set. The pointer refers to a string inside the map, so it holds
// only until the next case replaces the map.
const char* GetVariable(const char* name) {
    const auto found = variables.find(name);
    return found != variables.end() ? found->second.c_str() : nullptr;
}

// Rows fill these fields by position, so their order must match the table. Rows marked invalid
// still state the options and the remaining arguments they expect.
struct Case {
    const char* title;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    ce::ScreenOptions expected;
    std::vector<std::string> remaining;
    bool valid;
};

TEST(ScreenOptions, Table) {
    // Options are width, height, dpi and zoom, with 480, 640, 192 and 1 as defaults. Sources merge
    // per option: in "command line wins" the size comes from the arguments, but dpi 96 still comes
    // from the environment. A malformed value is consumed with its option, so "--screen 480 a"
    // leaves only "a" and keeps the default size.
    const Case cases[] = {
        {"defaults", {}, {"song.mp3"}, {480, 640, 192, 1}, {"song.mp3"}, true},
        {"all three",
         {},
         {"--screen", "240x320", "--dpi", "96", "--zoom", "2", "a.mp3"},
         {240, 320, 96, 2},
         {"a.mp3"},
         true},
        {"equals form", {}, {"--screen=640X480", "--zoom=3"}, {640, 480, 192, 3}, {}, true},
        {"environment",
         {{"TAVORIN_SCREEN", "320x240"}, {"TAVORIN_DPI", "131"}, {"TAVORIN_ZOOM", "2"}},
         {},
         {320, 240, 131, 2},
         {},
         true},
        {"command line wins",
         {{"TAVORIN_SCREEN", "320x240"}, {"TAVORIN_DPI", "96"}},
         {"--screen", "800x600"},
         {800, 600, 96, 1},
         {},
         true},
        {"stops at the first path", {}, {"a.mp3", "--dpi", "96"}, {480, 640, 192, 1}, {"a.mp3", "--dpi", "96"}, true},
        {"double dash ends the options", {}, {"--zoom", "2", "--", "--dpi"}, {480, 640, 192, 2}, {"--dpi"}, true},
        {"unknown option is a path", {}, {"--verbose", "x"}, {480, 640, 192, 1}, {"--verbose", "x"}, true},
        {"missing height", {}, {"--screen", "480", "a"}, {480, 640, 192, 1}, {"a"}, false},
        {"zero zoom", {}, {"--zoom", "0"}, {480, 640, 192, 1}, {}, false},
        {"trailing junk", {}, {"--dpi", "96dpi"}, {480, 640, 192, 1}, {}, false},
        {"value missing at the end", {}, {"--dpi"}, {480, 640, 192, 1}, {}, false},
        {"bad variable", {{"TAVORIN_ZOOM", "big"}}, {"b"}, {480, 640, 192, 1}, {"b"}, false},
        // tavorin-cli reads the screen from the environment alone.
        {"junk after the default screen", {{"TAVORIN_SCREEN", "480x640junk"}}, {}, {480, 640, 192, 1}, {}, false},
        {"huge screen", {}, {"--screen", "100000x10"}, {480, 640, 192, 1}, {}, false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        // Replacing the whole map keeps one row's variables out of the next.
        variables = testCase.environment;
        const ce::ParsedScreenOptions parsed = ce::ParseScreenOptions(testCase.arguments, GetVariable);
        EXPECT_EQ(parsed.options.width, testCase.expected.width);
        EXPECT_EQ(parsed.options.height, testCase.expected.height);
        EXPECT_EQ(parsed.options.dpi, testCase.expected.dpi);
        EXPECT_EQ(parsed.options.zoom, testCase.expected.zoom);
        EXPECT_EQ(parsed.remaining, testCase.remaining);
        EXPECT_EQ(parsed.valid, testCase.valid);
    }
}

}  // namespace
